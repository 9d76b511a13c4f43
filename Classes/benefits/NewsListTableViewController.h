#pragma once
// One news type's items, page by page, from the inner server (a one-time
// token, then the sealed "getMboxList" numbered request with the type and
// the page). Pull down fetches page 1 again; pull up fetches the next page
// while there is one and appends it. The page counter moves only when a
// page is asked for, and a page already shown is not asked for again when
// the screen comes back from an article. A row opens the article page by
// class name. Made by class name ("init"; "myTitle" and "typeStr" set
// before the push). Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "core/NetworkDelegate.h"
#include "core/NetworkRequest.h"
#include "core/Parameter.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/RefreshView.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"
#include "ui/ViewController.h"

class NewsListTableViewCell : public kit::TableViewCell {
 public:
  static constexpr const char* kReuseIdentifier = "benefituse";
  NewsListTableViewCell();
  void layoutSubviews() override;
  const std::shared_ptr<kit::ImageView>& imageoflist() const { return imageoflist_; }
  const std::shared_ptr<kit::Label>& timeOfListL() const { return timeOfListL_; }
  const std::shared_ptr<kit::Label>& titleOfListL() const { return titleOfListL_; }

 private:
  std::shared_ptr<kit::ImageView> imageoflist_;
  std::shared_ptr<kit::Label> timeOfListL_, titleOfListL_;
};

class NewsListTableViewController : public kit::ViewController,
                                    public NetworkDelegate,
                                    public kit::TableViewDataSource,
                                    public kit::TableViewDelegate,
                                    public kit::RefreshViewDelegate {
 public:
  static constexpr int kListPace = 161;
  static constexpr int kRetryTag = 1000;
  static constexpr const char* kLastPageText = "没有数据了，已到最后一页😢";

  static void registerClass();
  NewsListTableViewController() = default;

  bool setValue_forKey(const kit::Value& value, const std::string& key) override;
  void setTypeStr(std::string type) { typeStr_ = std::move(type); }
  void setMyTitle(std::string title) { myTitle_ = std::move(title); }

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void refreshViewBeginRefreshing(kit::RefreshView& refreshView) override;
  void getMessageesWithType(int page);
  void baseHide(const std::string& pace) override;

  long tableView_numberOfRowsInSection(kit::TableView&, long) override { return static_cast<long>(datasArray_.size()); }
  std::shared_ptr<kit::TableViewCell> tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                      kit::IndexPath indexPath) override;
  double tableView_heightForRowAtIndexPath(kit::TableView&, kit::IndexPath) override { return 92; }
  void tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override;

  int page() const { return page_; }
  int totalpage() const { return totalpage_; }
  const Parameter::Array& datasArray() const { return datasArray_; }
  const std::shared_ptr<kit::RefreshView>& header() const { return header_; }
  const std::shared_ptr<kit::RefreshView>& footer() const { return footer_; }

 private:
  void tokenArrived();
  void listRequest();
  void listArrived(const std::optional<Parameter::Array>& records);
  void endRefreshing();
  void stopObserving();

  std::string typeStr_, myTitle_;
  std::shared_ptr<kit::TableView> table_;
  std::shared_ptr<kit::RefreshView> header_, footer_;
  std::shared_ptr<NetworkRequest> netRequest_;
  Parameter::Array datasArray_;
  int page_ = 1, requestedPage_ = 1, totalpage_ = 0;
  std::string token_;
  NetworkRequest::Results::Token tokenObserver_ = 0, listObserver_ = 0;
  bool observing_ = false;
};
