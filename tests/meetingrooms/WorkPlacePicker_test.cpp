// The work-place picker opened from the room list's title: the city tree of
// the loopback server's "listCitys", one city open at a time, a choice that
// the list loads, the search by name, and the history of choices.
#include "tests/meetingrooms/BookingScreenSupport.h"

#include "core/PublicMethods.h"
#include "meetingrooms/KLOMeetingRoomListViewController.h"
#include "meetingrooms/WorkPlaceSelectedViewController.h"
#include "meetingrooms/WorkplaceSearchTableViewCell.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"

namespace roomtest {
namespace {

using List = KLOMeetingRoomListViewController;
using Picker = WorkPlaceSelectedViewController;

class WorkPlacePickerTest : public BookingScreenTest {
 protected:
  // Returns the picker once its cities have arrived and hands the list back through the reference,
  // since callers go on to check what the list loads. The rooms must be there before
  // changeWorkPlace, so that a later index request can be told from the one made on opening. The
  // checks in here do not stop the test, so a caller has to assert the returned pointer, which is
  // null when another screen is on top.
  std::shared_ptr<Picker> openPicker(std::shared_ptr<List>& list) {
    list = kit::ViewController::make<List>();
    nav_->pushViewController_animated(list, false);
    harness().pump();
    EXPECT_TRUE(waitFor([&] { return !list->dataSource().empty(); }));
    settled();
    harness().advance(1);
    list->changeWorkPlace();
    harness().advance(1);
    auto picker = std::dynamic_pointer_cast<Picker>(nav_->topViewController());
    EXPECT_TRUE(picker);
    if (!picker) return nullptr;
    EXPECT_TRUE(waitFor([&] { return !picker->dataArray().empty(); })) << "no cities arrived";
    settled();
    return picker;
  }
  // Gives an empty string when the table has no such cell, so a missing row shows up as a text
  // mismatch and not as a crash.
  static std::string caption(const std::shared_ptr<Picker>& picker, long section, long row) {
    auto cell = picker->theTableView()->cellForRowAtIndexPath({section, row});
    return cell ? cell->textLabel()->text() : std::string();
  }
};

TEST_F(WorkPlacePickerTest, CitiesOpenOneAtATimeAndAChosenWorkPlaceIsLoaded) {
  std::shared_ptr<List> list;
  auto picker = openPicker(list);
  ASSERT_TRUE(picker);
  auto& table = *picker->theTableView();
  EXPECT_EQ(table.numberOfRowsInSection(0), 0) << "no history yet";
  // Section 0 belongs to the history, so the cities start at section 1. Row 0 of a city's section
  // is its title with the number of its work places.
  EXPECT_EQ(caption(picker, 1, 0), "深圳(2)");
  EXPECT_EQ(caption(picker, 2, 0), "广州(1)");
  EXPECT_EQ(caption(picker, 3, 0), "北京(1)");

  // A tap on row 0 opens the city: its title plus two work places make three rows, and row 2 is
  // the second work place.
  picker->tableView_didSelectRowAtIndexPath(table, {1, 0});
  EXPECT_EQ(table.numberOfRowsInSection(1), 3);
  EXPECT_EQ(caption(picker, 1, 2), "深圳南山园区");
  picker->tableView_didSelectRowAtIndexPath(table, {3, 0});
  EXPECT_EQ(table.numberOfRowsInSection(1), 1) << "opening Beijing closes Shenzhen";
  EXPECT_EQ(table.numberOfRowsInSection(3), 2);
  picker->tableView_didSelectRowAtIndexPath(table, {3, 0});
  EXPECT_EQ(table.numberOfRowsInSection(3), 1) << "a tap on the open city closes it";

  // The city has to be opened first, because row 1 exists only while its section is open.
  picker->tableView_didSelectRowAtIndexPath(table, {2, 0});
  picker->tableView_didSelectRowAtIndexPath(table, {2, 1});
  // Waiting for any index request would not do, as the list already sent one when it opened; the
  // code tells the new request apart.
  ASSERT_TRUE(waitFor([&] { return server().requests().last("getMeetIndex")->params["code"].asString() == "GZ01"; }));
  settled();
  harness().advance(1);
  EXPECT_EQ(nav_->topViewController(), list);
  EXPECT_EQ(server().requests().last("getMeetIndex")->params["source"].asString(), "1");
  EXPECT_EQ(KTLOUserBasicInfo::shareUserInfo().workPlaceID(), "GZ01");
  EXPECT_EQ(KTLOUserBasicInfo::shareUserInfo().workPlaceName(), "广州天河中心");
  // Reading the stored file shows that the choice outlives the picker that recorded it.
  const kit::Value history = PublicMethods::readArryFromPlistOfFileName(Picker::kHistoryFile);
  ASSERT_EQ(history.count(), 1u);
  EXPECT_EQ(history[std::size_t{0}]["code"].asString(), "GZ01");

  list->changeWorkPlace();
  harness().advance(1);
  auto again = std::dynamic_pointer_cast<Picker>(nav_->topViewController());
  ASSERT_TRUE(again);
  ASSERT_TRUE(waitFor([&] { return !again->dataArray().empty(); }));
  ASSERT_EQ(again->theTableView()->numberOfRowsInSection(0), 1) << "the recent choice shows on the next visit";
  auto row = again->theTableView()->cellForRowAtIndexPath({0, 0});
  ASSERT_TRUE(row);
  // The recent choice is a button inside the row's content view, found by its tag, so caption()
  // with its text label does not serve here.
  auto button = std::dynamic_pointer_cast<kit::Button>(row->contentView()->viewWithTag(10000));
  ASSERT_TRUE(button);
  EXPECT_EQ(button->titleForState(kit::ControlStateNormal), "广州天河中心");
}

TEST_F(WorkPlacePickerTest, SearchFindsWorkPlacesByNameAndMarksTheLocatedCity) {
  std::shared_ptr<List> list;
  auto picker = openPicker(list);
  ASSERT_TRUE(picker);
  auto& table = *picker->theTableView();
  // Both matches end in the searched text, and they come in the order of the city sections,
  // Guangzhou before Beijing. The index string is "1" during a search and "0" again after
  // cancelling.
  picker->searchBar_textDidChange(*picker->theSearchBar(), "中心");
  EXPECT_EQ(picker->indexString(), "1");
  ASSERT_EQ(picker->searchShaiXuanArray().size(), 2u);
  EXPECT_EQ(picker->searchShaiXuanArray()[0].name, "广州天河中心");
  EXPECT_EQ(picker->searchShaiXuanArray()[1].name, "北京研发中心");
  picker->searchBar_textDidChange(*picker->theSearchBar(), "南山");
  ASSERT_EQ(picker->searchShaiXuanArray().size(), 1u);
  // During a search section 0 holds the matches in place of the history, so this row is the one
  // work place found.
  auto row = std::dynamic_pointer_cast<WorkplaceSearchTableViewCell>(table.cellForRowAtIndexPath({0, 0}));
  ASSERT_TRUE(row);
  EXPECT_EQ(row->city()->text(), "深圳");
  EXPECT_FALSE(row->dingWeiImageV()->isHidden()) << "the phone stands in Shenzhen";
  picker->searchBar_textDidChange(*picker->theSearchBar(), "");
  EXPECT_EQ(picker->searchShaiXuanArray().size(), 1u) << "clearing the text changes nothing";
  picker->searchBarCancelButtonClicked(*picker->theSearchBar());
  EXPECT_EQ(picker->indexString(), "0");
  // The full table is back: the history section and three cities.
  EXPECT_EQ(table.numberOfSections(), 4);
}

TEST_F(WorkPlacePickerTest, TheHistoryKeepsThreeChoicesNewestFirstEachOnce) {
  auto picker = kit::ViewController::make<Picker>();
  struct Step {
    const char* code;
    std::vector<std::string> after;
  };
  // The steps build on each other, as every one starts from the file the step before left. The
  // fourth repeats SZ01, which moves to the front without a second entry. The fifth brings in a
  // fourth code, so GZ01, by then the oldest, drops out.
  const Step steps[] = {
      {"SZ01", {"SZ01"}},
      {"GZ01", {"GZ01", "SZ01"}},
      {"BJ01", {"BJ01", "GZ01", "SZ01"}},
      {"SZ01", {"SZ01", "BJ01", "GZ01"}},
      {"SZ02", {"SZ02", "SZ01", "BJ01"}},
  };
  for (const auto& step : steps) {
    // All entries carry the same name, so only the code can tell them apart.
    picker->workplaceSearchRecord(kit::Value::dictionary({{"code", kit::Value(step.code)}, {"name", kit::Value("x")}}));
    const kit::Value stored = PublicMethods::readArryFromPlistOfFileName(Picker::kHistoryFile);
    std::vector<std::string> codes;
    for (const auto& entry : stored.asArray()) codes.push_back(entry["code"].asString());
    EXPECT_EQ(codes, step.after) << "after " << step.code;
  }
}

}  // namespace
}  // namespace roomtest
