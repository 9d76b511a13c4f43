/*
 * Finds views in the app's windows, touches and types into them, and writes the screen out as
 * text. Most touches turn the view's centre into a screen point and go to the front-most window
 * that accepts it, so something lying in front takes the touch and a tap on the view reports
 * false. Searches and dumps read a view's text through one function, which asks the registered
 * readers first. The readers, the scroll handler and the row selector are shared by the whole
 * process; without a handler, scrolling falls back to a plain pan, while selecting a row fails.
 * Typing goes to whichever field has the focus, so that must be set first.
 */
#include "testing/UiDriver.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "foundation/Log.h"
#include "foundation/Strings.h"
#include "testing/AppHarness.h"
#include "ui/ActionSheet.h"
#include "ui/AlertView.h"
#include "ui/Application.h"
#include "foundation/ClassRegistry.h"
#include "ui/Button.h"
#include "ui/CollectionView.h"
#include "ui/CollectionViewCell.h"
#include "ui/ImageView.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/ProgressHUD.h"
#include "ui/SegmentedControl.h"
#include "ui/TextField.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"
#include "ui/TextView.h"
#include "ui/TouchDelivery.h"
#include "ui/ViewController.h"
#include "ui/Window.h"

namespace kit::testing {

namespace {

using Reader = std::function<std::optional<std::string>(const View&)>;

std::vector<Reader>& readers() {
  // Created on first use and not destroyed, so readers can be registered from another file's
  // static initialiser and read during exit.
  static auto* list = new std::vector<Reader>;
  return *list;
}

// The function is empty until setScrollHandler fills it, and scroll tests for that before calling.
// Setting another replaces the first.
std::function<bool(View&, Point)>& scrollHandler() {
  static auto* handler = new std::function<bool(View&, Point)>;
  return *handler;
}

std::function<bool(View&, long, long)>& rowSelector() {
  static auto* selector = new std::function<bool(View&, long, long)>;
  return *selector;
}

// Looks at the view's own flags only. The tree walks below stop at a view that fails, which is how
// a hidden parent hides its children.
bool drawnVisible(const View& v) { return !v.isHidden() && v.alpha() > 0.01; }

// The view's centre in screen coordinates, and its window.
std::optional<std::pair<Window*, Point>> screenCentre(const View& view) {
  Window* w = view.window();
  if (!w) return std::nullopt;
  Point local = view.bounds().center();
  // A window's centre is already in window coordinates; other views are converted. Adding the
  // window's origin then gives the screen point: (50, 30) in a window at (0, 20) is (50, 50).
  Point inWindow = &view == w ? local : view.convertPoint_toView(local, nullptr);
  Rect f = w->frame();
  return std::make_pair(w, Point{inWindow.x + f.x(), inWindow.y + f.y()});
}

// The top-most visible window whose tree takes a touch at the point.
std::shared_ptr<Window> windowAt(Point screen, const std::vector<std::shared_ptr<Window>>& topFirst) {
  for (auto& w : topFirst) {
    Rect f = w->frame();
    Point p{screen.x - f.x(), screen.y - f.y()};
    // A window that takes no touch at the point is passed over, so an overlay with empty areas
    // lets the finger through to the window behind. The list must come front-most first for this
    // to pick the right one.
    if (w->hitTest(p)) return w;
  }
  return nullptr;
}

Point inWindow(const Window& w, Point screen) { return {screen.x - w.frame().x(), screen.y - w.frame().y()}; }

void collect(const std::shared_ptr<View>& v, bool visibleOnly, std::vector<std::shared_ptr<View>>& out) {
  if (visibleOnly && !drawnVisible(*v)) return;
  // A view that is merely off the screen is left out but its subviews are still visited, since
  // they can reach beyond its bounds. Parents come before their children, which decides what the
  // find functions return first.
  if (!visibleOnly || UiDriver::isOnScreen(*v)) out.push_back(v);
  for (auto& sub : v->subviews()) collect(sub, visibleOnly, out);
}

Responder* focused() { return Responder::currentFirstResponder(); }

std::string number(double d) {
  std::ostringstream os;
  // The stream's default format keeps six significant digits and drops trailing zeros: 44.0 prints
  // as 44 and 0.5 as 0.5.
  os << d;
  return os.str();
}

// What a pending class's placeholder (a view, or a screen's view) was
// asked: its initialiser, arguments and the keys set on it.
std::string placeholderFacts(const View& v) {
  const Placeholder* p = dynamic_cast<const Placeholder*>(&v);
  // Either the view itself or the controller that owns it can be the placeholder. For anything
  // else the empty string adds nothing to the dump line.
  if (!p && v.viewController()) p = dynamic_cast<const Placeholder*>(v.viewController());
  if (!p) return "";
  const PlaceholderRecord& r = p->placeholderRecord();
  std::string out = " pending=" + r.className + " init=" + r.initializer;
  if (!r.arguments.empty()) out += " args=" + Value(r.arguments).toJSON();
  for (const auto& [key, value] : r.setters) out += " set " + key + "=" + value.toJSON();
  return out;
}

// The cell of a selectable table row or collection item that holds the
// view: a touch that lands on the cell selects the row the view belongs to.
const View* selectableCellAround(const View& view) {
  for (const View* v = &view; v; v = v->superview()) {
    const bool cell = dynamic_cast<const TableViewCell*>(v) || dynamic_cast<const CollectionViewCell*>(v);
    if (!cell) continue;
    for (const View* up = v->superview(); up; up = up->superview()) {
      // In a table that is being edited or allows no selection, a touch on the cell selects
      // nothing, so the cell does not count.
      if (auto* table = dynamic_cast<const TableView*>(up)) return table->allowsSelection() && !table->isEditing() ? v : nullptr;
      if (auto* items = dynamic_cast<const CollectionView*>(up)) return items->allowsSelection() ? v : nullptr;
    }
    // The innermost cell settles it: outside a table or collection, no outer cell is tried.
    return nullptr;
  }
  return nullptr;
}

bool touchReached(const std::shared_ptr<View>& touched, const View& view) {
  if (!touched) return false;
  if (touched->isDescendantOfView(&view)) return true;
  // A label takes no touches: a finger on it touches the row's cell under
  // it, which selects the row. A control that refused the touch did not
  // get it, row or not.
  if (dynamic_cast<const Control*>(&view)) return false;
  const View* cell = selectableCellAround(view);
  // The touched view must hold the wanted view and lie within the cell. For a label in a cell's
  // content view, a touch on the content view or the cell counts; one on a button beside the label
  // does not, as the button does not hold the label.
  return cell && view.isDescendantOfView(touched.get()) && touched->isDescendantOfView(cell);
}

// Whether a is drawn in front of b (neither holding the other): at the
// first ancestors that are siblings, a's comes later among the subviews.
bool drawnInFront(const View& a, const View& b) {
  // Both paths run from the root down, so the first index where they differ marks the two sibling
  // branches.
  std::vector<const View*> upA, upB;
  for (const View* v = &a; v; v = v->superview()) upA.insert(upA.begin(), v);
  for (const View* v = &b; v; v = v->superview()) upB.insert(upB.begin(), v);
  std::size_t i = 0;
  while (i < upA.size() && i < upB.size() && upA[i] == upB[i]) ++i;
  // No common root, or one view holding the other: neither is in front.
  if (i == 0 || i >= upA.size() || i >= upB.size()) return false;
  for (const auto& sub : upA[i - 1]->subviews()) {
    // Later subviews are drawn on top, so whichever branch is met first is behind. With subviews
    // [list, bar], a view in the bar is in front of one in the list.
    if (sub.get() == upA[i]) return false;
    if (sub.get() == upB[i]) return true;
  }
  return false;
}

void dumpInto(const View& v, int depth, bool visibleOnly, std::ostringstream& os) {
  if (visibleOnly && !drawnVisible(v)) return;
  os << std::string(static_cast<std::size_t>(depth) * 2, ' ') << v.className();
  Rect f = v.frame();
  os << " (" << number(f.x()) << ", " << number(f.y()) << ", " << number(f.width()) << ", " << number(f.height())
     << ")";
  std::string text = UiDriver::textOf(v);
  // Line breaks are written as \n so that a view stays on one line of the dump.
  if (!text.empty()) os << " \"" << replaceAll(text, "\n", "\\n") << "\"";
  if (v.tag() != 0) os << " tag=" << v.tag();
  if (!v.accessibilityIdentifier().empty()) os << " id=" << v.accessibilityIdentifier();
  // Appears only in a full dump, since a visible-only one has already returned for such a view.
  if (v.isHidden() || v.alpha() <= 0.01) os << " hidden";
  if (v.alpha() < 1) os << " alpha=" << number(v.alpha());
  if (auto* c = dynamic_cast<const Control*>(&v)) {
    if (!c->isEnabled()) os << " disabled";
    if (c->isSelected()) os << " selected";
  }
  if (auto* field = dynamic_cast<const TextField*>(&v); field && field->isSecureTextEntry()) os << " secure";
  if (v.isFirstResponder()) os << " focused";
  if (!v.isUserInteractionEnabled()) os << " no-touch";
  os << placeholderFacts(v);
  os << "\n";
  for (auto& sub : v.subviews()) dumpInto(*sub, depth + 1, visibleOnly, os);
}

}  // namespace

// ---- finding ------------------------------------------------------------------------

std::vector<std::shared_ptr<Window>> UiDriver::visibleWindowsTopFirst() {
  auto windows = Application::shared().windows();
  std::vector<std::shared_ptr<Window>> out;
  // The application lists its windows back to front, so they are walked from the end.
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    if ((*it)->isHidden()) continue;
    (*it)->layoutIfNeeded();  // as the screen would before showing the next frame
    out.push_back(*it);
  }
  return out;
}

