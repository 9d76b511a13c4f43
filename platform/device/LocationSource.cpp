/*
 * Stands for the system's side of location: one shared object with the services switch, the
 * authorisation status, the last known position and heading, and weak references to the managers.
 * Setters and pushes first update that state, then walk the live managers and let each post its
 * own report. A position pushed while the app isn't authorised is kept and sent once permission
 * comes.
 */
#include "device/LocationSource.h"

#include <algorithm>

#include "foundation/RunLoop.h"
#include "foundation/TestResets.h"

namespace kit {

namespace {

bool isRefused(AuthorizationStatus status) {
  return status == AuthorizationStatus::Denied || status == AuthorizationStatus::Restricted;
}

LocationError denied() { return {LocationError::Code::Denied, "location services are off or not allowed"}; }

}  // namespace

LocationSource& LocationSource::shared() {
  static LocationSource source;
  // Between two tests of one process: the services on, nothing asked,
  // answered or known, as in a new process.
  static const ResetForTesting forgets([] {
    source.servicesEnabled_ = true;
    source.status_ = AuthorizationStatus::NotDetermined;
    source.answer_.reset();
    source.questionOpen_ = false;
    source.requests_.clear();
    source.current_.reset();
    source.heading_.reset();
    source.managers_.clear();
  });
  return source;
}

void LocationSource::add(const std::shared_ptr<LocationManager>& manager) {
  // Destroyed managers don't unregister themselves; their entries are swept out whenever a new one
  // is added.
  std::erase_if(managers_, [](const auto& weak) { return weak.expired(); });
  managers_.push_back(manager);
}

// Answers strong references, so no manager can be destroyed while a caller loops over the result,
// and changes to managers_ don't disturb that loop.
std::vector<std::shared_ptr<LocationManager>> LocationSource::managers() const {
  std::vector<std::shared_ptr<LocationManager>> out;
  for (const auto& weak : managers_)
    if (auto m = weak.lock()) out.push_back(std::move(m));
  return out;
}

std::size_t LocationSource::updatingManagerCount() const {
  auto live = managers();
  return static_cast<std::size_t>(
      std::count_if(live.begin(), live.end(), [](const auto& m) { return m->isUpdatingLocation(); }));
}

bool LocationSource::authorized() const {
  return servicesEnabled_ && (status_ == AuthorizationStatus::AuthorizedAlways ||
                              status_ == AuthorizationStatus::AuthorizedWhenInUse);
}

// ---- authorisation ----------------------------------------------------------------------

void LocationSource::ask(AuthorizationRequest request) {
  // Recorded even when no question follows, so requests_ also holds the repeated and the late
  // ones.
  requests_.push_back(request);
  if (status_ != AuthorizationStatus::NotDetermined || questionOpen_) return;
  questionOpen_ = true;
  // The user answers after the call has returned, as the system's sheet would.
  RunLoop::main().post([request] {
    auto& self = shared();
    // setAuthorizationStatus() closes the question; if it ran in the meantime, its status stands
    // and this answer is dropped.
    if (!self.questionOpen_) return;
    const AuthorizationStatus granted = request == AuthorizationRequest::Always
                                            ? AuthorizationStatus::AuthorizedAlways
                                            : AuthorizationStatus::AuthorizedWhenInUse;
    // A prepared answer wins over the kind of request: with Denied prepared, an Always request
    // ends as Denied; with nothing prepared it ends as AuthorizedAlways.
    const AuthorizationStatus answer = self.answer_.value_or(granted);
    if (answer == AuthorizationStatus::NotDetermined) return;  // the question stays open
    self.questionOpen_ = false;
    self.changeStatus(answer);
  });
}

void LocationSource::setAuthorizationStatus(AuthorizationStatus status) {
  questionOpen_ = false;
  changeStatus(status);
}

void LocationSource::changeStatus(AuthorizationStatus status) {
  // Must be stored before the loop, since authorized() below reads it.
  status_ = status;
  for (auto& m : managers()) {
    m->reportStatus(status);
    if (!m->wantsLocations()) continue;
    // With the services off, authorized() is false even for a granted status, so a waiting manager
    // then gets neither a fix nor a failure, just the status. The same holds when access is
    // granted but no position is known.
    if (authorized() && current_) m->reportLocations({*current_});
    else if (isRefused(status)) m->reportFailure(denied());
  }
}

void LocationSource::setServicesEnabled(bool enabled) {
  servicesEnabled_ = enabled;
  for (auto& m : managers()) {
    if (!m->wantsLocations()) continue;
    // Turning the services off fails the waiting managers whatever the status; turning them on
    // sends the known position again if the app is authorised.
    if (!enabled) m->reportFailure(denied());
    else if (authorized() && current_) m->reportLocations({*current_});
  }
}

// ---- positions and failures ---------------------------------------------------------------

void LocationSource::startReporting(LocationManager& manager) {
  if (!servicesEnabled_ || isRefused(status_)) {
    manager.reportFailure(denied());
  } else if (authorized() && current_) {
    manager.reportLocations({*current_});
  }
  // Not determined yet: the fix follows the user's answer.
}

void LocationSource::pushLocation(const Location& location) { pushLocations({location}); }

void LocationSource::pushLocations(std::vector<Location> locations) {
  if (locations.empty()) return;
  // Stored before the permission check, so changeStatus(), setServicesEnabled() and
  // startReporting() can send it later. Of a batch pushed without permission only the last fix
  // survives.
  current_ = locations.back();
  if (!authorized()) return;
  for (auto& m : managers())
    if (m->wantsLocations()) m->reportLocations(locations);
}

void LocationSource::pushFailure(const LocationError& error) {
  for (auto& m : managers())
    if (m->wantsLocations()) m->reportFailure(error);
}

// ---- beacons and the compass --------------------------------------------------------------

void LocationSource::pushBeacons(std::vector<Beacon> beacons) {
  // Beacons whose UUID has no canonical form are dropped. The others are rewritten to that form
  // because the match with a region below compares plain text.
  std::erase_if(beacons, [](Beacon& beacon) {
    auto canonical = canonicalUUID(beacon.proximityUUID);
    if (canonical) beacon.proximityUUID = *canonical;
    return !canonical;
  });
  for (auto& m : managers()) {
    // Reports are posted, so no delegate can change this list of regions during the loop. A beacon
    // is copied into every matching region's report, and a region with no match gets no report at
    // all.
    for (const auto& region : m->rangedRegions()) {
      std::vector<Beacon> inRegion;
      for (const auto& beacon : beacons) {
        if (beacon.proximityUUID == region.proximityUUID) inRegion.push_back(beacon);
      }
      if (!inRegion.empty()) m->reportBeacons(std::move(inRegion), region);
    }
  }
}

void LocationSource::pushHeading(const Heading& heading) {
  // Kept even when no manager is listening, so startUpdatingHeading() can report it straight away.
  heading_ = heading;
  for (auto& m : managers())
    if (m->isUpdatingHeading()) m->reportHeading(heading);
}

}  // namespace kit
