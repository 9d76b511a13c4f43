// The multi-level table with a small owner: one group open at a time, the
// close notice before the open notice, the arrow flip, groups without rows,
// whole-point header heights, reloadData closing everything, and a tap
// selecting a row only within its normal height.
#include <gtest/gtest.h>

#include "approvals/WbMultistageTableView.h"
#include "approvals/WbTableViewDataSource.h"
#include "approvals/WbTableViewDelegate.h"
#include "tests/approvals/ApprovalsTestSupport.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/TableViewCell.h"

namespace {

using bltest::harness;

// Runs the table on a pushed screen with one object as both data source and delegate, which
// answers for three groups of 2, 0 and 3 rows and records notices and selections in the order they
// arrive. The tests open and close groups by a tap or a direct call, then compare the rows the
// inner table shows, the arrow images and the records. The headers read the table's selected index
// path while they are built, so an arrow is right only if that path is updated before its header
// is made again.
struct Owner : WbTableViewDataSource, WbTableViewDelegate {
  std::vector<long> rows{2, 0, 3};
  std::vector<std::string> notices;
  std::vector<std::pair<long, long>> selected;
  // A fraction on purpose: the first test expects the header to be laid out 35 high.
  double headerHeight = 35.9;
  // The section has to be within the vector; numberOfSectionsInTableView reports the same vector's
  // size, which keeps the two answers in step.
  long mTableView_numberOfRowsInSection(WbMultistageTableView&, long s) override { return rows[s]; }
  std::shared_ptr<kit::TableViewCell> mTableView_cellForRowAtIndexPath(WbMultistageTableView& table,
                                                                       kit::IndexPath) override {
    auto cell = table.dequeueReusableCellWithIdentifier("c");
    // A new cell gets the identifier that was asked for, so it can be found again for reuse.
    return cell ? cell : kit::TableViewCell::initWithStyle_reuseIdentifier(kit::TableViewCellStyle::Default, "c");
  }
  std::optional<long> numberOfSectionsInTableView(WbMultistageTableView&) override {
    return static_cast<long>(rows.size());
  }
  std::optional<double> mTableView_heightForHeaderInSection(WbMultistageTableView&, long) override {
    return headerHeight;
  }
  std::optional<double> mTableView_heightForRowAtIndexPath(WbMultistageTableView&, kit::IndexPath) override {
    return 55;
  }
  std::optional<double> mTableView_heightForOpenCellAtIndexPath(WbMultistageTableView&, kit::IndexPath) override {
    // Added to the normal height while the row is open: 55 + 40 = 95, which the second test reads
    // back.
    return 40;
  }
  std::shared_ptr<kit::View> mTableView_openCellForRowAtIndexPath(WbMultistageTableView&, kit::IndexPath) override {
    return kit::View::make(kit::Rect(0, 0, 10, 10));
  }
  // As the to-do screen draws them: the arrow up for the open group.
  std::shared_ptr<kit::View> mTableView_viewForHeaderInSection(WbMultistageTableView& table, long s) override {
    auto header = kit::View::make(kit::Rect(0, 0, 320, 35));
    auto arrow = kit::View::make<kit::ImageView>(kit::Rect(300, 15, 7, 4));
    // With no group open the selected section is -1, which matches no header, so all the arrows
    // point down.
    arrow->setImage(kit::Image::imageNamed(table.selectIndexPath().section == s ? "blup.png" : "bldown.png"));
    // Gives 1009, 2009 and 3009 for the three groups. arrowOf looks the arrow up by the same
    // formula, so both must change together.
    arrow->setTag(static_cast<int>(s * 1000 + 1009));
    header->addSubview(arrow);
    return header;
  }
  void mTableView_didSelectRowAtIndexPath(WbMultistageTableView&, kit::IndexPath p) override {
    selected.push_back({p.section, p.row});
  }
  void mTableView_willOpenHeaderAtSection(WbMultistageTableView&, long s) override {
    // Opening and closing write to one list, which is what lets a test check that the close comes
    // before the open.
    notices.push_back("open " + std::to_string(s));
  }
  void mTableView_willCloseHeaderAtSection(WbMultistageTableView&, long s) override {
    notices.push_back("close " + std::to_string(s));
  }
};

class MultiLevel : public bltest::ApprovalsApp {
 protected:
  void SetUp() override {
    ApprovalsApp::SetUp();
    // A fatal failure in the base set-up returns from that function alone, so it has to be checked
    // here before its screens are used.
    if (HasFatalFailure()) return;
    auto host = kit::ViewController::make();
    host->setHidesBottomBarWhenPushed(true);
    pushOnHomeTab(host);
    table = WbMultistageTableView::initWithFrame({0, 0, 320, 400});
    owner = std::make_shared<Owner>();
    table->setDataSource(owner);
    table->setDelegate(owner);
    host->view()->addSubview(table);
    table->reloadData();
    harness().advance(1);
  }
  // Reads the header the table holds at this moment, so the section must have one with an arrow in
  // it; a missing header is not handled.
  std::string arrowOf(long s) {
    auto header = table->tableView()->headerViewForSection(s);
    auto arrow = std::dynamic_pointer_cast<kit::ImageView>(header->viewWithTag(static_cast<int>(s * 1000 + 1009)));
    return arrow->image()->source();
  }
  // Asks the inner table and not the owner: a closed group counts 0 here although the owner still
  // reports its 2 or 3 rows.
  std::vector<long> shownRows() {
    std::vector<long> out;
    for (long s = 0; s < table->tableView()->numberOfSections(); ++s)
      out.push_back(table->tableView()->numberOfRowsInSection(s));
    return out;
  }
  std::shared_ptr<WbMultistageTableView> table;
  std::shared_ptr<Owner> owner;
};

TEST_F(MultiLevel, OneGroupIsOpenAtATimeAndItsArrowFollows) {
  EXPECT_EQ(shownRows(), (std::vector<long>{0, 0, 0}));
  EXPECT_EQ(table->tableView()->headerViewForSection(0)->frame().height(), 35) << "35.9 is laid out as 35";

  ASSERT_TRUE(kit::testing::UiDriver::tap(table->tableView()->headerViewForSection(0)));
  EXPECT_EQ(shownRows(), (std::vector<long>{2, 0, 0}));
  EXPECT_EQ(arrowOf(0), "blup.png");
  // Group 0 is still open, so this one call has to close it, turn its arrow back and open group 2.
  table->openOrCloseHeaderWithSection(2);
  EXPECT_EQ(arrowOf(2), "blup.png");
  EXPECT_EQ(arrowOf(0), "bldown.png");
  EXPECT_EQ(shownRows(), (std::vector<long>{0, 0, 3}));
  EXPECT_EQ(owner->notices, (std::vector<std::string>{"open 0", "close 0", "open 2"}));
  // The same section again closes it and leaves no group selected, shown as -1.
  table->openOrCloseHeaderWithSection(2);
  EXPECT_EQ(shownRows(), (std::vector<long>{0, 0, 0}));
  EXPECT_EQ(table->selectIndexPath().section, -1);

  // The close just made has left its own notice, which must not mix with the next check.
  owner->notices.clear();
  table->openOrCloseHeaderWithSection(1);  // no rows: no notice
  // A group without rows still becomes the selected one, so opening another group afterwards goes
  // through the closing path.
  EXPECT_EQ(table->selectIndexPath().section, 1);
  table->openOrCloseHeaderWithSection(0);
  EXPECT_EQ(owner->notices, (std::vector<std::string>{"open 0"})) << "the empty group closes without a notice";

  table->reloadData();
  EXPECT_EQ(table->selectIndexPath().section, -1);
  EXPECT_EQ(shownRows(), (std::vector<long>{0, 0, 0}));
}

TEST_F(MultiLevel, ARowIsSelectedByATapOnItsNormalHeightOnly) {
  table->openOrCloseHeaderWithSection(2);
  harness().advance(1);
  auto cell = table->cellForRowAtIndexPath({2, 1});
  ASSERT_TRUE(cell);
  ASSERT_TRUE(kit::testing::UiDriver::tap(cell));
  // The tap hits the cell while it has its normal height; this one entry is the base for the count
  // below.
  EXPECT_EQ(owner->selected, (std::vector<std::pair<long, long>>{{2, 1}}));

  table->openCellViewWithIndexPath({2, 1});
  harness().advance(1);
  EXPECT_TRUE(table->isOpenCellWithIndexPath({2, 1}));
  // Fetched again because opening the row may have replaced the cell, and the old pointer could
  // show a stale height.
  cell = table->cellForRowAtIndexPath({2, 1});
  EXPECT_EQ(cell->frame().height(), 95);
  ASSERT_TRUE(table->viewForExpand());
  // The touch is delivered from the topmost view, so the point has to be converted into that
  // view's coordinates.
  kit::View* root = cell.get();
  while (root->superview()) root = root->superview();
  // 75 lies below the normal height of 55 and above the open height of 95, so the touch falls in
  // the opened part.
  kit::TouchDelivery::tap(*root, cell->convertPoint_toView({160, 75}, root));
  harness().advance(1);
  EXPECT_EQ(owner->selected.size(), 1u) << "the opened part selects nothing";

  table->openCellViewWithIndexPath({2, 1});  // the same row again closes it
  harness().advance(1);
  EXPECT_FALSE(table->isOpenCellWithIndexPath({2, 1}));
  EXPECT_EQ(table->cellForRowAtIndexPath({2, 1})->frame().height(), 55);
}

}  // namespace