// The windows themselves are not in the result, only what they contain, with the front window's
// views first. The shared pointers keep the views alive if a later step takes them off the screen.
std::vector<std::shared_ptr<View>> UiDriver::allViews(bool visibleOnly) {
  std::vector<std::shared_ptr<View>> out;
  for (auto& w : visibleWindowsTopFirst())
    for (auto& sub : w->subviews()) collect(sub, visibleOnly, out);
  return out;
}

bool UiDriver::isOnScreen(const View& view) {
  if (!view.isVisible()) return false;
  Window* w = view.window();
  if (!w || w->isHidden()) return false;
  Rect r = &view == w ? view.bounds() : view.convertRect_toView(view.bounds(), nullptr);
  // Sharing any area with the window is enough. Clipping by scroll views is not considered here,
  // so a row scrolled out of a short table but still within the window's area passes this test.
  return r.intersects(w->bounds());
}

std::string UiDriver::textOf(const View& view) {
  for (auto& reader : readers())
    if (auto text = reader(view)) return *text;
  if (auto* label = dynamic_cast<const Label*>(&view)) return label->text();
  if (auto* button = dynamic_cast<const Button*>(&view)) return button->currentTitle().value_or("");
  // An empty field reads as its placeholder, so it can be found by the hint it shows.
  if (auto* field = dynamic_cast<const TextField*>(&view))
    return field->text().empty() ? field->placeholder().value_or("") : field->displayedText();
  if (auto* textView = dynamic_cast<const TextView*>(&view)) return textView->text();
  return "";
}

