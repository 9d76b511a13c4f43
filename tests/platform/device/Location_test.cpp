// The location service stand-in: the user's answer, fixes reaching only
// managers that want them and are allowed, one-shot requests, failures, and
// every report arriving on the main loop after the call that caused it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "device/LocationManager.h"
#include "device/LocationSource.h"
#include "foundation/DeviceProfile.h"
#include "testing/AppHarness.h"

namespace {

using kit::AuthorizationStatus;
using kit::Location;
using kit::LocationError;
using kit::LocationManager;
using kit::LocationSource;
using Request = LocationSource::AuthorizationRequest;

kit::testing::AppHarness& harness() { return kit::testing::AppHarness::shared(); }
LocationSource& source() { return LocationSource::shared(); }

// Writes down what the manager reports, in order.
struct Recorder : kit::LocationManagerDelegate {
  // All kinds of report share this list, so a test can check the order between them, such as a
  // status before its fix. The typed lists below keep the contents.
  std::vector<std::string> events;
  std::vector<std::vector<Location>> updates;
  std::vector<LocationError> errors;
  std::vector<AuthorizationStatus> statuses;

  void locationManager_didUpdateLocations(LocationManager&, const std::vector<Location>& locations) override {
    events.push_back("update");
    updates.push_back(locations);
  }
  void locationManager_didFailWithError(LocationManager&, const LocationError& error) override {
    events.push_back("fail");
    errors.push_back(error);
  }
  void locationManager_didChangeAuthorizationStatus(LocationManager&, AuthorizationStatus status) override {
    // The status is written as its number. In the expected lists of this document 2 is Denied, 3
    // is AuthorizedAlways and 4 is AuthorizedWhenInUse.
    events.push_back("status " + std::to_string(static_cast<int>(status)));
    statuses.push_back(status);
  }
};

// A manager with its recorder already attached and the opening status report already consumed.
// Tests that use it see only what happens after its construction.
struct Managed {
  std::shared_ptr<LocationManager> manager = LocationManager::make();
  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
  Managed() {
    manager->setDelegate(recorder);
    // Attaching a delegate queues a report of the current status. It has to be delivered before
    // the lists are cleared, or it would turn up later as the first event of the test.
    harness().pump();
    recorder->events.clear();
    recorder->statuses.clear();
  }
};

// Fixed fixes, stamped with the test clock's start.
const Location kOffice{{39.9087, 116.3975}, 30, kit::Date::fromSeconds(kit::testing::AppHarness::kStartTime)};
// Stamped a minute after the office fix, so the two differ in time as well as in place.
const Location kHome{{39.8, 116.5}, 65, kit::Date::fromSeconds(kit::testing::AppHarness::kStartTime + 60)};

TEST(LocationService, ANewDelegateHearsTheCurrentStatusOnceOnTheMainLoop) {
  source().setAuthorizationStatus(AuthorizationStatus::AuthorizedWhenInUse);
  // This pump runs before the manager exists, so the change of status itself is over. The one
  // event seen later is the greeting for the new delegate.
  harness().pump();
  auto manager = LocationManager::make();
  auto recorder = std::make_shared<Recorder>();
  manager->setDelegate(recorder);
  EXPECT_TRUE(recorder->events.empty()) << "never inside the call";
  harness().pump();
  EXPECT_EQ(recorder->events, std::vector<std::string>{"status 4"});
}

TEST(LocationService, TheUsersAnswerArrivesAsAStatusChangeAndThenTheFix) {
  source().pushLocation(kOffice);  // the device knows where it is; nobody is told yet
  Managed m;
  EXPECT_EQ(LocationManager::authorizationStatus(), AuthorizationStatus::NotDetermined);
  m.manager->requestWhenInUseAuthorization();
  // Starting while the question is still open is no failure. The start waits for the answer and
  // then gets the fix the device already knows, all within the single pump below.
  m.manager->startUpdatingLocation();
  // Asking does not change the status inside the call. The answer comes with the main loop.
  EXPECT_EQ(LocationManager::authorizationStatus(), AuthorizationStatus::NotDetermined);
  harness().pump();
  EXPECT_EQ(LocationManager::authorizationStatus(), AuthorizationStatus::AuthorizedWhenInUse);
  EXPECT_EQ(m.recorder->events, (std::vector<std::string>{"status 4", "update"}));
  ASSERT_EQ(m.recorder->updates.size(), 1u);
  EXPECT_EQ(m.recorder->updates[0], std::vector<Location>{kOffice});
  EXPECT_EQ(m.manager->location(), kOffice);
  EXPECT_EQ(source().authorizationRequests(), std::vector<Request>{Request::WhenInUse});
}

TEST(LocationService, ARefusalFailsTheUpdatingManagerWithDenied) {
  // The user's answer is chosen in advance. It is given when the manager asks and the loop is
  // pumped.
  source().setAuthorizationAnswer(AuthorizationStatus::Denied);
  source().pushLocation(kOffice);
  Managed m;
  m.manager->requestWhenInUseAuthorization();
  m.manager->startUpdatingLocation();
  harness().pump();
  EXPECT_EQ(m.recorder->events, (std::vector<std::string>{"status 2", "fail"}));
  EXPECT_EQ(m.recorder->errors.at(0).code, LocationError::Code::Denied);
  // The device knows its position, but a refused manager must not reveal it, not even through its
  // own property.
  EXPECT_FALSE(m.manager->location());
}

TEST(LocationService, AnOpenQuestionIsAskedOnceAndAnsweredFromTheSettings) {
  // An answer of NotDetermined stands for a question left open: the requests are written down, yet
  // no status change is reported.
  source().setAuthorizationAnswer(AuthorizationStatus::NotDetermined);
  Managed m;
  m.manager->requestWhenInUseAuthorization();
  harness().pump();
  // While the status is undetermined, a request of the other kind is recorded as well, so both
  // appear in order in the list below.
  m.manager->requestAlwaysAuthorization();
  harness().pump();
  EXPECT_EQ(LocationManager::authorizationStatus(), AuthorizationStatus::NotDetermined);
  EXPECT_TRUE(m.recorder->events.empty());
  EXPECT_EQ(source().authorizationRequests(), (std::vector<Request>{Request::WhenInUse, Request::Always}));

  // The status is now set directly on the source, as if in the settings, and the waiting manager
  // hears of it without having to ask again.
  source().setAuthorizationStatus(AuthorizationStatus::AuthorizedAlways);
  harness().pump();
  EXPECT_EQ(m.recorder->statuses, std::vector<AuthorizationStatus>{AuthorizationStatus::AuthorizedAlways});
  // Answered now: asking again changes nothing.
  m.manager->requestWhenInUseAuthorization();
  harness().pump();
  EXPECT_EQ(m.recorder->statuses.size(), 1u);
}

TEST(LocationService, StartingWithServicesOffOrRefusedFailsAfterTheCall) {
  struct Case {
    bool servicesOn;
    AuthorizationStatus status;
  };
  // The first row is authorised but has services switched off, and it must fail with the same
  // Denied code as the refused and restricted rows.
  const Case cases[] = {{false, AuthorizationStatus::AuthorizedWhenInUse},
                        {true, AuthorizationStatus::Denied},
                        {true, AuthorizationStatus::Restricted}};
  // A position is known in all three rows, so the failures cannot come from a lack of one.
  source().pushLocation(kOffice);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.status)) + (c.servicesOn ? " on" : " off"));
    source().setServicesEnabled(c.servicesOn);
    source().setAuthorizationStatus(c.status);
    // Built inside the loop, after the status is set, so that the constructor swallows that row's
    // status report and only the failure remains.
    Managed m;
    m.manager->startUpdatingLocation();
    EXPECT_TRUE(m.recorder->events.empty());
    harness().pump();
    EXPECT_EQ(m.recorder->events, std::vector<std::string>{"fail"});
    EXPECT_EQ(m.recorder->errors.at(0).code, LocationError::Code::Denied);
  }
}

