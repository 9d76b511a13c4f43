#pragma once
// "新闻公告": one row per news type with its newest title, from the inner
// server only (a one-time token, then the sealed "getNewMbox" numbered
// request). Off the inner network the screen shows only a tip; the
// "currentNetIsInner" notification opens it once the device is inside.
// Records of other kinds than news ("messageKind" "1") are left out. A row
// opens the type's paged list by class name. Results are observed only
// while the screen is shown; leaving cancels the running request.
// Made by class name ("init"). Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "benefits/NewMboxExchange.h"
#include "core/NetworkDelegate.h"
#include "core/NetworkRequest.h"
#include "core/Parameter.h"
#include "foundation/NotificationCenter.h"
#include "ui/TableView.h"
#include "ui/ViewController.h"

class NewsTableViewController : public kit::ViewController,
                                public NetworkDelegate,
                                public kit::TableViewDataSource,
                                public kit::TableViewDelegate {
 public:
  static constexpr const char* kTitle = "新闻公告";
  static constexpr const char* kPage = "3_新闻公告";
  static constexpr const char* kOutsideText = "亲,请在内网访问此功能哦！";
  static constexpr const char* kEmptyText = "亲，暂无消息~~";
  static constexpr int kOutsideTag = 1002;
  static constexpr int kEmptyTag = 1001;
  static constexpr int kRetryTag = NewMboxExchange::kRetryTag;
  static constexpr int kListPace = NewMboxExchange::kListPace;

  static void registerClass();
  NewsTableViewController();
  ~NewsTableViewController() override;

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void isInner(const kit::Notification& notification);
  void tokenRequest(int pace);
  void newsRequest();
  void baseHide(const std::string& pace) override;

  long numberOfSectionsInTableView(kit::TableView&) override;
  long tableView_numberOfRowsInSection(kit::TableView&, long) override { return 1; }
  std::shared_ptr<kit::TableViewCell> tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                      kit::IndexPath indexPath) override;
  double tableView_heightForRowAtIndexPath(kit::TableView&, kit::IndexPath) override { return 88; }
  double tableView_heightForFooterInSection(kit::TableView&, long) override { return 5; }
  std::shared_ptr<kit::View> tableView_viewForFooterInSection(kit::TableView& tableView, long section) override;
  void tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override;

  bool inner() const { return inner_; }
  const Parameter::Array& systemArray() const { return systemArray_; }
  const std::shared_ptr<kit::TableView>& tableView() const { return table_; }

 private:
  void becameInner();
  void showOutside();
  void listArrived(const Parameter::Array* records);

  std::shared_ptr<kit::TableView> table_;
  std::shared_ptr<NetworkRequest> netRequest_;
  std::shared_ptr<NewMboxExchange> exchange_;
  Parameter::Array systemArray_;
  bool inner_ = false;
  kit::NotificationCenter::Token innerObserver_ = 0;
};
