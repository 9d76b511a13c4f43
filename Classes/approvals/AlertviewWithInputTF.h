#pragma once
// The opinion popup shown before a rejection: a dimmed layer over the given
// frame (the screen's bounds, on the key window) with a panel holding the
// title "审批意见", a text view that starts with the prompt as ordinary
// text, "取  消" and "确  定". Confirm hands the text to the owner's block
// and the popup removes itself whatever the block decided; the owner
// checks the text (opinionCounts).
//
// Shared; the key window keeps it while shown; the block is copied and held
// until the popup goes. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "ui/TextView.h"
#include "ui/View.h"

namespace kit {
class Button;
class Control;
class Label;
}  // namespace kit

class AlertviewWithInputTF : public kit::View, public kit::TextViewDelegate {
 public:
  using ConfirmBlock = std::function<void(const std::string& text)>;
  static constexpr const char* kPrompt = "请输入拒绝的原因......";
  static constexpr const char* kTooShortText = "审批意见不能少于5个字符";
  static constexpr std::size_t kMinimumLength = 5;

  explicit AlertviewWithInputTF(const kit::Rect& frame);
  static std::shared_ptr<AlertviewWithInputTF> initWithFrame(const kit::Rect& frame);

  // The owners' rule: trimmed of white space and line breaks the text has at
  // least 5 characters, and it is not the prompt.
  static bool opinionCounts(const std::string& text);
  // The rejection step every approval screen shares: the popup on the key
  // window; an opinion that does not count shows kTooShortText for
  // toastSeconds and keeps the popup, one that counts goes to `accepted`.
  static void askForOpinion(int toastSeconds, std::function<void(const std::string&)> accepted);

  void setAlertClickedConfirm(ConfirmBlock block) { confirmed_ = std::move(block); }
  std::string getContentDetail() const;

  void textViewDidBeginEditing(kit::TextView& textView) override;
  void textViewDidEndEditing(kit::TextView& textView) override;
  void cancelBtnClick(kit::Control* sender);
  void confirmBtnClick(kit::Control* sender);

  const std::shared_ptr<kit::View>& bgView() const { return bgView_; }
  const std::shared_ptr<kit::TextView>& contentView() const { return contentView_; }
  const std::shared_ptr<kit::Label>& titleLab() const { return titleLab_; }
  const std::shared_ptr<kit::Button>& cancelBtn() const { return cancelBtn_; }
  const std::shared_ptr<kit::Button>& confirmBtn() const { return confirmBtn_; }

 private:
  void build();
  void movePanelTo(double y);

  std::shared_ptr<kit::View> bgView_;
  std::shared_ptr<kit::TextView> contentView_;
  std::shared_ptr<kit::Label> titleLab_;
  std::shared_ptr<kit::Button> cancelBtn_, confirmBtn_;
  ConfirmBlock confirmed_;
};
