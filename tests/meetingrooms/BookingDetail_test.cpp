// The pages of one booking: the booked-room page that my bookings opens,
// with its nine lines and its equipment icons, and the detail layout page
// with its sample lines.
#include "tests/meetingrooms/BookingScreenSupport.h"

#include "meetingrooms/KLORoomBookedDeailViewController.h"
#include "meetingrooms/MRMyOrderDetailViewController.h"
#include "meetingrooms/MROrderDetailCell.h"
#include "meetingrooms/MROrderDeviceTypeDetailCell.h"
#include "meetingrooms/MyOrderMroom.h"
#include "shell/KLOCustomBasicView.h"
#include "ui/NavigationBar.h"
#include "ui/TableView.h"

namespace roomtest {
namespace {

using Booked = KLORoomBookedDeailViewController;

class BookingDetailTest : public BookingScreenTest {
 protected:
  std::shared_ptr<Booked> openBooked(const kit::Value& detail) {
    auto page = Booked::initWithDataDictionary(detail);
    nav_->pushViewController_animated(page, false);
    harness().advance(1);
    return page;
  }
  // The equipment icons of row 5: their titles and x positions.
  static std::vector<std::pair<std::string, double>> icons(const std::shared_ptr<Booked>& page) {
    std::vector<std::pair<std::string, double>> found;
    auto row = page->tableView()->cellForRowAtIndexPath({0, Booked::kEquipmentRow});
    if (!row) return found;
    for (const auto& v : row->contentView()->subviews())
      if (auto icon = std::dynamic_pointer_cast<KLOCustomBasicView>(v))
        found.emplace_back(icon->titleLabel()->text(), icon->frame().x());
    return found;
  }
};

TEST_F(BookingDetailTest, MyBookingsOpensTheBookedRoomPageWithTheBookingsFields) {
  auto bookings = kit::ClassRegistry::shared().createAs<MyOrderMroom>("MyOrderMroom", "init");
  nav_->pushViewController_animated(bookings, false);
  ASSERT_TRUE(waitFor([&] { return !bookings->orderArry().empty(); })) << "the demo bookings awaiting confirmation";
  ASSERT_TRUE(settled());
  bookings->goToConfirmedRoomDetail(0);
  harness().advance(1);
  auto page = std::dynamic_pointer_cast<Booked>(nav_->topViewController());
  ASSERT_TRUE(page);
  const auto& booking = bookings->orderArry().front();
  EXPECT_EQ(page->navigationItem()->title(), booking.name.value_or(""));
  const std::vector<std::string> content = page->contentArray();
  ASSERT_EQ(content.size(), 9u);
  EXPECT_EQ(content[1], booking.subject.value_or(""));
  EXPECT_EQ(content[3], booking.startTime.value_or(""));
  EXPECT_EQ(content[8], "待确认");
  for (const auto& value : {content[0], content[1], content[3], content[4], content[6], content[8]})
    EXPECT_TRUE(UiDriver::findText(value)) << value;
  EXPECT_TRUE(UiDriver::findText("预  定  人"));
  EXPECT_TRUE(UiDriver::findText("设       备"));
  EXPECT_EQ(server().requests().named("getMeetRoomInfo").size(), 0u) << "the page asks the server nothing";
}

TEST_F(BookingDetailTest, TheLinesHoldTheirValuesAndTheEquipmentStandsWithoutGaps) {
  const struct {
    const char* equipment;  // nullptr: no key
    std::vector<std::pair<std::string, double>> icons;
  } cases[] = {
      {"011", {{"视频", 93}, {"电话", 149}}},
      {"101", {{"投影", 93}, {"电话", 149}}},
      {"111", {{"投影", 93}, {"视频", 149}, {"电话", 205}}},
      {"1", {{"投影", 93}}},
      {"000", {}},
      {"", {}},
      {nullptr, {}},
  };
  for (const auto& c : cases) {
    kit::Value detail = kit::Value::dictionary({{"roomName", kit::Value("青松厅")},
                                                {"bookBy", kit::Value("张三")},
                                                {"meetingTopic", kit::Value("项目周例会")},
                                                {"beginTime", kit::Value("2026-01-06 9:00")}});
    if (c.equipment) detail.set("equipment", kit::Value(c.equipment));
    auto page = openBooked(detail);
    EXPECT_EQ(icons(page), c.icons) << (c.equipment ? c.equipment : "none");
    nav_->popViewControllerAnimated(false);
    harness().advance(1);
  }
  auto page = openBooked(kit::Value::dictionary({{"roomName", kit::Value("青松厅")}, {"status", kit::Value("已确认")}}));
  EXPECT_EQ(page->contentArray()[8], "已确认");
  EXPECT_EQ(page->contentArray()[2], "") << "an absent key shows empty";
  auto& table = *page->tableView();
  EXPECT_EQ(table.numberOfRowsInSection(0), 9);
  EXPECT_EQ(page->tableView_heightForRowAtIndexPath(table, {0, 5}), 82);
  EXPECT_EQ(page->tableView_heightForRowAtIndexPath(table, {0, 4}), 50);
  auto value = std::dynamic_pointer_cast<kit::Label>(
      table.cellForRowAtIndexPath({0, 8})->contentView()->viewWithTag(Booked::kValueTag));
  ASSERT_TRUE(value);
  EXPECT_EQ(value->text(), "已确认");
}

TEST_F(BookingDetailTest, TheLayoutPageShowsItsSampleLinesAndAnyTapLeavesIt) {
  for (long row : {0L, MRMyOrderDetailViewController::kDeviceRow}) {
    auto page = kit::ClassRegistry::shared().createAs<MRMyOrderDetailViewController>("MRMyOrderDetailViewController",
                                                                                   "initWithNibName:bundle:");
    ASSERT_TRUE(page);
    nav_->pushViewController_animated(page, false);
    harness().advance(1);
    EXPECT_EQ(page->navigationItem()->title(), "预订详情");
    auto& table = *page->tableView();
    ASSERT_EQ(table.numberOfRowsInSection(0), 11);
    EXPECT_EQ(page->tableView_heightForRowAtIndexPath(table, {0, 5}), 82);
    EXPECT_EQ(page->tableView_heightForRowAtIndexPath(table, {0, 6}), 50);
    EXPECT_TRUE(std::dynamic_pointer_cast<MROrderDeviceTypeDetailCell>(table.cellForRowAtIndexPath({0, 5})));
    auto topic = std::dynamic_pointer_cast<MROrderDetailCell>(table.cellForRowAtIndexPath({0, 1}));
    ASSERT_TRUE(topic);
    EXPECT_EQ(topic->mrDetailTitleLab()->text(), "会议主题");
    EXPECT_EQ(topic->mrDetailInfoLab()->text(), "某某某部门方案讨论会");
    EXPECT_TRUE(UiDriver::findText("已预订"));
    EXPECT_TRUE(UiDriver::findText("位    置"));
    table.selectRowAsUser({0, row});
    harness().advance(1);
    EXPECT_NE(nav_->topViewController(), page) << "row " << row;
  }
}

}  // namespace
}  // namespace roomtest
