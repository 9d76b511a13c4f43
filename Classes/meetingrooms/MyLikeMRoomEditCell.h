#pragma once
// A favourite room in the favourites' editing mode: a check box, the room's
// name and position, its equipment icons, and a button with its free
// minutes that opens and closes a panel of the room's free-time segments
// (the model's freeTimeArray; nothing is asked of the server), four a line.
// Opening or closing posts "notoficationName_reloadTableView" for the host,
// which keeps the open state per room and passes it back on reuse.
//
// The check box's delegate is held weakly. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "meetingrooms/KLOMeetingRoomListCellDataModel.h"
#include "meetingrooms/RoomEquipmentIcons.h"
#include "ui/TableViewCell.h"

class KLOCustomBasicView;
namespace kit {
class Button;
class Label;
}  // namespace kit

class myLikeRoomCellCheckBtnClickDelegate {
 public:
  virtual ~myLikeRoomCellCheckBtnClickDelegate() = default;
  virtual void MLRoomCellCheck(long position) = 0;
};

class MyLikeMRoomEditCell : public kit::TableViewCell {
 public:
  static constexpr int kPanelTag = 1000;
  using ClickBlock = std::function<void(kit::Button& button)>;

  explicit MyLikeMRoomEditCell(const std::string& reuseIdentifier);
  static std::shared_ptr<MyLikeMRoomEditCell> initWithStyle_reuseIdentifier(kit::TableViewCellStyle style,
                                                                            const std::string& reuseIdentifier);

  void setDataModel_status_dataArray(const KLOMeetingRoomListCellDataModel& model, bool status,
                                     const std::vector<std::string>& segments);
  void checkBtnClick(kit::Button& button);
  void showFreeTimeSegments();
  void requestFreeTimeSegments();
  void refreshFreeTimeView(bool open);
  std::shared_ptr<kit::Button> buttonWithFrame_title_action(const kit::Rect& frame, const std::string& title);
  void clickButton(kit::Button& button);
  static std::shared_ptr<kit::View> viewWithFrame_backgroundColorStr(const kit::Rect& frame, const std::string& colour);
  void createProjection();
  void createVideo();
  void createPhone();
  std::shared_ptr<KLOCustomBasicView> freeTime_btnStatus(const std::string& text, bool open);

  void setClickView(ClickBlock block) { clickView_ = std::move(block); }
  void setDelegate(std::weak_ptr<myLikeRoomCellCheckBtnClickDelegate> delegate) { delegate_ = std::move(delegate); }
  bool freeTimeViewIsShown() const { return freeTimeViewIsShown_; }
  const std::vector<std::string>& freeTimeSegments() const { return freeTimeSegments_; }
  const std::shared_ptr<kit::Button>& checkBtn() const { return checkBtn_; }
  const std::shared_ptr<kit::Label>& roomName() const { return roomName_; }
  const std::shared_ptr<kit::Label>& location() const { return location_; }
  const std::shared_ptr<KLOCustomBasicView>& projection() const { return icons_.projection(); }
  const std::shared_ptr<KLOCustomBasicView>& video() const { return icons_.video(); }
  const std::shared_ptr<KLOCustomBasicView>& phone() const { return icons_.phone(); }
  const std::shared_ptr<KLOCustomBasicView>& freeTime() const { return freeTime_; }

 private:
  RoomEquipmentIcons icons_;
  bool freeTimeViewIsShown_ = false;
  ClickBlock clickView_;
  std::shared_ptr<kit::Button> checkBtn_;
  std::weak_ptr<myLikeRoomCellCheckBtnClickDelegate> delegate_;
  std::shared_ptr<kit::Label> roomName_, location_;
  std::shared_ptr<KLOCustomBasicView> freeTime_;
  std::vector<std::string> freeTimeSegments_;
  KLOMeetingRoomListCellDataModel dataModel_;
};
