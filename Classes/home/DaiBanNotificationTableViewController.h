#pragma once
// The "待办通知" screen: whether to-do notifications are on, and whether
// they come in real time ("01") or at 10:00 and 16:00 ("02"). It saves
// "msgBox/saveSetting" each time it disappears and, after a successful
// save, hands the sent values to its delegate. A missing mode reads as
// real time, as it is saved.
//
// When the opener could not load the settings (setSaveChangedOnly), the
// values it was given are not the server's, so leaving sends only the
// keys the user changed here, and nothing when nothing changed.
//
// Made with init by the notification settings, which set the values and
// the delegate (held weakly) before pushing it. A save's blocks hold the
// screen until they have run. Everything runs on the main thread.
#include <memory>
#include <optional>
#include <string>

#include "foundation/Value.h"
#include "home/NotificationSettingViewController.h"
#include "home/refreshDelegate.h"
#include "ui/ActionSheet.h"

namespace kit {
class Label;
class Switch;
}  // namespace kit

class DaiBanNotificationTableViewController : public NotificationSettingViewController,
                                              public kit::ActionSheetDelegate {
 public:
  using Text = std::optional<std::string>;
  static constexpr const char* kTipText = "选择“定时通知”岚迅LO会在每天上午10：00和下午16：00为您推送通知消息";

  DaiBanNotificationTableViewController();

  void viewDidLoad() override;

  long tableView_numberOfRowsInSection(kit::TableView& tableView, long section) override;
  std::shared_ptr<kit::TableViewCell> tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                      kit::IndexPath indexPath) override;
  void tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override;

  void daiBanSwitch(kit::Switch& sender);
  void actionSheet_clickedButtonAtIndex(kit::ActionSheet& sheet, long buttonIndex) override;
  void SaveNotificationDaiBanVCConfigurationInfo();

  const Text& backlogMsgEnable() const { return backlogMsgEnable_; }
  void setBacklogMsgEnable(Text v) { backlogMsgEnable_ = std::move(v); }
  const Text& backlogMsgType() const { return backlogMsgType_; }
  void setBacklogMsgType(Text v) { backlogMsgType_ = std::move(v); }
  void setDelegate(std::weak_ptr<refreshDelegate> delegate) { delegate_ = std::move(delegate); }
  const std::shared_ptr<kit::Label>& dingShiTiShi() const { return dingShiTiShi_; }

 private:
  void saveOnLeaving() override { SaveNotificationDaiBanVCConfigurationInfo(); }
  bool isRealTime() const;

  Text backlogMsgEnable_, backlogMsgType_;
  std::weak_ptr<refreshDelegate> delegate_;
  Text openedEnable_, openedType_;
  std::shared_ptr<kit::Label> dingShiTiShi_;
  std::shared_ptr<kit::ActionSheet> modeSheet_;
};
