// The editable favourite-room row that can stand in for the favourites'
// editing row: its icons, its free-time panel from the room's own segments,
// the notice it posts, and its check box.
#include "tests/meetingrooms/BookingScreenSupport.h"

#include "foundation/DeviceProfile.h"
#include "foundation/NotificationCenter.h"
#include "meetingrooms/MyLikeMRoomEditCell.h"
#include "shell/KLOCustomBasicView.h"
#include "ui/Button.h"
#include "ui/Image.h"

namespace roomtest {
namespace {

// Tests the editable row on its own, without a favourites screen around it. The row is given a
// room and opens or closes its free-time panel from the segments that the room carries. Each
// change is announced by a notification, and the check box reports through a delegate, so the
// tests stand in for the host on both channels. Positions are design values for a screen 375 wide,
// scaled here to the current device in the way the row is expected to scale them.
double s(double n) { return n * kit::DeviceProfile::current().screenWidth() / 375; }

class Checks : public myLikeRoomCellCheckBtnClickDelegate {
 public:
  void MLRoomCellCheck(long position) override { positions.push_back(position); }
  std::vector<long> positions;
};

// The three characters of devices are flags for projection, video and telephone, in that order, so
// "001" has a telephone only. Segments are one hour each from 9:00: nine of them run from
// 9:00-10:00 to 17:00-18:00.
KLOMeetingRoomListCellDataModel room(const char* devices, int segments) {
  auto model = KLOMeetingRoomListCellDataModel::paraDataModelFromDictionary(kit::Value::dictionary(
      {{"code", kit::Value("MR0101")}, {"name", kit::Value("青松厅")}, {"position", kit::Value("A座3楼")},
       {"projection", kit::Value(std::string(1, devices[0]))}, {"video", kit::Value(std::string(1, devices[1]))},
       {"phone", kit::Value(std::string(1, devices[2]))}, {"freeTimeStr", kit::Value("30")}}));
  model.freeTimeArray = kit::Value::array();
  for (int i = 0; i < segments; ++i)
    model.freeTimeArray.append(kit::Value(std::to_string(9 + i) + ":00-" + std::to_string(10 + i) + ":00"));
  return model;
}

TEST_F(BookingScreenTest, TheEditableFavouriteRowOpensItsOwnSegmentsAndTellsItsHost) {
  auto cell = MyLikeMRoomEditCell::initWithStyle_reuseIdentifier(kit::TableViewCellStyle::Default, "meeting_like_edit");
  std::vector<kit::Value> notices;
  auto token = kit::NotificationCenter::defaultCenter().addObserver(
      nullptr, "notoficationName_reloadTableView", [&](const kit::Notification& n) {
        // The observer names no sender and so hears this notice from other rows too; only those
        // sent by this cell are counted.
        if (n.sender == cell.get()) notices.push_back(n.object);
      });
  cell->setDataModel_status_dataArray(room("001", 9), false, {});
  ASSERT_TRUE(cell->phone());
  EXPECT_FALSE(cell->projection() || cell->video());
  EXPECT_DOUBLE_EQ(cell->phone()->frame().x(), s(130)) << "only a telephone stands first";
  EXPECT_EQ(cell->freeTime()->titleLabel()->text(), "30分钟空闲");

  cell->showFreeTimeSegments();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_TRUE(notices[0]["status"].asBool());
  EXPECT_EQ(notices[0]["array"].count(), 9u);
  auto panel = cell->contentView()->viewWithTag(MyLikeMRoomEditCell::kPanelTag);
  ASSERT_TRUE(panel);
  // Nine segments at four to a line need three lines, the last holding one.
  EXPECT_DOUBLE_EQ(panel->frame().height(), s(11) + s(120) + 1) << "three lines: 4, 4, 1";
  std::vector<double> lines;
  for (const auto& v : panel->subviews())
    if (std::dynamic_pointer_cast<kit::Button>(v)) lines.push_back(v->frame().y());
  // Buttons are collected in the order they were added: the fourth is still on the first line, the
  // fifth starts the second, and the ninth stands alone on the third.
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_DOUBLE_EQ(lines[3], lines[0]);
  EXPECT_DOUBLE_EQ(lines[4], lines[0] + s(41));
  EXPECT_DOUBLE_EQ(lines[8], lines[0] + 2 * s(41));
  EXPECT_EQ(server().requests().named("listTimeByMeetRoom").size(), 0u) << "the row asks the server nothing";

  // The same call closes an open panel, and the host is told again so that it can shrink the row.
  cell->showFreeTimeSegments();
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_FALSE(notices[1]["status"].asBool());
  EXPECT_FALSE(cell->contentView()->viewWithTag(MyLikeMRoomEditCell::kPanelTag));

  // Reused for a room with all three: side by side from s130.
  cell->setDataModel_status_dataArray(room("111", 0), false, {});
  ASSERT_TRUE(cell->projection() && cell->video() && cell->phone());
  // The icons stand 50 design units apart: 130, 180 and 230. The telephone, first at 130 when it
  // was alone, has to move when the cell is reused.
  EXPECT_DOUBLE_EQ(cell->video()->frame().x(), s(180));
  EXPECT_DOUBLE_EQ(cell->phone()->frame().x(), s(230));
  // The callback refers to local variables of this test, so it is removed before they go out of
  // scope.
  kit::NotificationCenter::defaultCenter().removeObserver(token);
}

TEST_F(BookingScreenTest, TheEditableFavouriteRowsCheckBoxFlipsAndTellsItsPositionEachTime) {
  auto cell = MyLikeMRoomEditCell::initWithStyle_reuseIdentifier(kit::TableViewCellStyle::Default, "meeting_like_edit");
  auto checks = std::make_shared<Checks>();
  cell->setDelegate(checks);
  // The tag carries the position as (position + 1) * 1001, so 3003 stands for position 2.
  cell->checkBtn()->setTag(1001 * 3);
  cell->checkBtnClick(*cell->checkBtn());
  EXPECT_NE(cell->checkBtn()->backgroundImageForState(kit::ControlStateNormal), kit::Image::imageNamed("uncheck_flist.png"));
  cell->checkBtnClick(*cell->checkBtn());
  EXPECT_EQ(cell->checkBtn()->backgroundImageForState(kit::ControlStateNormal), kit::Image::imageNamed("uncheck_flist.png"));
  // Both clicks report the same position. The delegate is told that the box was clicked, not
  // whether it is now checked, and has to keep track of that itself.
  EXPECT_EQ(checks->positions, (std::vector<long>{2, 2}));
}

}  // namespace
}  // namespace roomtest
