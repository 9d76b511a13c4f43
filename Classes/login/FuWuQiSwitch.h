#pragma once
// The server-environment switch of the test sign-in screens: an action
// sheet "服务器" with "正式" (destructive), "预发布", "测试", optionally "55",
// "自定义" and "取消". Choosing an entry writes its pair of base addresses
// into "serverWai" and "serverNei" (saved at once) and shows its title in
// the screen's label; "自定义" asks for an address ("http://" pre-filled)
// and refuses an empty one or "http://" alone. The pairs are build
// settings: "ServerOuterBase"/"ServerInnerBase" (production),
// "ServerPreReleaseOuterBase", "ServerTestBase", "ServerSecondTestBase".
//
// The screen owns the switch; the switch refers to the label and the view
// that shows its toast weakly, and owns the sheet and the alert while they
// are up. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/ActionSheet.h"
#include "ui/AlertView.h"

namespace kit {
class Label;
class View;
}  // namespace kit

class FuWuQiSwitch : public kit::ActionSheetDelegate, public std::enable_shared_from_this<FuWuQiSwitch> {
 public:
  static constexpr const char* kTitle = "服务器";
  static constexpr const char* kProduction = "正式";
  static constexpr const char* kPreRelease = "预发布";
  static constexpr const char* kTest = "测试";
  static constexpr const char* kSecondTest = "55";
  static constexpr const char* kCustom = "自定义";
  static constexpr const char* kCancel = "取消";
  static constexpr const char* kCustomTitle = "自定义服务器地址";
  static constexpr const char* kCustomPrefill = "http://";
  static constexpr const char* kEmptyCustomText = "请输入服务器地址";

  // withSecondTest: the "55" entry is offered.
  FuWuQiSwitch(bool withSecondTest, std::weak_ptr<kit::Label> label, std::weak_ptr<kit::View> place);

  // The label reads "正式"; nothing is stored yet.
  void reset();
  // Shows the sheet (selectedFuWuQiAction of the screens).
  void selectedFuWuQiAction();
  // Writes the pair of a table entry other than "自定义"; false for another title.
  bool fuWuQiPeiZhi(const std::string& entry);
  // The pair of a table entry (outer, inner), none for "自定义" and others.
  static std::optional<std::pair<std::string, std::string>> pairFor(const std::string& entry);
  // The entries, in the sheet's order after the destructive one.
  std::vector<std::string> otherEntries() const;

  void actionSheet_clickedButtonAtIndex(kit::ActionSheet& sheet, long buttonIndex) override;

  const std::shared_ptr<kit::ActionSheet>& sheet() const { return sheet_; }
  const std::shared_ptr<kit::AlertView>& customAlert() const { return customAlert_; }

 private:
  void askForCustomAddress();
  void customAnswered(long buttonIndex);
  void store(const std::string& outer, const std::string& inner, const std::string& title);

  bool withSecondTest_;
  std::weak_ptr<kit::Label> label_;
  std::weak_ptr<kit::View> place_;
  std::shared_ptr<kit::ActionSheet> sheet_;
  std::shared_ptr<kit::AlertView> customAlert_;
};
