// "我的关注": the followed rooms from the server, unfollowing one by a swipe
// or several from the delete bar, the check boxes, and the expanded row
// that stays with its room.
#include "tests/meetingrooms/BookingScreenSupport.h"

#include "foundation/ClassRegistry.h"
#include "meetingrooms/KLOMeetingRoomListCellEditing.h"
#include "meetingrooms/MyLikeMroom.h"
#include "shell/KLOCustomBasicView.h"
#include "ui/Button.h"
#include "ui/TableView.h"

namespace roomtest {
namespace {

// Runs the favourites list against the server's stored follows, where every removal goes through
// one unfollow request and a room leaves the list only after a good answer. A swipe sends one
// code, while the delete bar sends all checked rooms together. Rows are known by index, so
// removing a room shifts those below it, and both the checked rows and the expanded row have to
// stay right across that shift. Tests first open the screen with its list loaded, then act through
// the table's own callbacks or through taps, and wait for the unfollow to settle before reading
// the list.
class FavouriteRoomsTest : public BookingScreenTest {
 protected:
  // Waits for at least one room, so it serves only tests in which the user follows something.
  std::shared_ptr<MyLikeMroom> openFavourites() {
    auto screen = kit::ClassRegistry::shared().createAs<MyLikeMroom>("MyLikeMroom", "initWithNibName:bundle:",
                                                                     {kit::Value("MyLikeMroom")});
    EXPECT_TRUE(screen);
    nav_->pushViewController_animated(screen, false);
    EXPECT_TRUE(waitFor([&] { return !screen->dataSource().empty(); }));
    EXPECT_TRUE(settled());
    harness().advance(2.5);
    return screen;
  }
  static std::vector<std::string> codes(const MyLikeMroom& screen) {
    std::vector<std::string> out;
    for (const auto& room : screen.dataSource()) out.push_back(room.code.asString());
    return out;
  }
  // The count is the total since the start of the test and not since the last call: a second
  // unfollow has to ask for 2, or the wait would be met by the first request.
  bool unfollowed(std::size_t count) {
    return waitFor([&] { return server().requests().named("deleteMyAttentionMeetRoom").size() >= count; }) &&
           settled();
  }
};

TEST_F(FavouriteRoomsTest, FollowedRoomsListInTheOrderFollowedAndOpenTheirBookingScreen) {
  auto screen = openFavourites();
  // The order is not that of the codes, so a list sorted by code would fail here.
  EXPECT_EQ(codes(*screen), (std::vector<std::string>{"MR0102", "MR0104", "MR0103"}));
  EXPECT_EQ(server().requests().last("listMyAttention")->method, "POST");
  screen->tableView_didSelectRowAtIndexPath(*screen->myLikeMroomTab(), {0, 1});
  harness().advance(1);
  auto booking = std::dynamic_pointer_cast<Screen>(nav_->topViewController());
  ASSERT_TRUE(booking);
  EXPECT_EQ(booking->code(), "MR0104");
  EXPECT_EQ(booking->requestDateStr(), "2026-01-05") << "the room's first day";
  ASSERT_TRUE(waitFor([&] { return booking->board() != nullptr; }));
  EXPECT_EQ(booking->attention(), "1");
}

TEST_F(FavouriteRoomsTest, ASwipeUnfollowsOneRoomOnTheServer) {
  auto screen = openFavourites();
  screen->tableView_commitEditingStyle_forRowAtIndexPath(*screen->myLikeMroomTab(),
                                                         kit::TableViewCellEditingStyle::Delete, {0, 1});
  ASSERT_TRUE(unfollowed(1));
  EXPECT_EQ(server().requests().last("deleteMyAttentionMeetRoom")->params["codes"].asString(), "MR0104");
  EXPECT_EQ(codes(*screen), (std::vector<std::string>{"MR0102", "MR0103"}));
  nav_->popViewControllerAnimated(false);
  harness().advance(1);
  // A new screen loads its list from the server, which shows that the room was removed there and
  // not only from the first screen's data.
  auto again = openFavourites();
  EXPECT_EQ(codes(*again), (std::vector<std::string>{"MR0102", "MR0103"}));

  // A broken reply to the unfollow keeps the room.
  server().script("deleteMyAttentionMeetRoom", loopback::Reply::text("<html>"));
  again->tableView_commitEditingStyle_forRowAtIndexPath(*again->myLikeMroomTab(),
                                                        kit::TableViewCellEditingStyle::Delete, {0, 0});
  // The answer is not a readable reply, so it counts as a failure even though it arrived: a toast
  // appears and the list stays as it was.
  ASSERT_TRUE(unfollowed(2));
  EXPECT_TRUE(hasToast("请求失败，服务器响应超时,错误码:1703"));
  EXPECT_EQ(codes(*again), (std::vector<std::string>{"MR0102", "MR0103"}));
}

TEST_F(FavouriteRoomsTest, CheckedRoomsGoTogetherInTheOrderChecked) {
  auto screen = openFavourites();
  screen->setEditing_animated(true, false);
  EXPECT_FALSE(screen->deleteBoard()->isHidden());
  EXPECT_FALSE(screen->deleteBtn()->isUserInteractionEnabled()) << "nothing checked yet";
  // Looks the cell up anew on each use, since the table may hand out a different one after an
  // update.
  auto cell = [&](long r) {
    return std::dynamic_pointer_cast<KLOMeetingRoomListCellEditing>(
        screen->myLikeMroomTab()->cellForRowAtIndexPath({0, r}));
  };
  ASSERT_TRUE(cell(2));
  // The third row has index 2, and its tag is (2 + 1) * 1001 = 3003. The check box reports its row
  // from this number.
  EXPECT_EQ(cell(2)->checkBtn()->tag(), 3003);
  ASSERT_TRUE(UiDriver::tap(cell(2)->checkBtn()));
  ASSERT_TRUE(UiDriver::tap(cell(0)->checkBtn()));
  EXPECT_EQ(screen->seletedArry(), (std::vector<long>{2, 0}));
  EXPECT_TRUE(cell(0)->isChecked());
  EXPECT_TRUE(screen->deleteBtn()->isUserInteractionEnabled());
  ASSERT_TRUE(UiDriver::tap(screen->deleteBtn()));
  EXPECT_FALSE(screen->isEdit()) << "editing ends at once";
  ASSERT_TRUE(unfollowed(1));
  // The codes follow the order of checking, row 2 and then row 0, and not the order of the list.
  EXPECT_EQ(server().requests().last("deleteMyAttentionMeetRoom")->params["codes"].asString(), "MR0103,MR0102");
  // Both rows are meant as indexes into the list before the deletion. Taking out row 0 first and
  // then using 2 unchanged would point past the two rooms left.
  EXPECT_EQ(codes(*screen), (std::vector<std::string>{"MR0104"}));
  EXPECT_TRUE(screen->seletedArry().empty());
}

TEST_F(FavouriteRoomsTest, LeavingEditingForgetsTheChecks) {
  auto screen = openFavourites();
  screen->setEditing_animated(true, false);
  // Reports a check the way a cell would, without tapping one. The check is then lost on leaving
  // editing, and on entering it again the delete button is back in its inactive state at 0.7
  // opacity.
  screen->MLRoomCellCheck(1);
  screen->setEditing_animated(false, false);
  screen->setEditing_animated(true, false);
  EXPECT_TRUE(screen->seletedArry().empty());
  EXPECT_FALSE(screen->deleteBtn()->isUserInteractionEnabled());
  EXPECT_DOUBLE_EQ(screen->deleteBtn()->alpha(), 0.7);
}

TEST_F(FavouriteRoomsTest, TheExpandedRowStaysWithItsRoomWhenRoomsAboveGo) {
  auto screen = openFavourites();
  auto last = std::dynamic_pointer_cast<KLOMeetingRoomListCell>(screen->myLikeMroomTab()->cellForRowAtIndexPath({0, 2}));
  ASSERT_TRUE(last && last->freeTime());
  // Calls the handler stored in the free-time view, with the view itself as its argument, as a tap
  // would.
  last->freeTime()->clickView()(last->freeTime());
  ASSERT_TRUE(waitFor([&] { return screen->expandedRow() == 2 && screen->isShow(); }));
  ASSERT_TRUE(settled());
  screen->tableView_commitEditingStyle_forRowAtIndexPath(*screen->myLikeMroomTab(),
                                                         kit::TableViewCellEditingStyle::Delete, {0, 0});
  ASSERT_TRUE(unfollowed(1));
  EXPECT_EQ(codes(*screen), (std::vector<std::string>{"MR0104", "MR0103"}));
  // The expanded room was at index 2, and one room above it has gone, so the index has to drop to
  // 1. Left at 2 it would point past the end of the list.
  EXPECT_EQ(screen->expandedRow(), 1) << "still MR0103";
  // 69 is the height of a closed row. The taller one must now be row 1, so the heights follow the
  // shifted index as well.
  EXPECT_GT(screen->tableView_heightForRowAtIndexPath(*screen->myLikeMroomTab(), {0, 1}), 69);
  EXPECT_DOUBLE_EQ(screen->tableView_heightForRowAtIndexPath(*screen->myLikeMroomTab(), {0, 0}), 69);

  // Its own room going closes it.
  screen->tableView_commitEditingStyle_forRowAtIndexPath(*screen->myLikeMroomTab(),
                                                         kit::TableViewCellEditingStyle::Delete, {0, 1});
  ASSERT_TRUE(unfollowed(2));
  // With its own room gone the expansion must be cleared, and not passed on to the room left in
  // the list.
  EXPECT_FALSE(screen->expandedRow());
  EXPECT_FALSE(screen->isShow());
}

TEST_F(FavouriteRoomsTest, ACheckBoxReportsItsRowFromItsTag) {
  struct Recorder : myLikeRoomCellEditingCheckBtnClickDelegate {
    std::vector<long> rows;
    void MLRoomCellCheck(long row) override { rows.push_back(row); }
  };
  auto recorder = std::make_shared<Recorder>();
  auto cell = std::make_shared<KLOMeetingRoomListCellEditing>("meeting_like_edit");
  cell->setDelegate(recorder);
  // The row comes from the tag as tag / 1001 - 1: 4004 gives 3 and 1001 gives 0. The tag is
  // changed between the clicks while the cell stays the same, which shows that the row is read at
  // each click and the checked state belongs to the cell.
  cell->checkBtn()->setTag(4004);
  cell->checkBtnClick(*cell->checkBtn());
  EXPECT_TRUE(cell->isChecked());
  cell->checkBtn()->setTag(1001);
  cell->checkBtnClick(*cell->checkBtn());
  EXPECT_FALSE(cell->isChecked()) << "twice returns it to unchecked";
  EXPECT_EQ(recorder->rows, (std::vector<long>{3, 0}));
}

}  // namespace
}  // namespace roomtest