void UiDriver::addTextReader(std::function<std::optional<std::string>(const View&)> reader) {
  readers().push_back(std::move(reader));
}

std::vector<std::shared_ptr<View>> UiDriver::findAllText(const std::string& text, bool visibleOnly) {
  std::vector<std::shared_ptr<View>> out;
  for (auto& v : allViews(visibleOnly))
    if (textOf(*v) == text) out.push_back(v);
  return out;
}

std::shared_ptr<View> UiDriver::findText(const std::string& text, bool visibleOnly) {
  auto all = findAllText(text, visibleOnly);
  // With several matches, the front-most window wins, and within it the view met first walking
  // down from the top.
  return all.empty() ? nullptr : all.front();
}

std::vector<std::shared_ptr<View>> UiDriver::findTextContaining(const std::string& part, bool visibleOnly) {
  std::vector<std::shared_ptr<View>> out;
  for (auto& v : allViews(visibleOnly))
    if (contains(textOf(*v), part)) out.push_back(v);
  return out;
}

std::shared_ptr<View> UiDriver::findTag(int tag, bool visibleOnly) {
  for (auto& v : allViews(visibleOnly))
    if (v->tag() == tag) return v;
  return nullptr;
}

std::vector<std::shared_ptr<View>> UiDriver::findClass(const std::string& className, bool visibleOnly) {
  std::vector<std::shared_ptr<View>> out;
  for (auto& v : allViews(visibleOnly))
    if (v->className() == className) out.push_back(v);
  return out;
}

