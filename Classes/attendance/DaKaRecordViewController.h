#pragma once
// "打卡记录": the employee's attendance by day from the inner server (a
// one-time token, then the sealed "kaoqing" numbered request), one row per
// day with its date, weekday and status. Every appearance fetches the
// whole list again. Made by class name ("initWithNibName:bundle:" with
// "DaKaRecordViewController", or "init"). The result lists are observed
// only while the page is on screen. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/NetworkDelegate.h"
#include "core/NetworkRequest.h"
#include "core/Parameter.h"
#include "foundation/Date.h"
#include "ui/TableView.h"
#include "ui/ViewController.h"

class DaKaRecordViewController : public kit::ViewController,
                                 public NetworkDelegate,
                                 public kit::TableViewDataSource,
                                 public kit::TableViewDelegate {
 public:
  static constexpr int kPlaceholderTag = 1001;
  static constexpr int kRecordPace = 122;
  static constexpr const char* kEmptyText = "暂无打卡记录";

  static void registerClass();
  DaKaRecordViewController();

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  void tokenRequest(int pace);
  bool RequestToken();
  void dakaRecordRequest();
  void baseHide(const std::string& pace) override;
  // "星期天" to "星期六" for a "yyyy-MM-dd" day in the local zone; "" when
  // the text does not read.
  static std::string getWeekDay(const std::string& day);
  // "星期天" to "星期六" of the Gregorian weekday in the local zone.
  static std::string weekdayOf(kit::Date date);

  long tableView_numberOfRowsInSection(kit::TableView&, long) override { return static_cast<long>(jiluArray_.size()); }
  std::shared_ptr<kit::TableViewCell> tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                      kit::IndexPath indexPath) override;
  double tableView_heightForRowAtIndexPath(kit::TableView&, kit::IndexPath) override { return 75; }
  double tableView_heightForHeaderInSection(kit::TableView&, long) override { return 30; }
  std::shared_ptr<kit::View> tableView_viewForHeaderInSection(kit::TableView& tableView, long section) override;

  const std::shared_ptr<kit::TableView>& recordTableView() const { return recordTableView_; }
  const Parameter::Array& jiluArray() const { return jiluArray_; }
  const std::shared_ptr<NetworkRequest>& netRequest() const { return netRequest_; }

 private:
  void recordsArrived(const std::optional<Parameter::Array>& records);
  void hideTopToastAndSpinner();
  void showFailure(const std::string& text, int style);
  void stopObserving();

  std::shared_ptr<NetworkRequest> netRequest_;
  int tagInterger_ = 0;
  std::string token_;
  std::shared_ptr<kit::TableView> recordTableView_;
  Parameter::Array jiluArray_;
  NetworkRequest::Results::Token tokenObserver_ = 0, recordObserver_ = 0;
  bool observing_ = false;
};
