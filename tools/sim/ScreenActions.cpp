/*
 * Carries out single user steps on the running application and answers "" when the step worked,
 * else a sentence saying why not. Most steps find their target among the visible views and act
 * through simulated touches, so a covered view fails as it would under a finger. Opening and
 * popping screens, emptying a field and laying a board call the objects directly instead. The
 * steps that need the current screen start from the key window, follow the presented screens to
 * the top one and look there for a navigation stack.
 */
#include "tools/sim/ScreenActions.h"

#include <iostream>
#include <memory>

#include "benefits/AnnualMeetingViewController.h"
#include "device/CaptureSession.h"
#include "device/PhotoGridView.h"
#include "foundation/Calendar.h"
#include "foundation/ClassRegistry.h"
#include "foundation/Strings.h"
#include "foundation/UserDefaults.h"
#include "testing/ScrollDriver.h"
#include "testing/UiDriver.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/DatePicker.h"
#include "ui/GestureLockView.h"
#include "ui/NavigationBar.h"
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

// Only a tab bar controller is looked into, which takes visibleNavigation from the tabs to the
// selected tab's stack. Null for other controllers ends that walk.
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

// The refresh header (or the load-more footer) riding on the scroll view.
std::shared_ptr<kit::RefreshView> refreshViewOf(kit::ScrollView& view, bool header) {
  // Header and footer are the same class among the scroll view's direct subviews; isHeader tells
  // them apart.
  for (auto& sub : view.subviews())
    if (auto refresh = std::dynamic_pointer_cast<kit::RefreshView>(sub); refresh && refresh->isHeader() == header)
      return refresh;
  return nullptr;
}

// Null both when no view has the tag and when the tagged view does not scroll; error is written
// only then.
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
  // Each presented screen may present another, so the last of the chain is the one on top. The
  // check inside stops at a screen that presents itself.
  while (auto presented = top->presentedViewController()) {
    if (presented == top) break;
    top = presented;
  }
  return top;
}

// What a picker's row shows: its title, else the text of its row view.
std::string rowText(kit::PickerView& picker, long row, long component) {
  // A title from the delegate is final, even an empty one. Only without a title is the row's view
  // read, and then its direct subviews, where the first text that is not empty counts.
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

// The rows of a date-and-time picker's day wheel that lie in the year of
// the date it shows; every row for another wheel.
std::pair<long, long> dateRowsOfShownYear(kit::PickerView& picker, int component, long rows) {
  // Both ends of the range are included. With no rows it is 0 to -1, so a loop over it does not
  // run.
  std::pair<long, long> all{0, rows - 1};
  auto* date = dynamic_cast<kit::DatePicker*>(picker.superview());
  // The narrowing applies only to the first wheel of a date picker's own picker view in
  // date-and-time mode; other wheels keep the full range.
  if (!date || date->pickerView().get() != &picker || component != 0 ||
      date->datePickerMode() != kit::DatePickerMode::DateAndTime)
    return all;
  const kit::Calendar calendar(date->effectiveTimeZone(), date->effectiveLocale());
  kit::DateComponents yearStart, yearEnd;
  // The year is taken in the picker's own time zone and locale, since near New Year the same
  // moment can lie in different years. If the wheel shows a day of 2024, the range runs from the
  // row of 1 January 2024 to that of 31 December 2024.
  yearStart.year = yearEnd.year = calendar.component(kit::CalendarUnit::Year, date->date());
  yearStart.month = yearStart.day = 1;
  yearEnd.month = 12, yearEnd.day = 31;
  auto from = calendar.dateFromComponents(yearStart), to = calendar.dateFromComponents(yearEnd);
  if (!from || !to) return all;
  return {date->rowsForDate(*from).front(), date->rowsForDate(*to).front()};
}

}  // namespace

