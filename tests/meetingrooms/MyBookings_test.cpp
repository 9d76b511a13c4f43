// "My bookings": the waiting and confirmed tabs from the server, the
// confirmation deadline, confirming, cancelling and the tab switch.
#include "tests/meetingrooms/BookingScreenSupport.h"

#include "foundation/ClassRegistry.h"
#include "meetingrooms/MROrderIngCell.h"
#include "meetingrooms/MRMyOrderTableViewCell.h"
#include "meetingrooms/KLORoomBookedDeailViewController.h"
#include "meetingrooms/MyOrderMroom.h"
#include "ui/AlertView.h"
#include "ui/Button.h"
#include "ui/SegmentedControl.h"
#include "ui/TableView.h"

namespace roomtest {
namespace {

// Opens the bookings screen on the loopback server and follows a booking from the waiting list to
// confirmation or cancellation, checking the screen's arrays, its cells and the requests sent.
// Each booking is a table section with its cell at row 0, so a section number is also an index
// into the array of the tab on show. Tests either use the server's own bookings or script a list,
// which has to be done before the screen is opened because opening it sends the request.
class MyBookingsTest : public BookingScreenTest {
 protected:
  std::shared_ptr<MyOrderMroom> openBookings() {
    auto screen = kit::ClassRegistry::shared().createAs<MyOrderMroom>("MyOrderMroom", "initWithNibName:bundle:",
                                                                      {kit::Value("MyOrderMroom")});
    EXPECT_TRUE(screen);
    nav_->pushViewController_animated(screen, false);
    EXPECT_TRUE(waitFor([this] { return !server().requests().named("listMyOrderMeetRoom").empty(); }));
    EXPECT_TRUE(settled());
    harness().advance(2.5);
    return screen;
  }
  std::shared_ptr<MRMyOrderTableViewCell> waiting(const std::shared_ptr<MyOrderMroom>& screen, long s) {
    auto shown = screen->tableView()->cellForRowAtIndexPath({s, 0});
    // A row below the fold: the cell the table would make for it.
    if (!shown) shown = screen->tableView_cellForRowAtIndexPath(*screen->tableView(), {s, 0});
    return std::dynamic_pointer_cast<MRMyOrderTableViewCell>(shown);
  }
  // The reply's names run against the tabs: the list under confirmedOrder fills the waiting tab
  // (orderArry), and progressOrder fills the confirmed one (confirmedArry).
  void scriptList(const char* waitingJson, const char* confirmedJson = "[]") {
    server().script("listMyOrderMeetRoom",
                    loopback::Reply::success(kit::Value::fromJSON(std::string(R"({"confirmedOrder": )") + waitingJson +
                                                                  R"(, "progressOrder": )" + confirmedJson + "}")));
  }
};

// The booking cell always writes all three units: 1500 minutes are 1440 + 60 + 0, so one day, one
// hour and zero minutes. Absent or non-numeric minutes read as zero.
TEST(MyBookingCell, TimeLeftForConfirmingReadsInDaysHoursAndMinutes) {
  const struct {
    std::optional<std::string> minutes;
    const char* text;
  } cases[] = {{"1500", "剩余确认时间:1天1小时0分钟"}, {"59", "剩余确认时间:0天0小时59分钟"},
               {"1440", "剩余确认时间:1天0小时0分钟"}, {std::nullopt, "剩余确认时间:0天0小时0分钟"},
               {"abc", "剩余确认时间:0天0小时0分钟"}};
  for (const auto& c : cases) {
    const auto styled = MRMyOrderTableViewCell::returnRemainTimeWithMinutes(c.minutes);
    EXPECT_EQ(styled.string(), c.text);
    // Indexes count characters, not UTF-8 bytes. The label 剩余确认时间 takes 0 to 5 and the colon is at
    // 6, where the colour begins.
    EXPECT_FALSE(styled.attributesAtIndex(5).foregroundColor) << "剩余确认时间 keeps the label's colour";
    EXPECT_TRUE(styled.attributesAtIndex(6).foregroundColor) << "the colon on takes the skin colour";
  }
  // The other cell takes the minutes as a negative number and leaves out leading units that are
  // zero: -59 shows minutes alone, -61 hours and minutes. A zero after the first shown unit stays,
  // as in -1500.
  EXPECT_EQ(MROrderIngCell::returnRemainTimeWithMinutes(-59), "剩余59分钟");
  EXPECT_EQ(MROrderIngCell::returnRemainTimeWithMinutes(-61), "剩余1小时1分钟");
  EXPECT_EQ(MROrderIngCell::returnRemainTimeWithMinutes(-1500), "剩余1天1小时0分钟");
}

TEST_F(MyBookingsTest, TheServersBookingsFillBothTabsAndConfirmOpensHalfAnHourBefore) {
  // The clock has to be moved before the screen is opened, since the remaining time comes with the
  // list. The booking then arrives with 25 minutes left, inside the 30 that allow confirming.
  harness().advance(95 * 60 - 30);  // 18:34: the 19:00 booking may be confirmed
  auto screen = openBookings();
  ASSERT_EQ(screen->orderArry().size(), 2u);
  EXPECT_EQ(screen->orderArry()[0].subject, "项目复盘会");
  EXPECT_EQ(screen->orderArry()[0].remainTime, "25");
  ASSERT_EQ(screen->confirmedArry().size(), 1u);
  EXPECT_EQ(screen->confirmedArry()[0].subject, "客户来访接待");
  EXPECT_EQ(server().requests().last("listMyOrderMeetRoom")->method, "POST");

  auto soon = waiting(screen, 0);
  auto later = waiting(screen, 1);
  EXPECT_TRUE(soon->mrMyorderConfirmBtn()->isEnabled());
  EXPECT_FALSE(later->mrMyorderConfirmBtn()->isEnabled()) << "tomorrow's booking waits";
  EXPECT_TRUE(later->mrMyorderCancleBtn()->isEnabled());

  ASSERT_TRUE(UiDriver::tap(soon->mrMyorderConfirmBtn()));
  ASSERT_TRUE(waitFor([] { return hasToast("确认操作成功"); }));
  // The code sent must be that of the tapped booking. It can still be read from orderArry[0]
  // because confirming leaves the entry in place.
  EXPECT_EQ(server().requests().last("reserveOccupyMeetRoom")->params["meetingOrderCode"].asString(),
            *screen->orderArry()[0].meetingOrderCode);
  // The cell is fetched again so that the check sees what the table shows after the reply.
  auto confirmed = waiting(screen, 0);
  EXPECT_EQ(confirmed->mrMyorderConfirmBtn()->titleForState(kit::ControlStateNormal), "已确认");
  EXPECT_FALSE(confirmed->mrMyorderConfirmBtn()->isEnabled());
  EXPECT_FALSE(confirmed->mrMyorderCancleBtn()->isEnabled());
  EXPECT_EQ(screen->orderArry().size(), 2u) << "it stays until the tab is switched";

  // Switching the tab is what moves the confirmed booking. It leaves orderArry and is appended to
  // confirmedArry, hence back(), and the table then counts the confirmed bookings as its sections.
  screen->mrMyoderSegChanged(1);
  EXPECT_EQ(screen->orderArry().size(), 1u);
  ASSERT_EQ(screen->confirmedArry().size(), 2u);
  EXPECT_EQ(screen->confirmedArry().back().subject, "项目复盘会");
  EXPECT_EQ(screen->tableView()->numberOfSections(), 2);

  // The server holds the confirmation.
  nav_->popViewControllerAnimated(false);
  harness().advance(1);
  // A newly created screen has no local state to rely on, so its two confirmed bookings must come
  // from the server's list.
  auto again = openBookings();
  EXPECT_EQ(again->confirmedArry().size(), 2u);
}

TEST_F(MyBookingsTest, CancellingAsksAndRemovesTheBookingFromTheServer) {
  auto screen = openBookings();
  ASSERT_EQ(screen->orderArry().size(), 2u);
  // Copied now because a successful cancellation removes the entry, and orderArry[0] would then be
  // another booking.
  const std::string code = *screen->orderArry()[0].meetingOrderCode;
  ASSERT_TRUE(UiDriver::tap(waiting(screen, 0)->mrMyorderCancleBtn()));
  ASSERT_EQ(UiDriver::alerts().size(), 1u);
  EXPECT_EQ(UiDriver::alerts().front()->title(), "确认取消预订");
  // Backing out of the alert must leave the list as it was. The second round cancels the same
  // booking for real.
  ASSERT_TRUE(UiDriver::answerAlert("返回"));
  harness().advance(1);  // the alert goes
  EXPECT_EQ(screen->orderArry().size(), 2u);
  ASSERT_TRUE(UiDriver::tap(waiting(screen, 0)->mrMyorderCancleBtn()));
  ASSERT_TRUE(UiDriver::answerAlert("确定"));
  ASSERT_TRUE(waitFor([] { return hasToast("取消操作成功"); }));
  EXPECT_EQ(server().requests().last("deleteOccupyMeetRoom")->params["meetingOrderCode"].asString(), code);
  // Unlike a confirmed booking, a cancelled one leaves the waiting list at once, without a tab
  // switch.
  ASSERT_EQ(screen->orderArry().size(), 1u);
  EXPECT_EQ(screen->orderArry()[0].subject, "周计划对齐");
  // The room is free again at that time.
  auto room = open(entry("MR0103", "2026-01-05"));
  EXPECT_TRUE(std::find(room->busyTimeArray().begin(), room->busyTimeArray().end(), "19:00-20:00") ==
              room->busyTimeArray().end());
  EXPECT_TRUE(std::find(room->freeTimeArray().begin(), room->freeTimeArray().end(), "19:00-20:00") !=
              room->freeTimeArray().end());
}

// The limit is inclusive: 30 minutes enable the button and 31 do not. A booking without remainTime
// and one with a negative value can be confirmed too.
TEST_F(MyBookingsTest, TheDeadlineDecidesTheConfirmButton) {
  scriptList(R"([{"meetingOrderCode": "A", "remainTime": "30"}, {"meetingOrderCode": "B", "remainTime": "31"},
                 {"meetingOrderCode": "C"}, {"meetingOrderCode": "D", "remainTime": "-5"}])");
  auto screen = openBookings();
  const bool enabled[] = {true, false, true, true};
  for (long s = 0; s < 4; ++s) EXPECT_EQ(waiting(screen, s)->mrMyorderConfirmBtn()->isEnabled(), enabled[s]) << s;
}

TEST_F(MyBookingsTest, AnyErrorCodeButZeroOrABrokenReplyIsAFailure) {
  struct Case {
    loopback::Reply reply;
    const char* toast;
  };
  // The first reply carries a booking along with error code 2, so an empty list shows that the
  // content is ignored when the code is not zero. The second is not JSON at all and gets the
  // general failure text instead of a server message.
  const Case cases[] = {
      {loopback::Reply::json(kit::Value::fromJSON(R"({"errorCode": "2", "errorMsg": "系统繁忙",
           "content": {"confirmedOrder": [{"meetingOrderCode": "A"}], "progressOrder": []}})")),
       "系统繁忙"},
      {loopback::Reply::text("<html>"), "请求失败，服务器响应超时,错误码:1703"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.toast);
    server().script("listMyOrderMeetRoom", c.reply);
    auto screen = kit::ClassRegistry::shared().createAs<MyOrderMroom>("MyOrderMroom", "init");
    nav_->pushViewController_animated(screen, false);
    ASSERT_TRUE(waitFor([&] { return hasToast(c.toast); }));
    EXPECT_TRUE(screen->orderArry().empty());
    nav_->popViewControllerAnimated(false);
    // Gives the popped screen and its toast time to go before the next case begins.
    harness().advance(3);
  }
}

// The detail page receives a dictionary with names of its own: name becomes roomName and
// createUserName becomes bookBy. The three equipment flags are joined in the order projection,
// video, phone, so 1, 0 and 1 give "101". The status text comes from the tab the booking was
// opened from, here the waiting one.
TEST_F(MyBookingsTest, TheDetailGetsTheBookingsFieldsAndItsTab) {
  scriptList(R"([{"meetingOrderCode": "A", "name": "青松厅", "projection": "1", "video": "0", "phone": "1",
                  "subject": "周会", "createUserName": "张三"}])");
  auto screen = openBookings();
  screen->goToConfirmedRoomDetail(0);
  harness().advance(1);
  auto page = std::dynamic_pointer_cast<KLORoomBookedDeailViewController>(nav_->topViewController());
  ASSERT_TRUE(page);
  const kit::Value& detail = page->dataDic();
  EXPECT_EQ(detail["equipment"].asString(), "101");
  EXPECT_EQ(detail["status"].asString(), "待确认");
  EXPECT_EQ(detail["roomName"].asString(), "青松厅");
  EXPECT_EQ(detail["bookBy"].asString(), "张三");
  EXPECT_EQ(detail["endTime"].asString(), "") << "a missing field is handed over empty";
}

}  // namespace
}  // namespace roomtest
