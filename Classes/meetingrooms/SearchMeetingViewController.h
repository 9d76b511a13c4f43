#pragma once
// The room search of the current work place. Before the first search it
// browses: the room history ("meetingSearchRecord", shared with the room
// list) on top, then every room of the work place grouped by initial letter
// with a side index. Once a name is typed it shows the server's matches as
// room rows with their free times, the typed text coloured in each name. A
// room, a match or one of a match's free times opens the booking screen.
//
// Made from its layout by the room list, which gives it its day records
// (theDateArray) and its days as received (theOriginalDate). Only the reply
// of the latest search is shown: one that arrives after a newer search was
// sent is dropped. Reply blocks hold the screen weakly. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/NotificationCenter.h"
#include "foundation/Value.h"
#include "meetingrooms/KLOMRDateDataModel.h"
#include "meetingrooms/KLOMeetingRoomListCellDataModel.h"
#include "ui/SearchBar.h"
#include "ui/TableView.h"
#include "ui/ViewController.h"

namespace kit {
class Label;
}

// One room of a browse group.
struct MeetingSearchListMode {
  std::string name;
  std::string code;
};

class SearchMeetingViewController : public kit::ViewController,
                                    public kit::TableViewDataSource,
                                    public kit::TableViewDelegate,
                                    public kit::SearchBarDelegate {
 public:
  static constexpr const char* kNetworkToast = "请检查您的网络";
  static constexpr const char* kNothingFound = "没有找到相关会议室";

  SearchMeetingViewController();
  ~SearchMeetingViewController() override;
  static void registerClass();
  static std::shared_ptr<SearchMeetingViewController> initWithNibName_bundle();

  // The room list's hand-over: "theDateArray" (day records as one-pair
  // objects) and "theOriginalDate" (the days as received).
  bool setValue_forKey(const kit::Value& value, const std::string& key) override;
  void setTheDateArray(std::vector<KLOMRDateDataModel> days) { theDateArray_ = std::move(days); }
  void setTheOriginalDate(kit::Value days) { theOriginalDate_ = std::move(days); }

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;

  void meetingListRequest();
  void mettingInfoRequest_source(const std::optional<std::string>& code, const std::optional<std::string>& source);
  void mettingSearchRequest_code_sourceStr(const std::string& text, const std::optional<std::string>& code,
                                           const std::optional<std::string>& source);
  void receivedNotification(const kit::Notification& notification);
  void refeshTableView();
  void meetingSearchRecord(const kit::Value& record);
  // The room history of the list and the search ("meetingSearchRecord"):
  // the record goes first, replacing one of the same room, at most three.
  static void recordRoomHistory(const kit::Value& record);

  bool searchBarShouldBeginEditing(kit::SearchBar& bar) override;
  void searchBarCancelButtonClicked(kit::SearchBar& bar) override;
  void searchBarSearchButtonClicked(kit::SearchBar& bar) override;
  void searchBar_textDidChange(kit::SearchBar& bar, const std::string& text) override;
  bool searchBar_shouldChangeTextInRange_replacementText(kit::SearchBar& bar, kit::Range range,
                                                         const std::string& text) override;
  void scrollViewWillBeginDragging(kit::ScrollView& scrollView) override;

  std::vector<std::string> sectionIndexTitlesForTableView(kit::TableView& tableView) override;
  long tableView_sectionForSectionIndexTitle_atIndex(kit::TableView& tableView, const std::string& title,
                                                     long index) override;
  long numberOfSectionsInTableView(kit::TableView& tableView) override;
  long tableView_numberOfRowsInSection(kit::TableView& tableView, long section) override;
  std::shared_ptr<kit::TableViewCell> tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                      kit::IndexPath indexPath) override;
  double tableView_heightForRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override;
  double tableView_heightForHeaderInSection(kit::TableView& tableView, long section) override;
  std::shared_ptr<kit::View> tableView_viewForHeaderInSection(kit::TableView& tableView, long section) override;
  void tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override;

  // ---- reading
  const std::string& indexString() const { return indexString_; }
  const std::vector<std::string>& indexArray() const { return indexArray_; }
  // One group per letter of indexArray, in that order.
  const std::vector<std::vector<MeetingSearchListMode>>& meetingModeArray() const { return meetingModeArray_; }
  const std::vector<KLOMeetingRoomListCellDataModel>& dataArray() const { return dataArray_; }
  const std::vector<KLOMRDateDataModel>& dateDataArray() const { return dateDataArray_; }
  const std::vector<KLOMRDateDataModel>& theDateArray() const { return theDateArray_; }
  const std::string& requestDate() const { return requestDate_; }
  const std::string& todayDate() const { return todayDate_; }
  const std::string& searchKeyWordString() const { return searchKeyWordString_; }
  std::optional<long> selectedRow() const { return selectedRow_; }
  bool isShow() const { return isShow_; }
  const std::shared_ptr<kit::SearchBar>& mySearchBar() const { return mySearchBar_; }
  const std::shared_ptr<kit::TableView>& theTableView() const { return theTableView_; }
  const std::shared_ptr<kit::Label>& noMeetingListLabel() const { return noMeetingListLabel_; }

 private:
  static kit::Value parametersFor(const char* messageName, const kit::Value& requestDict);
  static kit::Value history();
  void search(const std::string& text);
  void groupsReply(const kit::Value& reply);
  void matchesReply(const kit::Value& reply);
  void toast(const std::optional<std::string>& text);
  kit::Value bookingParameters(const std::string& code, const kit::Value& days, const std::string& date) const;
  void openBooking(const kit::Value& parameters);
  void openFromHistory(std::size_t k);

  std::shared_ptr<kit::SearchBar> mySearchBar_;
  std::shared_ptr<kit::TableView> theTableView_;
  std::shared_ptr<kit::Label> noMeetingListLabel_;
  std::string indexString_ = "0";
  std::vector<KLOMRDateDataModel> theDateArray_;
  kit::Value theOriginalDate_ = kit::Value::array();
  std::string todayDate_;
  std::vector<std::string> indexArray_;
  std::vector<std::vector<MeetingSearchListMode>> meetingModeArray_;
  std::vector<KLOMeetingRoomListCellDataModel> dataArray_;
  std::vector<KLOMRDateDataModel> dateDataArray_;
  std::string requestDate_;
  std::string searchKeyWordString_;
  std::optional<long> selectedRow_;
  bool isShow_ = false;
  std::vector<std::string> selectedCellTimeSegmentsArray_;
  unsigned long searchGeneration_ = 0;
  kit::NotificationCenter::Token reloadToken_ = 0;
};
