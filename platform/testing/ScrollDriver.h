#pragma once
// The test driver's operations on scrolling views, done with a finger
// through the touch system as a person would: drag a scroll view (with or
// without speed at the release), let its glide run out on the manual clock,
// pull a list past its top or bottom, pinch, tap a table row or a
// collection item (by place or by the text it shows), swipe a row to delete
// and tap its delete button, and turn a picker's wheel.
//
// Touches go to the view's window when it is in one, else to the top of its
// tree (a plain root view serves in tests); nothing is touched while the
// application ignores interaction. The driver moves the test harness's
// manual clock where a person's gesture takes time. Main thread only.
//
// install() makes UiDriver::scroll and UiDriver::selectRow use these.
#include <optional>
#include <string>

#include "foundation/Date.h"
#include "ui/Geometry.h"
#include "ui/IndexPath.h"

namespace kit {
class View;
class ScrollView;
class TableView;
class CollectionView;
class PickerView;
class DatePicker;
}  // namespace kit

namespace kit::testing {

class ScrollDriver {
 public:
  // Routes UiDriver::scroll and UiDriver::selectRow to the operations here.
  static void install();

  // ---- scrolling
  // A drag that moves the content by offset (the finger goes the other way)
  // from the middle of the scroll view's visible part. With seconds above 0
  // the clock moves during the drag, so the release has the speed offset /
  // seconds; with 0 the finger stops before it lifts. The glide after the
  // release is left running: see settle. False when the touch landed
  // outside the scroll view.
  static bool drag(ScrollView& view, Point offset, double seconds = 0);
  // Moves the clock until no glide is in progress (at most limit seconds);
  // false when one is still going.
  static bool settle(ScrollView& view, double limit = 5);
  // drag, then settle.
  static bool scrollBy(ScrollView& view, Point offset, double seconds = 0);
  // Pulls the content past its top edge by overscroll points (the content,
  // not the finger: past the edge the content follows the finger at half its
  // pace) and lets go.
  static bool pullDown(ScrollView& view, double overscroll);
  // Scrolls to the bottom edge and past it by overscroll points, and lets go.
  static bool pullUp(ScrollView& view, double overscroll);
  // A two-finger pinch by factor about the middle of the bounds.
  static bool pinch(ScrollView& view, double factor);

  // ---- tables and collections
  // Brings the row into view (without animation) when it is not, and taps
  // it. False when the row does not exist or the tap was covered.
  static bool selectRow(TableView& table, IndexPath indexPath);
  // Taps the first visible row showing exactly that text.
  static bool selectRowWithText(TableView& table, const std::string& text);
  // Swipes the row to the left; the title of the delete button that shows,
  // or none.
  static std::optional<std::string> swipeToDelete(TableView& table, IndexPath indexPath);
  // Taps the shown delete button; false when none shows.
  static bool confirmDelete(TableView& table);
  static bool selectItem(CollectionView& collection, IndexPath indexPath);
  static bool selectItemWithText(CollectionView& collection, const std::string& text);

  // ---- pickers
  // Turns the component's wheel to the row with a vertical drag in its
  // column; false when the row does not exist.
  static bool spinPicker(PickerView& picker, long component, long row);
  // Turns the date picker's wheels, one after the other, to the date.
  static bool pickDate(DatePicker& picker, Date date);

  // ---- touches (for views that take their own)
  // Taps a point given in the view's coordinates; false when the touch
  // landed on something that is not the view or inside it.
  static bool tapPoint(View& view, Point point);
  // Drags between two points in the view's coordinates, in steps of at
  // most 10 points; the clock moves seconds over the drag.
  static bool dragPoints(View& view, Point from, Point to, double seconds = 0);
};

}  // namespace kit::testing