std::string ScreenActions::tapText(const std::string& text) {
  auto view = UiDriver::findText(text);
  if (!view) {
    // Segment titles are tried only after no view was found to show the text, so a view with the
    // same text comes first.
    if (UiDriver::tapSegmentTitled(text)) return "";
    return "nothing visible shows \"" + text + "\"";
  }
  if (UiDriver::fingerOn(*view)) return "";
  return "\"" + text + "\" shows, but the tap did not reach it (covered, or nothing there takes touches)";
}

std::string ScreenActions::clearField() {
  auto* responder = kit::Responder::currentFirstResponder();
  // The step works on whatever has the focus, so a field must have been tapped before. A field
  // that is already empty counts as done without an edit.
  if (auto* field = dynamic_cast<kit::TextField*>(responder)) {
    if (field->text().empty()) return "";
    // The range is counted in UTF-16 units, not bytes or characters: "a" followed by an emoji has
    // length 3. The replacement can be refused, and that is reported as a failure.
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
  // The plain initializer comes first; if it yields no screen, the nib initializer is tried with
  // the class name as the nib name.
  auto screen = registry.createAs<kit::ViewController>(className, "init");
  if (!screen)
    screen = registry.createAs<kit::ViewController>(className, "initWithNibName:bundle:",
                                                    {kit::Value(className), kit::Value()});
  // A screen made only from a dictionary (the booking screen) takes the keys at once.
  if (!screen && keys.isDictionary()) {
    screen = registry.createAs<kit::ViewController>(className, "initWithDictionary:", {keys});
    // With a navigation stack at hand the screen is pushed here and the step ends, because it
    // already has its keys. Without one it goes on below and is presented.
    if (auto top = screen ? topScreen() : nullptr; top && visibleNavigation(top)) {
      screen->setHidesBottomBarWhenPushed(true);
      visibleNavigation(top)->pushViewController_animated(screen, true);
      return "";
    }
  }
  if (!screen) return className + " is not a screen, or could not be made";
  // The keys are set before the screen is pushed or presented, so they are in place by the time it
  // appears.
  if (keys.isDictionary())
    for (const auto& key : keys.asDictionary().keys()) screen->setValue_forKey(keys[key], key);
  auto top = topScreen();
  if (!top) return "no screen is showing";
  if (auto nav = visibleNavigation(top)) {
    // The app hides the tab bar under every screen it pushes.
    screen->setHidesBottomBarWhenPushed(true);
    nav->pushViewController_animated(screen, true);
    return "";
  }
  // Without a navigation stack on the top screen, the new screen is presented over it instead.
  top->presentViewController_animated_completion(screen, true);
  return "";
}

std::string ScreenActions::swipe(const std::string& text, std::optional<int> tag, kit::testing::SwipeDirection direction) {
  // A tag wins over the text, which is then ignored, also in the error message.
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
  // Where several pickers show, the first one found is used.
  auto& picker = *pickers.front();
  if (component >= picker.numberOfComponents())
    return "the picker has " + std::to_string(picker.numberOfComponents()) + " components";
  // A given row number wins over the text. -1 marks that no row was found yet, and it also ends
  // the search below at the first match.
  long target = row.value_or(-1);
  const long rows = picker.numberOfRowsInComponent(component);
  if (!row) {
    // A date row's text names no year ("1月2日 周六" comes back every few
    // years): it means the date in the year the wheel shows.
    auto [first, last] = dateRowsOfShownYear(picker, component, rows);
    for (long r = first; r <= last && target < 0; ++r)
      if (rowText(picker, r, component) == text) target = r;
    if (target < 0)
      return "no row of component " + std::to_string(component) + " reads \"" + text + "\"" +
             (first > 0 || last < rows - 1 ? " in the year the wheel shows" : "");
  }
  if (target >= rows) return "component " + std::to_string(component) + " has " + std::to_string(rows) + " rows";
  // The wheel is turned rather than set, so this can fail although the row exists.
  if (!kit::testing::ScrollDriver::spinPicker(picker, component, target))
    return "the wheel did not stop at row " + std::to_string(target) + " (covered, or the row is out of reach)";
  return "";
}

std::string ScreenActions::scanPicture(const std::string& path) {
  const auto frame = kit::CaptureSession::handFrameFile(path);
  // The picture is checked before the camera, so a bad file is reported as such even when no
  // scanner is open. A picture without a QR code is not a failure: it only prints a note.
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
  // Photos are numbered from 1 and tiles from 0, so photo 1 is tile 0.
  auto tile = grid.tileAt(static_cast<std::size_t>(number - 1));
  if (!tile) return "the album has " + std::to_string(grid.tileCount()) + " pictures";
  // A tile outside the visible part could not be touched. Scrolling without animation puts it in
  // place before the tap that follows at once.
  grid.scrollRectToVisible_animated(tile->frame(), false);
  return UiDriver::tap(*tile) ? "" : "the picture did not take the tap";
}

std::string ScreenActions::goBack() {
  auto window = kit::Application::shared().keyWindow();
  if (!window || !window->rootViewController()) return "no screen is showing";
  auto nav = visibleNavigation(topScreen());
  if (!nav || nav->isNavigationBarHidden()) return "no navigation bar shows (pop leaves without one)";
  auto& bar = *nav->navigationBar();
  // A finger takes the left-most control of the bar: the screen's own left
  // item where it has one, else the bar's back button.
  std::vector<std::shared_ptr<kit::View>> controls;
  if (auto button = bar.backButton()) controls.push_back(button);
  if (auto item = bar.topItem())
    for (auto& left : item->leftBarButtonItems())
      if (auto view = left->barView()) controls.push_back(view);
  std::shared_ptr<kit::View> leftMost;
  double leftX = 0;
  for (auto& view : controls) {
    // Controls that are off screen, hidden or all but transparent are left out, as a user could
    // not see them to tap them.
    if (!UiDriver::isOnScreen(*view) || view->isHidden() || view->alpha() <= 0.01) continue;
    // The controls may lie in different parent views, so their left edges are compared only after
    // conversion to one common coordinate space.
    const double x = view->convertRect_toView(view->bounds(), nullptr).x();
    // The comparison is strict, so on a tie the control listed first stays, and the back button is
    // listed before the left items. With edges at 16 and 8 the one at 8 is tapped.
    if (leftMost && x >= leftX) continue;
    leftMost = view;
    leftX = x;
  }
  if (!leftMost) return "the navigation bar shows no back control (pop leaves without one)";
  return UiDriver::tap(leftMost) ? "" : "the back control did not take the tap";
}

std::string ScreenActions::popScreen() {
  auto window = kit::Application::shared().keyWindow();
  if (!window || !window->rootViewController()) return "no screen is showing";
  auto top = topScreen();
  // The stack's first screen cannot be popped, hence more than one is needed. A presented stack of
  // two screens thus loses its upper screen on the first pop and is dismissed as a whole on the
  // second.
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
    // The sign is checked before the cast, since a negative index would turn into a huge unsigned
    // number.
    if (*index < 0 || static_cast<std::size_t>(*index) >= items.size())
      return "there is no tab " + std::to_string(*index) + " (the bar has " + std::to_string(items.size()) + ")";
    item = items[static_cast<std::size_t>(*index)];
  } else {
    for (auto& candidate : items)
      if (candidate->title() == title) item = candidate;
    if (!item) return "no tab is titled \"" + title + "\"";
  }
  // The tab is changed by tapping its item and not by setting the selection, so whatever the app
  // does on a tab tap happens here too.
  auto view = bar->viewForItem(item.get());
  if (!view || !UiDriver::tap(view)) return "the tab's item could not be tapped";
  return "";
}

