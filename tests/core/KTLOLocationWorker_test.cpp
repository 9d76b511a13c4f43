// The one-shot location worker over the location service stand-in: locating
// at creation, the accuracy limit, the failure toast and block, and the
// alert when location services are off or refused.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/KTLOLocationWorker.h"
#include "device/LocationSource.h"
#include "testing/AppHarness.h"
#include "testing/UiDriver.h"
#include "ui/AlertView.h"
#include "ui/ProgressHUD.h"
#include "ui/Window.h"

namespace {

using kit::AuthorizationStatus;
using kit::Location;
using kit::LocationError;
using kit::LocationSource;
using kit::testing::UiDriver;
using Request = LocationSource::AuthorizationRequest;

kit::testing::AppHarness& harness() { return kit::testing::AppHarness::shared(); }
LocationSource& source() { return LocationSource::shared(); }

// What the worker's two blocks were given.
struct Outcome {
  std::vector<Location> finished;
  std::vector<std::optional<LocationError>> failed;
};

class LocationWorkerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_shared<kit::Window>();
    window->makeKeyAndVisible();
  }
  std::shared_ptr<KTLOLocationWorker> makeWorker(float accuracy = 0) {
    auto worker = KTLOLocationWorker::init();
    worker->setHorizontalAccuracy(accuracy);
    auto out = outcome;
    worker->setFinishedLocation([out](const Location& l) { out->finished.push_back(l); });
    worker->setFaliedLocation([out](const std::optional<LocationError>& e) { out->failed.push_back(e); });
    return worker;
  }
  std::vector<std::string> toastLabels() const {
    std::vector<std::string> labels;
    for (const auto& t : UiDriver::toasts()) labels.push_back(t.label);
    return labels;
  }

  std::shared_ptr<kit::Window> window;
  std::shared_ptr<Outcome> outcome = std::make_shared<Outcome>();
};

TEST_F(LocationWorkerTest, CreationAsksWhenInUseAndTheFirstFixReachesTheFinishedBlockOnce) {
  auto worker = makeWorker();
  EXPECT_EQ(worker->horizontalAccuracy(), 0);
  EXPECT_EQ(source().authorizationRequests().front(), Request::WhenInUse);
  ASSERT_EQ(source().managers().size(), 1u);
  EXPECT_EQ(source().managers()[0]->desiredAccuracy(), kit::kLocationAccuracyBest);
  EXPECT_EQ(source().updatingManagerCount(), 1u);
  harness().pump();  // the user grants
  EXPECT_EQ(source().authorizationStatus(), AuthorizationStatus::AuthorizedWhenInUse);

  const auto near = Location::at(31.2304, 121.4737, 80);
  const auto newest = Location::at(31.2310, 121.4740, 40);
  source().pushLocations({near, newest});
  harness().pump();
  ASSERT_EQ(outcome->finished.size(), 1u);
  EXPECT_EQ(outcome->finished[0], newest) << "the last fix of the update";
  EXPECT_EQ(source().updatingManagerCount(), 0u) << "updating stops at the first update";

  source().pushLocation(Location::at(30, 120, 5));
  harness().pump();
  EXPECT_EQ(outcome->finished.size(), 1u);
  EXPECT_TRUE(outcome->failed.empty());
  EXPECT_TRUE(UiDriver::toasts().empty());
}

TEST_F(LocationWorkerTest, TheAccuracyLimitAppliesFromTenMetres) {
  struct Case {
    float limit;
    double accuracy;
    bool accepted;
  };
  const Case cases[] = {
      {0, 5000, true},    // the default: no check
      {9.9f, 5000, true},  // below 10 behaves as 0
      {10, 10, true},     // not above the limit
      {10, 10.5, false},
      {50, 49, true},
      {50, 65, false},
  };
  source().setAuthorizationStatus(AuthorizationStatus::AuthorizedWhenInUse);
  for (const auto& c : cases) {
    SCOPED_TRACE("limit " + std::to_string(c.limit) + ", fix " + std::to_string(c.accuracy));
    outcome = std::make_shared<Outcome>();
    source().clearLocation();
    auto worker = makeWorker(c.limit);
    source().pushLocation(Location::at(39.9, 116.4, c.accuracy));
    harness().pump();
    EXPECT_EQ(outcome->finished.size(), c.accepted ? 1u : 0u);
    if (c.accepted) {
      EXPECT_TRUE(outcome->failed.empty());
      EXPECT_TRUE(UiDriver::toasts().empty());
    } else {
      ASSERT_EQ(outcome->failed.size(), 1u);
      EXPECT_FALSE(outcome->failed[0]) << "an inaccurate fix fails with no error";
      EXPECT_EQ(toastLabels(), std::vector<std::string>{"定位失败"});
    }
    harness().advance(1 + kit::ProgressHUD::kAnimationDuration);
    EXPECT_TRUE(UiDriver::toasts().empty()) << "the toast hides after 1 second";
  }
}

