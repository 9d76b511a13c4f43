#pragma once
// "手势锁": how the app lock behaves. Two switches ("显示手势轨迹",
// "TouchID自动弹出", the second only where Touch ID is usable) write the
// keys the lock page reads; "修改手势密码" re-checks the login password
// with the server (token, then "unionLogin1" sealed under the login key)
// before it presents the screen that draws a new gesture. Replies are
// observed only while the page is shown. Made by class name from the
// settings list. Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "core/NetworkDelegate.h"
#include "core/NetworkRequest.h"
#include "ui/AlertView.h"
#include "ui/TableView.h"
#include "ui/ViewController.h"

class LockManngerPage : public kit::ViewController,
                        public NetworkDelegate,
                        public kit::TableViewDataSource,
                        public kit::TableViewDelegate,
                        public kit::AlertViewDelegate {
 public:
  static constexpr int kPasswordCheckPace = 101;
  static void registerClass();
  LockManngerPage();
  std::string className() const override { return "LockManngerPage"; }

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  // The switches' actions: the stored key is the opposite of the switch.
  void showLockGesureLine(bool on);
  void showTouchAuto(bool on);
  // "修改手势密码": the password alert.
  void askForPassword();
  void tokenRequest(int pace);
  void loginVCLogin();
  void baseHide(const std::string& pace) override;
  void alertView_clickedButtonAtIndex(kit::AlertView& alert, long buttonIndex) override;

  long tableView_numberOfRowsInSection(kit::TableView&, long) override;
  std::shared_ptr<kit::TableViewCell> tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                      kit::IndexPath indexPath) override;
  double tableView_heightForRowAtIndexPath(kit::TableView&, kit::IndexPath) override { return 45; }
  void tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override;

  const std::shared_ptr<kit::TableView>& lockListTab() const { return lockListTab_; }
  const std::shared_ptr<NetworkRequest>& netRequest() const { return netRequest_; }

 private:
  void tokenArrived();
  void checkArrived();
  void hideMessages();
  void stopObserving();
  std::shared_ptr<LockManngerPage> me();

  std::shared_ptr<kit::TableView> lockListTab_;
  std::shared_ptr<NetworkRequest> netRequest_;
  std::shared_ptr<kit::AlertView> passwordAlert_;
  std::string passwordStr_;
  std::string token_;
  int tagInterger_ = 0;
  NetworkRequest::Results::Token tokenObserver_ = 0, checkObserver_ = 0;
  bool observing_ = false;
};
