#pragma once
// What the attendance screen tests share: the demo employee signed in
// against a company server (attendance service included), screens pushed
// on the home tab, the calendar's month replies written inline, and reading
// the JSON bodies the applications send.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/Value.h"
#include "server/Reply.h"
#include "tests/home/MessageBoxTestSupport.h"
#include "ui/NavigationController.h"

namespace atttest {

using msgtest::harness;
using msgtest::hasToast;
using msgtest::settled;
using msgtest::waitFor;

// {"errorCode":"0","errorMsg":"","content":content}
inline loopback::Reply ok(const kit::Value& content) { return loopback::Reply::success(content); }

// A "calendarDate" reply for a month whose server day is `day` ("yyyy-MM-dd").
inline loopback::Reply month(const std::string& day, int days, int firstWeekday, int shownMonths = 2) {
  return ok(kit::Value::dictionary({{"dateDay", day},
                                    {"manyDaysInMonth", std::to_string(days)},
                                    {"dateDayOfWeek", std::to_string(firstWeekday)},
                                    {"showMaxMonth", std::to_string(shownMonths)}}));
}

class AttendanceApp : public msgtest::SignedInApp {
 protected:
  // Pushes the screen on the home tab (selected) and lets it load.
  void pushOnHomeTab(const std::shared_ptr<kit::ViewController>& screen) {
    app->tabVC()->setSelectedIndex(0);
    navAt(0)->pushViewController_animated(screen, false);
    harness().advance(1);
    harness().pump();
  }
  std::shared_ptr<kit::NavigationController> home() { return navAt(0); }
  // The top screen of the home tab after the main loop has run.
  std::shared_ptr<kit::ViewController> top() {
    harness().advance(1);
    harness().pump();
    return home()->topViewController();
  }
  std::size_t sentCount(const std::string& name) { return server().requests().named(name).size(); }
  // Waits until the server has n requests of the name and the app has handled the replies.
  bool waitForSent(const std::string& name, std::size_t n) {
    const bool arrived = waitFor([&] { return sentCount(name) >= n; });
    return arrived && settled() && (harness().pump(), true);
  }
  kit::Value lastParams(const std::string& name) { return server().requests().last(name)->params; }
};

}  // namespace atttest
