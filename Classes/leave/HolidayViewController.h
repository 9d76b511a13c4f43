#pragma once
// "休假申请": the leave request form. The employee picks a leave type from
// the server's list, hours or days, the dates, the duration (hours) or the
// server's day count (days), a reason and up to three pictures, and sends
// "hr/submitVatApply". For "婚假"/"产检假" and "哺乳假" it hides its table
// and shows the family or nursing tab over itself, answering all their
// notices. Made by class name ("init", "initWithNibName:bundle:"); openers
// may hand over "holidayBankDic" with "flag", or "avilableRetainTime".
// Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Date.h"
#include "foundation/Value.h"
#include "leave/LUploadingViewDelegate.h"
#include "leave/LeaveFormSupport.h"
#include "leave/babyTabActionsheetTypeChangeDelegate.h"
#include "leave/familyTabActionsheetTypeChangeDelegate.h"
#include "shell/publicPickerDelegate.h"
#include "ui/TableView.h"
#include "ui/ViewController.h"

class BabyHolidayTab;
class FamliyHolidayTab;
class KLOCustomBasicView;
class LUploadingImageView;
namespace kit {
class Button;
class DatePicker;
}  // namespace kit

class HolidayViewController : public kit::ViewController,
                              public kit::TableViewDataSource,
                              public kit::TableViewDelegate,
                              public publicPickerDelegate,
                              public LUploadingViewDelegate,
                              public familyTabActionsheetTypeChangeDelegate,
                              public babyTabActionsheetTypeChangeDelegate {
 public:
  static constexpr const char* kPageName = "3_休假申请";
  static constexpr int kHoursButtonTag = 1000;
  static constexpr int kDaysButtonTag = 2278;
  static constexpr int kTypePickerTag = 17890;
  static constexpr int kDurationPickerTag = 1989;
  static const std::vector<std::string>& durationRows();

  static void registerClass();
  HolidayViewController() = default;

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  bool setValue_forKey(const kit::Value& value, const std::string& key) override;

  void holidayFAQ();
  void holidayUnitChanged(int tag);
  void createActionSheet();
  void createDatePicker(int field);
  void datePicke(kit::DatePicker& wheel);
  void getDaysCountWithStartDate_endDate(kit::Date start, kit::Date end);
  void getAllTypesOfHoliday();
  void requestHoliday();
  void showConfirm();
  void getUserHoliday();
  // The application's parameters for the form as it stands.
  kit::Value applicationBody() const;
  // The balance of the chosen type in hours, from holidayBankDic; none for a
  // type without one.
  std::optional<std::string> balanceOfType() const;

  const std::shared_ptr<kit::TableView>& holidayTab() const { return holidayTab_; }
  const std::shared_ptr<FamliyHolidayTab>& familyHPage() const { return familyHPage_; }
  const std::shared_ptr<BabyHolidayTab>& babyHPage() const { return babyHPage_; }
  const std::shared_ptr<LUploadingImageView>& backView() const { return backView_; }
  const std::string& holidayTypeStr() const { return holidayTypeStr_; }
  const std::string& durntimeStr() const { return durntimeStr_; }
  const std::string& descrTips() const { return descrTips_; }
  void setDescrTips(std::string tips) { descrTips_ = std::move(tips); }
  int duratimeType() const { return duratimeType_; }
  kit::Date startDate() const { return startDate_; }
  kit::Date endDate() const { return endDate_; }
  const std::vector<std::string>& holidayTypeArry() const { return holidayTypeArry_; }
  const kit::Value& holidayBankDic() const { return holidayBankDic_; }
  const kit::Value& holidayApplyDic() const { return holidayApplyDic_; }
  const std::optional<std::string>& attachmentsStr() const { return attachmentsStr_; }
  const std::string& avilableRetainTime() const { return avilableRetainTime_; }

  // ---- table
  long tableView_numberOfRowsInSection(kit::TableView&, long) override { return duratimeType_ == 0 ? 5 : 6; }
  std::shared_ptr<kit::TableViewCell> tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                     kit::IndexPath indexPath) override;
  double tableView_heightForRowAtIndexPath(kit::TableView&, kit::IndexPath) override { return 45; }
  double tableView_heightForHeaderInSection(kit::TableView&, long) override { return 0.1; }
  double tableView_heightForFooterInSection(kit::TableView&, long) override { return 350; }
  std::shared_ptr<kit::View> tableView_viewForFooterInSection(kit::TableView&, long) override { return footer_; }
  void tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override;

  // ---- pickers, strip and tabs
  void pickerSeleted_seletedStr(PublicPicker& picker, const std::string& seletedStr) override;
  void pressentVC(const std::shared_ptr<kit::ViewController>& picker) override;
  void dismissVC() override;
  void fangdaVC(const std::shared_ptr<kit::ViewController>& screen) override;
  void familyTypeChange() override;
  void familyTypeFAQ(const std::string& type) override;
  void famliyHolidayReason(const std::string& reason) override;
  void successPopFam() override;
  void FamilyHolidayfangdaVC(const std::shared_ptr<kit::ViewController>& screen) override;
  void FamilyHolidaypressentVC(const std::shared_ptr<kit::ViewController>& screen) override;
  void FamilyHolidaydismissVC() override;
  void babyTypeChange() override;
  void babyTypeFAQ(const std::string& type) override;
  void babyHolidayReason(const std::string& reason) override;
  void LfangdaVC(const std::shared_ptr<kit::ViewController>& screen) override;
  void LpressentVC(const std::shared_ptr<kit::ViewController>& screen) override;
  void LdismissVC() override;
  void successPop() override;

 private:
  std::shared_ptr<HolidayViewController> me() { return selfAs<HolidayViewController>(); }
  void openTypePicker(const std::string& preselect);
  void openPicker(int tag, std::vector<std::string> rows, const std::string& preselect);
  std::shared_ptr<kit::View> unitButtons();
  void pop();

  std::shared_ptr<BabyHolidayTab> babyHPage_;
  std::shared_ptr<FamliyHolidayTab> familyHPage_;
  std::shared_ptr<KLOCustomBasicView> hinfoBtn_;
  bool flag_ = false;
  std::shared_ptr<kit::TableView> holidayTab_;
  std::string holidayTypeStr_ = "调休";
  std::string avilableRetainTime_;
  int duratimeType_ = 0;
  kit::Date startDate_ = kit::Date::now();
  kit::Date endDate_ = kit::Date::now();
  std::string durntimeStr_ = "0";
  std::string descrTips_ = leaveform::kOptional;
  std::optional<std::string> attachmentsStr_;
  kit::Value holidayApplyDic_ = kit::Value::dictionary();
  int workDays_ = 0;
  std::vector<std::string> holidayTypeArry_;
  kit::Value holidayBankDic_ = kit::Value::dictionary();
  std::shared_ptr<LUploadingImageView> backView_;
  std::shared_ptr<kit::View> footer_;
  leaveform::DaysCounter days_;
};
