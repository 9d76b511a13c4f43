/*
 * Plays gestures on scroll views, tables, collections and pickers as touch-down, move and lift
 * calls to TouchDelivery, and mostly judges them by the view that took the touch. Points start in
 * the coordinates of the view being driven and are converted to those of the root, where the touch
 * is delivered. Selecting a row or item first scrolls it in without animation, then looks its cell
 * up again and taps the middle of the part that shows. Drags share one routine that can move the
 * manual clock between moves; only scrollBy also waits for the glide to end. After a swipe or a
 * wheel turn the result is read from the table or picker itself.
 */
#include "testing/ScrollDriver.h"

#include <algorithm>
#include <cmath>

#include "foundation/Clock.h"
#include "foundation/Log.h"
#include "testing/AppHarness.h"
#include "testing/UiDriver.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/CollectionView.h"
#include "ui/DatePicker.h"
#include "ui/PickerView.h"
#include "ui/ScrollView.h"
#include "ui/TableView.h"
#include "ui/TouchDelivery.h"

namespace kit::testing {

namespace {

constexpr const char* kLog = "testing";
// The longest distance, in points, between two moves of a drag: 95 points make 10 moves of 9.5.
constexpr double kStep = 10;

// The view the touches go to: the window, else the top of the tree.
View& rootOf(View& view) {
  View* v = &view;
  while (v->superview()) v = v->superview();
  return *v;
}

// The null target asks for window coordinates, which match the root that rootOf finds for the same
// view.
Point inRoot(View& view, Point p) { return view.convertPoint_toView(p, nullptr); }

// The middle of what shows of a rectangle of the view's: clipped by the
// ancestors that clip (the scroll views around it).
Point visibleMiddle(View& view, Rect rect) {
  // r stays in the view's own coordinates: it is taken into an ancestor's, clipped there, and
  // brought back. A row 44 high in a table scrolled 30 points into it shows from 30 to 44, so the
  // middle is at 37, not 22.
  Rect r = rect;
  for (View* v = view.superview(); v; v = v->superview()) {
    if (!v->clipsToBounds()) continue;
    Rect inV = view.convertRect_toView(r, v).intersection(v->bounds());
    // With nothing left showing, the last non-empty clip is kept. A point comes back even then,
    // and callers learn from where the touch lands that it missed.
    if (inV.isEmpty()) break;
    r = view.convertRect_fromView(inV, v);
  }
  return r.center();
}

bool landedIn(const std::shared_ptr<View>& touched, const View& target) {
  return touched && touched->isDescendantOfView(&target);
}

// A finger from one point to another (root coordinates), the clock moving
// seconds over the moves. Whether the finger came down on the target: told
// as it comes down, since a list reloaded by the drag (a refresh, rows
// scrolled out and reused) takes the touched row out of the target.
bool fingerDrag(View& root, Point from, Point to, double seconds, const View& target) {
  // A touch nobody takes ends here: no moves, no lift and no clock time.
  if (!TouchDelivery::begin(root, from)) return false;
  const bool landed = landedIn(TouchDelivery::touchedView(), target);
  const double dx = to.x - from.x, dy = to.y - from.y;
  // At least one move, so a drag of no length does not divide by zero below. For dx 30 and dy -40
  // the length is 50, giving 5 moves of (6, -8).
  const int steps = std::max(1, static_cast<int>(std::ceil(std::hypot(dx, dy) / kStep)));
  for (int i = 1; i <= steps; ++i) {
    // Time passes before the move is sent, so the moves are spread over the duration and the
    // release carries a speed. With 0 seconds they all happen at one instant.
    if (seconds > 0) AppHarness::shared().advance(seconds / steps);
    TouchDelivery::move(root, {from.x + dx * i / steps, from.y + dy * i / steps});
  }
  TouchDelivery::end(root, to);
  // False says only that the finger came down elsewhere; the whole drag has still been delivered
  // to whatever took it.
  return landed;
}

template <class V>
V* enclosing(View& view) {
  // The search starts at the view itself, so a scroll view passed in directly is its own answer;
  // otherwise the nearest ancestor of the type wins.
  for (View* v = &view; v; v = v->superview())
    if (auto* t = dynamic_cast<V*>(v)) return t;
  return nullptr;
}

bool showsText(View& view, const std::string& text) {
  // A hidden view rules out everything inside it, so a label left in a hidden part of a reused
  // cell does not match.
  if (view.isHidden()) return false;
  if (UiDriver::textOf(view) == text) return true;
  for (auto& sub : view.subviews())
    if (showsText(*sub, text)) return true;
  return false;
}

}  // namespace

void ScrollDriver::install() {
  UiDriver::setScrollHandler([](View& view, Point offset) {
    // Any view inside a scroll view will do here, while the row selector below needs the table or
    // collection itself.
    auto* scroll = enclosing<ScrollView>(view);
    return scroll && scrollBy(*scroll, offset);
  });
  UiDriver::setRowSelector([](View& view, long section, long row) {
    if (auto* table = dynamic_cast<TableView*>(&view)) return selectRow(*table, {section, row});
    if (auto* collection = dynamic_cast<CollectionView*>(&view)) return selectItem(*collection, {section, row});
    return false;
  });
}

// ---- touches ----------------------------------------------------------------------

bool ScrollDriver::tapPoint(View& view, Point point) {
  if (Application::shared().isIgnoringInteractionEvents()) return false;
  View& root = rootOf(view);
  const Point p = inRoot(view, point);
  if (!TouchDelivery::begin(root, p)) return false;
  // Holding a shared pointer keeps the touched view alive for the check below, even if lifting the
  // finger runs an action that drops it.
  auto touched = TouchDelivery::touchedView();
  TouchDelivery::end(root, p);
  return landedIn(touched, view);
}

bool ScrollDriver::dragPoints(View& view, Point from, Point to, double seconds) {
  if (Application::shared().isIgnoringInteractionEvents()) return false;
  View& root = rootOf(view);
  // Both ends are converted before the finger comes down. A scroll view's coordinates shift as its
  // content moves, so converting the end point during the drag would give a different path.
  return fingerDrag(root, inRoot(view, from), inRoot(view, to), seconds, view);
}

// ---- scrolling --------------------------------------------------------------------

bool ScrollDriver::drag(ScrollView& view, Point offset, double seconds) {
  const Point from = visibleMiddle(view, view.bounds());
  // To move the content by (0, 120) from a middle of (160, 200), the finger goes up to (160, 80).
  // The end may lie outside the view, as only the touch-down is checked against it.
  return dragPoints(view, from, {from.x - offset.x, from.y - offset.y}, seconds);
}

bool ScrollDriver::settle(ScrollView& view, double limit) {
  const double end = Clock::nowSeconds() + limit;
  // The glide is run a sixtieth of a second at a time until it stops or the limit is reached,
  // about 300 steps for the default 5 seconds.
  AppHarness::shared().pump();
  while (view.isGliding() && Clock::nowSeconds() < end) AppHarness::shared().advance(1.0 / 60);
  AppHarness::shared().pump();
  return !view.isGliding();
}

bool ScrollDriver::scrollBy(ScrollView& view, Point offset, double seconds) {
  if (!drag(view, offset, seconds)) return false;
  return settle(view);
}

bool ScrollDriver::pullDown(ScrollView& view, double overscroll) {
  const double top = view.minimumContentOffset().y;
  const double toEdge = std::max(0.0, view.contentOffset().y - top);
  // The way to the edge is followed one to one and the part beyond at half pace, hence the
  // doubling. With the content 120 below its top and an overscroll of 60, the finger moves 240
  // down. The bounce back is left running, so call settle to wait for it.
  return drag(view, {0, -(toEdge + 2 * overscroll)});
}

bool ScrollDriver::pullUp(ScrollView& view, double overscroll) {
  const double bottom = view.maximumContentOffset().y;
  // Content already past the bottom gives 0 here, so only the overscroll part is dragged. At
  // offset 650 with the bottom at 800 and an overscroll of 40, the drag is 150 + 80 = 230.
  const double toEdge = std::max(0.0, bottom - view.contentOffset().y);
  return drag(view, {0, toEdge + 2 * overscroll});
}

bool ScrollDriver::pinch(ScrollView& view, double factor) {
  return view.pinch_aboutPoint(factor, view.bounds().center());
}

// ---- tables and collections -------------------------------------------------------

bool ScrollDriver::selectRow(TableView& table, IndexPath path) {
  // The section is checked before the row count is asked for, so the table is not queried about a
  // section it does not have.
  if (path.section < 0 || path.section >= table.numberOfSections() || path.row < 0 ||
      path.row >= table.numberOfRowsInSection(path.section)) {
    Log::warning(kLog, "the table has no row " + path.description());
    return false;
  }
  // A cell can exist for a row outside the bounds, so both are tested. A row that shows only in
  // part is not scrolled, since visibleMiddle aims at the part that shows.
  if (!table.cellForRowAtIndexPath(path) ||
      !table.rectForRowAtIndexPath(path).intersects(table.bounds()))
    table.scrollToRowAtIndexPath_atScrollPosition_animated(path, TableViewScrollPosition::Middle, false);
  // Looked up after the scroll, which may have just created the cell or reused another one for
  // this row.
  auto cell = table.cellForRowAtIndexPath(path);
  if (!cell) return false;
  return tapPoint(*cell, visibleMiddle(*cell, cell->bounds()));
}

bool ScrollDriver::selectRowWithText(TableView& table, const std::string& text) {
  for (auto& cell : table.visibleCells()) {
    if (!showsText(*cell, text)) continue;
    auto path = table.indexPathForCell(*cell);
    // The first match decides: if it cannot be tapped the result is false, and later rows with the
    // same text are not tried.
    return path && selectRow(table, *path);
  }
  Log::warning(kLog, "no visible row shows \"" + text + "\"");
  return false;
}

std::optional<std::string> ScrollDriver::swipeToDelete(TableView& table, IndexPath path) {
  if (!table.cellForRowAtIndexPath(path))
    table.scrollToRowAtIndexPath_atScrollPosition_animated(path, TableViewScrollPosition::Middle, false);
  auto cell = table.cellForRowAtIndexPath(path);
  if (!cell) return std::nullopt;
  const Rect b = cell->bounds();
  const Point mid = visibleMiddle(*cell, b);
  // Starting at 80% of the width leaves room to go left: in a cell 320 wide the finger travels
  // from 256 to 156.
  const Point from{b.width() * 0.8, mid.y};
  dragPoints(*cell, from, {from.x - 100, from.y});
  // The drag's own result is ignored; the swipe worked only if the table now shows the
  // confirmation for this very row.
  if (table.indexPathForDeleteConfirmation() != path) return std::nullopt;
  auto shown = table.cellForRowAtIndexPath(path);
  if (!shown || !shown->deleteConfirmationButton()) return std::nullopt;
  // A button without a title gives an empty string, which differs from the nullopt of a swipe that
  // brought up no button.
  return shown->deleteConfirmationButton()->currentTitle().value_or("");
}

bool ScrollDriver::confirmDelete(TableView& table) {
  auto path = table.indexPathForDeleteConfirmation();
  if (!path) return false;
  auto cell = table.cellForRowAtIndexPath(*path);
  if (!cell || !cell->deleteConfirmationButton()) return false;
  auto& button = *cell->deleteConfirmationButton();
  return tapPoint(button, visibleMiddle(button, button.bounds()));
}

bool ScrollDriver::selectItem(CollectionView& collection, IndexPath path) {
  // The layout's attributes double as the existence test, and their frame tells below whether the
  // item is in view.
  auto attributes = collection.layoutAttributesForItemAtIndexPath(path);
  if (!attributes) {
    Log::warning(kLog, "the collection has no item " + path.description());
    return false;
  }
  if (!collection.cellForItemAtIndexPath(path) || !attributes->frame.intersects(collection.bounds())) {
    // The item is centred along the direction the layout scrolls in, as the other axis has nothing
    // to scroll.
    const bool vertical = collection.collectionViewLayout()->scrollDirection() == CollectionViewScrollDirection::Vertical;
    collection.scrollToItemAtIndexPath_atScrollPosition_animated(
        path, vertical ? CollectionViewScrollPositionCenteredVertically : CollectionViewScrollPositionCenteredHorizontally,
        false);
  }
  auto cell = collection.cellForItemAtIndexPath(path);
  if (!cell) return false;
  return tapPoint(*cell, visibleMiddle(*cell, cell->bounds()));
}

bool ScrollDriver::selectItemWithText(CollectionView& collection, const std::string& text) {
  for (auto& cell : collection.visibleCells()) {
    if (!showsText(*cell, text)) continue;
    auto path = collection.indexPathForCell(*cell);
    return path && selectItem(collection, *path);
  }
  Log::warning(kLog, "no visible item shows \"" + text + "\"");
  return false;
}

// ---- pickers ----------------------------------------------------------------------

bool ScrollDriver::spinPicker(PickerView& picker, long component, long row) {
  if (component < 0 || component >= picker.numberOfComponents() || row < 0 ||
      row >= picker.numberOfRowsInComponent(component))
    return false;
  const long current = picker.selectedRowInComponent(component);
  // Already on the row: success without a touch.
  if (current == row) return true;
  const Rect column = picker.rectForComponent(component);
  const double rowHeight = picker.rowSizeForComponent(component).height;
  const Point from{column.midX(), picker.bounds().height() / 2};
  // A later row is reached by pushing the wheel up, hence current minus row. From row 2 to row 5
  // with rows 32 high, the distance is -96 and the finger goes 96 up.
  const double distance = static_cast<double>(current - row) * rowHeight;
  dragPoints(picker, from, {from.x, from.y + distance});
  // The wheel's final row is the test, so a drag that was refused or fell short gives false.
  return picker.selectedRowInComponent(component) == row;
}

bool ScrollDriver::pickDate(DatePicker& picker, Date date) {
  auto& wheels = *picker.pickerView();
  const std::size_t count = picker.rowsForDate(date).size();
  for (std::size_t c = 0; c < count; ++c) {
    // Turning one wheel can change another's rows (the days of a month).
    auto rows = picker.rowsForDate(date);
    // Stops at the first wheel that does not reach its row; the wheels before it stay turned.
    if (!spinPicker(wheels, static_cast<long>(c), rows[c])) return false;
  }
  return true;
}

}  // namespace kit::testing