std::shared_ptr<View> UiDriver::findAccessibilityIdentifier(const std::string& identifier, bool visibleOnly) {
  for (auto& v : allViews(visibleOnly))
    if (v->accessibilityIdentifier() == identifier) return v;
  return nullptr;
}

// ---- touching -----------------------------------------------------------------------

bool UiDriver::tap(const std::shared_ptr<View>& view) { return view && tap(*view); }

// Taps the middle of the view and returns what took the touch, with its window. An empty pair
// means no touch was delivered. The touched view may be quite another one, so callers must compare
// it with the one they meant.
std::pair<std::shared_ptr<View>, std::shared_ptr<Window>> UiDriver::touchAtCentre(View& view) {
  if (Application::shared().isIgnoringInteractionEvents() || !isOnScreen(view)) return {};
  auto at = screenCentre(view);
  if (!at) return {};
  // The window is chosen by the point and not by the view, so an alert window lying over the view
  // receives the touch, as it would on a device.
  auto w = windowAt(at->second, visibleWindowsTopFirst());
  if (!w) return {};
  const Point p = inWindow(*w, at->second);
  if (!TouchDelivery::begin(*w, p)) return {};
  auto touched = TouchDelivery::touchedView();
  TouchDelivery::end(*w, p);
  return {touched, w};
}

bool UiDriver::tap(View& view) { return touchReached(touchAtCentre(view).first, view); }

bool UiDriver::tapText(const std::string& text) {
  auto v = findText(text);
  // Segments are tried only when no view reads the text, so a label with the same words takes
  // precedence.
  if (!v && tapSegmentTitled(text)) return true;
  if (!v) {
    Log::warning("testing", "nothing on screen reads \"" + text + "\"");
    return false;
  }
  return tap(*v);
}

// Accepts more than tap does: the touch may also have gone to a view that holds this one or is not
// drawn in front of it, which means nothing covers it. The touch is real, so whatever lies there
// reacts to it.
bool UiDriver::fingerOn(View& view) {
  auto [touched, w] = touchAtCentre(view);
  // A touch that fell through to the bare window, or went to a view in another window, does not
  // count.
  if (!touched || touched.get() == w.get() || touched->window() != view.window()) return false;
  if (touched->isDescendantOfView(&view)) return true;
  // A control that refused the touch did not get it, whatever lies under it.
  if (dynamic_cast<const Control*>(&view)) return false;
  return view.isDescendantOfView(touched.get()) || !drawnInFront(*touched, view);
}

bool UiDriver::tapSegmentTitled(const std::string& text) {
  // Segment titles are drawn, not views: the tap goes to the segment's centre.
  for (auto& v : allViews(true)) {
    auto* control = dynamic_cast<SegmentedControl*>(v.get());
    if (!control || !control->window()) continue;
    for (int i = 0; i < control->numberOfSegments(); ++i) {
      // The first segment with the title decides; later controls are not tried if its tap fails.
      if (control->titleForSegmentAtIndex(i) != text) continue;
      if (Application::shared().isIgnoringInteractionEvents()) return false;
      // For a control at (10, 100) and a segment at x 80, 80 wide and 30 high, the tap goes to
      // (130, 115).
      const Rect r = control->convertRect_toView(control->rectForSegmentAtIndex(i), nullptr);
      return TouchDelivery::tap(*control->window(), {r.midX(), r.midY()});
    }
  }
  return false;
}

bool UiDriver::tapAt(Point screenPoint) {
  if (Application::shared().isIgnoringInteractionEvents()) return false;
  // A point that no visible window accepts gives false without a touch.
  auto w = windowAt(screenPoint, visibleWindowsTopFirst());
  return w && TouchDelivery::tap(*w, inWindow(*w, screenPoint));
}

