// The room list's filter panel: the selection it reports for each kind of
// choice, the device bit set, and when it reports.
#include <gtest/gtest.h>

#include "foundation/Value.h"
#include "meetingrooms/KLOMRMainDataModel.h"
#include "meetingrooms/MRFilterCell.h"
#include "meetingrooms/MeetingFilter.h"
#include "meetingrooms/MeetingFilterBtn.h"
#include "ui/Label.h"
#include "ui/Switch.h"

namespace {

// Drives the filter panel through its own entry points, with group buttons, row selection and
// device switches called directly, and records what reaches the delegate. The groups come from
// JSON parsed by the real data model and sit on buttons 0 to 3 as status, floor, people and
// device. Opening a group points the shared table selectTab at that group's rows, so a group must
// be opened before a row is chosen or read. The selection itself lives in filterDataDic and can be
// ahead of the last report.
std::vector<KLOMRFitlerDataModel> groups(const char* floors = R"([{"0": "全部"}, {"12": "12楼"}])") {
  return KLOMRMainDataModel::paraDataModelFromDictionary(kit::Value::fromJSON(std::string(R"({
      "status": {"type": "1", "value": [{"0": "全部"}, {"1": "空闲"}]},
      "floor": {"type": "2", "value": )") + floors + R"(},
      "people": {"type": "3", "value": [{"0": "全部"}, {"x": "很多"}, {"2": "10-20人"}]},
      "device": {"type": "4", "value": [{"1": "投影"}, {"2": "视频"}, {"4": "电话"}]}})"))
      .filterDataArray;
}

struct Recorder : mRfilterViewDelegate {
  std::vector<kit::Value> reports;
  void mrFilterBoxClick(const kit::Value& selection) override { reports.push_back(selection); }
};

// Keeps the parent view, the filter and the recorder alive together, so the reports can still be
// read after the panel has closed.
struct Panel {
  std::shared_ptr<kit::View> root = std::make_shared<kit::View>(kit::Rect(0, 0, 320, 568));
  std::shared_ptr<MeetingFilter> filter = MeetingFilter::initWithFrame_withConfigInfo({0, 53, 320, 568}, groups());
  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
  Panel() {
    filter->setDelegate(recorder);
    root->addSubview(filter);
  }
  void open(long group) { filter->showFilterTab(*filter->button(group)); }
  void choose(long row) { filter->tableView_didSelectRowAtIndexPath(*filter->selectTab(), {0, row}); }
  // Asks the data source method for the cell, so a checkmark or switch can be read without the
  // table having laid the row out.
  std::shared_ptr<MRFilterCell> row(long r) {
    return std::dynamic_pointer_cast<MRFilterCell>(filter->tableView_cellForRowAtIndexPath(*filter->selectTab(), {0, r}));
  }
};

// The value sent is not always the row's key. Floor 全部 has key 0 but is sent as an empty string,
// while status and people send "0" for it, and the people key "x", which is no number, also
// becomes "0".
TEST(MeetingFilter, ChoicesReportTheSelectionTheServerReads) {
  const struct {
    long group, row;
    const char* key;
    const char* value;
  } cases[] = {
      {0, 0, "status", "0"}, {0, 1, "status", "1"}, {1, 0, "floor", ""},    {1, 1, "floor", "12"},
      {2, 1, "people", "0"}, {2, 2, "people", "2"}, {2, 0, "people", "0"},
  };
  for (const auto& c : cases) {
    // A new panel per case starts from the defaults with no reports, so exactly one report can be
    // expected. Status row 1 is already the default, and choosing it still reports.
    Panel p;
    const char* titles[] = {"状态", "楼层", "人数", "设备"};
    EXPECT_EQ(p.filter->button(c.group)->titleLab()->text(), titles[c.group]);
    p.open(c.group);
    EXPECT_TRUE(p.filter->isPull());
    EXPECT_TRUE(p.filter->button(c.group)->hasOpenLook());
    p.choose(c.row);
    EXPECT_FALSE(p.filter->isPull()) << "a choice closes";
    EXPECT_FALSE(p.filter->button(c.group)->hasOpenLook());
    ASSERT_EQ(p.recorder->reports.size(), 1u);
    EXPECT_EQ(p.recorder->reports[0][c.key].asString(), c.value) << c.group << "/" << c.row;
  }
}

TEST(MeetingFilter, TheDefaultsAreCheckedAndDevicesAddUpAsBits) {
  Panel p;
  p.open(0);
  EXPECT_EQ(p.row(1)->accessoryType(), kit::TableViewCellAccessoryType::Checkmark) << "status 1 by default";
  EXPECT_EQ(p.row(0)->accessoryType(), kit::TableViewCellAccessoryType::None);
  p.open(3);  // switches the open panel to the devices without reporting
  EXPECT_TRUE(p.filter->isPull());
  EXPECT_TRUE(p.recorder->reports.empty());
  EXPECT_FALSE(p.filter->button(0)->hasOpenLook());
  // Switches are addressed by row. Rows 1 and 2 carry the keys 2 and 4, so the set becomes 2 + 4 =
  // 6, and switching row 1 off again leaves 4. The dictionary follows at once, though nothing is
  // reported yet.
  p.filter->filterSwitchClick(1, true);
  p.filter->filterSwitchClick(2, true);
  EXPECT_EQ(p.filter->filterDataDic()["device"].asString(), "6");
  EXPECT_FALSE(p.row(0)->keywordSwitch()->isOn());
  EXPECT_TRUE(p.row(1)->keywordSwitch()->isOn());
  EXPECT_TRUE(p.row(2)->keywordSwitch()->isOn());
  p.filter->filterSwitchClick(1, false);
  EXPECT_EQ(p.filter->filterDataDic()["device"].asString(), "4");
  p.open(3);  // the open group's button again closes and reports
  EXPECT_FALSE(p.filter->isPull());
  ASSERT_EQ(p.recorder->reports.size(), 1u);
  EXPECT_EQ(p.recorder->reports[0]["device"].asString(), "4");

  // New groups discard the earlier choices: the device set of 4 falls back to 0.
  p.filter->reloadDataSource(groups());
  EXPECT_EQ(p.filter->filterDataDic()["device"].asString(), "0");
  EXPECT_EQ(p.filter->preSelectedIndex(), 0);
}

TEST(MeetingFilter, ALongFloorListIsShownInAScrollingTable) {
  std::string floors = "[";
  for (int i = 0; i < 10; ++i) floors += std::string(i ? "," : "") + "{\"" + std::to_string(i) + "\": \"" + std::to_string(i) + "楼\"}";
  floors += "]";
  auto filter = MeetingFilter::initWithFrame_withConfigInfo({0, 53, 320, 568}, groups(floors.c_str()));
  filter->showFilterTab(*filter->button(1));
  EXPECT_EQ(filter->tableView_numberOfRowsInSection(*filter->selectTab(), 0), 10);
  // Two status rows take 100, so a row is 50 high. Ten floors would need 500, but the table stops
  // at 350, room for seven rows, and the rest is reached by scrolling.
  EXPECT_DOUBLE_EQ(filter->selectTab()->frame().height(), 350);
  filter->showFilterTab(*filter->button(0));
  EXPECT_EQ(filter->tableView_numberOfRowsInSection(*filter->selectTab(), 0), 2);
  EXPECT_DOUBLE_EQ(filter->selectTab()->frame().height(), 100);
}

}  // namespace
