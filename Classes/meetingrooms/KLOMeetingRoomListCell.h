#pragma once
// One room of the room lists: name, location with capacity, equipment
// icons and a toggle with the first free time. The toggle of a collapsed
// row asks the server for the room's free slots of the row's day and then
// asks the host, by the notification "notoficationName_reloadTableView",
// to expand the row; the expanded row shows the slots as buttons, four a
// line. A slot tap goes to the host's clickView block.
//
// The host keeps which row is expanded and its slots, and configures every
// cell again on each reload. The slot request's blocks hold the cell
// weakly. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "meetingrooms/KLOMeetingRoomListCellDataModel.h"
#include "meetingrooms/RoomEquipmentIcons.h"
#include "ui/TableViewCell.h"

namespace kit {
class TableView;
}

class KLOCustomBasicView;
class KTLOChainRequest;

namespace kit {
class Button;
class Label;
}  // namespace kit

class KLOMeetingRoomListCell : public kit::TableViewCell {
 public:
  static constexpr const char* kReloadNotification = "notoficationName_reloadTableView";
  static constexpr int kPanelTag = 1000;
  static constexpr double kRowHeight = 69;
  using ClickBlock = std::function<void(kit::Button& button)>;

  explicit KLOMeetingRoomListCell(const std::string& reuseIdentifier);
  static std::shared_ptr<KLOMeetingRoomListCell> initWithStyle_reuseIdentifier(kit::TableViewCellStyle style,
                                                                               const std::string& reuseIdentifier);
  // The height a host gives its expanded row with n slots (s = W / 375).
  static double expandedHeight(std::size_t slots);
  // After its host reloaded with the row opened: scrolls the table just
  // enough that the opened slots show, not under the list's bottom edge.
  static void revealOpenedRow(kit::TableView& table, long row);

  void setDataModel_status_dataArray(const KLOMeetingRoomListCellDataModel& model, bool status,
                                     const std::vector<std::string>& slots);
  std::shared_ptr<KLOCustomBasicView> freeTime_btnStatus(const std::string& text, bool shown);
  void createProjection();
  void createVideo();
  void createPhone();
  void showFreeTimeSegments();
  void requestFreeTimeSegments();
  void refreshFreeTimeView(bool shown);
  void clickButton(kit::Button& button);

  void setFreeTimeViewIsShown(bool shown) { freeTimeViewIsShown_ = shown; }
  bool freeTimeViewIsShown() const { return freeTimeViewIsShown_; }
  void setClickView(ClickBlock block) { clickView_ = std::move(block); }
  const std::vector<std::string>& freeTimeSegments() const { return freeTimeSegments_; }
  const KLOMeetingRoomListCellDataModel& dataModel() const { return dataModel_; }
  const std::shared_ptr<kit::Label>& roomName() const { return roomName_; }
  const std::shared_ptr<kit::Label>& location() const { return location_; }
  const std::shared_ptr<KLOCustomBasicView>& freeTime() const { return freeTime_; }
  const std::shared_ptr<KLOCustomBasicView>& projection() const { return icons_.projection(); }
  const std::shared_ptr<KLOCustomBasicView>& video() const { return icons_.video(); }
  const std::shared_ptr<KLOCustomBasicView>& phone() const { return icons_.phone(); }

 protected:
  // For the editable row: where the texts and the first icon start (in s×N).
  KLOMeetingRoomListCell(const std::string& reuseIdentifier, double textLeft, double firstIcon);

 private:
  std::shared_ptr<kit::Button> buttonWithFrame_title(const kit::Rect& frame, const std::string& title);
  void post(bool shown, bool withSlots);

  double firstIcon_ = 110;
  RoomEquipmentIcons icons_;
  bool freeTimeViewIsShown_ = false;
  ClickBlock clickView_;
  std::shared_ptr<kit::Label> roomName_, location_;
  std::shared_ptr<KLOCustomBasicView> freeTime_;
  std::vector<std::string> freeTimeSegments_;
  std::shared_ptr<KTLOChainRequest> timeSegmentsrequest_;
  KLOMeetingRoomListCellDataModel dataModel_;
};