bool UiDriver::longPress(View& view, double seconds) {
  if (Application::shared().isIgnoringInteractionEvents() || !isOnScreen(view)) return false;
  auto at = screenCentre(view);
  if (!at) return false;
  auto w = windowAt(at->second, visibleWindowsTopFirst());
  if (!w) return false;
  const Point p = inWindow(*w, at->second);
  if (!TouchDelivery::begin(*w, p)) return false;
  // Noted before the clock moves, since the press may bring up or remove views while the finger is
  // still down.
  auto touched = TouchDelivery::touchedView();
  // The time has to pass between touch-down and lift; a recogniser waiting for a held finger would
  // otherwise see a plain tap.
  AppHarness::shared().advance(seconds);
  TouchDelivery::end(*w, p);
  // Stricter than tap: a label whose row's cell took the touch gives false.
  return touched && touched->isDescendantOfView(&view);
}

bool UiDriver::pan(View& view, Point translation) {
  if (Application::shared().isIgnoringInteractionEvents() || !isOnScreen(view)) return false;
  auto at = screenCentre(view);
  if (!at) return false;
  auto w = windowAt(at->second, visibleWindowsTopFirst());
  if (!w) return false;
  const Point from = inWindow(*w, at->second);
  // A translation needs no conversion, as window and screen coordinates differ only by the
  // window's origin. The result comes from the touch system and does not say whether this view
  // took the drag.
  return TouchDelivery::drag(*w, from, {from.x + translation.x, from.y + translation.y});
}

bool UiDriver::trace(View& view, const std::vector<Point>& points) {
  if (points.empty() || Application::shared().isIgnoringInteractionEvents()) return false;
  // Touches go to the top of the view's own tree, so this also works for a view that is in no
  // window.
  View* root = &view;
  while (root->superview()) root = root->superview();
  auto at = [&](Point p) { return view.convertPoint_toView(p, root); };
  Point last = at(points.front());
  if (!TouchDelivery::begin(*root, last)) return false;
  // The count is per stretch, whatever its length: three points make 40 moves. A single point is a
  // touch and a lift.
  constexpr int kSteps = 20;
  for (std::size_t i = 1; i < points.size(); ++i) {
    // Converted only when its turn comes, so if the view moves during the trace, the remaining
    // points follow it.
    const Point to = at(points[i]);
    for (int s = 1; s <= kSteps; ++s)
      TouchDelivery::move(*root, {last.x + (to.x - last.x) * s / kSteps, last.y + (to.y - last.y) * s / kSteps});
    last = to;
  }
  TouchDelivery::end(*root, last);
  // True means the touch was accepted at the first point, not that this view took it.
  return true;
}

bool UiDriver::swipe(View& view, SwipeDirection direction, double distance) {
  Point t{0, 0};
  switch (direction) {
    // The direction is the finger's, with y growing downwards: Up by 100 is a translation of (0,
    // -100).
    case SwipeDirection::Left: t.x = -distance; break;
    case SwipeDirection::Right: t.x = distance; break;
    case SwipeDirection::Up: t.y = -distance; break;
    case SwipeDirection::Down: t.y = distance; break;
  }
  return pan(view, t);
}

bool UiDriver::flick(View& view, SwipeDirection direction, double distance, double seconds) {
  if (Application::shared().isIgnoringInteractionEvents() || !isOnScreen(view)) return false;
  Window* w = view.window();
  if (!w) return false;
  // The part of the view inside its window, in window coordinates.
  const Rect shown = view.convertRect_toView(view.bounds(), nullptr).intersection(w->bounds());
  if (shown.isEmpty()) return false;
  Point from = shown.center(), step{0, 0};
  switch (direction) {
    // Starting at 80% or 20% on the side away from the movement leaves room for it. With 400
    // points showing, an upward flick of 200 runs from 320 to 120.
    case SwipeDirection::Left: from.x = shown.x() + shown.width() * 0.8; step.x = -distance; break;
    case SwipeDirection::Right: from.x = shown.x() + shown.width() * 0.2; step.x = distance; break;
    case SwipeDirection::Up: from.y = shown.y() + shown.height() * 0.8; step.y = -distance; break;
    case SwipeDirection::Down: from.y = shown.y() + shown.height() * 0.2; step.y = distance; break;
  }
  const Rect f = w->frame();
  const Point screenFrom{from.x + f.x(), from.y + f.y()};
  // The start goes through screen coordinates because the window in front there may not be the
  // view's own.
  auto top = windowAt(screenFrom, visibleWindowsTopFirst());
  if (!top) return false;
  const Point start = inWindow(*top, screenFrom);
  if (!TouchDelivery::begin(*top, start)) return false;
  auto touched = TouchDelivery::touchedView();
  const int steps = std::max(1, static_cast<int>(std::ceil(distance / 10)));
  for (int i = 1; i <= steps; ++i) {
    // The time is shared evenly among the moves: 200 points in 0.1 seconds are 20 moves, 0.005
    // seconds apart, a speed of 2000 points a second.
    if (seconds > 0) AppHarness::shared().advance(seconds / steps);
    TouchDelivery::move(*top, {start.x + step.x * i / steps, start.y + step.y * i / steps});
  }
  TouchDelivery::end(*top, {start.x + step.x, start.y + step.y});
  if (touchReached(touched, view)) return true;
  // A view that takes no touches itself is swiped through: the finger on
  // it moves what lies under it (a row's label, the row). A control that
  // refused the touch got nothing.
  return touched && !dynamic_cast<const Control*>(&view) && view.isDescendantOfView(touched.get()) &&
         touched.get() != top.get();
}

