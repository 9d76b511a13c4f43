#pragma once
// What the car-pool main screen and the car-pool search share: the two
// paged lists (drivers' offers, passengers' requests) switched by the
// segments "司机" and "乘客" in the navigation bar, the pull-down and
// pull-up loads, the token-sealed "listCarInfo" requests, the rows and the
// taps that open an entry.
//
// A page's reply is kept only while it still belongs to the list shown:
// a switch of segment, a pull-down or a new search starts a new load, and
// replies of an earlier load are dropped. A page that failed is asked for
// again by the next pull-up.
//
// Shared screens; the table's data source and delegate and the refresh
// views' delegate. A request's blocks hold the screen until they have run.
// Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "carpool/KTLOSealedFormExchange.h"
#include "carpool/luxianMode.h"
#include "carpool/qingqiuMode.h"
#include "ui/Nib.h"
#include "ui/RefreshView.h"
#include "ui/TableView.h"
#include "ui/ViewController.h"

namespace kit {
class RefreshFooterView;
class RefreshHeaderView;
class SegmentedControl;
}  // namespace kit

class CarPoolListViewController : public kit::ViewController,
                                  public kit::NibOwner,
                                  public kit::TableViewDataSource,
                                  public kit::TableViewDelegate,
                                  public kit::RefreshViewDelegate {
 public:
  static constexpr const char* kLastPageToast = "没有数据了，已到最后一页😢";

  void loadView() override;
  void viewWillDisappear(bool animated) override;

  void changeNews(kit::SegmentedControl& sender);
  void refreshViewBeginRefreshing(kit::RefreshView& refreshView) override;
  void refreshViewEndRefreshing(kit::RefreshView& refreshView) override;
  // The argument is not used.
  void getMessageesWithType(int type);
  // The token step, also the placeholder's restart.
  virtual void newlistRequest();
  void luxianRequest();
  void qingqiuRequest();

  long tableView_numberOfRowsInSection(kit::TableView& tableView, long section) override;
  std::shared_ptr<kit::TableViewCell> tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                      kit::IndexPath indexPath) override;
  double tableView_heightForRowAtIndexPath(kit::TableView&, kit::IndexPath) override { return 128; }
  void tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override;

  std::shared_ptr<kit::TableView> theTableView() const { return theTableView_.lock(); }
  void setTheTableView(const std::shared_ptr<kit::TableView>& table) { theTableView_ = table; }
  const std::shared_ptr<kit::SegmentedControl>& segmentedControl() const { return segmentedControl_; }
  const std::shared_ptr<kit::RefreshHeaderView>& header() const { return header_; }
  const std::shared_ptr<kit::RefreshFooterView>& footer() const { return footer_; }
  int systemSwitches() const { return systemSwitches_; }
  int page() const { return page_; }
  int totalpage() const { return totalpage_; }
  const std::vector<std::shared_ptr<luxianMode>>& luxianArray() const { return luxianArray_; }
  const std::vector<std::shared_ptr<qingqiuMode>>& qingqiuArray() const { return qingqiuArray_; }

 protected:
  CarPoolListViewController();
  // The segments, the refresh views and the empty lists.
  void setUpLists();
  // The "listCarInfo" parameters of this screen.
  virtual std::string listParameters() const;
  // Whether this is the search, whose token and list replies are read
  // without the main screen's type tests.
  virtual bool isSearch() const { return false; }
  // Called when a tip view has been put over the list (the search brings
  // its bar in front).
  virtual void tipShown(bool placeholder) {}
  // A new load: earlier replies are dropped from now on.
  void startNewLoad() { ++generation_; }
  void emptyShownList();
  std::shared_ptr<kit::TableView> table() const { return theTableView_.lock(); }

  int systemSwitches_ = 0;
  int page_ = 1;
  int totalpage_ = 0;
  std::vector<std::shared_ptr<luxianMode>> luxianArray_;
  std::vector<std::shared_ptr<qingqiuMode>> qingqiuArray_;
  std::shared_ptr<luxianMode> luxianMode_;
  std::shared_ptr<qingqiuMode> qingqiuMode_;
  std::shared_ptr<kit::SegmentedControl> segmentedControl_;
  std::shared_ptr<kit::RefreshHeaderView> header_;
  std::shared_ptr<kit::RefreshFooterView> footer_;
  std::optional<std::string> token_;
  std::shared_ptr<KTLOSealedFormExchange::Slot> tokenSlot_ = std::make_shared<KTLOSealedFormExchange::Slot>();
  std::shared_ptr<KTLOSealedFormExchange::Slot> listSlot_ = std::make_shared<KTLOSealedFormExchange::Slot>();

 private:
  // Which load and list a request belongs to, and its page.
  struct Load {
    unsigned generation;
    int list;
    int page;
  };
  Load currentLoad() const { return {generation_, systemSwitches_, page_}; }
  bool isCurrent(const Load& load) const { return load.generation == generation_ && load.list == systemSwitches_; }
  void tokenAnswered(const Load& load, const KTLOSealedFormExchange::Answer& answer);
  void tokenFailed(const Load& load);
  void listRequest(int publishType);
  void listAnswered(const Load& load, const KTLOSealedFormExchange::Answer& answer);
  // A failed page: the placeholder on page 1, and the page is asked for
  // again by the next pull-up.
  void pageFailed(const Load& load, bool placeholder = true);
  void appendRows(const kit::Value& element, int list);
  void endRefreshing();
  std::shared_ptr<CarPoolListViewController> selfList() { return selfAs<CarPoolListViewController>(); }

  std::weak_ptr<kit::TableView> theTableView_;
  unsigned generation_ = 0;
};
