#pragma once
// The form of marriage leave "婚假" and prenatal-check leave "产检假": dates
// with the server's day count, the pregnancy week or the marriage date, a
// reason, pictures; it sends its own application. A view a host lays over
// its form; it talks to the host through its protocol. Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "foundation/Date.h"
#include "leave/LeaveFormSupport.h"
#include "leave/LeaveTabBase.h"
#include "leave/familyTabActionsheetTypeChangeDelegate.h"
#include "shell/publicPickerDelegate.h"

class FamliyHolidayTab : public LeaveTabBase, public publicPickerDelegate {
 public:
  static constexpr int kWeekPickerTag = 17892;

  static std::shared_ptr<FamliyHolidayTab> initWithFrame(const kit::Rect& frame);
  explicit FamliyHolidayTab(const kit::Rect& frame);

  void reloadTab_reason(const std::optional<std::string>& type, const std::optional<std::string>& reason);
  void createDatePicker(int field);
  void datePicke(kit::DatePicker& wheel);
  void choosezhouqi();
  void getDaysCountWithStartDate_endDate(kit::Date start, kit::Date end);
  void getUserHoliday();
  // The application's parameters as they would be sent now.
  kit::Value applicationBody() const;

  void setDelegate(std::weak_ptr<familyTabActionsheetTypeChangeDelegate> delegate) { delegate_ = std::move(delegate); }
  const std::string& holidayTypeStr() const { return holidayTypeStr_; }
  const std::string& holidayReasonStr() const { return holidayReasonStr_; }
  const std::string& daysCountStr() const { return daysCountStr_; }
  const std::string& pregnantLastTime() const { return pregnantLastTime_; }
  kit::Date startDate() const { return startDate_; }
  kit::Date endDate() const { return endDate_; }
  const std::optional<kit::Date>& marryDate() const { return marryDate_; }

  long tableView_numberOfRowsInSection(kit::TableView&, long) override { return 7; }
  std::shared_ptr<kit::TableViewCell> tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                     kit::IndexPath indexPath) override;
  void tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override;
  void pickerSeleted_seletedStr(PublicPicker& picker, const std::string& seletedStr) override;
  void pressentVC(const std::shared_ptr<kit::ViewController>& picker) override;
  void dismissVC() override;
  void fangdaVC(const std::shared_ptr<kit::ViewController>& screen) override;

 protected:
  double submitTop() const override;
  void hintTapped() override;
  void submitConfirmed() override { getUserHoliday(); }

 private:
  std::shared_ptr<familyTabActionsheetTypeChangeDelegate> host() const { return delegate_.lock(); }
  void askDays();

  std::string daysCountStr_ = "1";
  std::weak_ptr<familyTabActionsheetTypeChangeDelegate> delegate_;
  std::string holidayTypeStr_ = "产检假";
  std::string holidayReasonStr_ = leaveform::kOptional;
  kit::Date startDate_ = kit::Date::now();
  kit::Date endDate_ = kit::Date::now();
  std::string pregnantLastTime_ = leaveform::kOptional;
  std::optional<kit::Date> marryDate_;
  leaveform::DaysCounter days_;
};
