#pragma once
// The one row of a to-do list whose swipe menu is open: a row that opens
// its menu closes the one open before, a tap on any row while a menu is
// open only closes it, and a row configured anew closes with it. Held by
// value by its list; refers to the row weakly. Main thread only.
#include <memory>

class TableMenuCell;

class BLOpenMenu {
 public:
  // The row's menu showed (or is about to).
  void shown(TableMenuCell& cell);
  // The open row's menu hid (or is about to).
  void hidden() { cell_.reset(); }
  // A row was tapped: true, with the menu closed, when one was open (the
  // tap is used up).
  bool closeOnTap();
  // The cell is about to show another row.
  void reconfiguring(const std::shared_ptr<TableMenuCell>& cell);
  std::shared_ptr<TableMenuCell> cell() const { return cell_.lock(); }

 private:
  std::weak_ptr<TableMenuCell> cell_;
};
