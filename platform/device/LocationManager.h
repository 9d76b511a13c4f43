#pragma once
// The app's side of the location service: whether location services are on,
// the app's authorisation and the requests for it, and position updates
// (continuous, or one fix) at a desired accuracy, reported to a delegate.
//
// Where the device is, what the user answers and when the service fails are
// the system's side: LocationSource, which tests and the simulator drive.
// Updates reach a manager only while services are on and the app is
// authorised (always or when in use); starting without that fails with
// Denied. As on the phone, a delegate set on a manager hears the current
// authorisation status once, and every later change.
//
// Beacon ranging and compass headings work the same way: a manager ranging
// a region hears the beacons of that region the source reports, one report
// per region; one updating its heading hears every compass reading. Both
// start without asking; ranging reports reach only an authorised app.
//
// Managers are shared (make()); the source refers to them weakly, the
// delegate is weak. Main thread only; every delegate call arrives on the
// main run loop, never inside the call that caused it. A report already on
// its way is dropped when the manager has stopped wanting it by then.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "device/Beacon.h"
#include "device/Location.h"
#include "foundation/Object.h"

namespace kit {

class LocationManager;

// The phone's authorisation values.
enum class AuthorizationStatus {
  NotDetermined = 0,
  Restricted = 1,
  Denied = 2,
  AuthorizedAlways = 3,
  AuthorizedWhenInUse = 4,
};

// Optional operations; the defaults do nothing.
class LocationManagerDelegate {
 public:
  virtual ~LocationManagerDelegate() = default;
  // Oldest first; the last one is the newest fix.
  virtual void locationManager_didUpdateLocations(LocationManager& manager, const std::vector<Location>& locations) {}
  virtual void locationManager_didFailWithError(LocationManager& manager, const LocationError& error) {}
  virtual void locationManager_didChangeAuthorizationStatus(LocationManager& manager, AuthorizationStatus status) {}
  // The beacons of region in range now, in the order the service found them.
  virtual void locationManager_didRangeBeacons_inRegion(LocationManager& manager, const std::vector<Beacon>& beacons,
                                                        const BeaconRegion& region) {}
  virtual void locationManager_didUpdateHeading(LocationManager& manager, const Heading& heading) {}
};

class LocationManager : public Object {
 public:
  // A new manager, known to the location source.
  static std::shared_ptr<LocationManager> make();
  ~LocationManager() override;
  LocationManager(const LocationManager&) = delete;
  LocationManager& operator=(const LocationManager&) = delete;

  // ---- the service and the app's authorisation (the source's current facts)
  static bool locationServicesEnabled();
  static AuthorizationStatus authorizationStatus();
  // The system asks the user once while the status is not determined; the
  // answer (LocationSource::setAuthorizationAnswer) arrives as a status
  // change. Asking again while the question is open, or once answered, does
  // nothing. Systems before 8 have neither request (see respondsToSelector).
  void requestWhenInUseAuthorization();
  void requestAlwaysAuthorization();
  // "requestWhenInUseAuthorization" and "requestAlwaysAuthorization" are
  // answered from system version 8 on (the device profile's).
  bool respondsToSelector(std::string_view selector) const override;

  std::weak_ptr<LocationManagerDelegate> delegate() const { return delegate_; }
  // Reports the current authorisation status to the new delegate.
  void setDelegate(std::weak_ptr<LocationManagerDelegate> delegate);

  double desiredAccuracy() const { return desiredAccuracy_; }
  void setDesiredAccuracy(double metres) { desiredAccuracy_ = metres; }
  double distanceFilter() const { return distanceFilter_; }
  void setDistanceFilter(double metres) { distanceFilter_ = metres; }

  // ---- updates
  // Reports where the device is now (when known), then every move, until
  // stopped. On a system before 8 the first start asks the user itself.
  void startUpdatingLocation();
  void stopUpdatingLocation();
  bool isUpdatingLocation() const { return updating_; }
  // One fix: the next one known (where the device is now, or the next
  // move), then nothing more.
  void requestLocation();
  bool isRequestingLocation() const { return oneShot_; }
  // The last fix reported to this manager.
  const std::optional<Location>& location() const { return location_; }

  // ---- beacons and the compass
  // Ranging a region already ranged does nothing more.
  void startRangingBeaconsInRegion(const BeaconRegion& region);
  void stopRangingBeaconsInRegion(const BeaconRegion& region);
  const std::vector<BeaconRegion>& rangedRegions() const { return rangedRegions_; }
  // Reports the current reading (when known) and every later one.
  void startUpdatingHeading();
  void stopUpdatingHeading();
  bool isUpdatingHeading() const { return updatingHeading_; }
  // The last reading reported to this manager.
  const std::optional<Heading>& heading() const { return heading_; }

 private:
  friend class LocationSource;
  LocationManager() = default;

  // Whether a fix would be reported to this manager now.
  bool wantsLocations() const { return updating_ || oneShot_; }
  // Posted reports; each checks on arrival that it is still wanted.
  void reportLocations(std::vector<Location> locations);
  void reportFailure(LocationError error);
  void reportStatus(AuthorizationStatus status);
  void reportBeacons(std::vector<Beacon> beacons, BeaconRegion region);
  void reportHeading(Heading heading);
  bool isRanging(const BeaconRegion& region) const;

  std::weak_ptr<LocationManagerDelegate> delegate_;
  double desiredAccuracy_ = kLocationAccuracyBest;
  double distanceFilter_ = kDistanceFilterNone;
  bool updating_ = false;
  bool oneShot_ = false;
  std::optional<Location> location_;
  std::vector<BeaconRegion> rangedRegions_;
  bool updatingHeading_ = false;
  std::optional<Heading> heading_;
};

}  // namespace kit
