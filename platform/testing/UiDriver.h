#pragma once
// Drives the user interface the way a person would: finds views on screen
// by their text, tag, class or accessibility identifier, taps and presses
// them through the touch system (so a covered or disabled control gets
// nothing), types into the focused field key by key through its delegate,
// reads and answers alerts, reads toasts, and prints the screen as text for
// failure messages and the simulator.
//
// "On screen" is the application's visible windows, top-most first (the
// alerts' overlay above the key window); by default only visible views
// count (in a window, not hidden, not transparent, inside the window).
// Long presses move the manual clock (the test harness's). Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/Geometry.h"

namespace kit {
class View;
class Window;
class AlertView;
class ActionSheet;
class ProgressHUD;
}  // namespace kit

namespace kit::testing {

enum class SwipeDirection { Left, Right, Up, Down };

struct Toast {
  std::string label;
  std::string details;
  // How it looks: "spinner", "text", "icon <picture>" or "custom view".
  std::string style;
};

class UiDriver {
 public:
  // ---- finding
  // Label text, button title, text field text or placeholder, text view
  // text, or what an added reader answers; exact match.
  static std::shared_ptr<View> findText(const std::string& text, bool visibleOnly = true);
  static std::vector<std::shared_ptr<View>> findAllText(const std::string& text, bool visibleOnly = true);
  // Texts that contain the part.
  static std::vector<std::shared_ptr<View>> findTextContaining(const std::string& part, bool visibleOnly = true);
  static std::shared_ptr<View> findTag(int tag, bool visibleOnly = true);
  // className() equal to the name (placeholders answer theirs).
  static std::vector<std::shared_ptr<View>> findClass(const std::string& className, bool visibleOnly = true);
  static std::shared_ptr<View> findAccessibilityIdentifier(const std::string& identifier, bool visibleOnly = true);
  template <class T>
  static std::vector<std::shared_ptr<T>> findAll(bool visibleOnly = true) {
    std::vector<std::shared_ptr<T>> out;
    for (auto& v : allViews(visibleOnly))
      if (auto t = std::dynamic_pointer_cast<T>(v)) out.push_back(t);
    return out;
  }
  // Every view on screen, top-most window first, each tree depth first.
  static std::vector<std::shared_ptr<View>> allViews(bool visibleOnly = true);
  // The text the driver reads on a view ("" when it shows none).
  static std::string textOf(const View& view);
  // Another kind of view that shows text (the readers are asked in order).
  static void addTextReader(std::function<std::optional<std::string>(const View&)> reader);
  static bool isOnScreen(const View& view);

  // ---- touching
  // Taps the view's centre; true when the touch reached the view (or one
  // of its subviews, or, for a view inside a table row or collection item
  // that takes no touches itself, the cell around it), false when it was
  // covered, disabled or off screen, or the application ignores interaction.
  static bool tap(const std::shared_ptr<View>& view);
  static bool tap(View& view);
  // The first visible view with the text.
  static bool tapText(const std::string& text);
  // A finger on the view's centre: the touch goes to whatever the hit test
  // finds there, so on a view that takes no touches (a label) it reaches
  // the view it lies in or the one under it. True when the touch reached
  // the view, a view holding it or a view behind it; false when something
  // in front of it (another window too) took the touch, only the window
  // took it, it is off screen, or the application ignores interaction.
  static bool fingerOn(View& view);
  // Taps the segment of a visible segmented control with the title.
  static bool tapSegmentTitled(const std::string& text);
  // A point in screen coordinates, on the top-most window that takes it.
  static bool tapAt(Point screenPoint);
  // Holds the touch down while the clock moves by seconds.
  static bool longPress(View& view, double seconds = 0.6);
  static bool swipe(View& view, SwipeDirection direction, double distance = 100);
  // A flick across the view: the finger goes down inside the view where it
  // leaves room for the distance (toward the far side when the view is
  // small), moves in steps with the clock moving seconds in all, and lifts.
  // True when the touch reached the view (see tap) or, for a view that is
  // no control, the view under it that took the finger (not the window).
  static bool flick(View& view, SwipeDirection direction, double distance = 120, double seconds = 0.15);
  // One finger along points of the screen, on the top-most window that
  // takes the first point: down at the first, through each in turn in
  // steps of at most 10 points, up at the last. The clock moves seconds in
  // all, spread evenly over the segments, so a repeated point holds the
  // finger still. False when the first point reached nothing.
  static bool fingerAlong(const std::vector<Point>& screenPoints, double seconds);
  // Drags by translation from the view's centre.
  static bool pan(View& view, Point translation);
  // One finger down at the first point (in the view's coordinates), moved
  // in small steps through each point in turn so it passes everything on
  // the way, then lifted: a drawn path. False when the first point reached
  // nothing.
  static bool trace(View& view, const std::vector<Point>& points);
  // Scrolls a scroll view by offset. Scroll views hook in with
  // setScrollHandler; without one a pan drags the opposite way.
  static bool scroll(View& view, Point offset);
  static void setScrollHandler(std::function<bool(View& view, Point offset)> handler);
  // Selects a table's row. Table views hook in with setRowSelector.
  static bool selectRow(View& table, long section, long row);
  static void setRowSelector(std::function<bool(View& table, long section, long row)> selector);

  // ---- typing
  // Into the first responder, one composed character at a time, each asked
  // of its delegate as a keyboard would; false when nothing is focused or
  // some character was refused.
  static bool type(const std::string& text);
  // Taps the field to focus it, then types.
  static bool typeInto(View& field, const std::string& text);
  static bool deleteBackward(int count = 1);
  static bool pressReturn();

  // ---- alerts and toasts
  static std::vector<std::shared_ptr<AlertView>> alerts();
  static std::vector<std::shared_ptr<ActionSheet>> actionSheets();
  // The top-most alert (or action sheet) with a button of that title gets
  // its button tapped; false when none has one or the tap did not land.
  static bool answerAlert(const std::string& buttonTitle);
  // Visible HUDs, top-most window first.
  static std::vector<Toast> toasts();
  static std::string styleOf(const ProgressHUD& hud);

  // ---- reading the screen
  // One line per view, indented by depth: class, frame, text, state.
  static std::string dumpScreen(bool visibleOnly = true);
  static std::string dumpView(const View& view, bool visibleOnly = true);

 private:
  static std::vector<std::shared_ptr<Window>> visibleWindowsTopFirst();
  // A finger put down and lifted at the centre of the view's visible part:
  // the view it touched and the window it landed in (both null where none).
  static std::pair<std::shared_ptr<View>, std::shared_ptr<Window>> touchAtCentre(View& view);
};

}  // namespace kit::testing
