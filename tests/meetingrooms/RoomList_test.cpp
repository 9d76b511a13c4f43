// The meeting-room list against the loopback server's demo rooms: the index
// of the user's work place, paging by 20, a row's free slots, the booking
// screen it opens, the room history, and searches that overtake each other.
#include "tests/meetingrooms/BookingScreenSupport.h"

#include "core/PublicMethods.h"
#include "foundation/TextForms.h"
#include "meetingrooms/KLOMeetingRoomListCell.h"
#include "meetingrooms/KLOMeetingRoomListViewController.h"
#include "server/ReplyGate.h"
#include "shell/KLOCustomBasicView.h"
#include "ui/Button.h"
#include "ui/RefreshFooterView.h"
#include "ui/RefreshHeaderView.h"
#include "ui/TableView.h"

namespace roomtest {
namespace {

using List = KLOMeetingRoomListViewController;

// Runs the room list against the loopback server and checks both sides, the rows on screen and the
// parameters of the requests behind them. Opening the list sends getMeetIndex, which brings the
// days, the filter groups and the first rooms; date tabs and filter choices send searchMeetRoom,
// and a row's toggle sends listTimeByMeetRoom. The request log keeps growing during a test, so
// waits compare counts. A wait for a request shows only that the server has it, which is why
// settled() follows before the rows are read.
class RoomListTest : public BookingScreenTest {
 protected:
  std::shared_ptr<List> openList() {
    auto list = kit::ViewController::make<List>();
    nav_->pushViewController_animated(list, false);
    harness().pump();
    EXPECT_TRUE(waitFor([&] { return !list->dataSource().empty(); })) << "no rooms arrived";
    EXPECT_TRUE(settled());
    harness().advance(1);
    return list;
  }
  // Gives null for a row that is not on screen, so callers check the result or stay with rows near
  // the top.
  std::shared_ptr<KLOMeetingRoomListCell> row(const std::shared_ptr<List>& list, long r) {
    return std::dynamic_pointer_cast<KLOMeetingRoomListCell>(list->listTableView()->cellForRowAtIndexPath({0, r}));
  }
  // Taps a row's first-free-time toggle and waits for its slots.
  bool openSlots(const std::shared_ptr<List>& list, long r) {
    auto cell = row(list, r);
    if (!cell || !cell->freeTime()) return false;
    // Earlier toggles in the same test have left requests of this name in the log. Only a count
    // above this one proves that the new toggle asked the server.
    const auto before = server().requests().named("listTimeByMeetRoom").size();
    // Calls the toggle's click handler directly, without a simulated touch.
    cell->freeTime()->clickView()(cell->freeTime());
    return waitFor([&] { return server().requests().named("listTimeByMeetRoom").size() > before; }) && settled();
  }
};

TEST_F(RoomListTest, TheUsersWorkPlaceShowsItsDaysAndItsRoomsTwentyAPage) {
  auto list = openList();
  const auto index = server().requests().last("getMeetIndex");
  EXPECT_EQ(index->params["code"].asString(), "SZ01");
  EXPECT_EQ(index->params["source"].asString(), "1");
  EXPECT_EQ(list->wpName(), "深圳总部");
  EXPECT_EQ(list->titleView()->titleLabel()->text(), "深圳总部");
  EXPECT_EQ(list->dateDataArray().size(), 7u);
  EXPECT_EQ(list->requestDate(), "2026-01-05");
  // The 26 rooms make two pages, 20 and 6. The page number counts from zero, so the second page is
  // page 1.
  EXPECT_EQ(list->totalPage(), 2u);
  EXPECT_EQ(list->dataSource().size(), 20u);
  EXPECT_EQ(list->listTableView()->numberOfRowsInSection(0), 20);

  list->refreshViewBeginRefreshing(*list->footer());
  EXPECT_EQ(list->dataSource().size(), 26u) << "the second page, from memory";
  EXPECT_EQ(list->page(), 1u);
  // Pulling once more past the last page must leave the rooms alone and just show the toast.
  list->refreshViewBeginRefreshing(*list->footer());
  EXPECT_EQ(list->dataSource().size(), 26u);
  EXPECT_TRUE(hasToast("当前已是最后一页数据"));
  EXPECT_EQ(server().requests().named("searchMeetRoom").size(), 0u) << "paging never asks the server";

  auto first = row(list, 0);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->roomName()->text(), "青松厅");
  EXPECT_EQ(first->location()->text(), "A座3楼丨12人");
  EXPECT_TRUE(first->projection() && first->video() && first->phone());
}

TEST_F(RoomListTest, ARowOpensItsSlotsAndASlotOpensTheBookingScreen) {
  auto list = openList();
  ASSERT_TRUE(tapOn("明天"));
  // Opening the list used getMeetIndex alone, so the first searchMeetRoom in the log is the one
  // sent by the date tab.
  ASSERT_TRUE(waitFor([&] { return !server().requests().named("searchMeetRoom").empty(); }));
  ASSERT_TRUE(settled());
  EXPECT_EQ(server().requests().last("searchMeetRoom")->params["date"].asString(), kTomorrow);
  ASSERT_TRUE(openSlots(list, 0));
  const auto asked = server().requests().last("listTimeByMeetRoom");
  EXPECT_EQ(asked->params["code"].asString(), "MR0101");
  EXPECT_EQ(asked->params["date"].asString(), kTomorrow);
  // Status 1 asks for the slots in the list's default free mode. The place's source travels under
  // the key surce in this request, while getMeetIndex and searchMeetRoom use source.
  EXPECT_EQ(asked->params["status"].asString(), "1");
  EXPECT_EQ(asked->params["surce"].asString(), "1");
  EXPECT_EQ(list->expandedRow(), 0);
  EXPECT_TRUE(list->isShow());
  auto cell = row(list, 0);
  const auto slots = cell->freeTimeSegments();
  ASSERT_FALSE(slots.empty());
  EXPECT_EQ(slots.front(), "10:00-11:00");
  // The open row's height follows from its number of slots. Table and cell must use the same
  // calculation, or the slot panel would not fit its row.
  EXPECT_DOUBLE_EQ(list->tableView_heightForRowAtIndexPath(*list->listTableView(), {0, 0}),
                   KLOMeetingRoomListCell::expandedHeight(slots.size()));

  // Another row's slots close the first.
  ASSERT_TRUE(openSlots(list, 1));
  EXPECT_EQ(list->expandedRow(), 1);
  // 69 is the height of a closed row. The first row must shrink back to it and lose its slot panel
  // as well, since one row at a time is expanded.
  EXPECT_DOUBLE_EQ(list->tableView_heightForRowAtIndexPath(*list->listTableView(), {0, 0}), 69);
  EXPECT_FALSE(row(list, 0)->contentView()->viewWithTag(KLOMeetingRoomListCell::kPanelTag));

  auto open = row(list, 1);
  ASSERT_TRUE(open);
  auto panel = open->contentView()->viewWithTag(KLOMeetingRoomListCell::kPanelTag);
  ASSERT_TRUE(panel);
  std::shared_ptr<kit::Button> slot;
  // The panel may hold views other than buttons, so the first button among its subviews is taken
  // as the slot to tap.
  for (const auto& v : panel->subviews())
    if (auto b = std::dynamic_pointer_cast<kit::Button>(v)) {
      slot = b;
      break;
    }
  ASSERT_TRUE(slot);
  // The title is kept before the tap because it is compared with the time scope the booking screen
  // selects.
  const std::string title = slot->titleForState(kit::ControlStateNormal).value_or("");
  ASSERT_TRUE(UiDriver::tap(slot));
  harness().advance(1);
  auto booking = std::dynamic_pointer_cast<Screen>(nav_->topViewController());
  ASSERT_TRUE(booking);
  // The second row is MR0102. The room code and the date of the chosen tab must both reach the
  // booking screen.
  EXPECT_EQ(booking->code(), "MR0102");
  EXPECT_EQ(booking->requestDateStr(), kTomorrow);
  // The board is not there as soon as the screen is pushed, so the preselected slot can be checked
  // only after this wait.
  ASSERT_TRUE(waitFor([&] { return booking->board() != nullptr; }));
  EXPECT_EQ(booking->boardBackground()->showTimeScope(), title) << "the slot is preselected";
}

TEST_F(RoomListTest, SlotsOpenedNearTheListsBottomEdgeAreScrolledIntoView) {
  auto list = openList();
  auto table = list->listTableView();
  const double visible = table->bounds().height();
  // The last row that shows whole: opened, its slots run past the edge.
  const long r = static_cast<long>(visible / KLOMeetingRoomListCell::kRowHeight) - 1;
  ASSERT_GE(r, 1);
  ASSERT_LE(table->rectForRowAtIndexPath({0, r}).maxY(), visible);
  ASSERT_TRUE(openSlots(list, r));
  ASSERT_EQ(list->expandedRow(), r);
  // The row's rectangle is in the table's content coordinates. It stays the same while the table
  // scrolls, so it can be compared with the content offset read later.
  const kit::Rect opened = table->rectForRowAtIndexPath({0, r});
  ASSERT_GT(opened.maxY(), visible) << "the slots would open under the edge";
  // Lets the scroll finish before the offset is read.
  harness().advance(1);
  const double top = table->contentOffset().y;
  // Both edges are needed. With the lower check alone, a scroll that pushed the room's own line
  // off the top would pass. The half point allows for rounding.
  EXPECT_GE(opened.minY(), top - 0.5) << "the room's own line stays in view";
  EXPECT_LE(opened.maxY(), top + visible + 0.5) << "its slots are scrolled into view";
}

// The floating shake button stands over the table's foot: scrolled to its
// end, the list shows its last room's free time clear of the button.
TEST_F(RoomListTest, TheLastRoomsTimeScrollsClearOfTheShakeButton) {
  auto list = openList();
  auto table = list->listTableView();
  const long last = table->numberOfRowsInSection(0) - 1;
  ASSERT_GE(last, 1);
  const kit::Rect button = list->shakeButton()->frame();
  ASSERT_EQ(button.width(), 51);
  ASSERT_EQ(button.height(), 64);
  ASSERT_LT(button.minY(), table->frame().maxY()) << "the button floats over the table";
  // Goes to the furthest offset the table allows, then pumps so that the cells for the last rows
  // exist before row() asks for one.
  table->setContentOffset(table->maximumContentOffset());
  harness().pump();
  auto cell = row(list, last);
  ASSERT_TRUE(cell && cell->freeTime());
  // The time label sits deep inside a cell, so its bounds are converted to the list view's
  // coordinates before they are compared with the frames of the button and the table.
  const kit::Rect time = cell->freeTime()->convertRect_toView(cell->freeTime()->bounds(), list->view().get());
  EXPECT_LE(time.maxY(), button.minY()) << "the last room's time stays under the shake button";
  EXPECT_LE(time.maxY(), table->frame().maxY()) << "and above the toolbar";
}

TEST_F(RoomListTest, AReusedRowShowsOnlyItsOwnRoomsSlots) {
  auto list = openList();
  ASSERT_TRUE(openSlots(list, 0));
  auto cell = row(list, 0);
  ASSERT_FALSE(cell->freeTimeSegments().empty());
  // The same cell configured for another room that the host shows expanded
  // without slots (an empty reply).
  KLOMeetingRoomListCellDataModel other = list->dataSource().at(3);
  // The cell still holds the first room's slots here. Being set up as expanded with an empty list
  // must clear them and show the text for no slots, as would happen when a cell is reused for
  // another room.
  cell->setDataModel_status_dataArray(other, true, {});
  EXPECT_TRUE(cell->freeTimeSegments().empty());
  EXPECT_TRUE(UiDriver::findText("当前没有可选时段", false));
}

TEST_F(RoomListTest, RoomsOpenedFromTheListKeepTheLastThreeNewestFirst) {
  auto list = openList();
  // Following the history, newest first: after rows 0, 1 and 2 it is 2, 1, 0; row 3 pushes out 0
  // and leaves 3, 2, 1; opening row 1 again moves it to the front without a duplicate, giving 1,
  // 3, 2.
  for (long r : {0, 1, 2, 3, 1}) {
    list->tableView_didSelectRowAtIndexPath(*list->listTableView(), {0, r});
    harness().advance(1);
    // The next choice has to start from the list, so the booking screen is taken off the stack and
    // the transition given time.
    nav_->popToViewController_animated(list.get(), false);
    harness().advance(1);
  }
  const kit::Value history = PublicMethods::readArryFromPlistOfFileName(List::kHistoryFile);
  ASSERT_EQ(history.count(), 3u);
  const std::string expected[] = {list->dataSource()[1].name.asString(), list->dataSource()[3].name.asString(),
                                  list->dataSource()[2].name.asString()};
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(history[i]["nameKey"].asString(), expected[i]) << i;
  EXPECT_EQ(history[0]["dicKey"]["code"].asString(), list->dataSource()[1].code.asString());
  EXPECT_EQ(history[0]["dicKey"]["dateArray"].count(), 7u) << "the reply's days as received";
  // The work place code is stored with the room because the search history row compares wcode with
  // the located place to decide on the pin.
  EXPECT_EQ(history[0]["dicKey"]["wcode"].asString(), "SZ01");
}

TEST_F(RoomListTest, AnOlderSearchReplyNeverOverwritesANewerOne) {
  auto list = openList();
  auto gate = std::make_shared<loopback::ReplyGate>();
  // The gate must be set before the tap. It holds one reply, the first search's, so the second
  // search can be answered while the first is still waiting.
  server().holdNext("searchMeetRoom", gate);
  ASSERT_TRUE(tapOn("明天"));
  // The server has the first search; its answer waits at the gate.
  ASSERT_TRUE(waitFor([&] { return server().requests().named("searchMeetRoom").size() == 1; }));
  // The user narrows the search before the first answer: rooms with video.
  list->requestRoomListWithDict(kit::Value::dictionary({{"device", kit::Value("2")}}));
  // Thirteen rooms have video. Reaching that count shows that the newer answer is in place before
  // the older one is let go.
  ASSERT_TRUE(waitFor([&] { return list->dataSource().size() == 13; }));
  gate->open();
  ASSERT_TRUE(waitFor([&] { return server().requests().named("searchMeetRoom").size() >= 2; }));
  // The late reply needs time to arrive and be dropped. Checking right after the gate opens could
  // pass simply because it had not come yet.
  ASSERT_TRUE(settled());
  harness().advance(1);
  ASSERT_EQ(list->dataSource().size(), 13u);
  for (const auto& room : list->dataSource()) EXPECT_EQ(room.video.asString(), "1") << room.name.asString();
}

TEST_F(RoomListTest, FailedIndexShowsARetryTip) {
  // The scripted error answers one request. The retry after the tap gets the normal index, so the
  // rooms can appear and the tip must go.
  server().script("getMeetIndex", loopback::Reply::error("职场不存在"));
  auto list = kit::ViewController::make<List>();
  // The list is pushed by hand because openList() expects rooms to arrive.
  nav_->pushViewController_animated(list, false);
  ASSERT_TRUE(waitFor([] { return UiDriver::findText("小LO开小差了，请点击重试") != nullptr; }));
  EXPECT_TRUE(hasToast("职场不存在"));
  harness().advance(2.5);  // the toast goes
  ASSERT_TRUE(tapOn("小LO开小差了，请点击重试"));
  ASSERT_TRUE(waitFor([&] { return !list->dataSource().empty(); }));
  EXPECT_FALSE(UiDriver::findText("小LO开小差了，请点击重试"));
}

}  // namespace
}  // namespace roomtest

