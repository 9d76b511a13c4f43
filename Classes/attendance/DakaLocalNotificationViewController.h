#pragma once
// The device-only "打卡提醒" screen: the reminder switch, the on-duty and
// off-duty times and the repeat choice, kept in user defaults and turned
// into local notifications by the reminder scheduler
// (PublicMethods::localNotificatinSet) when the screen is left, when the
// application goes to the background while the screen exists, and when
// the switch is turned on. No server request. Made by class name with
// "init". Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "shell/FatherViewController.h"
#include "ui/ActionSheet.h"
#include "ui/AlertView.h"
#include "ui/TableView.h"

namespace kit {
class DatePicker;
class Switch;
}  // namespace kit

class DakaLocalNotificationViewController : public FatherViewController,
                                            public kit::TableViewDataSource,
                                            public kit::TableViewDelegate,
                                            public kit::ActionSheetDelegate {
 public:
  static constexpr int kOnDutyPickerTag = 100;
  static constexpr int kOffDutyPickerTag = 111;
  static constexpr int kOverlayTag = 1990012;
  static constexpr int kRepeatLabelTag = 999;
  static constexpr double kPickerHeight = 150;
  static constexpr double kPickerRise = 160;

  static void registerClass();
  DakaLocalNotificationViewController() = default;

  void viewDidLoad() override;
  void viewWillDisappear(bool animated) override;
  void applicationDidEnterBackground() override;

  long tableView_numberOfRowsInSection(kit::TableView& tableView, long section) override;
  std::shared_ptr<kit::TableViewCell> tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                      kit::IndexPath indexPath) override;
  double tableView_heightForRowAtIndexPath(kit::TableView&, kit::IndexPath) override { return 44; }
  double tableView_heightForHeaderInSection(kit::TableView&, long) override { return 0.1; }
  double tableView_heightForFooterInSection(kit::TableView&, long) override { return 0.1; }
  void tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override;

  void dakaSwitch(kit::Switch& sender);
  void actionSheet_clickedButtonAtIndex(kit::ActionSheet& sheet, long buttonIndex) override;
  void createDatePicker(int tag);
  void tpBg();
  void datePicke(kit::DatePicker& picker);

  const std::string& chongfuSheetStr() const { return chongfuSheetStr_; }
  const std::string& shangBanDateStr() const { return shangBanDateStr_; }
  const std::string& xiaBanDateStr() const { return xiaBanDateStr_; }
  std::shared_ptr<kit::TableView> theTableView() const { return theTableView_.lock(); }
  std::shared_ptr<kit::DatePicker> myDatePiker() const { return myDatePiker_.lock(); }

 private:
  bool userMayNotClockIn() const;
  bool switchedOff() const;

  std::string chongfuSheetStr_ = "0", shangBanDateStr_ = "08:50", xiaBanDateStr_ = "18:00";
  std::weak_ptr<kit::TableView> theTableView_;
  std::weak_ptr<kit::DatePicker> myDatePiker_;
  std::shared_ptr<kit::ActionSheet> repeatSheet_;
  std::shared_ptr<kit::AlertView> orderAlert_;
  // Declared by the screen and never used, as on the server-kept screen.
  std::optional<std::string> dakaMsgEnable_, dakaMsgStep_, startWorkTime_, endWorkTime_;
};
