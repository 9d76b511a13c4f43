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
  // A finger on the first visible view showing the text (or the segment
  // titled so): the touch goes to whatever lies at the text's centre.
  static std::string tapText(const std::string& text);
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
  // Taps the visible navigation bar's back control as a finger would: the
  // left-most of the screen's own left items and the bar's back button, so
  // the screen's own back step (and its question) runs.
  static std::string goBack();
  // Pops the top screen of the visible navigation stack without asking it;
  // when that stack is at its root, dismisses the presented screen.
  static std::string popScreen();
  // Taps the tab bar item at index, or the one with the title.
  static std::string switchTab(std::optional<int> index, const std::string& title);
  // Pulls down the first visible scroll view that has a refresh header (or
  // the tagged one) past the header's threshold and lets go; up: pulls the
  // one with a load-more footer up past its bottom edge and the footer's
  // threshold.
  static std::string pullToRefresh(std::optional<int> tag, bool up = false);
  // Drags the first visible scrollable view (or the tagged one) so its
  // content moves by offset, and lets its glide run out.
  static std::string scroll(kit::Point offset, std::optional<int> tag);
  // How the annual-meeting board closes: its close types, and the strip
  // it shows when it starts collapsed.
  enum class BoardClose { Collapse, Countdown, Forever, Strip };
  // Lays the annual-meeting board of the page over the key window's root
  // screen (the tabs), as the app lays the announced one, with that close
  // type; a countdown of seconds (when given) is what the board's
  // configuration says.
  static std::string layBoard(BoardClose close, const std::string& page, std::optional<int> seconds);
  // Draws through the nodes of the visible gesture grid in order.
  static std::string drawGesture(const std::vector<int>& nodes);
};
