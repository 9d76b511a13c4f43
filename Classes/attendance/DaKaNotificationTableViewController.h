#pragma once
// The "打卡提醒" screen: whether the server reminds the user to clock in,
// at which on-duty and off-duty times ("HH:mm", picked on two wheels of
// hours 00 to 23 and minutes in steps of ten) and on workdays or every day.
// It saves "msgBox/saveSetting" each time it disappears and, after a
// successful save, hands the sent values to its delegate.
//
// When the opener could not load the settings (setSaveChangedOnly), the
// values it was given are stand-ins, so leaving sends only the keys the
// user changed here, and nothing when nothing changed.
//
// Made with init by the notification settings, which set the values and
// the delegate (held weakly) before pushing it. A save's blocks hold the
// screen until they have run. Everything runs on the main thread.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "attendance/refreshMainDelegate.h"
#include "foundation/Value.h"
#include "home/NotificationSettingViewController.h"
#include "ui/ActionSheet.h"
#include "ui/AlertView.h"
#include "ui/PickerView.h"

namespace kit {
class Control;
class Switch;
}  // namespace kit

class DaKaNotificationTableViewController : public NotificationSettingViewController,
                                            public kit::ActionSheetDelegate,
                                            public kit::PickerViewDataSource,
                                            public kit::PickerViewDelegate {
 public:
  using Text = std::optional<std::string>;
  static constexpr int kOnDutyPickerTag = 100;
  static constexpr int kOffDutyPickerTag = 111;
  static constexpr int kOverlayTag = 1990012;
  static constexpr int kRepeatLabelTag = 999;
  static constexpr double kPickerHeight = 150;
  static constexpr double kPickerRise = 160;

  // Registers the class by name ("init"); idempotent.
  static void registerClass();
  DaKaNotificationTableViewController();

  // Minutes since midnight of a strict "HH:mm" time (hours 00 to 23,
  // minutes 00 to 59, two digits each); none for anything else.
  static std::optional<int> minutesOfClockTime(const Text& text);

  void viewDidLoad() override;

  // ---- table: the switch, then (unless off) the two times and the repeat choice
  long tableView_numberOfRowsInSection(kit::TableView& tableView, long section) override;
  std::shared_ptr<kit::TableViewCell> tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                      kit::IndexPath indexPath) override;
  double tableView_heightForRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override { return 44; }
  void tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override;

  void dakaSwitch(kit::Switch& sender);
  void actionSheet_clickedButtonAtIndex(kit::ActionSheet& sheet, long buttonIndex) override;
  // The time picker of the on-duty (100) or off-duty (111) time, over the
  // key window.
  void createDatePicker(int tag);
  // Closes the picker.
  void tpBg(kit::Control* sender);
  long numberOfComponentsInPickerView(kit::PickerView& pickerView) override { return 2; }
  long pickerView_numberOfRowsInComponent(kit::PickerView& pickerView, long component) override;
  std::optional<std::string> pickerView_titleForRow_forComponent(kit::PickerView& pickerView, long row,
                                                                 long component) override;
  void pickerView_didSelectRow_inComponent(kit::PickerView& pickerView, long row, long component) override;
  void SaveNotificationDaKaVCConfigurationInfo();

  bool setValue_forKey(const kit::Value& value, const std::string& key) override;
  kit::Value valueForKey(const std::string& key) const override;

  // ---- state
  const Text& dakaMsgEnable() const { return dakaMsgEnable_; }
  void setDakaMsgEnable(Text v) { dakaMsgEnable_ = std::move(v); }
  const Text& dakaMsgStep() const { return dakaMsgStep_; }
  void setDakaMsgStep(Text v) { dakaMsgStep_ = std::move(v); }
  const Text& startWorkTime() const { return startWorkTime_; }
  void setStartWorkTime(Text v) { startWorkTime_ = std::move(v); }
  const Text& endWorkTime() const { return endWorkTime_; }
  void setEndWorkTime(Text v) { endWorkTime_ = std::move(v); }
  const Text& networkIndex() const { return networkIndex_; }
  void setNetworkIndex(Text v) { networkIndex_ = std::move(v); }
  void setDelegate(std::weak_ptr<refreshMainDelegate> delegate) { delegate_ = std::move(delegate); }
  std::shared_ptr<refreshMainDelegate> delegate() const { return delegate_.lock(); }
  const std::vector<std::string>& hourArray() const { return hourArray_; }
  const std::vector<std::string>& minuteArray() const { return minuteArray_; }
  const Text& hourStr() const { return hourStr_; }
  const Text& minuteStr() const { return minuteStr_; }

 private:
  void saveOnLeaving() override { SaveNotificationDaKaVCConfigurationInfo(); }
  static Text& field(DaKaNotificationTableViewController& self, const std::string& key);
  bool userMayNotClockIn() const;
  void warnWhenOnDutyIsAfterOffDuty();

  Text dakaMsgEnable_, dakaMsgStep_, startWorkTime_, endWorkTime_, networkIndex_;
  Text hourStr_, minuteStr_;
  std::vector<std::string> hourArray_, minuteArray_;
  std::weak_ptr<refreshMainDelegate> delegate_;
  // The four values as the screen was opened with them.
  kit::Value opened_ = kit::Value::dictionary();
  std::shared_ptr<kit::ActionSheet> repeatSheet_;
  std::shared_ptr<kit::AlertView> orderAlert_;
};
