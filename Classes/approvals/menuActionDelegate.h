#pragma once
// What a swipe-menu row (TableMenuCell) reports to its owner: the opening
// and closing of its menu, its check box and its menu buttons. All
// operations are required; the rows send only the did-show and did-hide
// notices, the check box and the menu buttons (deleteCell only for a
// button tagged 2, which no menu of the app has). Main thread only.
class TableMenuCell;

class menuActionDelegate {
 public:
  virtual ~menuActionDelegate() = default;
  virtual void tableMenuDidShowInCell(TableMenuCell& cell) = 0;
  virtual void tableMenuWillShowInCell(TableMenuCell& cell) = 0;
  virtual void tableMenuDidHideInCell(TableMenuCell& cell) = 0;
  virtual void tableMenuWillHideInCell(TableMenuCell& cell) = 0;
  virtual void deleteCell(TableMenuCell& cell) = 0;
  // The check box's tag: section * 1000 + row.
  virtual void checkBtnClick(int tag) = 0;
  // The row and the button's tag: section * 1000 + button index (0 reject, 1 approve).
  virtual void menuChooseIndex_menuIndexNum(long row, int tag) = 0;
};
