#pragma once
// The favourite rooms' row in editing mode: a room row with a check box at
// its left edge, its texts and icons moved right. The check box reports
// its row (from its tag, (row + 1) × 1001) to the delegate, held weakly.
// Main thread only.
#include <memory>
#include <string>

#include "meetingrooms/KLOMeetingRoomListCell.h"

namespace kit {
class Button;
}  // namespace kit

class myLikeRoomCellEditingCheckBtnClickDelegate {
 public:
  virtual ~myLikeRoomCellEditingCheckBtnClickDelegate() = default;
  virtual void MLRoomCellCheck(long row) = 0;
};

class KLOMeetingRoomListCellEditing : public KLOMeetingRoomListCell {
 public:
  static constexpr const char* kUnchecked = "uncheck_flist.png";
  static constexpr const char* kChecked = "select74x74@2x";

  explicit KLOMeetingRoomListCellEditing(const std::string& reuseIdentifier);
  void checkBtnClick(kit::Button& button);
  // Shows the box checked or not.
  void setChecked(bool checked);
  bool isChecked() const;

  const std::shared_ptr<kit::Button>& checkBtn() const { return checkBtn_; }
  void setDelegate(std::weak_ptr<myLikeRoomCellEditingCheckBtnClickDelegate> delegate) { delegate_ = std::move(delegate); }

 private:
  std::shared_ptr<kit::Button> checkBtn_;
  std::weak_ptr<myLikeRoomCellEditingCheckBtnClickDelegate> delegate_;
};
