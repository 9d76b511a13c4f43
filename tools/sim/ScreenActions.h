#pragma once
// What the simulator's navigation and scrolling commands do on the screen,
// each through the touch system or the screens' own operations as a person
// would reach them: the back step, a tab switch (a tap on the item), a pull
// to refresh and a scroll. Each answers "" when it did its work, else the
// reason it could not. Main thread only.
#include <optional>
#include <string>
#include <vector>

#include "ui/Geometry.h"

class ScreenActions {
 public:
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
