#pragma once
// One function of the function centre: icon, name, subtitle, a round check
// button in the top right corner and, over the whole cell, the description
// shown while the cell is turned. The check button tells the delegate its
// tag (the cell's position). The delegate is weak. Main thread only.
#include <memory>

#include "core/KTLOFunctionData.h"
#include "ui/Button.h"
#include "ui/CollectionViewCell.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

class taskCellDelegate {
 public:
  virtual ~taskCellDelegate() = default;
  virtual void checkBtnOfTaskCellClick(int tag) = 0;
};

class TaskCell : public kit::CollectionViewCell {
 public:
  static constexpr const char* kReuseIdentifier = "test_cell";
  static constexpr const char* kUncheckedPicture = "uncheck_flist.png";
  static constexpr const char* kCheckedPicture = "select74x74@2x";
  static constexpr const char* kInstalledTitle = "已安装";

  TaskCell();

  void cellConfigWithData_showDetail_checked_isInstalled(const KTLOFunctionData& data, bool showDetail, bool checked,
                                                         bool isInstalled);
  // The check button's tap: swaps its picture, then tells the delegate.
  void showDescInfo(kit::Button& button);
  void layoutSubviews() override;

  std::weak_ptr<taskCellDelegate> delegate;
  const std::shared_ptr<kit::ImageView>& icon() const { return icon_; }
  const std::shared_ptr<kit::Label>& titleLabel() const { return titleLabel_; }
  const std::shared_ptr<kit::Label>& detailLabel() const { return detailLabel_; }
  const std::shared_ptr<kit::Label>& descrTextView() const { return descrTextView_; }
  const std::shared_ptr<kit::Button>& checkBtn() const { return checkBtn_; }
  bool showsChecked() const { return checked_; }

 private:
  std::shared_ptr<kit::ImageView> icon_;
  std::shared_ptr<kit::Label> titleLabel_;
  std::shared_ptr<kit::Label> detailLabel_;
  std::shared_ptr<kit::Label> descrTextView_;
  std::shared_ptr<kit::Button> checkBtn_;
  bool checked_ = false;
};
