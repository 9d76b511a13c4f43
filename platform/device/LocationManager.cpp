/*
 * Holds what one manager wants (continuous fixes, a single fix, beacon regions, headings) and
 * passes the rest to the shared LocationSource. The source calls back into the report methods,
 * which post a closure to the main run loop instead of calling the delegate directly. Each closure
 * holds the manager weakly and looks up the delegate on arrival, so the delegate set at that
 * moment hears the report.
 */
#include "device/LocationManager.h"

#include <algorithm>

#include "device/LocationSource.h"
#include "foundation/DeviceProfile.h"
#include "foundation/Log.h"
#include "foundation/RunLoop.h"
#include "foundation/TextForms.h"

namespace kit {

namespace {

constexpr const char* kLog = "location";

// The authorisation requests came with system version 8.
bool systemHasAuthorizationRequests() { return intValue(DeviceProfile::current().systemVersion()) >= 8; }

}  // namespace

std::shared_ptr<LocationManager> LocationManager::make() {
  // The constructor is private, so make_shared can't reach it. Going through make() also registers
  // the manager with the source; without that it would miss later pushes and status changes.
  std::shared_ptr<LocationManager> manager(new LocationManager());
  LocationSource::shared().add(manager);
  return manager;
}

LocationManager::~LocationManager() = default;

bool LocationManager::locationServicesEnabled() { return LocationSource::shared().servicesEnabled(); }

AuthorizationStatus LocationManager::authorizationStatus() { return LocationSource::shared().authorizationStatus(); }

bool LocationManager::respondsToSelector(std::string_view selector) const {
  // Only these two names depend on the system version; the base class answers the others.
  if (selector == "requestWhenInUseAuthorization" || selector == "requestAlwaysAuthorization")
    return systemHasAuthorizationRequests();
  return Object::respondsToSelector(selector);
}

void LocationManager::requestWhenInUseAuthorization() {
  if (!systemHasAuthorizationRequests()) {
    Log::warning(kLog, "requestWhenInUseAuthorization needs system version 8");
    return;
  }
  LocationSource::shared().ask(LocationSource::AuthorizationRequest::WhenInUse);
}

void LocationManager::requestAlwaysAuthorization() {
  if (!systemHasAuthorizationRequests()) {
    Log::warning(kLog, "requestAlwaysAuthorization needs system version 8");
    return;
  }
  LocationSource::shared().ask(LocationSource::AuthorizationRequest::Always);
}

void LocationManager::setDelegate(std::weak_ptr<LocationManagerDelegate> delegate) {
  delegate_ = std::move(delegate);
  // An empty or expired delegate posts nothing. Setting the same delegate again reports the status
  // again.
  if (!delegate_.expired()) reportStatus(LocationSource::shared().authorizationStatus());
}

void LocationManager::startUpdatingLocation() {
  auto& source = LocationSource::shared();
  // Before version 8 the first start is what makes the system ask.
  if (!systemHasAuthorizationRequests() && source.authorizationStatus() == AuthorizationStatus::NotDetermined)
    source.ask(LocationSource::AuthorizationRequest::Always);
  updating_ = true;
  source.startReporting(*this);
}

// A single fix asked for by requestLocation() is still awaited after this, since oneShot_ is left
// alone.
void LocationManager::stopUpdatingLocation() { updating_ = false; }

void LocationManager::requestLocation() {
  // Stays set until a fix or a failure is delivered, so with no position known yet the next push
  // answers the request.
  oneShot_ = true;
  LocationSource::shared().startReporting(*this);
}

void LocationManager::startRangingBeaconsInRegion(const BeaconRegion& region) {
  // Keeps each region at most once, so a push of beacons makes at most one report per region and
  // one stop is enough to remove it.
  if (!isRanging(region)) rangedRegions_.push_back(region);
}

void LocationManager::stopRangingBeaconsInRegion(const BeaconRegion& region) { std::erase(rangedRegions_, region); }

bool LocationManager::isRanging(const BeaconRegion& region) const {
  return std::find(rangedRegions_.begin(), rangedRegions_.end(), region) != rangedRegions_.end();
}

void LocationManager::startUpdatingHeading() {
  updatingHeading_ = true;
  // With no reading known yet nothing is posted here; the next pushHeading() brings the first one.
  if (auto current = LocationSource::shared().currentHeading()) reportHeading(*current);
}

void LocationManager::stopUpdatingHeading() { updatingHeading_ = false; }

// ---- reports, on the main loop -------------------------------------------------------

void LocationManager::reportLocations(std::vector<Location> locations) {
  std::weak_ptr<Object> weak = weak_from_this();
  RunLoop::main().post([weak, locations = std::move(locations)] {
    auto self = std::static_pointer_cast<LocationManager>(weak.lock());
    // Checked on arrival, not when posted: the manager may have been destroyed or stopped since.
    // After a single fix, a second queued report also ends here, because the first one cleared
    // oneShot_.
    if (!self || !self->wantsLocations() || locations.empty()) return;
    auto& source = LocationSource::shared();
    // Permission may have been withdrawn while the report waited. Leaving before oneShot_ is
    // cleared keeps a single request pending for a later fix.
    if (!source.servicesEnabled() || !source.authorized()) return;
    self->location_ = locations.back();
    // Cleared before the delegate is called, so a requestLocation() made inside the callback sets
    // it anew and isn't lost.
    self->oneShot_ = false;
    if (auto d = self->delegate_.lock()) d->locationManager_didUpdateLocations(*self, locations);
  });
}

void LocationManager::reportFailure(LocationError error) {
  std::weak_ptr<Object> weak = weak_from_this();
  RunLoop::main().post([weak, error = std::move(error)] {
    auto self = std::static_pointer_cast<LocationManager>(weak.lock());
    if (!self || !self->wantsLocations()) return;
    // A failure uses up a single request but leaves updating_ as it is, so a continuous manager
    // still gets fixes that come later.
    self->oneShot_ = false;
    if (auto d = self->delegate_.lock()) d->locationManager_didFailWithError(*self, error);
  });
}

void LocationManager::reportStatus(AuthorizationStatus status) {
  std::weak_ptr<Object> weak = weak_from_this();
  RunLoop::main().post([weak, status] {
    auto self = std::static_pointer_cast<LocationManager>(weak.lock());
    // Status changes have no wanted check: they go to the delegate even when the manager has
    // started nothing. The value is the one captured at posting, which may differ from the
    // source's status by now.
    if (!self) return;
    if (auto d = self->delegate_.lock()) d->locationManager_didChangeAuthorizationStatus(*self, status);
  });
}

void LocationManager::reportBeacons(std::vector<Beacon> beacons, BeaconRegion region) {
  std::weak_ptr<Object> weak = weak_from_this();
  RunLoop::main().post([weak, beacons = std::move(beacons), region = std::move(region)] {
    auto self = std::static_pointer_cast<LocationManager>(weak.lock());
    // The region was copied into the closure, so it can be compared here even if ranging it has
    // stopped, in which case the report is dropped.
    if (!self || !self->isRanging(region)) return;
    auto& source = LocationSource::shared();
    if (!source.servicesEnabled() || !source.authorized()) return;
    if (auto d = self->delegate_.lock()) d->locationManager_didRangeBeacons_inRegion(*self, beacons, region);
  });
}

void LocationManager::reportHeading(Heading heading) {
  std::weak_ptr<Object> weak = weak_from_this();
  RunLoop::main().post([weak, heading] {
    auto self = std::static_pointer_cast<LocationManager>(weak.lock());
    // A reading that arrives after the stop leaves heading_ at the last one delivered.
    if (!self || !self->updatingHeading_) return;
    self->heading_ = heading;
    if (auto d = self->delegate_.lock()) d->locationManager_didUpdateHeading(*self, heading);
  });
}

}  // namespace kit
