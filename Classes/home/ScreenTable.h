#pragma once
// The table a list or settings screen fills its view with: plain, sized
// with the view (which lies below the navigation bar), its content ending
// above the tab bar on a tab's screen. Class operations only; main thread
// only.
#include <memory>

#include "ui/TableView.h"

class ScreenTable {
 public:
  // A new table over the whole of the screen's view, added to it; the view
  // holds it and so does the caller.
  static std::shared_ptr<kit::TableView> addToView(kit::View& screenView, double bottomInset = 0);
};
