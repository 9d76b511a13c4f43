#pragma once
// "消息": the employee's messages from the inner server in two groups that
// the segmented control switches between, the system messages (records of
// kind "1") and the personal ones (every other kind), both from one sealed
// "getNewMbox" request behind a one-time token. Off the inner network the
// screen shows only a tip until "currentNetIsInner" says the device is
// inside. A system row opens its type's paged news list by class name; a
// personal row switches the tab bar to the home tab. Switching groups sends
// nothing. Results are observed only while the screen is shown; leaving
// cancels the running request.
//
// A native function item of the home grid (made by class name, "init";
// its views come from the interface file "InformationViewController").
// The segmented control and the table are held weakly, as outlets. Main
// thread only.
#include <memory>
#include <optional>
#include <string>

#include "benefits/NewMboxExchange.h"
#include "core/NetworkDelegate.h"
#include "core/NetworkRequest.h"
#include "core/Parameter.h"
#include "foundation/NotificationCenter.h"
#include "ui/Label.h"
#include "ui/Nib.h"
#include "ui/SegmentedControl.h"
#include "ui/TableView.h"
#include "ui/ViewController.h"

class InformationViewController : public kit::ViewController,
                                  public kit::NibOwner,
                                  public NetworkDelegate,
                                  public kit::TableViewDataSource,
                                  public kit::TableViewDelegate {
 public:
  static constexpr const char* kNibName = "InformationViewController";
  static constexpr const char* kTitle = "消息";
  static constexpr const char* kSystemTitle = "系统消息";
  static constexpr const char* kPersonalTitle = "个人消息";
  static constexpr const char* kOutsideText = "亲,请在内网访问此功能哦！";
  static constexpr const char* kNoSystemText = "亲，暂无系统消息~~";
  static constexpr const char* kNoPersonalText = "亲，暂无个人消息~~";
  static constexpr int kOutsideTag = 1002;
  static constexpr int kEmptyTag = 1001;
  static constexpr int kRetryTag = NewMboxExchange::kRetryTag;
  static constexpr int kListPace = NewMboxExchange::kListPace;

  static void registerClass();
  static std::shared_ptr<InformationViewController> initWithNibName_bundle(const std::optional<std::string>& nibName,
                                                                           const std::optional<std::string>& bundle);
  InformationViewController();
  ~InformationViewController() override;

  void loadView() override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void isInner(const kit::Notification& notification);
  void changeNews(kit::SegmentedControl& sender);
  void tokenRequest(int pace);
  void newsRequest();
  void baseHide(const std::string& pace) override;

  long tableView_numberOfRowsInSection(kit::TableView& tableView, long section) override;
  std::shared_ptr<kit::TableViewCell> tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                      kit::IndexPath indexPath) override;
  double tableView_heightForRowAtIndexPath(kit::TableView&, kit::IndexPath) override { return 95; }
  void tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override;

  // ---- outlets of the interface file
  std::shared_ptr<kit::SegmentedControl> informationIndex() const { return informationIndex_.lock(); }
  void setInformationIndex(const std::shared_ptr<kit::SegmentedControl>& c) { informationIndex_ = c; }
  std::shared_ptr<kit::TableView> tableVC() const { return tableVC_.lock(); }
  void setTableVC(const std::shared_ptr<kit::TableView>& t) { tableVC_ = t; }
  std::shared_ptr<kit::Label> noNewsLable() const { return noNewsLable_.lock(); }
  void setNoNewsLable(const std::shared_ptr<kit::Label>& l) { noNewsLable_ = l; }

  bool inner() const { return inner_; }
  bool showsSystem() const { return showsSystem_; }
  const Parameter::Array& systemArray() const { return systemArray_; }
  const Parameter::Array& personalArray() const { return personalArray_; }

 private:
  const Parameter::Array& listInForce() const { return showsSystem_ ? systemArray_ : personalArray_; }
  void becameInner();
  void showOutside();
  void listArrived(const Parameter::Array* records);
  void showLists();

  std::weak_ptr<kit::SegmentedControl> informationIndex_;
  std::weak_ptr<kit::TableView> tableVC_;
  std::weak_ptr<kit::Label> noNewsLable_;
  std::shared_ptr<NetworkRequest> netRequest_;
  std::shared_ptr<NewMboxExchange> exchange_;
  Parameter::Array systemArray_, personalArray_;
  bool inner_ = false;
  bool showsSystem_ = true;
  kit::NotificationCenter::Token innerObserver_ = 0;
};
