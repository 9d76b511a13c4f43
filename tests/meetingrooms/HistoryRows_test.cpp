// The rows of recent choices: the picker's (name, code) and the room
// search's (nameKey, dicKey.wcode), laid out as tagged buttons, the pin on
// the located work place, a tap reported with its button.
#include <gtest/gtest.h>

#include "core/KTLOUserBasicInfo.h"
#include "foundation/DeviceProfile.h"
#include "meetingrooms/HistoryRecordTableViewCell.h"
#include "meetingrooms/SearchHistoryRecordTableViewCell.h"
#include "ui/Button.h"

namespace {

// Feeds record lists to the two history rows through setSelf and then reads back the buttons found
// directly under the row's content view, in the order they were added. That order is what ties the
// k-th button to the k-th record, its title, its tag and its position. The pin depends on shared
// user info, so the located work place is set before a row is filled.
std::vector<std::shared_ptr<kit::Button>> buttons(HistoryRecordTableViewCell& row) {
  std::vector<std::shared_ptr<kit::Button>> found;
  for (const auto& view : row.contentView()->subviews())
    if (auto b = std::dynamic_pointer_cast<kit::Button>(view)) found.push_back(b);
  return found;
}

kit::Value roomRecord(const char* name, const char* wcode) {
  return kit::Value::dictionary(
      {{"nameKey", kit::Value(name)}, {"dicKey", kit::Value::dictionary({{"wcode", kit::Value(wcode)}})}});
}

kit::Value placeRecord(const char* name, const char* code) {
  return kit::Value::dictionary({{"name", kit::Value(name)}, {"code", kit::Value(code)}});
}

TEST(HistoryRows, ButtonsTitlesTagsAndThePinOfBothRows) {
  KTLOUserBasicInfo::shareUserInfo().setLocationWorkPlaceID(std::string("SZ01"));
  auto search = SearchHistoryRecordTableViewCell::initWithStyle_reuseIdentifier(kit::TableViewCellStyle::Default, "s");
  auto picker = HistoryRecordTableViewCell::initWithStyle_reuseIdentifier(kit::TableViewCellStyle::Default, "p");
  struct Case {
    const char* name;
    std::shared_ptr<HistoryRecordTableViewCell> row;
    kit::Value records;
    std::vector<std::string> titles;
    std::vector<bool> pinned;
  };
  // The order of the cases matters because the two rows are shared between them. The search row
  // goes from three records to one, so buttons left over from the earlier setSelf would show up in
  // the count.
  const Case cases[] = {
      {"search, none", search, kit::Value(), {}, {}},
      {"search, three", search,
       kit::Value(kit::Array{roomRecord("青松厅", "SZ01"), roomRecord("珠江厅", "GZ01"), roomRecord("翠竹厅", "SZ01")}),
       {"青松厅", "珠江厅", "翠竹厅"}, {true, false, true}},
      {"search, redrawn with one", search, kit::Value(kit::Array{roomRecord("长城厅", "BJ01")}), {"长城厅"}, {false}},
      {"picker, two", picker, kit::Value(kit::Array{placeRecord("广州天河中心", "GZ01"), placeRecord("深圳总部", "SZ01")}),
       {"广州天河中心", "深圳总部"}, {false, true}},
      {"picker, empty list", picker, kit::Value::array(), {}, {}},
  };
  // Three columns share the width. On a screen 320 wide, w is 280 / 3 = 93.33, so the buttons
  // start at 9, 110.33 and 211.67 and the last one ends at 305.
  const double w = (kit::DeviceProfile::current().screenWidth() - 40) / 3;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.row->setSelf(c.records);
    const auto shown = buttons(*c.row);
    // The loop below indexes titles and pinned by button, so a wrong count has to stop the test
    // here.
    ASSERT_EQ(shown.size(), c.titles.size());
    for (std::size_t k = 0; k < shown.size(); ++k) {
      EXPECT_EQ(shown[k]->titleForState(kit::ControlStateNormal), c.titles[k]);
      EXPECT_EQ(shown[k]->tag(), 10000 + static_cast<int>(k));
      EXPECT_EQ(shown[k]->imageForState(kit::ControlStateNormal) != nullptr, c.pinned[k]);
      EXPECT_DOUBLE_EQ(shown[k]->frame().origin.x, 9 + k * (w + 8));
      EXPECT_DOUBLE_EQ(shown[k]->frame().size.width, w);
    }
  }
}

TEST(HistoryRows, ATapReportsItsButton) {
  auto row = SearchHistoryRecordTableViewCell::initWithStyle_reuseIdentifier(kit::TableViewCellStyle::Default, "s");
  row->setSelf(kit::Value(kit::Array{roomRecord("青松厅", "SZ01"), roomRecord("珠江厅", "GZ01")}));
  int tapped = -1;
  row->setClickBtn([&](kit::Button& b) { tapped = b.tag(); });
  // The second button carries tag 10000 + 1, which tells the handler which record was tapped.
  buttons(*row).at(1)->sendActionsForControlEvents(kit::ControlEventTouchUpInside);
  EXPECT_EQ(tapped, 10001);
}

}  // namespace
