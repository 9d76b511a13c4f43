// The room search against the loopback server's demo rooms: the browse list
// by letter with its side index, the room history shared with the list,
// searches whose replies overtake each other, the matches with their free
// times, and the failures.
#include "tests/meetingrooms/BookingScreenSupport.h"

#include "core/KTLOBaseUtilityHelper.h"
#include "core/PublicMethods.h"
#include "foundation/DeviceProfile.h"
#include "meetingrooms/KLOMeetingRoomListCell.h"
#include "meetingrooms/SearchHistoryRecordTableViewCell.h"
#include "meetingrooms/SearchMeetingViewController.h"
#include "server/ReplyGate.h"
#include "shell/KLOCustomBasicView.h"
#include "ui/AttributedString.h"
#include "ui/Button.h"
#include "ui/NavigationBar.h"
#include "ui/TableView.h"

namespace roomtest {
namespace {

using Search = SearchMeetingViewController;

// Drives the search screen on a navigation stack against the loopback server and checks both what
// it shows and what it sends. openSearch() hands over the days, pushes the screen and waits for
// the rooms by letter; from there a test types a text, opens a room or taps a cell. Section 0
// holds the history row while browsing and the matches while searching, and the letter groups
// follow from section 1. The room history lives in a stored plist, which the tests read apart from
// the screen. Scripted or held replies must be set before the request they are meant for goes out.
kit::Value days() {
  kit::Value list = kit::Value::array();
  list.append(kit::Value::dictionary({{"2026-01-05", kit::Value("今天")}}));
  list.append(kit::Value::dictionary({{"2026-01-06", kit::Value("明天")}}));
  return list;
}

class RoomSearchTest : public BookingScreenTest {
 protected:
  // Both day lists are set before the push, so they are in place when the view loads. The wait
  // ends at the first letter, so a test whose room list stays empty has to push the screen itself.
  // The checks are EXPECT because a gtest ASSERT cannot stand in a function that returns a value.
  std::shared_ptr<Search> openSearch() {
    auto search = Search::initWithNibName_bundle();
    search->setValue_forKey(days(), "theDateArray");
    search->setValue_forKey(days(), "theOriginalDate");
    nav_->pushViewController_animated(search, false);
    harness().pump();
    EXPECT_TRUE(waitFor([&] { return !search->indexArray().empty(); })) << "no rooms by letter arrived";
    EXPECT_TRUE(settled());
    harness().advance(1);
    return search;
  }
  // Types the text as the keyboard would and waits for the server's answer.
  bool typeAndWait(const std::shared_ptr<Search>& search, const std::string& text) {
    // The count is taken before typing, so an earlier search cannot satisfy the wait. The text
    // must be one that sends a request: an empty one sends none, and the wait would end in false.
    const auto before = server().requests().named("findLikeMeetingRoomList").size();
    search->mySearchBar()->setText(text);
    search->searchBar_textDidChange(*search->mySearchBar(), text);
    return waitFor([&] { return server().requests().named("findLikeMeetingRoomList").size() > before; }) && settled();
  }
  // Asks the table for the cell anew at each call. The result is null when the row holds another
  // kind of cell, such as the history row, so callers check it first.
  std::shared_ptr<KLOMeetingRoomListCell> match(const std::shared_ptr<Search>& search, long row) {
    return std::dynamic_pointer_cast<KLOMeetingRoomListCell>(search->theTableView()->cellForRowAtIndexPath({0, row}));
  }
  // Takes a table section, so section 3 means meetingModeArray()[2]. It ends with the search
  // screen on top again, ready for the next room.
  void openRoomOfGroup(const std::shared_ptr<Search>& search, long section, long row) {
    search->tableView_didSelectRowAtIndexPath(*search->theTableView(), {section, row});
    harness().advance(1);
    nav_->popToViewController_animated(search.get(), false);
    harness().advance(1);
  }
  // Reads the stored list at each call; a value taken before a tap has to be read again to see the
  // new order.
  static kit::Value history() { return PublicMethods::readArryFromPlistOfFileName("meetingSearchRecord"); }
};

TEST_F(RoomSearchTest, BrowsesTheWorkPlacesRoomsByLetterWithoutHistory) {
  auto search = openSearch();
  const auto asked = server().requests().last("listMeetRoomGroupByEnName");
  EXPECT_EQ(asked->params["code"].asString(), "SZ01");
  EXPECT_EQ(asked->params["source"].asString(), "1");
  EXPECT_EQ(search->todayDate(), "2026-01-05");
  auto& table = *search->theTableView();
  // One section more than there are letters: section 0 is the history, and letter i has section i
  // + 1.
  ASSERT_EQ(table.numberOfSections(), static_cast<long>(search->indexArray().size()) + 1);
  EXPECT_EQ(table.numberOfRowsInSection(0), 0) << "no history yet";
  // With no history the section stays in the table but takes no room: no rows, no header view and
  // a height of 0.
  EXPECT_EQ(search->tableView_heightForHeaderInSection(table, 0), 0);
  EXPECT_FALSE(search->tableView_viewForHeaderInSection(table, 0));
  // The letter of 白杨厅 and its group.
  const auto& letters = search->indexArray();
  ASSERT_EQ(letters.front(), "B");
  EXPECT_EQ(search->meetingModeArray().front().front().name, "白杨厅");
  EXPECT_TRUE(UiDriver::findText("白杨厅"));
  EXPECT_TRUE(UiDriver::findText(" B"));
  EXPECT_EQ(search->navigationItem()->hidesBackButton(), true);
  EXPECT_EQ(search->mySearchBar()->placeholder(), "输入会议室名称");
  EXPECT_TRUE(search->mySearchBar()->isEditing()) << "the keyboard is up";
}

TEST_F(RoomSearchTest, LettersSortWithoutCaseAndTheIndexShowsTheirGroups) {
  // Groups long enough for the list to scroll.
  kit::Value groups = kit::Value::dictionary({{"b", kit::Value::fromJSON(R"([{"name": "白杨厅", "code": "MR0104"}])")}});
  for (const char* letter : {"A", "C"}) {
    kit::Value rooms = kit::Value::array();
    for (int i = 1; i <= 12; ++i)
      rooms.append(kit::Value::dictionary({{"name", kit::Value(std::string(letter) + std::to_string(i))},
                                           {"code", kit::Value(std::string("MR9") + letter + std::to_string(i))}}));
    groups.set(letter, rooms);
  }
  // Sticky, because the list is asked for twice in this test: on opening and on coming back from
  // the booking screen.
  server().script("listMeetRoomGroupByEnName", loopback::Reply::success(groups), loopback::ScriptMode::Sticky);
  auto search = openSearch();
  // Plain byte order would give A, C, b, since capitals come before small letters. The letters
  // keep the case they were sent in.
  EXPECT_EQ(search->indexArray(), (std::vector<std::string>{"A", "b", "C"}));
  ASSERT_EQ(search->meetingModeArray().size(), 3u);
  // Group 0 is "A" and its second room has the code "MR9" + "A" + "2".
  EXPECT_EQ(search->meetingModeArray()[0][1].code, "MR9A2");
  auto index = search->theTableView()->sectionIndexView();
  ASSERT_TRUE(index);
  ASSERT_EQ(index->subviews().size(), 3u);
  // Choosing "C" brings its group to the top.
  auto c = std::dynamic_pointer_cast<kit::Button>(index->viewWithTag(3));
  ASSERT_TRUE(c);
  EXPECT_EQ(c->titleForState(kit::ControlStateNormal), "C");
  // Title 2 is "C", and its group is section 3 because the history comes first. The button's tag
  // is 3 as well, since the tags count from 1.
  search->theTableView()->chooseSectionIndexTitleAtIndex(2);
  EXPECT_DOUBLE_EQ(search->theTableView()->contentOffset().y, search->theTableView()->rectForSection(3).y());

  // Coming back from the booking screen asks again and shows each group once.
  openRoomOfGroup(search, 1, 0);
  ASSERT_TRUE(waitFor([&] { return server().requests().named("listMeetRoomGroupByEnName").size() >= 2; }));
  ASSERT_TRUE(settled());
  // Appending the second reply to the first would give 6 letters, and 24 rooms under "A" instead
  // of 12.
  EXPECT_EQ(search->indexArray().size(), 3u);
  EXPECT_EQ(search->theTableView()->numberOfRowsInSection(1), 12);
}

TEST_F(RoomSearchTest, RoomsOpenedKeepTheLastThreeAndAHistoryButtonMovesItsRoomFirst) {
  auto search = openSearch();
  // Four different rooms of the browse list, then the second again (group
  // 3 is the letter D: 丁香厅 and 杜鹃厅).
  for (long row : {0, 1}) openRoomOfGroup(search, 3, row);
  openRoomOfGroup(search, 4, 0);
  openRoomOfGroup(search, 6, 0);
  openRoomOfGroup(search, 3, 1);
  kit::Value stored = history();
  // Traced as (section, row): after four openings the list is (6,0), (4,0), (3,1), and (3,0) has
  // dropped out as the oldest. Opening (3,1) again moves it to the front, giving (3,1), (6,0),
  // (4,0). In meetingModeArray(), which lacks the history section, these are [2][1], [5][0] and
  // [3][0].
  ASSERT_EQ(stored.count(), 3u);
  const std::string second = search->meetingModeArray()[2][1].code;
  EXPECT_EQ(stored[0]["dicKey"]["code"].asString(), second) << "reopened: first, not twice";
  EXPECT_EQ(stored[1]["dicKey"]["code"].asString(), search->meetingModeArray()[5][0].code);
  EXPECT_EQ(stored[2]["dicKey"]["code"].asString(), search->meetingModeArray()[3][0].code);
  const kit::Value& entry = stored[0]["dicKey"];
  EXPECT_EQ(entry["dateArray"], days()) << "the days as received";
  EXPECT_EQ(entry["requestDate"].asString(), "2026-01-05");
  EXPECT_EQ(entry["source"].asString(), "0");
  EXPECT_EQ(entry["MRStatus"].asString(), "1");
  EXPECT_EQ(entry["wcode"].asString(), "SZ01");
  EXPECT_EQ(stored[0]["nameKey"].asString(), "杜鹃厅");

  // The history row shows them; its third button opens the oldest, moving it first.
  search->theTableView()->reloadData();
  // All the remembered rooms share one row, as buttons side by side in one cell, so three entries
  // still make one row.
  ASSERT_EQ(search->theTableView()->numberOfRowsInSection(0), 1);
  EXPECT_TRUE(UiDriver::findText(" 最近查找会议室"));
  auto row = std::dynamic_pointer_cast<SearchHistoryRecordTableViewCell>(
      search->theTableView()->cellForRowAtIndexPath({0, 0}));
  ASSERT_TRUE(row);
  auto third = std::dynamic_pointer_cast<kit::Button>(row->contentView()->viewWithTag(10002));
  ASSERT_TRUE(third);
  // Taken before the tap, because the tap reorders the stored list and stored is read again below.
  const std::string oldest = stored[2]["dicKey"]["code"].asString();
  ASSERT_TRUE(UiDriver::tap(third));
  harness().advance(1);
  auto booking = std::dynamic_pointer_cast<Screen>(nav_->topViewController());
  ASSERT_TRUE(booking);
  EXPECT_EQ(booking->code(), oldest);
  EXPECT_EQ(booking->requestDateStr(), "2026-01-05");
  stored = history();
  // Moving an entry to the front neither adds one nor pushes one out.
  ASSERT_EQ(stored.count(), 3u);
  EXPECT_EQ(stored[0]["dicKey"]["code"].asString(), oldest);
  EXPECT_EQ(stored[0]["dicKey"]["dateArray"], days()) << "the stored entry keeps its days as they were";
}

TEST_F(RoomSearchTest, AnOlderSearchReplyNeverOverwritesANewerOne) {
  auto search = openSearch();
  auto gate = std::make_shared<loopback::ReplyGate>();
  server().holdNext("findLikeMeetingRoomList", gate);
  search->mySearchBar()->setText(std::string("厅"));
  search->searchBar_textDidChange(*search->mySearchBar(), "厅");
  // The first request must have reached the server before the second text is typed; otherwise the
  // gate could catch the search for 青松 instead of the one for 厅.
  ASSERT_TRUE(waitFor([&] { return server().requests().named("findLikeMeetingRoomList").size() == 1; }));
  // The screen is already in its searching state while the answer is still held back.
  EXPECT_EQ(search->indexString(), "1");
  // The user types on before the first answer, and that answer comes first.
  search->mySearchBar()->setText(std::string("青松"));
  search->searchBar_textDidChange(*search->mySearchBar(), "青松");
  // The gate is still closed here, so this one match can only come from the second search.
  ASSERT_TRUE(waitFor([&] { return search->dataArray().size() == 1; }));
  gate->open();
  // Lets the late reply reach the screen before the checks; without this they would pass simply
  // because it had not arrived.
  ASSERT_TRUE(settled());
  harness().advance(1);
  ASSERT_EQ(search->dataArray().size(), 1u) << "the held reply of 厅 came last and was dropped";
  EXPECT_EQ(search->dataArray().front().name.asString(), "青松厅");
  EXPECT_EQ(search->searchKeyWordString(), "青松");
  EXPECT_EQ(search->theTableView()->numberOfRowsInSection(0), 1);
}

TEST_F(RoomSearchTest, MatchesShowTheirFreeTimesAndTheTypedTextInColour) {
  auto search = openSearch();
  const auto searches = server().requests().named("findLikeMeetingRoomList").size();
  search->searchBar_textDidChange(*search->mySearchBar(), "");
  EXPECT_EQ(server().requests().named("findLikeMeetingRoomList").size(), searches) << "an empty text sends nothing";
  ASSERT_TRUE(typeAndWait(search, "桃花"));
  const auto asked = server().requests().last("findLikeMeetingRoomList");
  EXPECT_EQ(asked->params["name"].asString(), "桃花");
  EXPECT_EQ(asked->params["code"].asString(), "SZ01");
  EXPECT_EQ(asked->params["source"].asString(), "1");
  EXPECT_EQ(search->requestDate(), "2026-01-05");
  ASSERT_EQ(search->dataArray().size(), 1u);
  auto cell = match(search, 0);
  ASSERT_TRUE(cell);
  const auto& name = cell->roomName()->attributedText();
  ASSERT_TRUE(name);
  EXPECT_EQ(name->string(), "桃花厅");
  bool coloured = false;
  // The range is a start and a length in characters: 桃花 is {0, 2}, though it takes six bytes in
  // UTF-8. Each blue run sets the flag anew, so a later blue run elsewhere in the name would turn
  // it back to false.
  for (const auto& run : name->runs())
    if (run.attributes.foregroundColor == KTLOBaseUtilityHelper::colorWithHexString(std::string("#0284fe")))
      coloured = run.range == kit::Range{0, 2};
  EXPECT_TRUE(coloured) << "the first 桃花 is blue";
  // The side index belongs to the letter groups, so it has no titles while matches are shown.
  EXPECT_TRUE(search->sectionIndexTitlesForTableView(*search->theTableView()).empty());

  // Its free times open under it; a free time opens the booking screen there.
  cell->freeTime()->clickView()(cell->freeTime());
  ASSERT_TRUE(waitFor([&] { return search->isShow(); }));
  ASSERT_TRUE(settled());
  EXPECT_EQ(search->selectedRow(), 0);
  // The cell is asked for again, as the one above was taken before the free times opened.
  const auto slots = match(search, 0)->freeTimeSegments();
  ASSERT_FALSE(slots.empty());
  EXPECT_DOUBLE_EQ(search->tableView_heightForRowAtIndexPath(*search->theTableView(), {0, 0}),
                   KLOMeetingRoomListCell::expandedHeight(slots.size()));
  const double s = kit::DeviceProfile::current().screenWidth() / 375;
  // The 69 points of the row itself do not scale; the rest grows with the screen width. At a width
  // of 375, s is 1 and five slots give 69 + 11 + 80 = 160.
  EXPECT_DOUBLE_EQ(KLOMeetingRoomListCell::expandedHeight(5), 69 + 11 * s + 80 * s);
  auto panel = match(search, 0)->contentView()->viewWithTag(KLOMeetingRoomListCell::kPanelTag);
  ASSERT_TRUE(panel);
  std::shared_ptr<kit::Button> slot;
  // Keeps the first button among the panel's subviews; a view of another kind casts to null and is
  // passed over.
  for (const auto& v : panel->subviews())
    if (!slot) slot = std::dynamic_pointer_cast<kit::Button>(v);
  ASSERT_TRUE(slot);
  const auto before = history().count();
  ASSERT_TRUE(UiDriver::tap(slot));
  harness().advance(1);
  auto booking = std::dynamic_pointer_cast<Screen>(nav_->topViewController());
  ASSERT_TRUE(booking);
  EXPECT_EQ(booking->code(), "MR0822");
  // The board is not there at once after the push, and its background can be asked for the chosen
  // time only once it is.
  ASSERT_TRUE(waitFor([&] { return booking->board() != nullptr; }));
  EXPECT_EQ(booking->boardBackground()->showTimeScope(), slot->titleForState(kit::ControlStateNormal));
  EXPECT_EQ(history().count(), before) << "a free time records no history";
}

TEST_F(RoomSearchTest, TextNotInTheNameLeavesItPlainAndNothingFoundShowsTheLabel) {
  auto search = openSearch();
  ASSERT_TRUE(typeAndWait(search, "B座8楼"));  // found by position only
  ASSERT_FALSE(search->dataArray().empty());
  auto cell = match(search, 0);
  ASSERT_TRUE(cell && cell->roomName()->attributedText());
  // The room was found by its position, so the typed text does not occur in its name and no run
  // may carry a colour.
  for (const auto& run : cell->roomName()->attributedText()->runs()) EXPECT_FALSE(run.attributes.foregroundColor);

  ASSERT_TRUE(typeAndWait(search, "不存在的会议室"));
  // The label and the table take turns: no match shows the label and hides the table, and the next
  // search with a match swaps them back.
  EXPECT_FALSE(search->noMeetingListLabel()->isHidden());
  EXPECT_TRUE(search->theTableView()->isHidden());
  // Clearing the text stays with the results.
  search->searchBar_textDidChange(*search->mySearchBar(), "");
  EXPECT_EQ(search->indexString(), "1");
  ASSERT_TRUE(typeAndWait(search, "青松"));
  EXPECT_TRUE(search->noMeetingListLabel()->isHidden());
  EXPECT_FALSE(search->theTableView()->isHidden());
}

TEST_F(RoomSearchTest, FailuresShowTheirToastsAndChangeNothing) {
  const struct {
    const char* message;
    loopback::Reply reply;
    const char* toast;  // nullptr: none
  } cases[] = {
      {"findLikeMeetingRoomList", loopback::Reply::error("会议室服务暂停"), "会议室服务暂停"},
      {"findLikeMeetingRoomList", loopback::Reply::text("busy", "text/plain", 503), "请检查您的网络"},
      {"findLikeMeetingRoomList", loopback::Reply::text("not json", "text/plain"), nullptr},
      {"findLikeMeetingRoomList", loopback::Reply::success(kit::Value::fromJSON(R"({"rs": [{"code": "X"}], "date": []})")),
       nullptr},
  };
  auto search = openSearch();
  for (const auto& c : cases) {
    // Every case begins with a good search, so there is one match on screen for the failing search
    // to remove. It also shows that the reply scripted in the round before was used up.
    ASSERT_TRUE(typeAndWait(search, "青松"));
    ASSERT_EQ(search->dataArray().size(), 1u);
    // Scripted only after the good search, which would otherwise receive this reply itself.
    server().script(c.message, c.reply);
    ASSERT_TRUE(typeAndWait(search, "青松厅"));
    if (c.toast) {
      EXPECT_TRUE(hasToast(c.toast)) << c.toast;
    }
    EXPECT_TRUE(search->dataArray().empty()) << "the earlier matches went when the search began";
    // The label stands for a search that was answered without rooms; a failed or unreadable answer
    // does not bring it up.
    EXPECT_TRUE(search->noMeetingListLabel()->isHidden());
    // Gives the toast time to go, so the next round does not find it still on screen.
    harness().advance(3.5);
  }
}

TEST_F(RoomSearchTest, ARefusedOrFailedRoomListShowsItsToastAndAnEmptyOneChangesNothing) {
  const struct {
    loopback::Reply reply;
    const char* toast;  // nullptr: none
  } cases[] = {
      {loopback::Reply::error("职场不存在"), "职场不存在"},
      {loopback::Reply::text("down", "text/plain", 502), "请检查您的网络"},
      {loopback::Reply::success(kit::Value::dictionary()), nullptr},
  };
  for (const auto& c : cases) {
    server().script("listMeetRoomGroupByEnName", c.reply);
    // Pushed by hand, since openSearch() waits for letters and none arrive in these cases.
    auto search = Search::initWithNibName_bundle();
    nav_->pushViewController_animated(search, false);
    ASSERT_TRUE(waitFor([&] { return !server().requests().named("listMeetRoomGroupByEnName").empty(); }));
    ASSERT_TRUE(settled());
    harness().pump();
    if (c.toast) {
      EXPECT_TRUE(hasToast(c.toast)) << c.toast;
    }
    EXPECT_TRUE(search->indexArray().empty());
    // Only the history section is left when there are no letters.
    EXPECT_EQ(search->theTableView()->numberOfSections(), 1);
    nav_->popViewControllerAnimated(false);
    harness().advance(3.5);
    // The wait at the top of the loop asks for any request at all, so those of this round must be
    // gone before the next begins.
    server().requests().clear();
  }
}

}  // namespace
}  // namespace roomtest
