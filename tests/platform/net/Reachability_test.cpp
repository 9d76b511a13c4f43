#include "net/Reachability.h"

#include <gtest/gtest.h>

#include "foundation/DeviceProfile.h"
#include "foundation/NotificationCenter.h"
#include "testing/AppHarness.h"

using kit::NetworkStatus;
using kit::Reachability;

namespace {

// Every change notification, in order.
class Announcements {
 public:
  Announcements() {
    token_ = kit::NotificationCenter::defaultCenter().addObserver(
        this, kit::notifications::kReachabilityChanged, [this](const kit::Notification& n) { seen.push_back(n); });
  }
  ~Announcements() { kit::NotificationCenter::defaultCenter().removeObserver(token_); }
  std::vector<kit::Notification> seen;

 private:
  kit::NotificationCenter::Token token_;
};

}  // namespace

TEST(Reachability, EveryProbeReportsTheSetStatusAndEachChangeIsAnnounced) {
  Announcements announcements;
  auto internet = Reachability::reachabilityForInternetConnection();
  auto host = Reachability::reachabilityWithHostName("www.baidu.com");
  EXPECT_EQ(host->hostName(), "www.baidu.com");
  struct Case {
    NetworkStatus status;
    int link;
  } cases[] = {
      {NetworkStatus::ReachableViaWiFi, 2}, {NetworkStatus::ReachableVia4G, 1}, {NetworkStatus::ReachableVia2G, 1},
      {NetworkStatus::ReachableVia3G, 1},   {NetworkStatus::ReachableViaWWAN, 1}, {NetworkStatus::NotReachable, 0},
      {NetworkStatus::ReachableViaWiFi, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.status));
    const std::size_t before = announcements.seen.size();
    Reachability::setNetworkStatus(c.status);
    EXPECT_EQ(Reachability::networkStatus(), c.status);
    EXPECT_EQ(internet->currentReachabilityStatus(), c.status);
    EXPECT_EQ(host->currentReachabilityStatus(), c.status);
    EXPECT_EQ(host->isReachable(), c.status != NetworkStatus::NotReachable);
    EXPECT_EQ(Reachability::linkCode(c.status), c.link);
    // The first setting may repeat what the machine already had.
    if (announcements.seen.size() == before) {
      EXPECT_EQ(before, 0u);
      continue;
    }
    ASSERT_EQ(announcements.seen.size(), before + 1);
    const auto& n = announcements.seen.back();
    EXPECT_EQ(n.object.asInteger(-1), static_cast<int>(c.status));
    EXPECT_EQ(n.userInfo["status"].asInteger(-1), static_cast<int>(c.status));
    EXPECT_EQ(n.userInfo[Reachability::kLinkKey].asInteger(-1), c.link);
  }
  EXPECT_GE(announcements.seen.size(), 6u);

  const std::size_t before = announcements.seen.size();
  Reachability::setNetworkStatus(NetworkStatus::ReachableViaWiFi);
  EXPECT_EQ(announcements.seen.size(), before) << "no change, no announcement";
}

TEST(Reachability, ACellularLinkReadsItsKindFromTheRadio) {
  auto& profile = kit::DeviceProfile::current();
  Reachability::setNetworkStatus(NetworkStatus::ReachableVia4G);
  EXPECT_EQ(profile.radioAccessTechnology(), kit::radio::kLTE);
  struct Case {
    std::optional<std::string> radio;
    NetworkStatus status;
  } cases[] = {
      {kit::radio::kEdge, NetworkStatus::ReachableVia2G},  {kit::radio::kGPRS, NetworkStatus::ReachableVia2G},
      {kit::radio::kWCDMA, NetworkStatus::ReachableVia3G}, {"CTRadioAccessTechnologyHSDPA", NetworkStatus::ReachableVia3G},
      {kit::radio::kLTE, NetworkStatus::ReachableVia4G},   {std::nullopt, NetworkStatus::ReachableViaWWAN},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.radio.value_or("none"));
    profile.setRadioAccessTechnology(c.radio);
    EXPECT_EQ(Reachability::networkStatus(), c.status);
  }
  Reachability::setNetworkStatus(NetworkStatus::ReachableViaWiFi);
  profile.setRadioAccessTechnology(kit::radio::kEdge);
  EXPECT_EQ(Reachability::networkStatus(), NetworkStatus::ReachableViaWiFi) << "Wi-Fi does not care about the radio";
  profile.reset();
}

TEST(Reachability, FollowingTheMachineAgainNeverReadsAsCellular) {
  Announcements announcements;
  Reachability::setNetworkStatus(NetworkStatus::ReachableVia3G);
  const std::size_t before = announcements.seen.size();
  Reachability::setNetworkStatus(std::nullopt);
  const NetworkStatus now = Reachability::networkStatus();
  EXPECT_TRUE(now == NetworkStatus::NotReachable || now == NetworkStatus::ReachableViaWiFi);
  ASSERT_EQ(announcements.seen.size(), before + 1);
  EXPECT_EQ(announcements.seen.back().object.asInteger(-1), static_cast<int>(now));

  // Monitoring the machine announces nothing while nothing changes.
  Reachability::startMonitoring();
  kit::testing::AppHarness::shared().advance(10);
  Reachability::stopMonitoring();
  EXPECT_EQ(announcements.seen.size(), before + 1);
}
