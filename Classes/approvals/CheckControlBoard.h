#pragma once
// The batch bar under the to-do lists: a select-all check box and a
// batch-approve button whose title counts the selection. It keeps no
// selection of its own: the owner (delegate, weak) says what to show with
// updateBoardWithCount_isSelectAll and hears the taps. Owners set the
// button title "通 过", the box label " 全 选" and a 0.5 border "#e5e5e5".
// Main thread only.
#include <memory>

#include "ui/View.h"

namespace kit {
class Button;
class Control;
}  // namespace kit

class CheckBtn;
class checkControlDelete;

class CheckControlBoard : public kit::View {
 public:
  static constexpr double kHeight = 55;
  static constexpr const char* kPassTitle = "通 过";
  static constexpr const char* kCheckTitle = " 全 选";

  explicit CheckControlBoard(const kit::Rect& frame);
  static std::shared_ptr<CheckControlBoard> initWithFrame(const kit::Rect& frame);

  // n > 0: "批量通过 (%d)" (or "批量通过 (全部)" with all) on the skin colour,
  // enabled; n = 0: "通 过", grey, disabled, whatever all says.
  void updateBoardWithCount_isSelectAll(int count, bool all);
  void checkBtnClick(kit::Control* sender);
  void passBtnClick(kit::Control* sender);

  // The owners' set-up after creating the bar: titles, border, delegate.
  void setUpForOwner(std::weak_ptr<checkControlDelete> delegate);

  const std::shared_ptr<CheckBtn>& checkBtn() const { return checkBtn_; }
  const std::shared_ptr<kit::Button>& passBtn() const { return passBtn_; }
  void setDelegate(std::weak_ptr<checkControlDelete> delegate) { delegate_ = std::move(delegate); }
  std::shared_ptr<checkControlDelete> delegate() const { return delegate_.lock(); }

 private:
  void build();

  std::shared_ptr<CheckBtn> checkBtn_;
  std::shared_ptr<kit::Button> passBtn_;
  std::weak_ptr<checkControlDelete> delegate_;
};
