#pragma once
// What the simulator's navigation and scrolling commands do on the screen,
// each through the touch system or the screens' own operations as a person
// would reach them: the back step, a tab switch (a tap on the item), a pull
// to refresh and a scroll. Each answers "" when it did its work, else the
// reason it could not. Main thread only.
#include <optional>
#include <string>
#include <vector>

#include "foundation/Value.h"
#include "testing/UiDriver.h"
#include "ui/Geometry.h"

class ScreenActions {
 public:
  // Empties the focused field as a person selecting all and deleting would
  // (the field's delegate is asked).
  static std::string clearField();
  // Makes the registered (or pending) class, sets the keys on it, and
  // pushes it on the visible navigation stack, or presents it when there
  // is none.
  static std::string openScreen(const std::string& className, const kit::Value& keys);
  // A flick across the first visible view showing the text (or with the tag).
  static std::string swipe(const std::string& text, std::optional<int> tag, kit::testing::SwipeDirection direction);
  // A finger along window points, the clock moving seconds in all.
  static std::string drag(const std::vector<kit::Point>& points, double seconds);
  // Turns the first visible picker's (a date picker's wheels included)
  // component to the row, or to the row whose title is the text.
  static std::string pick(int component, std::optional<long> row, const std::string& text);
  // Taps the Nth (from 1) picture of the shown photo picker.
  static std::string tapPhoto(int number);
  // The shown scanner's camera sees the picture; prints the codes it reads.
  static std::string scanPicture(const std::string& path);
  // Pops the top screen of the visible navigation stack; when that stack is
  // at its root, dismisses the presented screen.
  static std::string goBack();
  // Taps the tab bar item at index, or the one with the title.
  static std::string switchTab(std::optional<int> index, const std::string& title);
  // Pulls down the first visible scroll view that has a refresh header (or
  // the tagged one) past the header's threshold and lets go.
  static std::string pullToRefresh(std::optional<int> tag);
  // Drags the first visible scrollable view (or the tagged one) so its
  // content moves by offset, and lets its glide run out.
  static std::string scroll(kit::Point offset, std::optional<int> tag);
  // Draws through the nodes of the visible gesture grid in order.
  static std::string drawGesture(const std::vector<int>& nodes);
};
