#pragma once
// The system's side of the location service, for tests and the simulator:
// whether location services are on, the app's authorisation status and what
// the user answers when asked, where the device is, and failures. Each
// change reaches the live location managers as the phone's service would
// report it (see LocationManager), on the main run loop.
//
// Starts with services on, the status not determined, a user who grants
// what is asked, and no known position. One per process; main thread only.
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "device/Location.h"
#include "device/LocationManager.h"

namespace kit {

class LocationSource {
 public:
  enum class AuthorizationRequest { WhenInUse, Always };

  static LocationSource& shared();
  LocationSource(const LocationSource&) = delete;
  LocationSource& operator=(const LocationSource&) = delete;

  // ---- facts
  bool servicesEnabled() const { return servicesEnabled_; }
  // Turning services off fails the managers that are updating with Denied.
  void setServicesEnabled(bool enabled);
  AuthorizationStatus authorizationStatus() const { return status_; }
  // As the user changing it in the settings: every manager's delegate
  // hears the change; updating managers get where the device is when the
  // app becomes authorised, or fail with Denied when it is refused.
  void setAuthorizationStatus(AuthorizationStatus status);
  // What the user answers the next question. Nullopt (the start): grants
  // what is asked. NotDetermined: leaves the question open, to be answered
  // later with setAuthorizationStatus.
  void setAuthorizationAnswer(std::optional<AuthorizationStatus> answer) { answer_ = answer; }
  // Every request the app made, in order (also those that asked nothing).
  const std::vector<AuthorizationRequest>& authorizationRequests() const { return requests_; }

  // ---- where the device is
  // The device moves there: managers that want fixes get it (as one update).
  void pushLocation(const Location& location);
  // Several fixes in one update, oldest first; the last is where the device is.
  void pushLocations(std::vector<Location> locations);
  const std::optional<Location>& currentLocation() const { return current_; }
  // Forgets the position without reporting anything.
  void clearLocation() { current_.reset(); }
  // The service fails: managers that want fixes get the error (a one-fix
  // request ends with it).
  void pushFailure(const LocationError& error);

  // ---- beacons and the compass
  // The beacons in range now: each manager ranging a region hears those of
  // its region's proximity UUID (a region none of them belongs to hears
  // nothing). Beacons whose UUID is not one are dropped.
  void pushBeacons(std::vector<Beacon> beacons);
  // The device turns: managers updating their heading hear the reading.
  void pushHeading(const Heading& heading);
  const std::optional<Heading>& currentHeading() const { return heading_; }

  // ---- inspection
  // Live managers, oldest first.
  std::vector<std::shared_ptr<LocationManager>> managers() const;
  std::size_t updatingManagerCount() const;

 private:
  friend class LocationManager;
  LocationSource() = default;

  void add(const std::shared_ptr<LocationManager>& manager);
  bool authorized() const;
  // From a manager's request: records it and, when the question can be
  // asked, posts the user's answer.
  void ask(AuthorizationRequest request);
  // What a manager that starts wanting fixes hears first.
  void startReporting(LocationManager& manager);
  void changeStatus(AuthorizationStatus status);

  bool servicesEnabled_ = true;
  AuthorizationStatus status_ = AuthorizationStatus::NotDetermined;
  std::optional<AuthorizationStatus> answer_;
  bool questionOpen_ = false;
  std::vector<AuthorizationRequest> requests_;
  std::optional<Location> current_;
  std::optional<Heading> heading_;
  std::vector<std::weak_ptr<LocationManager>> managers_;
};

}  // namespace kit