TEST(LocationService, UpdatesFollowTheDeviceUntilStoppedAndAFixInFlightIsDropped) {
  source().setAuthorizationStatus(AuthorizationStatus::AuthorizedWhenInUse);
  Managed m;
  Managed idle;  // never started: hears no fix
  m.manager->setDesiredAccuracy(kit::kLocationAccuracyBest);
  m.manager->startUpdatingLocation();
  harness().pump();
  // Authorised but without a known position, the start brings no update. It simply waits for the
  // first fix.
  EXPECT_TRUE(m.recorder->updates.empty()) << "no position known yet";

  // The two fixes arrive as one update in the order pushed. The home fix has the later time stamp
  // but comes first in the list, and the manager's location is still the office: the last in the
  // list counts, not the newest stamp.
  source().pushLocations({kHome, kOffice});
  harness().pump();
  ASSERT_EQ(m.recorder->updates.size(), 1u);
  EXPECT_EQ(m.recorder->updates[0], (std::vector<Location>{kHome, kOffice}));
  EXPECT_EQ(m.manager->location(), kOffice);
  // The idle manager has a delegate but was never started, so it is not counted.
  EXPECT_EQ(source().updatingManagerCount(), 1u);

  // The fix is pushed while the manager is still updating, but stopping comes before the pump.
  // Delivery must therefore look at the manager's state when the report arrives and not when it
  // was queued.
  source().pushLocation(kHome);
  m.manager->stopUpdatingLocation();
  harness().pump();
  EXPECT_EQ(m.recorder->updates.size(), 1u) << "stopped before the fix arrived";
  EXPECT_TRUE(idle.recorder->updates.empty());
  // Dropping the report does not lose the fix: the source remembers it for whoever starts next.
  EXPECT_EQ(source().currentLocation(), kHome);
}

