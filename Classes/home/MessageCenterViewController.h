#pragma once
// The messages tab: one section per message type the server holds for the
// user (icon, name, latest text, time, unread mark), sent for anew on every
// appearance. Each non-empty reply sets the tab bar's red dot from the
// types' unread marks; a row opens that type's list, and the clock-in
// type's row carries a "去打卡" button that selects the home tab.
//
// Made by the shell with initWithNibName:bundle: ("MessageCenterViewController")
// and kept for the login; it is its table's data source and delegate. A
// request's blocks hold the screen until they have run (a reply reaches it
// after it disappeared). Replies and taps arrive on the main thread.
#include <memory>
#include <optional>
#include <string>

#include "foundation/Value.h"
#include "ui/TableView.h"
#include "ui/ViewController.h"

class MessageCenterViewController : public kit::ViewController,
                                    public kit::TableViewDataSource,
                                    public kit::TableViewDelegate {
 public:
  static constexpr const char* kNibName = "MessageCenterViewController";
  static constexpr int kPlaceholderTag = 199011;
  static constexpr int kDaKaButtonTag = 1990031;
  static constexpr int kDaKaArrowTag = 1990032;
  static constexpr const char* kDaKaClickedKey = "dakaClicked";
  static constexpr const char* kPageName = "3_消息";

  // Registers this screen and the three message lists by class name
  // ("initWithNibName:bundle:"; the lists also take "chancleID" and
  // "appIDOfH5" by key); idempotent.
  static void registerClass();
  static std::shared_ptr<MessageCenterViewController> initWithNibName_bundle(
      const std::optional<std::string>& nibName, const std::optional<std::string>& bundle);
  MessageCenterViewController();

  // The interface file: a plain table filling the screen.
  void loadView() override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  // The type request ("msgBox/getMsgType").
  void getMesCenterData();
  // Shows the red dot when any type's "hasUnread" is 1, else hides it.
  void addRedPoint();
  // The "亲,暂无消息" placeholder (tag 199011) on or off.
  void showErrorPage(bool show);
  // The clock-in button: page 1 of type "03" is asked for (and not shown),
  // the home tab is selected and "dakaClicked" set.
  void dakaClick(kit::Object* sender);
  void getSysMesDataWithTypeId(const std::string& typeCode);

  // ---- table
  long numberOfSectionsInTableView(kit::TableView& tableView) override;
  long tableView_numberOfRowsInSection(kit::TableView& tableView, long section) override { return 1; }
  std::shared_ptr<kit::TableViewCell> tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                      kit::IndexPath indexPath) override;
  double tableView_heightForRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override { return 88; }
  double tableView_heightForHeaderInSection(kit::TableView& tableView, long section) override {
    return section == 0 ? 5 : 2.5;
  }
  double tableView_heightForFooterInSection(kit::TableView& tableView, long section) override { return 2.5; }
  void tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override;

  const std::shared_ptr<kit::TableView>& messageCenterTab() const { return messageCenterTab_; }
  const kit::Value& chanleDataArry() const { return chanleDataArry_; }

 private:
  void receiveTypes(const kit::Value& reply);
  void addDaKaButton(kit::TableViewCell& cell);
  static void removeDaKaButton(kit::TableViewCell& cell);

  std::shared_ptr<kit::TableView> messageCenterTab_;
  kit::Value chanleDataArry_ = kit::Value::array();
};
