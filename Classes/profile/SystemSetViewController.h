#pragma once
// "设置": six rows (gesture lock, notifications, skins, the update check,
// feedback, about) and the logout button. The update check is the
// numbered token and "version" requests, observed only while the screen
// is shown, so a reply after it has gone is dropped; the logout is the
// "unionLogout" chain request and then the one logout path. Made by class
// name from the me page. Main thread only.
#include <memory>
#include <string>

#include "core/NetworkDelegate.h"
#include "core/NetworkRequest.h"
#include "shell/FatherViewController.h"
#include "ui/AlertView.h"
#include "ui/Button.h"
#include "ui/TableView.h"

class SystemSetViewController : public FatherViewController,
                                public NetworkDelegate,
                                public kit::TableViewDataSource,
                                public kit::TableViewDelegate {
 public:
  static constexpr int kVersionPace = 132;
  static void registerClass();
  SystemSetViewController();

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  void moveToNewController(const std::string& className);
  void tokenRequest(int pace);
  bool RequestToken();
  void UpDateButtonAction();
  void QUYTButtonAction();
  void quitRequest();
  void baseHide(const std::string& pace) override;
  void alertView_clickedButtonAtIndex(kit::AlertView& alert, long buttonIndex) override;

  long tableView_numberOfRowsInSection(kit::TableView&, long) override { return 6; }
  std::shared_ptr<kit::TableViewCell> tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                      kit::IndexPath indexPath) override;
  double tableView_heightForRowAtIndexPath(kit::TableView&, kit::IndexPath) override { return 55; }
  double tableView_heightForHeaderInSection(kit::TableView&, long) override { return 0.1; }
  double tableView_heightForFooterInSection(kit::TableView&, long) override { return 76; }
  void tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override;

  const std::shared_ptr<kit::TableView>& setTab() const { return setTab_; }
  const std::shared_ptr<NetworkRequest>& netRequest() const { return netRequest_; }

 private:
  void versionArrived();
  void hideMessages();
  void stopObserving();
  std::shared_ptr<SystemSetViewController> me();

  std::shared_ptr<kit::TableView> setTab_;
  std::shared_ptr<NetworkRequest> netRequest_;
  std::string token_;
  int tagInterger_ = 0;
  std::shared_ptr<kit::AlertView> QuitQuitAlterView_, UpDateQuitAlterViewAUTO_, UpDateQuitAlterViewForced_;
  std::shared_ptr<kit::Button> loginBtn_;
  NetworkRequest::Results::Token tokenObserver_ = 0, versionObserver_ = 0;
  bool observing_ = false;
};