TEST(LocationService, AOneFixRequestEndsWithItsFixOrItsFailure) {
  source().setAuthorizationStatus(AuthorizationStatus::AuthorizedWhenInUse);
  Managed m;
  // No position is known yet, so the request stays open until the office fix is pushed. That fix
  // ends it, and the home fix pushed afterwards is not reported.
  m.manager->requestLocation();
  EXPECT_TRUE(m.manager->isRequestingLocation());
  source().pushLocation(kOffice);
  harness().pump();
  source().pushLocation(kHome);
  harness().pump();
  EXPECT_EQ(m.recorder->events, std::vector<std::string>{"update"});
  EXPECT_FALSE(m.manager->isRequestingLocation());

  m.manager->requestLocation();  // the device's position is known: at once
  harness().pump();
  EXPECT_EQ(m.recorder->updates.back(), std::vector<Location>{kHome});

  // Forgetting the position is what makes the next request wait. With the home fix still known it
  // would be answered at once and the failure would come too late.
  source().clearLocation();
  m.manager->requestLocation();
  // A failure uses up the request just as a fix does, so the office fix pushed right after it is
  // not delivered. The third event is the failure and there is no fourth.
  source().pushFailure({LocationError::Code::LocationUnknown, "no satellites"});
  source().pushLocation(kOffice);
  harness().pump();
  EXPECT_EQ(m.recorder->events, (std::vector<std::string>{"update", "update", "fail"}));
  EXPECT_EQ(m.recorder->errors.at(0).text, "no satellites");
}

TEST(LocationService, TurningServicesOffFailsUpdatingManagersAndTurningThemOnResumes) {
  source().setAuthorizationStatus(AuthorizationStatus::AuthorizedAlways);
  source().pushLocation(kOffice);
  Managed m;
  m.manager->startUpdatingLocation();
  harness().pump();
  source().setServicesEnabled(false);
  // Pushed while services are off, this fix is not reported but is kept. Switching services on
  // delivers it, with no new start by the manager.
  source().pushLocation(kHome);
  harness().pump();
  source().setServicesEnabled(true);
  harness().pump();
  EXPECT_EQ(m.recorder->events, (std::vector<std::string>{"update", "fail", "update"}));
  EXPECT_EQ(m.recorder->updates.back(), std::vector<Location>{kHome});
}

TEST(LocationService, BeforeSystemEightThereAreNoRequestsAndTheFirstStartAsks) {
  // The version is lowered before the manager is made and before anything is asked, so the whole
  // test runs under the older rules.
  kit::DeviceProfile::current().setSystemVersion("7.1");
  source().pushLocation(kOffice);
  Managed m;
  EXPECT_FALSE(m.manager->respondsToSelector("requestWhenInUseAuthorization"));
  EXPECT_FALSE(m.manager->respondsToSelector("requestAlwaysAuthorization"));
  // Calling the request in spite of the missing selector is harmless and records nothing, so the
  // entry found later can only come from the start.
  m.manager->requestWhenInUseAuthorization();
  EXPECT_TRUE(source().authorizationRequests().empty());
  m.manager->startUpdatingLocation();
  harness().pump();
  // The first start asks on its own, and for Always and not WhenInUse. That is why the status that
  // follows is 3.
  EXPECT_EQ(source().authorizationRequests(), std::vector<Request>{Request::Always});
  EXPECT_EQ(m.recorder->events, (std::vector<std::string>{"status 3", "update"}));
}

}  // namespace
