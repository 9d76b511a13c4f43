#pragma once
// The new-version prompt: a dimmed full-screen view holding a panel titled
// "更新提示" with the built-in release notes and the buttons "取  消" and
// "确  定". Cancel removes the prompt; confirm ends editing, runs the
// confirm block with the notes' text and removes it. In a forced update the
// cancel button is greyed and takes no touches.
//
// The prompt lives in the key window, which owns it; it owns its views and
// the copied confirm block, and its actions hold it weakly. Main thread.
#include <functional>
#include <memory>
#include <string>

#include "foundation/Value.h"
#include "ui/AttributedString.h"
#include "ui/View.h"

namespace kit {
class Button;
class Label;
class TextView;
}  // namespace kit

class KTLOAlertview : public kit::View {
 public:
  using ConfirmBlock = std::function<void(const std::string& text)>;

  static constexpr const char* kTitle = "更新提示";
  static constexpr const char* kCancelTitle = "取  消";
  static constexpr const char* kConfirmTitle = "确  定";
  static constexpr double kTextHeight = 120;

  // Builds the prompt over the screen, fills the notes and adds it to the
  // key window (without one it is built but shown nowhere). The
  // information is not read: the notes are built in.
  static std::shared_ptr<KTLOAlertview> setAlertClickWithCongfigInfo_conFirm_isForceUpdate(const kit::Value& info,
                                                                                           ConfirmBlock confirm,
                                                                                           bool isForceUpdate);
  explicit KTLOAlertview(const kit::Rect& frame);

  void cancelAction();
  void confirmAction();

  bool isforce() const { return isforce_; }
  const std::shared_ptr<kit::View>& panel() const { return panel_; }
  const std::shared_ptr<kit::Label>& titleLabel() const { return titleLabel_; }
  const std::shared_ptr<kit::TextView>& textView() const { return textView_; }
  const std::shared_ptr<kit::Button>& cancelButton() const { return cancelButton_; }
  const std::shared_ptr<kit::Button>& confirmButton() const { return confirmButton_; }
  // The notes as drawn: system 13 in "#999999", left aligned, 20-point
  // lines, wrapped lines indented 64. The text view shows their text in
  // that font and colour (it draws plain text only).
  const kit::AttributedString& releaseNotes() const { return releaseNotes_; }

  // The built-in notes, four lines.
  static std::string releaseNotesText();

 private:
  void build();
  void fillNotes();
  void applyForce();
  std::shared_ptr<kit::Button> makeButton(const char* title, double x, double y);

  bool isforce_ = false;
  ConfirmBlock confirm_;
  std::shared_ptr<kit::View> panel_;
  std::shared_ptr<kit::Label> titleLabel_;
  std::shared_ptr<kit::TextView> textView_;
  std::shared_ptr<kit::Button> cancelButton_;
  std::shared_ptr<kit::Button> confirmButton_;
  kit::AttributedString releaseNotes_;
};
