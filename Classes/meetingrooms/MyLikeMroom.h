#pragma once
// "我的关注": the rooms the user follows, as room rows whose free slots open
// under them; a row or a slot opens the booking screen. Editing puts a
// check box on each row and a delete bar at the bottom that unfollows the
// checked rooms in one request; a swipe unfollows one room. The expanded
// row stays with its room when rooms above it go. The favourites are
// fetched once, when the view loads. Reply handlers hold the screen
// weakly. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/NotificationCenter.h"
#include "meetingrooms/KLOMRDateDataModel.h"
#include "meetingrooms/KLOMeetingMyLikeCellDataModel.h"
#include "meetingrooms/KLOMeetingRoomListCellEditing.h"
#include "ui/TableView.h"
#include "ui/ViewController.h"

namespace kit {
class BarButtonItem;
class Button;
}  // namespace kit

class MyLikeMroom : public kit::ViewController,
                    public kit::TableViewDataSource,
                    public kit::TableViewDelegate,
                    public myLikeRoomCellEditingCheckBtnClickDelegate {
 public:
  MyLikeMroom();
  ~MyLikeMroom() override;
  static void registerClass();

  void viewDidLoad() override;
  void setEditing_animated(bool editing, bool animated);
  void changeDeleteHiden();
  void getMyAttentionDataList();
  void deleteMyLikeWithCodes(const std::vector<KLOMeetingMyLikeCellDataModel>& rooms);
  void deleteMylikeRoom();
  void MLRoomCellCheck(long row) override;
  void receivedNotification(const kit::Notification& notification);

  long tableView_numberOfRowsInSection(kit::TableView& tableView, long section) override;
  double tableView_heightForRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override;
  std::shared_ptr<kit::TableViewCell> tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                      kit::IndexPath indexPath) override;
  void tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override;
  kit::TableViewCellEditingStyle tableView_editingStyleForRowAtIndexPath(kit::TableView& tableView,
                                                                        kit::IndexPath indexPath) override;
  void tableView_commitEditingStyle_forRowAtIndexPath(kit::TableView& tableView, kit::TableViewCellEditingStyle style,
                                                      kit::IndexPath indexPath) override;
  std::string tableView_titleForDeleteConfirmationButtonForRowAtIndexPath(kit::TableView& tableView,
                                                                         kit::IndexPath indexPath) override;

  const std::vector<KLOMeetingMyLikeCellDataModel>& dataSource() const { return dataSource_; }
  const std::vector<long>& seletedArry() const { return seletedArry_; }
  bool isEdit() const { return isEdit_; }
  std::optional<long> expandedRow() const { return expandedRow_; }
  bool isShow() const { return isShow_; }
  const std::shared_ptr<kit::TableView>& myLikeMroomTab() const { return table_; }
  const std::shared_ptr<kit::Button>& deleteBtn() const { return deleteBtn_; }
  const std::shared_ptr<kit::View>& deleteBoard() const { return deleteBoardV_; }

 private:
  std::string dayOf(std::size_t row) const;
  kit::Value bookingEntry(std::size_t row);
  void openBooking(const kit::Value& entry);

  std::shared_ptr<kit::TableView> table_;
  std::vector<KLOMeetingMyLikeCellDataModel> dataSource_;
  std::vector<kit::Value> datesArray_;
  std::vector<KLOMRDateDataModel> dateDataArray_;
  std::optional<long> expandedRow_;
  bool isShow_ = false;
  std::vector<std::string> selectedCellTimeSegmentsArray_;
  bool isEdit_ = false;
  std::vector<long> seletedArry_;
  std::shared_ptr<kit::View> deleteBoardV_;
  std::shared_ptr<kit::Button> deleteBtn_;
  std::shared_ptr<kit::BarButtonItem> editItem_;
  std::string free_ = "1";
  kit::NotificationCenter::Token reloadToken_ = 0;
};
