#pragma once
// What the booking-screen tests share: the real application launched against
// a loopback server with every company service and the demo rooms, the demo
// employee signed in at the Shenzhen HQ's position, a navigation controller as the window's root to push
// the screen on, and helpers to touch the dial and wait for replies. The test
// clock starts on Monday 2026-01-05 at 17:00 China time, so the demo's
// bookings of "tomorrow" fall on 2026-01-06.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "core/KTLONetworkAgent.h"
#include "core/KTLOUserBasicInfo.h"
#include "device/LocationSource.h"
#include "meetingrooms/BookingDialRules.h"
#include "meetingrooms/CustomBookingTimeView.h"
#include "meetingrooms/GraphicTestView.h"
#include "meetingrooms/KLOBookMeetingRoomViewController.h"
#include "shell/AppDelegate.h"
#include "testing/AppHarness.h"
#include "testing/UiDriver.h"
#include "tests/shell/StartUpSupport.h"
#include "tests/support/LaunchedApp.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/Window.h"

namespace roomtest {

using Screen = KLOBookMeetingRoomViewController;
using kit::testing::UiDriver;

inline kit::testing::AppHarness& harness() { return kit::testing::AppHarness::shared(); }
inline bool waitFor(const std::function<bool()>& condition) { return harness().pumpUntil(condition, 10.0); }
inline bool settled() {
  return harness().pumpUntil([] { return KTLONetworkAgent::sharedInstance().requestsRecord().empty(); }, 10.0);
}
inline bool hasToast(const std::string& text) {
  for (const auto& toast : UiDriver::toasts())
    if (toast.label == text || toast.details == text) return true;
  return false;
}

// A tap where the text shows (labels take no touches themselves: the tap
// reaches what holds them).
inline bool tapOn(const std::string& text) {
  auto view = UiDriver::findText(text);
  return view && UiDriver::tapAt(view->convertPoint_toView(view->bounds().center(), nullptr));
}

constexpr const char* kTomorrow = "2026-01-06";

inline kit::Value entry(const char* room = "MR0101", const char* day = kTomorrow) {
  return kit::Value::dictionary({{"code", kit::Value(room)},
                                 {"requestDate", kit::Value(day)},
                                 {"source", kit::Value("1")},
                                 {"wcode", kit::Value("SZ01")},
                                 {"MRStatus", kit::Value("1")}});
}

class BookingScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = testsupport::startCompanyServer([](loopback::Server& s) { s.seedSession("zhangsan", "k3y-zhangsan"); });
    ASSERT_TRUE(server_);
    ASSERT_TRUE(testsupport::launchApp(*server_));
    startup::storeSession(*server_, "zhangsan", "k3y-zhangsan");
    auto& user = KTLOUserBasicInfo::shareUserInfo();
    user.setUserName(std::string("zhangsan"));
    user.setRealName(std::string("张三"));
    user.setWorkPlaceID(std::string("SZ01"));
    user.setUserSystemID(std::string("1"));
    // The phone stands at the demo employee's work place, Shenzhen HQ.
    kit::LocationSource::shared().pushLocation(kit::Location::at(22.5431, 114.0579, 5));
    nav_ = kit::NavigationController::initWithRootViewController(kit::ViewController::make<kit::ViewController>());
    // No bar over the date tabs, wherever the controller puts its screens.
    nav_->setNavigationBarHidden(true);
    AppDelegate::shared()->window()->setRootViewController(nav_);
    harness().advance(1);
    harness().pump();
    server_->requests().clear();
  }
  void TearDown() override {
    if (server_) server_->stop();
  }

  loopback::Server& server() { return *server_; }

  // Opens the screen as the room list would and waits for its dial.
  std::shared_ptr<Screen> open(const kit::Value& dictionary = entry()) {
    auto screen = Screen::initWithDictionary(dictionary);
    nav_->pushViewController_animated(screen, false);
    harness().pump();
    EXPECT_TRUE(waitFor([&] { return screen->board() != nullptr; })) << "no room information arrived";
    EXPECT_TRUE(settled());
    harness().advance(1);
    return screen;
  }

  bool onTop(const std::shared_ptr<Screen>& screen) const { return nav_->topViewController() == screen; }

  // A tap on the dial's ring at a time plus minutes.
  static bool tapDial(const Screen& screen, const std::string& time, double minutes) {
    const auto& clock = screen.boardBackground();
    const double r = clock->radius() - GraphicTestView::kRingThickness / 2;
    const double a = BookingDialRules::angleOfTime(time) + minutes / 60 * BookingDialRules::kPi / 6;
    const kit::Point p{clock->xCenter() + r * std::cos(a), clock->yCenter() + r * std::sin(a)};
    return UiDriver::tapAt(screen.board()->convertPoint_toView(p, nullptr));
  }

  // Turns to the form, which locks the chosen span, and waits for the answer.
  bool turnPage(const std::shared_ptr<Screen>& screen) {
    const auto before = server().requests().named("occupyMeetRoom").size();
    if (!tapOn("填写会议信息")) return false;
    const bool answered =
        waitFor([&] { return server().requests().named("occupyMeetRoom").size() > before; }) && settled();
    harness().advance(0.5);  // the page turns, animated
    return answered;
  }

  std::string countdown(const Screen& screen) const {
    return screen.minuteLabel()->text() + ":" + screen.secondLabel()->text();
  }

  std::unique_ptr<loopback::Server> server_;
  std::shared_ptr<kit::NavigationController> nav_;
};

}  // namespace roomtest