TEST_F(LocationWorkerTest, AServiceFailureShowsTheToastAndHandsOverTheError) {
  source().setAuthorizationStatus(AuthorizationStatus::AuthorizedWhenInUse);
  auto worker = makeWorker();
  source().pushFailure({LocationError::Code::Network, "no network"});
  harness().pump();
  ASSERT_EQ(outcome->failed.size(), 1u);
  ASSERT_TRUE(outcome->failed[0]);
  EXPECT_EQ(outcome->failed[0]->code, LocationError::Code::Network);
  auto toasts = UiDriver::toasts();
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_EQ(toasts[0].label, "定位失败");
  EXPECT_EQ(kit::ProgressHUD::allHUDsForView(*window).size(), 1u) << "on the key window";
  EXPECT_TRUE(outcome->finished.empty());
}

TEST_F(LocationWorkerTest, FailuresWithoutBlocksOnlyShowTheToast) {
  source().setAuthorizationStatus(AuthorizationStatus::AuthorizedWhenInUse);
  {
    auto worker = KTLOLocationWorker::init();
    worker->setHorizontalAccuracy(20);
    source().pushLocation(Location::at(39.9, 116.4, 100));
    harness().pump();
    EXPECT_EQ(toastLabels(), std::vector<std::string>{"定位失败"});
  }
  harness().advance(2);
  source().clearLocation();
  auto worker = KTLOLocationWorker::init();
  source().pushFailure({LocationError::Code::LocationUnknown, "lost"});
  harness().pump();
  EXPECT_EQ(toastLabels(), std::vector<std::string>{"定位失败"});
}

TEST_F(LocationWorkerTest, WithServicesOffOrRefusedItAlertsAndFailsTheBlockAtOnce) {
  struct Case {
    bool servicesOn;
    AuthorizationStatus status;
  };
  for (const Case c :
       {Case{false, AuthorizationStatus::AuthorizedWhenInUse}, Case{true, AuthorizationStatus::Denied}}) {
    SCOPED_TRACE(c.servicesOn ? "refused" : "services off");
    source().setServicesEnabled(c.servicesOn);
    source().setAuthorizationStatus(c.status);
    auto worker = KTLOLocationWorker::init();
    auto alerts = UiDriver::alerts();
    ASSERT_EQ(alerts.size(), 1u) << "shown during creation";
    EXPECT_EQ(alerts[0]->title(), std::optional<std::string>(""));
    EXPECT_EQ(alerts[0]->message(), std::optional<std::string>("您的手机没有开启定位功能，请在 设置->隐私->定位服务 开启权限并允许岚迅LO访问位置信息  后重试"));
    ASSERT_EQ(alerts[0]->numberOfButtons(), 2);
    EXPECT_EQ(alerts[0]->buttonTitleAtIndex(0), "知道了");
    EXPECT_EQ(alerts[0]->buttonTitleAtIndex(1), "取消");
    EXPECT_TRUE(source().managers().empty()) << "no locating at all";

    outcome = std::make_shared<Outcome>();
    auto out = outcome;
    worker->setFaliedLocation([out](const std::optional<LocationError>& e) { out->failed.push_back(e); });
    ASSERT_EQ(outcome->failed.size(), 1u) << "called inside the setter";
    EXPECT_FALSE(outcome->failed[0]);
    worker->startLocation();  // no manager: nothing happens
    harness().pump();
    EXPECT_EQ(outcome->failed.size(), 1u);

    EXPECT_TRUE(UiDriver::answerAlert("知道了"));
    harness().advance(kit::AlertView::kDismissDuration);
  }
}

TEST_F(LocationWorkerTest, ANotDeterminedStatusMakesItAskAgain) {
  source().setAuthorizationStatus(AuthorizationStatus::AuthorizedWhenInUse);
  auto worker = makeWorker();
  harness().pump();
  const auto asked = source().authorizationRequests().size();
  source().setAuthorizationStatus(AuthorizationStatus::NotDetermined);  // reset in the settings
  harness().pump();
  ASSERT_EQ(source().authorizationRequests().size(), asked + 1);
  EXPECT_EQ(source().authorizationRequests().back(), Request::WhenInUse);
  harness().pump();  // the user grants again; the worker is still updating and gets the fix
  source().pushLocation(Location::at(22.54, 114.05, 30));
  harness().pump();
  EXPECT_EQ(outcome->finished.size(), 1u);
}

TEST_F(LocationWorkerTest, StartLocationLocatesAgainAfterAFix) {
  source().setAuthorizationStatus(AuthorizationStatus::AuthorizedWhenInUse);
  source().pushLocation(Location::at(39.9, 116.4, 30));
  auto worker = makeWorker();
  harness().pump();
  ASSERT_EQ(outcome->finished.size(), 1u) << "where the device already is";
  source().pushLocation(Location::at(40.0, 116.5, 30));  // moved while nobody listened
  harness().pump();
  EXPECT_EQ(outcome->finished.size(), 1u);
  worker->startLocation();
  harness().pump();
  ASSERT_EQ(outcome->finished.size(), 2u);
  EXPECT_EQ(outcome->finished[1].coordinate.latitude, 40.0);
}

}  // namespace
