#pragma once
// The meeting rooms' entry screen: for one work place, the bookable days as
// tabs and the rooms of the chosen day, paged on the phone by 20. A row's
// toggle opens its free slots under it (one row at a time); a row or one of
// its slots opens the booking screen. The title opens the work-place
// picker, the search button the room search, the toolbar the favourite
// rooms and my bookings; a shake of the phone (the list is the first
// responder while it shows) or the shake button opens the shake for a free
// room. The rooms opened from a row are kept in the room
// history shared with the room search ("meetingSearchRecord", at most 3,
// newest first).
//
// Made with a plain init by the home page. Its work place comes from the
// phone's position (looked up once per screen, "getWorkplaceByLntLat"),
// weighed against the one used last; without a position the one used last,
// and without that a lookup of no position. The picker replaces it. A search reply older than the latest search is dropped. Reply
// handlers hold the screen weakly. Main thread only.
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/NotificationCenter.h"
#include "foundation/Value.h"
#include "meetingrooms/KLOMRDateDataModel.h"
#include "meetingrooms/KLOMeetingRoomListCellDataModel.h"
#include "meetingrooms/MeetingFilter.h"
#include "meetingrooms/WorkPlaceSelectedViewController.h"
#include "ui/AlertView.h"
#include "ui/RefreshView.h"
#include "ui/TableView.h"
#include "ui/ViewController.h"

class KLOCustomBasicView;
class KLOCustomTapViewSegment;
class KTLOChainRequest;
class KTLOLocationWorker;
namespace kit {
struct Location;
}

namespace kit {
class Button;
class RefreshFooterView;
class RefreshHeaderView;
}  // namespace kit

