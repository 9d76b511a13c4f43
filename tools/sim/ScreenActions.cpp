#include "tools/sim/ScreenActions.h"

#include <iostream>
#include <memory>

#include "device/CaptureSession.h"
#include "device/PhotoGridView.h"
#include "foundation/ClassRegistry.h"
#include "foundation/Strings.h"
#include "testing/ScrollDriver.h"
#include "testing/UiDriver.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/GestureLockView.h"
#include "ui/NavigationController.h"
#include "ui/PickerView.h"
#include "ui/RefreshView.h"
#include "ui/Responder.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "ui/TabBarController.h"
#include "ui/TextField.h"
#include "ui/TextView.h"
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

// The top-most presented screen of the key window, else its root.
std::shared_ptr<kit::ViewController> topScreen() {
  auto window = kit::Application::shared().keyWindow();
  if (!window || !window->rootViewController()) return nullptr;
  auto top = window->rootViewController();
  while (auto presented = top->presentedViewController()) {
    if (presented == top) break;
    top = presented;
  }
  return top;
}

// What a picker's row shows: its title, else the text of its row view.
std::string rowText(kit::PickerView& picker, long row, long component) {
  if (auto d = picker.delegate()) {
    if (auto title = d->pickerView_titleForRow_forComponent(picker, row, component)) return *title;
  }
  auto view = picker.viewForRow_forComponent(row, component);
  if (!view) return "";
  if (auto text = UiDriver::textOf(*view); !text.empty()) return text;
  for (auto& sub : view->subviews())
    if (auto text = UiDriver::textOf(*sub); !text.empty()) return text;
  return "";
}

}  // namespace

std::string ScreenActions::clearField() {
  auto* responder = kit::Responder::currentFirstResponder();
  if (auto* field = dynamic_cast<kit::TextField*>(responder)) {
    if (field->text().empty()) return "";
    return field->replaceRange_withText({0, kit::utf16Length(field->text())}, "") ? ""
                                                                                 : "the field refused to be emptied";
  }
  if (auto* view = dynamic_cast<kit::TextView*>(responder)) {
    if (view->text().empty()) return "";
    return view->replaceRange_withText({0, kit::utf16Length(view->text())}, "") ? ""
                                                                               : "the text view refused to be emptied";
  }
  return "no text input has the focus";
}

std::string ScreenActions::openScreen(const std::string& className, const kit::Value& keys) {
  auto& registry = kit::ClassRegistry::shared();
  if (!registry.isKnown(className)) return "no class " + className + " is registered";
  auto screen = registry.createAs<kit::ViewController>(className, "init");
  if (!screen)
    screen = registry.createAs<kit::ViewController>(className, "initWithNibName:bundle:",
                                                    {kit::Value(className), kit::Value()});
  // A screen made only from a dictionary (the booking screen) takes the keys at once.
  if (!screen && keys.isDictionary()) {
    screen = registry.createAs<kit::ViewController>(className, "initWithDictionary:", {keys});
    if (auto top = screen ? topScreen() : nullptr; top && visibleNavigation(top)) {
      visibleNavigation(top)->pushViewController_animated(screen, true);
      return "";
    }
  }
  if (!screen) return className + " is not a screen, or could not be made";
  if (keys.isDictionary())
    for (const auto& key : keys.asDictionary().keys()) screen->setValue_forKey(keys[key], key);
  auto top = topScreen();
  if (!top) return "no screen is showing";
  if (auto nav = visibleNavigation(top)) {
    nav->pushViewController_animated(screen, true);
    return "";
  }
  top->presentViewController_animated_completion(screen, true);
  return "";
}

std::string ScreenActions::swipe(const std::string& text, std::optional<int> tag, kit::testing::SwipeDirection direction) {
  auto view = tag ? UiDriver::findTag(*tag) : UiDriver::findText(text);
  if (!view) return tag ? "nothing visible has tag " + std::to_string(*tag) : "nothing visible shows \"" + text + "\"";
  return UiDriver::flick(*view, direction) ? "" : "the swipe did not reach the view (covered, or it takes no touches)";
}

std::string ScreenActions::drag(const std::vector<kit::Point>& points, double seconds) {
  return UiDriver::fingerAlong(points, seconds) ? "" : "the finger touched nothing at the first point";
}

std::string ScreenActions::pick(int component, std::optional<long> row, const std::string& text) {
  auto pickers = UiDriver::findAll<kit::PickerView>();
  if (pickers.empty()) return "no picker is showing";
  auto& picker = *pickers.front();
  if (component >= picker.numberOfComponents())
    return "the picker has " + std::to_string(picker.numberOfComponents()) + " components";
  long target = row.value_or(-1);
  const long rows = picker.numberOfRowsInComponent(component);
  if (!row) {
    for (long r = 0; r < rows && target < 0; ++r)
      if (rowText(picker, r, component) == text) target = r;
    if (target < 0) return "no row of component " + std::to_string(component) + " reads \"" + text + "\"";
  }
  if (target >= rows) return "component " + std::to_string(component) + " has " + std::to_string(rows) + " rows";
  if (!kit::testing::ScrollDriver::spinPicker(picker, component, target))
    return "the wheel did not stop at row " + std::to_string(target) + " (covered, or the row is out of reach)";
  return "";
}

std::string ScreenActions::scanPicture(const std::string& path) {
  const auto frame = kit::CaptureSession::handFrameFile(path);
  if (!frame.picture) return path + " is not a PNG or JPEG picture";
  if (frame.sessions == 0) return "no camera is capturing (open a scanner first, with the camera allowed)";
  if (frame.texts.empty()) std::cout << "the camera sees no QR code\n";
  for (const auto& text : frame.texts) std::cout << "the camera reads \"" << text << "\"\n";
  return "";
}

std::string ScreenActions::tapPhoto(int number) {
  auto grids = UiDriver::findAll<kit::PhotoGridView>();
  if (grids.empty()) return "no photo picker is showing";
  auto& grid = *grids.front();
  auto tile = grid.tileAt(static_cast<std::size_t>(number - 1));
  if (!tile) return "the album has " + std::to_string(grid.tileCount()) + " pictures";
  grid.scrollRectToVisible_animated(tile->frame(), false);
  return UiDriver::tap(*tile) ? "" : "the picture did not take the tap";
}

std::string ScreenActions::goBack() {
  auto window = kit::Application::shared().keyWindow();
  if (!window || !window->rootViewController()) return "no screen is showing";
  auto top = topScreen();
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
