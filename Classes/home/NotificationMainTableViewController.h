#pragma once
// "消息提醒设置": loads the user's notification settings ("msgBox/getSetting"),
// lists the reminder kinds ("待办通知", and "打卡提醒" for a user who clocks in)
// and one switch per outside source of messages, opens the two reminder
// screens with its copies of the settings and takes back what they saved.
// Once a source's switch was changed, every disappearance saves the
// sources ("outerMsgConfig").
//
// When the settings could not be loaded (the request failed, a non-zero
// "errorCode", or no "content" dictionary), the reminder screens are told
// to save only what the user changes there, so that their stand-in values
// never overwrite the server's. An empty record that did load is not such
// a failure.
//
// Made with init by the settings list of the personal centre and pushed.
// Its requests' blocks hold it until they have run; the reminder screens
// hold it weakly. Everything runs on the main thread.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "attendance/refreshMainDelegate.h"
#include "home/ThirdNotificationMode.h"
#include "home/refreshDelegate.h"
#include "ui/TableView.h"
#include "ui/ViewController.h"

namespace kit {
class Switch;
}

class NotificationMainTableViewController : public kit::ViewController,
                                            public kit::TableViewDataSource,
                                            public kit::TableViewDelegate,
                                            public refreshDelegate,
                                            public refreshMainDelegate {
 public:
  using Text = std::optional<std::string>;
  static constexpr int kSwitchTagBase = 10000;

  // Registers the class by name ("init"); idempotent.
  static void registerClass();
  NotificationMainTableViewController();

  void loadView() override;
  void viewDidLoad() override;
  // Saves the sources when a switch was changed.
  void viewWillDisappear(bool animated) override;

  void getUserNotificationConfigurationInfo();
  void SaveNotificationMainVCConfigurationInfo();
  void mobileLearningSwitch(kit::Switch& sender);
  void refreshMode(const kit::Value& dictionary) override;
  void refreshMainMode(const kit::Value& dictionary) override;

  long tableView_numberOfRowsInSection(kit::TableView& tableView, long section) override;
  std::shared_ptr<kit::TableViewCell> tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                      kit::IndexPath indexPath) override;
  double tableView_heightForRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override { return 44; }
  void tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override;

  const Text& backlogMsgEnable() const { return backlogMsgEnable_; }
  const Text& backlogMsgType() const { return backlogMsgType_; }
  const Text& dakaMsgEnable() const { return dakaMsgEnable_; }
  const Text& dakaMsgStep() const { return dakaMsgStep_; }
  const Text& startWorkTime() const { return startWorkTime_; }
  const Text& endWorkTime() const { return endWorkTime_; }
  const std::vector<std::shared_ptr<ThirdNotificationMode>>& thirdNotificationDataArray() const { return sources_; }
  const std::vector<std::string>& defaultDataArray() const { return defaultDataArray_; }
  const std::string& switchOpen() const { return switchOpen_; }
  // Whether the last load brought the server's record.
  bool settingsLoaded() const { return settingsLoaded_; }
  const std::shared_ptr<kit::TableView>& tableView() const { return table_; }

 private:
  void receiveSettings(const kit::Value& reply);
  void showErrorToast(const Text& text);

  Text backlogMsgEnable_, backlogMsgType_, dakaMsgEnable_, dakaMsgStep_, startWorkTime_, endWorkTime_;
  std::vector<std::shared_ptr<ThirdNotificationMode>> sources_;
  std::vector<std::string> defaultDataArray_;
  std::string switchOpen_ = "0";
  bool settingsLoaded_ = false;
  std::shared_ptr<kit::TableView> table_;
};
