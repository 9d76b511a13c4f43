#pragma once
// "我的预定": the user's bookings in two tabs, those awaiting the user's
// confirmation and the confirmed ones. A waiting booking is confirmed at
// once (from half an hour before it begins) or cancelled after a question;
// every booking opens the booked-room detail. The bookings are fetched once,
// when the view loads; confirmations and cancellations change the lists in
// place. Any non-zero "errorCode" is a failure. Reply handlers hold the
// screen weakly. Main thread only.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "meetingrooms/MRMyOrderDataModel.h"
#include "ui/AlertView.h"
#include "ui/TableView.h"
#include "ui/ViewController.h"

namespace kit {
class SegmentedControl;
}  // namespace kit

class MyOrderMroom : public kit::ViewController,
                     public kit::TableViewDataSource,
                     public kit::TableViewDelegate,
                     public kit::AlertViewDelegate {
 public:
  static constexpr const char* kNotDictionary = "请求失败，服务器响应超时,错误码:1703";
  static constexpr const char* kFailed = "请求失败，服务器响应超时,错误码:1702";
  static constexpr int kConfirmableMinutes = 30;

  static void registerClass();

  void viewDidLoad() override;
  void getMyOrderDataList();
  void confirmOrCancleMeetingroom(bool confirm, long row);
  void confirmMeetingRoom_index(bool confirm, long row);
  void mrMyoderSegChanged(int index);
  void goToConfirmedRoomDetail(long row);
  void alertView_clickedButtonAtIndex(kit::AlertView& alert, long buttonIndex) override;

  long numberOfSectionsInTableView(kit::TableView& tableView) override;
  long tableView_numberOfRowsInSection(kit::TableView& tableView, long section) override;
  double tableView_heightForRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override;
  double tableView_heightForHeaderInSection(kit::TableView& tableView, long section) override;
  double tableView_heightForFooterInSection(kit::TableView& tableView, long section) override;
  std::shared_ptr<kit::TableViewCell> tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                      kit::IndexPath indexPath) override;
  void tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override;

  int orderType() const { return orderType_; }
  const std::vector<MRMyOrderDataModel>& orderArry() const { return orderArry_; }
  const std::vector<MRMyOrderDataModel>& confirmedArry() const { return confirmedArry_; }
  const std::shared_ptr<kit::TableView>& tableView() const { return table_; }
  const std::shared_ptr<kit::SegmentedControl>& segments() const { return segments_; }

 private:
  using Success = std::function<void(MyOrderMroom& self, const kit::Value& reply)>;
  void send(const std::string& messageName, const kit::Value& requestDict, Success success);
  bool confirmedThisVisit(const MRMyOrderDataModel& booking) const;

  int orderType_ = 0;
  long cancleIndex_ = -1;
  std::vector<MRMyOrderDataModel> orderArry_, confirmedArry_;
  std::set<std::string> successIndexs_;  // order codes confirmed during this visit
  std::shared_ptr<kit::SegmentedControl> segments_;
  std::shared_ptr<kit::TableView> table_;
};
