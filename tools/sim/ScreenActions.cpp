#include "tools/sim/ScreenActions.h"

#include <memory>

#include "testing/ScrollDriver.h"
#include "testing/UiDriver.h"
#include "ui/Application.h"
#include "ui/GestureLockView.h"
#include "ui/NavigationController.h"
#include "ui/RefreshView.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "ui/TabBarController.h"
#include "ui/ViewController.h"
#include "ui/Window.h"

using kit::testing::ScrollDriver;
using kit::testing::UiDriver;

namespace {

std::shared_ptr<kit::ViewController> shownChild(const std::shared_ptr<kit::ViewController>& controller) {
  if (auto tabs = std::dynamic_pointer_cast<kit::TabBarController>(controller)) return tabs->selectedViewController();
  return nullptr;
}

// The navigation stack a back button would act on, inside the screen.
std::shared_ptr<kit::NavigationController> visibleNavigation(std::shared_ptr<kit::ViewController> screen) {
  while (screen) {
    if (auto nav = std::dynamic_pointer_cast<kit::NavigationController>(screen)) return nav;
    screen = shownChild(screen);
  }
  return nullptr;
}

std::shared_ptr<kit::RefreshView> headerOf(kit::ScrollView& view) {
  for (auto& sub : view.subviews())
    if (auto refresh = std::dynamic_pointer_cast<kit::RefreshView>(sub); refresh && refresh->isHeader()) return refresh;
  return nullptr;
}

std::shared_ptr<kit::ScrollView> taggedScrollView(int tag, std::string& error) {
  auto view = std::dynamic_pointer_cast<kit::ScrollView>(UiDriver::findTag(tag));
  if (!view) error = "no visible scroll view has tag " + std::to_string(tag);
  return view;
}

}  // namespace

std::string ScreenActions::goBack() {
  auto window = kit::Application::shared().keyWindow();
  if (!window || !window->rootViewController()) return "no screen is showing";
  // The top-most presented screen, if any.
  auto top = window->rootViewController();
  while (auto presented = top->presentedViewController()) {
    if (presented == top) break;
    top = presented;
  }
  if (auto nav = visibleNavigation(top); nav && nav->viewControllers().size() > 1) {
    nav->popViewControllerAnimated(true);
    return "";
  }
  if (top != window->rootViewController()) {
    top->dismissViewControllerAnimated_completion(true);
    return "";
  }
  return "nothing to go back from (the screen is at the root)";
}

std::string ScreenActions::switchTab(std::optional<int> index, const std::string& title) {
  auto bars = UiDriver::findAll<kit::TabBar>();
  if (bars.empty()) return "no tab bar is showing";
  auto& bar = bars.front();
  const auto& items = bar->items();
  std::shared_ptr<kit::TabBarItem> item;
  if (index) {
    if (*index < 0 || static_cast<std::size_t>(*index) >= items.size())
      return "there is no tab " + std::to_string(*index) + " (the bar has " + std::to_string(items.size()) + ")";
    item = items[static_cast<std::size_t>(*index)];
  } else {
    for (auto& candidate : items)
      if (candidate->title() == title) item = candidate;
    if (!item) return "no tab is titled \"" + title + "\"";
  }
  auto view = bar->viewForItem(item.get());
  if (!view || !UiDriver::tap(view)) return "the tab's item could not be tapped";
  return "";
}

std::string ScreenActions::pullToRefresh(std::optional<int> tag) {
  std::shared_ptr<kit::ScrollView> target;
  std::string error;
  if (tag) {
    target = taggedScrollView(*tag, error);
    if (!target) return error;
  } else {
    for (auto& view : UiDriver::findAll<kit::ScrollView>())
      if (headerOf(*view)) {
        target = view;
        break;
      }
    if (!target) return "no visible list has a pull-to-refresh header";
  }
  auto header = headerOf(*target);
  if (!header) return "the scroll view has no pull-to-refresh header";
  if (!ScrollDriver::pullDown(*target, header->threshold() + 10)) return "the pull did not reach the list";
  return "";
}

std::string ScreenActions::scroll(kit::Point offset, std::optional<int> tag) {
  std::shared_ptr<kit::ScrollView> target;
  std::string error;
  if (tag) {
    target = taggedScrollView(*tag, error);
    if (!target) return error;
  } else {
    for (auto& view : UiDriver::findAll<kit::ScrollView>())
      if (view->isScrollEnabled()) {
        target = view;
        break;
      }
    if (!target) return "no visible view scrolls";
  }
  if (!ScrollDriver::scrollBy(*target, offset)) return "the drag did not reach the scroll view";
  return "";
}

std::string ScreenActions::drawGesture(const std::vector<int>& nodes) {
  auto grids = UiDriver::findAll<kit::GestureLockView>();
  if (grids.empty()) return "no gesture grid on screen";
  auto& grid = *grids.front();
  std::vector<kit::Point> points;
  for (int node : nodes) points.push_back(grid.nodeCenter(node));
  return UiDriver::trace(grid, points) ? "" : "the gesture grid took no touch";
}