namespace roomtest {
namespace {

TEST_F(RoomListTest, TheFilterSearchesAndSetsTheFreeMode) {
  auto list = openList();
  ASSERT_TRUE(list->filterV());
  auto filter = list->filterV();
  filter->showFilterTab(*filter->button(2));
  // Row 3 of the people group is sent as "3". The report carries the whole selection, so the
  // default status 1 goes along though it was never touched.
  filter->tableView_didSelectRowAtIndexPath(*filter->selectTab(), {0, 3});  // 20人以上
  ASSERT_TRUE(waitFor([&] { return !server().requests().named("searchMeetRoom").empty(); }));
  ASSERT_TRUE(settled());
  const auto search = server().requests().last("searchMeetRoom");
  EXPECT_EQ(search->params["people"].asString(), "3");
  EXPECT_EQ(search->params["status"].asString(), "1");
  EXPECT_EQ(search->params["code"].asString(), "SZ01");
  for (const auto& room : list->dataSource()) EXPECT_GT(kit::intValue(room.people.asString()), 20) << room.name.asString();
  EXPECT_EQ(list->free(), "1");

  filter->showFilterTab(*filter->button(0));
  filter->tableView_didSelectRowAtIndexPath(*filter->selectTab(), {0, 0});  // 全部
  ASSERT_TRUE(waitFor([&] { return server().requests().named("searchMeetRoom").size() == 2; }));
  ASSERT_TRUE(settled());
  // Status 0 turns the free mode off, and the rooms of the new reply are then marked 3, the status
  // their slot requests will use. In the default mode that request sends 1.
  EXPECT_EQ(list->free(), "0");
  EXPECT_EQ(list->dataSource().front().free.asString(), "3") << "rows ask for their slots with status 3";
}

// Two choices are made that differ from the defaults, people 3 and status 0. After the place
// changes neither may survive, in the panel, in the list's free mode or in the next search.
TEST_F(RoomListTest, AfterAWorkPlaceSwitchTheSearchSendsWhatThePanelShows) {
  auto list = openList();
  auto filter = list->filterV();
  ASSERT_TRUE(filter);
  filter->showFilterTab(*filter->button(2));
  filter->tableView_didSelectRowAtIndexPath(*filter->selectTab(), {0, 3});  // 20人以上
  ASSERT_TRUE(waitFor([&] { return !server().requests().named("searchMeetRoom").empty(); }));
  ASSERT_TRUE(settled());
  ASSERT_EQ(server().requests().last("searchMeetRoom")->params["people"].asString(), "3");
  filter->showFilterTab(*filter->button(0));
  filter->tableView_didSelectRowAtIndexPath(*filter->selectTab(), {0, 0});  // 全部
  ASSERT_TRUE(waitFor([&] { return server().requests().named("searchMeetRoom").size() == 2; }));
  ASSERT_TRUE(settled());
  ASSERT_EQ(list->free(), "0");

  // The picker's choice: 北京研发中心.
  const auto indexes = server().requests().named("getMeetIndex").size();
  list->returnWorkPlaceInfo(kit::Value::dictionary(
      {{"code", kit::Value("BJ01")}, {"source", kit::Value("2")}, {"name", kit::Value("北京研发中心")}}));
  ASSERT_TRUE(waitFor([&] { return server().requests().named("getMeetIndex").size() > indexes; }));
  ASSERT_TRUE(settled());
  harness().advance(1);
  ASSERT_GE(list->dateDataArray().size(), 2u);
  // The new index rebuilds the filter groups, which resets the panel. The list's free mode must be
  // reset with it, or the rows would ask for slots under a status the panel no longer shows.
  EXPECT_EQ(filter->filterDataDic()["people"].asString(), "0") << "the panel is back at its defaults";
  EXPECT_EQ(list->free(), "1") << "the rows follow the panel's status";

  // The second date tab searches the new work place with the panel's selection.
  ASSERT_TRUE(tapOn(list->dateDataArray()[1].dateShow.asString()));
  // The two earlier searches plus this one make three, so the switch of work place itself has sent
  // no searchMeetRoom.
  ASSERT_TRUE(waitFor([&] { return server().requests().named("searchMeetRoom").size() == 3; }));
  ASSERT_TRUE(settled());
  const auto search = server().requests().last("searchMeetRoom");
  // Code and source must be those of the picked place, and the filter values the panel's defaults:
  // an empty floor for all floors and a device set of 0.
  EXPECT_EQ(search->params["code"].asString(), "BJ01");
  EXPECT_EQ(search->params["source"].asString(), "2");
  EXPECT_EQ(search->params["people"].asString(), "0");
  EXPECT_EQ(search->params["status"].asString(), "1");
  EXPECT_EQ(search->params["floor"].asString(), "");
  EXPECT_EQ(search->params["device"].asString(), "0");
  EXPECT_EQ(search->params["date"].asString(), list->dateDataArray()[1].dateReal.asString());
}

TEST_F(RoomListTest, ADateTabWhileThePanelIsOpenSearchesWithTheSwitchesItShows) {
  auto list = openList();
  auto filter = list->filterV();
  ASSERT_TRUE(filter);
  filter->showFilterTab(*filter->button(2));
  filter->tableView_didSelectRowAtIndexPath(*filter->selectTab(), {0, 3});  // 20人以上, reported
  ASSERT_TRUE(waitFor([&] { return server().requests().named("searchMeetRoom").size() == 1; }));
  ASSERT_TRUE(settled());
  filter->showFilterTab(*filter->button(3));
  ASSERT_TRUE(filter->isPull());
  // The switch changes filterDataDic but not the last reported selection, which still has no
  // device in it.
  filter->filterSwitchClick(1, true);  // the second device, not reported while the panel stays open
  ASSERT_EQ(filter->filterDataDic()["device"].asString(), "2");
  ASSERT_GE(list->dateDataArray().size(), 2u);
  ASSERT_TRUE(tapOn(list->dateDataArray()[1].dateShow.asString()));
  // The count goes from one to two through the date tab. Its search has to read the panel's
  // current dictionary: device 2 comes from the unreported switch, and people 3 shows that the
  // earlier choice is kept beside it.
  ASSERT_TRUE(waitFor([&] { return server().requests().named("searchMeetRoom").size() == 2; }));
  ASSERT_TRUE(settled());
  const auto search = server().requests().last("searchMeetRoom");
  EXPECT_EQ(search->params["device"].asString(), "2");
  EXPECT_EQ(search->params["people"].asString(), "3");
  EXPECT_EQ(search->params["date"].asString(), list->dateDataArray()[1].dateReal.asString());
}

}  // namespace
}  // namespace roomtest