class KLOMeetingRoomListViewController : public kit::ViewController,
                                         public kit::TableViewDataSource,
                                         public kit::TableViewDelegate,
                                         public kit::RefreshViewDelegate,
                                         public mRfilterViewDelegate,
                                         public kit::AlertViewDelegate,
                                         public WorkPlaceInfoDelegate {
 public:
  using Text = std::optional<std::string>;
  static constexpr std::size_t kPageSize = 20;
  static constexpr std::size_t kHistorySize = 3;
  static constexpr int kRetryTipTag = 13600, kTipTag = 13601, kSwitchAlertTag = 1002;
  static constexpr const char* kLookupFailedTip = "获取您当前职场信息失败，请点击重新获取";
  static constexpr const char* kLookupBrokenToast = "会议室定位服务器异常,请稍后再试";
  static constexpr const char* kHistoryFile = "meetingSearchRecord";
  static constexpr const char* kNetworkTip = "您的网络好像不太给力，请稍后重试";

  KLOMeetingRoomListViewController();
  ~KLOMeetingRoomListViewController() override;
  static void registerClass();

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void viewDidDisappear(bool animated) override;
  void viewDidAppear(bool animated) override;
  // Shakes reach the list as its first responder.
  bool canBecomeFirstResponder() const override { return true; }
  void motionBegan(kit::MotionEvent motion) override;

  void requestWorkplaceInfoAndRoomListWithDict(const kit::Value& dictionary);
  void requestRoomListWithDict(const kit::Value& filter);
  void receivedNotification(const kit::Notification& notification);
  void refeshTableView();
  void refreshViewBeginRefreshing(kit::RefreshView& refreshView) override;
  void meetingSearchRecord(const kit::Value& record);
  void mrFilterBoxClick(const kit::Value& selection) override;
  void clickSearch();
  void changeWorkPlace();
  void tapToolBar(int tag);
  void clickShaking(kit::Button& button);
  void showShakeLoading();
  void shakeKingAnimation();
  void earthquakeEnded_finished_context(bool finished);

  // ---- the work place
  static std::string getBaiDuCoordinateWithLocation(const kit::Location* location);
  void locationToRequestWorkplaceInfo(const Text& position);
  void setLoctionWpCodeAndZbWpIDWithDataModel_isLocation(const kit::Value& content, const Text& status);
  void requestDefaultOrLastWorkPlaceInfo();
  void saveWorkPlaceBaseInfoAndToRequestDetailsInfo(bool store);
  void returnWorkPlaceInfo(const kit::Value& choice) override;
  void alertView_clickedButtonAtIndex(kit::AlertView& alert, long buttonIndex) override;

  long tableView_numberOfRowsInSection(kit::TableView& tableView, long section) override;
  std::shared_ptr<kit::TableViewCell> tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                      kit::IndexPath indexPath) override;
  double tableView_heightForRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override;
  void tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override;

  // ---- reading
  const std::vector<KLOMeetingRoomListCellDataModel>& dataSource() const { return dataSource_; }
  const std::vector<KLOMRDateDataModel>& dateDataArray() const { return dateDataArray_; }
  const Text& requestDate() const { return requestDate_; }
  const Text& code() const { return code_; }
  const Text& wpName() const { return wpName_; }
  std::size_t page() const { return page_; }
  std::size_t totalPage() const { return totalPage_; }
  std::optional<long> expandedRow() const { return expandedRow_; }
  bool isShow() const { return isShow_; }
  const std::shared_ptr<kit::TableView>& listTableView() const { return listTableView_; }
  const std::shared_ptr<kit::RefreshHeaderView>& header() const { return header_; }
  const std::shared_ptr<kit::RefreshFooterView>& footer() const { return footer_; }
  const std::shared_ptr<KLOCustomTapViewSegment>& dateSegmentControl() const { return dateSegmentControl_; }
  const std::shared_ptr<KLOCustomBasicView>& titleView() const { return titleView_; }
  const std::shared_ptr<MeetingFilter>& filterV() const { return filterV_; }
  const std::string& free() const { return free_; }
  const Text& source() const { return source_; }
  bool toRequest() const { return toRequest_; }
  const kit::Value& wpCodesPossible() const { return wpCodesPossible_; }
  const std::shared_ptr<kit::AlertView>& switchAlert() const { return switchAlert_; }
  const std::shared_ptr<kit::Button>& shakeButton() const { return shakeButton_; }

 private:
  static kit::Value parametersFor(const std::string& messageName, const kit::Value& requestDict);
  void showRooms(const std::vector<KLOMeetingRoomListCellDataModel>& rooms);
  void createTitleView(const std::string& title);
  void createDateSegments(const std::vector<KLOMRDateDataModel>& days);
  void createEachEntryForFunction();
  std::shared_ptr<kit::View> createToolBar();
  std::shared_ptr<kit::View> toolBarItem(const kit::Rect& frame, const char* image, const char* title, int tag);
  kit::Value bookingEntry(const KLOMeetingRoomListCellDataModel& room) const;
  void openBooking(const kit::Value& entry);
  void toast(int style, const Text& text);
  void showRetryTip(const kit::Value& request);
  void startLocating();
  void workPlaceReply(const kit::Value& reply, const Text& position);
  void requestIndexOfCode();
  void takeFilterSelection(const kit::Value& selection);
  kit::Value filterSelection() const;

  std::shared_ptr<KLOCustomBasicView> titleView_;
  std::shared_ptr<MeetingFilter> filterV_;
  std::shared_ptr<kit::RefreshHeaderView> header_;
  std::shared_ptr<kit::RefreshFooterView> footer_;
  std::shared_ptr<kit::View> toolBarView_;
  std::shared_ptr<kit::Button> shakeButton_;
  std::shared_ptr<kit::TableView> listTableView_;
  std::vector<KLOMeetingRoomListCellDataModel> dataSource_, totalDataArray_;
  std::vector<std::string> datesArray_;
  std::vector<KLOMRDateDataModel> dateDataArray_;
  kit::Value dateOriginArray_ = kit::Value::array();
  std::shared_ptr<KLOCustomTapViewSegment> dateSegmentControl_;
  std::optional<long> expandedRow_;
  bool isShow_ = false;
  std::vector<std::string> selectedCellTimeSegmentsArray_;
  std::size_t page_ = 0, totalPage_ = 0;
  Text userName_, code_, source_, wpName_, requestDate_;
  std::string free_ = "1";
  kit::Value filterDataDict_;
  std::shared_ptr<KTLOChainRequest> listRequest_;
  unsigned long searchGeneration_ = 0;
  kit::NotificationCenter::Token reloadToken_ = 0;
  std::shared_ptr<KTLOLocationWorker> locationWorker_;
  bool toRequest_ = true;
  kit::Value wpCodesPossible_;
  Text firstToChangWP_;
  std::shared_ptr<kit::AlertView> switchAlert_;
  // The user has left the list (it is out of the navigation stack).
  bool left_ = false;
};