bool UiDriver::fingerAlong(const std::vector<Point>& screenPoints, double seconds) {
  if (screenPoints.empty() || Application::shared().isIgnoringInteractionEvents()) return false;
  // Chosen once, at the first point, and kept to the end: a finger stays with the window it came
  // down in even where the path crosses another.
  auto w = windowAt(screenPoints.front(), visibleWindowsTopFirst());
  if (!w) return false;
  Point last = inWindow(*w, screenPoints.front());
  if (!TouchDelivery::begin(*w, last)) return false;
  // Zero for a single point, but then the loop that divides by it does not run.
  const std::size_t segments = screenPoints.size() - 1;
  for (std::size_t i = 1; i < screenPoints.size(); ++i) {
    const Point to = inWindow(*w, screenPoints[i]);
    const double length = std::hypot(to.x - last.x, to.y - last.y);
    // A finger held still still reports where it is while the time passes.
    const int steps = std::max(5, static_cast<int>(std::ceil(length / 10)));
    for (int s = 1; s <= steps; ++s) {
      // The stretches get equal time whatever their length. Three points over 1 second give 0.5
      // seconds each; repeating a point holds the finger there for its share, in 5 moves 0.1
      // seconds apart.
      if (seconds > 0) AppHarness::shared().advance(seconds / static_cast<double>(segments) / steps);
      TouchDelivery::move(*w, {last.x + (to.x - last.x) * s / steps, last.y + (to.y - last.y) * s / steps});
    }
    last = to;
  }
  TouchDelivery::end(*w, last);
  return true;
}

bool UiDriver::scroll(View& view, Point offset) {
  if (scrollHandler()) return scrollHandler()(view, offset);
  // The offset is the content's, so the finger goes the other way: (0, 100) drags 100 up.
  return pan(view, {-offset.x, -offset.y});
}

void UiDriver::setScrollHandler(std::function<bool(View&, Point)> handler) { scrollHandler() = std::move(handler); }

bool UiDriver::selectRow(View& table, long section, long row) {
  // Unlike scroll, there is no fallback: a selector must be set before this can work.
  if (rowSelector()) return rowSelector()(table, section, row);
  Log::warning("testing", "no row selector is installed for " + table.className());
  return false;
}

void UiDriver::setRowSelector(std::function<bool(View&, long, long)> selector) { rowSelector() = std::move(selector); }

// ---- typing -------------------------------------------------------------------------

bool UiDriver::type(const std::string& text) {
  // The focus is read once, so if a character moves it elsewhere, the rest still goes to the field
  // that had it at the start.
  Responder* r = focused();
  auto* field = dynamic_cast<TextField*>(r);
  auto* textView = dynamic_cast<TextView*>(r);
  if (!field && !textView) return false;
  for (const auto& ch : composedCharacters(text)) {
    const bool accepted = field ? field->insertText(ch) : textView->insertText(ch);
    // Stops at the first piece refused; what was accepted before it stays in the field.
    if (!accepted) return false;
  }
  return true;
}

bool UiDriver::typeInto(View& field, const std::string& text) {
  if (!field.isFirstResponder() && !tap(field)) return false;
  // The tap can land without the field taking the focus, for instance when it refuses to begin
  // editing. Typing on would put the text into some other field.
  if (!field.isFirstResponder()) return false;
  return type(text);
}