std::string ScreenActions::pullToRefresh(std::optional<int> tag, bool up) {
  const char* what = up ? "load-more footer" : "pull-to-refresh header";
  std::shared_ptr<kit::ScrollView> target;
  std::string error;
  if (tag) {
    target = taggedScrollView(*tag, error);
    if (!target) return error;
  } else {
    for (auto& view : UiDriver::findAll<kit::ScrollView>())
      if (refreshViewOf(*view, !up)) {
        target = view;
        break;
      }
    if (!target) return std::string("no visible list has a ") + what;
  }
  // Needed for a tagged view, which was found without regard to refresh views. The wanted kind is
  // the reverse of up: pulling down needs the header, pulling up the footer.
  auto refresh = refreshViewOf(*target, !up);
  if (!refresh) return std::string("the scroll view has no ") + what;
  // Ten points beyond the threshold, so that the pull clearly passes it; a threshold of 60 gives a
  // pull of 70.
  const double past = refresh->threshold() + 10;
  if (!(up ? ScrollDriver::pullUp(*target, past) : ScrollDriver::pullDown(*target, past)))
    return "the pull did not reach the list";
  return "";
}

std::string ScreenActions::scroll(kit::Point offset, std::optional<int> tag) {
  std::shared_ptr<kit::ScrollView> target;
  std::string error;
  if (tag) {
    target = taggedScrollView(*tag, error);
    if (!target) return error;
  } else {
    // Without a tag the first visible scroll view that allows scrolling is taken; a tagged one is
    // used whether it does or not.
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

std::string ScreenActions::layBoard(BoardClose close, const std::string& page, std::optional<int> seconds) {
  auto window = kit::Application::shared().keyWindow();
  auto host = window ? window->rootViewController() : nullptr;
  if (!host) return "no screen is showing";
  // The board is added as a child of the root controller, so an earlier one is found among its
  // children. One board at a time is allowed.
  for (const auto& child : host->childViewControllers())
    if (std::dynamic_pointer_cast<AnnualMeetingViewController>(child)) return "a board lies over the screen already";
  if (seconds) {
    auto& defaults = kit::UserDefaults::standardUserDefaults();
    // The stored configuration is read, changed and written back, so its other entries survive. It
    // is written before the board is made, and the new duration, kept as text, stays in the
    // defaults afterwards.
    kit::Value config = defaults.objectForKey(AnnualMeetingViewController::kConfigKey);
    if (!config.isDictionary()) config = kit::Value::dictionary();
    config.set("duration", kit::Value(std::to_string(*seconds)));
    defaults.setObject_forKey(config, AnnualMeetingViewController::kConfigKey);
  }
  auto board = AnnualMeetingViewController::make<AnnualMeetingViewController>();
  host->addChildViewController(board);
  // The board gets the host's full bounds before its view is added, so it covers the screen from
  // the start.
  board->view()->setFrame(host->view()->bounds());
  host->view()->addSubview(board->view());
  switch (close) {
    case BoardClose::Collapse:
      board->loadYEARView_isNeedErp_dismissType(page, true, AnnualMeetingViewController::kCollapse);
      break;
    case BoardClose::Countdown:
      board->loadYEARView_isNeedErp_dismissType(page, true, AnnualMeetingViewController::kCountdown);
      break;
    case BoardClose::Forever:
      board->loadYEARView_isNeedErp_dismissType(page, true, AnnualMeetingViewController::kForever);
      break;
    case BoardClose::Strip:
      board->loadYEARView_isNeedErp_dismissType(page, true, AnnualMeetingViewController::kCollapse);
      // The strip is a second step on a board loaded as a collapsing one, so the page load has to
      // come first.
      board->showAdInTopConfig();
      break;
  }
  return "";
}

std::string ScreenActions::drawGesture(const std::vector<int>& nodes) {
  auto grids = UiDriver::findAll<kit::GestureLockView>();
  if (grids.empty()) return "no gesture grid on screen";
  auto& grid = *grids.front();
  std::vector<kit::Point> points;
  // The finger passes through the node centres in the order given, since the order is part of the
  // gesture.
  for (int node : nodes) points.push_back(grid.nodeCenter(node));
  return UiDriver::trace(grid, points) ? "" : "the gesture grid took no touch";
}
