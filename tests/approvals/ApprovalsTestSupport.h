#pragma once
// What the to-do approval tests share: the signed-in demo employee against
// the loopback server with every company service and the demo requests,
// a plain screen on the home tab hosting the paged list below a 40-point
// bar (as the to-do screen places it) and recording the rows it is handed,
// and helpers to wait for replies, read toasts and drag rows.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "approvals/AllBLpage.h"
#include "approvals/TableMenuCell.h"
#include "approvals/allListPageDeleGate.h"
#include "tests/home/MessageBoxTestSupport.h"
#include "ui/Application.h"
#include "ui/TouchDelivery.h"
#include "ui/Window.h"

namespace bltest {

using msgtest::harness;
using msgtest::hasToast;
using msgtest::settled;
using msgtest::waitFor;

class ListHost : public kit::ViewController, public allListPageDeleGate {
 public:
  void allPageCellClick_index(const kit::Value& items, kit::IndexPath indexPath) override {
    clicks.push_back({items, indexPath.row});
  }
  struct Click {
    kit::Value items;
    long row;
  };
  std::vector<Click> clicks;
  std::shared_ptr<AllBLpage> list;
};

class ApprovalsApp : public msgtest::SignedInApp {
 protected:
  // The app launched against this test's server ends with it, so a test
  // after it in the same process launches against its own.
  void TearDown() override {
    kit::Application::shared().terminate();
    msgtest::SignedInApp::TearDown();
  }

  std::shared_ptr<kit::NavigationController> homeNav() { return navAt(0); }

  void pushOnHomeTab(const std::shared_ptr<kit::ViewController>& screen) {
    app->tabVC()->setSelectedIndex(0);
    homeNav()->pushViewController_animated(screen, false);
    harness().advance(1);
    harness().pump();
  }

  // The host with its list pushed; the first page asked for and answered.
  std::shared_ptr<ListHost> openList(bool waitForFirstPage = true) {
    auto host = kit::ViewController::make<ListHost>();
    host->setHidesBottomBarWhenPushed(true);
    pushOnHomeTab(host);
    const kit::Rect bounds = host->view()->bounds();
    host->list = AllBLpage::initWithFrame({0, 40, bounds.width(), bounds.height() - 40});
    host->list->setDelegate(std::weak_ptr<allListPageDeleGate>(host));
    host->view()->addSubview(host->list);
    host->list->reloadTabWithstartPage(1);
    if (waitForFirstPage) waitForReplies("myTaskListSaf", 1);
    return host;
  }

  // The server has answered `count` requests of the message and the app has
  // handled every reply; toasts that hide by themselves are then let go.
  void waitForReplies(const std::string& message, std::size_t count) {
    ASSERT_TRUE(waitFor([&] { return server().requests().named(message).size() >= count; }))
        << message << " was not sent " << count << " times";
    ASSERT_TRUE(settled());
    harness().pump();
  }
  void letToastsGo() {
    harness().advance(3);
    harness().pump();
  }

  std::vector<std::string> reqIds(const AllBLpage& list) {
    std::vector<std::string> out;
    for (const auto& item : list.allBLDataInfo().asArray()) out.push_back(item["reqId"].asString());
    return out;
  }
  kit::Value lastParams(const std::string& message) { return server().requests().last(message)->params; }
};

// A drag of a row from its middle: down, a first move of 12 points that
// begins the pan, then `distance` further in `steps` moves, `secondsPerStep`
// apart on the manual clock, then up (or cancelled).
inline void dragRow(kit::View& row, double distance, int steps, double secondsPerStep, bool cancel = false) {
  kit::View* root = &row;
  while (root->superview()) root = root->superview();
  const kit::Point start = row.convertPoint_toView({200, row.bounds().height() / 2}, root);
  const double direction = distance < 0 ? -1 : 1;
  ASSERT_TRUE(kit::TouchDelivery::begin(*root, start));
  kit::Point at{start.x + 12 * direction, start.y};
  kit::TouchDelivery::move(*root, at);
  const kit::Point began = at;
  for (int i = 1; i <= steps; ++i) {
    harness().advance(secondsPerStep);
    at = {began.x + distance * i / steps, began.y};
    kit::TouchDelivery::move(*root, at);
  }
  if (cancel)
    kit::TouchDelivery::cancel();
  else
    kit::TouchDelivery::end(*root, at);
}

}  // namespace bltest