bool UiDriver::deleteBackward(int count) {
  Responder* r = focused();
  auto* field = dynamic_cast<TextField*>(r);
  auto* textView = dynamic_cast<TextView*>(r);
  if (!field && !textView) return false;
  for (int i = 0; i < count; ++i)
    if (!(field ? field->deleteBackward() : textView->deleteBackward())) return false;
  return true;
}

bool UiDriver::pressReturn() {
  if (auto* field = dynamic_cast<TextField*>(focused())) return field->tapReturnKey();
  // A text view gets a line break where a field gets its return key.
  if (auto* textView = dynamic_cast<TextView*>(focused())) return textView->insertText("\n");
  return false;
}

// ---- alerts and toasts ----------------------------------------------------------------

std::vector<std::shared_ptr<AlertView>> UiDriver::alerts() { return AlertView::shownAlerts(); }

std::vector<std::shared_ptr<ActionSheet>> UiDriver::actionSheets() { return ActionSheet::shownSheets(); }

bool UiDriver::answerAlert(const std::string& buttonTitle) {
  auto overlay = AlertView::overlayWindow();
  const auto& subs = overlay->subviews();
  // Walked from the last subview, the front-most. One without the wanted button is skipped, and
  // the next one behind it is looked at.
  for (auto it = subs.rbegin(); it != subs.rend(); ++it) {
    if (auto alert = std::dynamic_pointer_cast<AlertView>(*it); alert && alert->isShown() && drawnVisible(*alert)) {
      long i = alert->indexOfButtonWithTitle(buttonTitle);
      // Returns straight after the tap, since the button's action may dismiss the alert and change
      // the list being walked.
      if (i >= 0) return tap(alert->buttonAtIndex(i));
    }
    if (auto sheet = std::dynamic_pointer_cast<ActionSheet>(*it); sheet && sheet->isShown() && drawnVisible(*sheet)) {
      long i = sheet->indexOfButtonWithTitle(buttonTitle);
      if (i >= 0) return tap(sheet->buttonAtIndex(i));
    }
  }
  Log::warning("testing", "no alert shown has a button \"" + buttonTitle + "\"");
  return false;
}

std::vector<Toast> UiDriver::toasts() {
  std::vector<Toast> out;
  // Only HUDs on the screen and still showing are listed; a missing label becomes an empty string.
  for (auto& v : allViews(true))
    if (auto hud = std::dynamic_pointer_cast<ProgressHUD>(v); hud && hud->isShowing())
      out.push_back({hud->labelText().value_or(""), hud->detailsLabelText().value_or(""), styleOf(*hud)});
  return out;
}

std::string UiDriver::styleOf(const ProgressHUD& hud) {
  if (hud.mode() == ProgressHUD::Mode::Indeterminate) return "spinner";
  if (hud.mode() == ProgressHUD::Mode::Text) return "text";
  auto* image = dynamic_cast<const ImageView*>(hud.customView().get());
  if (image && image->image()) {
    std::string name = image->image()->source();
    // Only the file name is kept, so a test does not depend on the folder: icons/ok.png gives
    // "icon ok.png".
    if (auto slash = name.find_last_of('/'); slash != std::string::npos) name = name.substr(slash + 1);
    return "icon " + name;
  }
  // Reached when the custom view is not an image view with an image, or when there is none.
  return hud.customView() ? "custom view" : "text";
}

// ---- reading the screen ---------------------------------------------------------------

std::string UiDriver::dumpView(const View& view, bool visibleOnly) {
  std::ostringstream os;
  dumpInto(view, 0, visibleOnly, os);
  return os.str();
}

std::string UiDriver::dumpScreen(bool visibleOnly) {
  std::ostringstream os;
  // The two kinds of dump list windows in opposite orders: visible ones front to back, after
  // layout, and the full one back to front, hidden windows included and not laid out here.
  auto windows = visibleOnly ? visibleWindowsTopFirst() : Application::shared().windows();
  for (auto& w : windows) {
    os << "Window level=" << number(w->windowLevel()) << (w->isKeyWindow() ? " key" : "") << "\n";
    for (auto& sub : w->subviews()) dumpInto(*sub, 1, visibleOnly, os);
  }
  return os.str();
}

}  // namespace kit::testing
