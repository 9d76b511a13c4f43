#pragma once
// "申请原因": the reason of a leave application, at most 300 characters
// (UTF-16 units) with a counter of what is left. A placeholder ("选填",
// "必填") shows as the text and is cleared when editing begins. Saving, or
// going back (asking first after a change), hands the text to the screen
// beneath ("descrTips") and returns to it. Made by class name
// ("initWithNibName:bundle:" or "init"). Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "ui/AlertView.h"
#include "ui/TextView.h"
#include "ui/ViewController.h"

namespace kit {
class Label;
}  // namespace kit

class HolidayReasonViewController : public kit::ViewController,
                                    public kit::TextViewDelegate,
                                    public kit::AlertViewDelegate {
 public:
  static constexpr std::size_t kLimit = 300;
  static constexpr const char* kOverLimitText = "超出字符限制";

  static void registerClass();
  HolidayReasonViewController() = default;

  void viewDidLoad() override;
  void tapBG();
  void save();
  void back();
  void backPageWithText(const std::optional<std::string>& text);
  void alertView_clickedButtonAtIndex(kit::AlertView& alert, long buttonIndex) override;
  bool textViewShouldBeginEditing(kit::TextView& view) override;
  void textViewDidChange(kit::TextView& view) override;
  void textViewDidEndEditing(kit::TextView& view) override;

  const std::optional<std::string>& reason() const { return reason_; }
  void setReason(std::optional<std::string> reason) { reason_ = std::move(reason); }
  bool setValue_forKey(const kit::Value& value, const std::string& key) override;
  const std::shared_ptr<kit::TextView>& holidayReasonTextView() const { return textView_; }
  const std::shared_ptr<kit::Label>& holidayReasonTextCountLab() const { return countLab_; }

 private:
  static bool withinLimit(const std::string& text);
  void overLimitToast();

  std::optional<std::string> reason_;
  std::shared_ptr<kit::TextView> textView_;
  std::shared_ptr<kit::Label> countLab_;
  std::shared_ptr<kit::AlertView> alert_;
};
