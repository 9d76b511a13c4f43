#pragma once
// The table a list or settings screen fills its view with: plain, sized
// with the view, its content starting below the status and navigation
// bars (and, on a tab's screen, ending above the tab bar), as the phone
// insets a screen's first scroll view. Class operations only; main thread
// only.
#include <memory>

#include "ui/TableView.h"

class ScreenTable {
 public:
  // A new table over the whole of the screen's view, added to it; the view
  // holds it and so does the caller.
  static std::shared_ptr<kit::TableView> addToView(kit::View& screenView, double bottomInset = 0);
};
