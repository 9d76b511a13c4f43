// Beacon ranging and the compass in the location stand-in: each ranged
// region hears only its own beacons, an unauthorised app hears none, and a
// compass started late hears the current reading first.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "device/Beacon.h"
#include "device/LocationManager.h"
#include "device/LocationSource.h"
#include "testing/AppHarness.h"

namespace {

using kit::Beacon;
using kit::BeaconRegion;

// The upper-case spelling is the canonical one. Tests hand the same UUID over in lower case and
// expect it to be treated as equal to this constant.
const char* kOffice = "3F2A9C41-7B5E-4D08-A6C1-52E9D0B47F13";
const char* kOther = "11111111-2222-3333-4444-555555555555";

struct Heard : kit::LocationManagerDelegate {
  // One entry is added for each callback, so the size counts reports and not beacons. A report
  // with no beacons in it would still show up, as an entry with an empty list.
  std::vector<std::pair<std::string, std::vector<int>>> ranges;  // region, minors
  std::vector<double> headings;
  void locationManager_didRangeBeacons_inRegion(kit::LocationManager&, const std::vector<Beacon>& beacons,
                                                const BeaconRegion& region) override {
    std::vector<int> minors;
    for (const auto& b : beacons) minors.push_back(b.minor);
    ranges.emplace_back(region.identifier, minors);
  }
  void locationManager_didUpdateHeading(kit::LocationManager&, const kit::Heading& heading) override {
    headings.push_back(heading.magneticHeading);
  }
};

Beacon beacon(const char* uuid, int minor) {
  Beacon b;
  b.proximityUUID = uuid;
  b.minor = minor;
  b.rssi = -60;
  return b;
}

}  // namespace

TEST(BeaconUUID, OnlyTheFiveGroupFormIsAUUIDAndItReadsUpperCase) {
  EXPECT_EQ(kit::canonicalUUID("3f2a9c41-7b5e-4d08-a6c1-52e9d0b47f13"), std::optional<std::string>(kOffice));
  // Each string breaks one rule. After the empty one come a last group one digit short, a dash too
  // many at the end, a missing first dash and a G among the hex digits. The one without its first
  // dash is padded with an X to the usual 36 characters, so a check of the length alone would let
  // it through.
  for (const char* bad : {"", "3F2A9C41-7B5E-4D08-A6C1-52E9D0B47F1", "3F2A9C41-7B5E-4D08-A6C1-52E9D0B47F13-",
                          "3F2A9C417B5E-4D08-A6C1-52E9D0B47F13X", "3F2A9C41-7B5E-4D08-A6C1-52E9D0B47FG3"})
    EXPECT_FALSE(kit::canonicalUUID(bad)) << bad;
  EXPECT_FALSE(BeaconRegion::make("not a uuid", "x"));
}

TEST(BeaconRanging, EachRegionHearsItsOwnBeaconsWhileRangedAndAuthorised) {
  auto& source = kit::LocationSource::shared();
  source.setAuthorizationStatus(kit::AuthorizationStatus::AuthorizedWhenInUse);
  auto manager = kit::LocationManager::make();
  auto heard = std::make_shared<Heard>();
  manager->setDelegate(heard);
  const auto office = *BeaconRegion::make(kOffice, "office");
  manager->startRangingBeaconsInRegion(office);
  // Starting the same region again must not add a second entry. With two entries the push below
  // could be reported twice, and the count of one report would fail.
  manager->startRangingBeaconsInRegion(office);
  EXPECT_EQ(manager->rangedRegions().size(), 1u);

  // Minors 1 and 3 belong to the office region, the latter through a lower-case UUID, so the
  // comparison must ignore case. Minor 2 is filtered out, and the order of the push is kept,
  // giving {1, 3}.
  source.pushBeacons({beacon(kOffice, 1), beacon(kOther, 2), beacon("3f2a9c41-7b5e-4d08-a6c1-52e9d0b47f13", 3)});
  // A push with nothing for the region must cause no callback at all. An empty report would make
  // the size below 2 instead of 1.
  source.pushBeacons({beacon(kOther, 4)});
  kit::testing::AppHarness::shared().pump();
  ASSERT_EQ(heard->ranges.size(), 1u);
  EXPECT_EQ(heard->ranges[0].first, "office");
  EXPECT_EQ(heard->ranges[0].second, (std::vector<int>{1, 3}));

  // Refused, then stopped: nothing more arrives.
  source.setAuthorizationStatus(kit::AuthorizationStatus::Denied);
  source.pushBeacons({beacon(kOffice, 5)});
  kit::testing::AppHarness::shared().pump();
  // Permission comes back before the region is stopped, so the last push can only be silenced by
  // the stop and not by the refusal.
  source.setAuthorizationStatus(kit::AuthorizationStatus::AuthorizedWhenInUse);
  manager->stopRangingBeaconsInRegion(office);
  source.pushBeacons({beacon(kOffice, 6)});
  kit::testing::AppHarness::shared().pump();
  EXPECT_EQ(heard->ranges.size(), 1u);
}

TEST(Compass, AStartHearsTheCurrentReadingThenEveryTurnUntilStopped) {
  auto& source = kit::LocationSource::shared();
  // This reading is pushed before the manager exists. It can reach the delegate only because the
  // shared source remembers it and hands it out on start.
  source.pushHeading({90, -1, 5, kit::Date::now()});
  auto manager = kit::LocationManager::make();
  auto heard = std::make_shared<Heard>();
  manager->setDelegate(heard);
  manager->startUpdatingHeading();
  // Both readings are waiting when the loop is pumped, so the test also fixes their order: the
  // remembered 90 first, then 120.5.
  source.pushHeading({120.5, -1, 5, kit::Date::now()});
  kit::testing::AppHarness::shared().pump();
  manager->stopUpdatingHeading();
  source.pushHeading({200, -1, 5, kit::Date::now()});
  kit::testing::AppHarness::shared().pump();
  EXPECT_EQ(heard->headings, (std::vector<double>{90, 120.5}));
  // The manager's own heading stays at the last reading it got while started. The push of 200
  // after the stop changes neither the recorded list nor this value.
  EXPECT_DOUBLE_EQ(manager->heading()->magneticHeading, 120.5);
}
