#pragma once
// The form of nursing leave "哺乳假": the baby's birth date, the number of
// children, the area, a reason and the pictures (required); it sends its
// own application. A view a host lays over its form. Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "foundation/Date.h"
#include "leave/LeaveFormSupport.h"
#include "leave/LeaveTabBase.h"
#include "leave/babyTabActionsheetTypeChangeDelegate.h"
#include "ui/ActionSheet.h"

class BabyHolidayTab : public LeaveTabBase, public kit::ActionSheetDelegate {
 public:
  static constexpr int kCountSheetTag = 19342;

  static std::shared_ptr<BabyHolidayTab> initWithFrame(const kit::Rect& frame);
  explicit BabyHolidayTab(const kit::Rect& frame);

  void reloadTab_reason(const std::optional<std::string>& type, const std::optional<std::string>& reason);
  void getUserHoliday();
  // The first check that fails, as its toast; none when the form may go.
  std::optional<std::string> confirmParaBeforeGetReuqest() const;
  kit::Value applicationBody() const;

  void setDelegate(std::weak_ptr<babyTabActionsheetTypeChangeDelegate> delegate) { delegate_ = std::move(delegate); }
  const std::string& holidayTypeStr() const { return holidayTypeStr_; }
  const std::string& holidayReasonStr() const { return holidayReasonStr_; }
  const std::string& babyCountStr() const { return babyCountStr_; }
  const std::string& localStr() const { return localStr_; }
  kit::Date bornDate() const { return bornDate_; }

  long tableView_numberOfRowsInSection(kit::TableView&, long) override { return 5; }
  std::shared_ptr<kit::TableViewCell> tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                     kit::IndexPath indexPath) override;
  void tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override;
  void actionSheet_clickedButtonAtIndex(kit::ActionSheet& sheet, long buttonIndex) override;
  void pressentVC(const std::shared_ptr<kit::ViewController>& picker) override;
  void dismissVC() override;
  void fangdaVC(const std::shared_ptr<kit::ViewController>& screen) override;

 protected:
  double submitTop() const override;
  void hintTapped() override;
  void submitConfirmed() override { getUserHoliday(); }

 private:
  std::shared_ptr<babyTabActionsheetTypeChangeDelegate> host() const { return delegate_.lock(); }

  std::weak_ptr<babyTabActionsheetTypeChangeDelegate> delegate_;
  std::string holidayTypeStr_ = "哺乳假";
  kit::Date bornDate_ = kit::Date::now();
  std::string babyCountStr_ = "0";
  std::string localStr_ = "总部";
  std::string holidayReasonStr_ = leaveform::kRequired;
};
