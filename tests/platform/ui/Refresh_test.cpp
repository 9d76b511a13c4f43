/*
 * Pulls a table up and down through ScrollDriver and checks how its refresh header and footer
 * change state, content inset and offset, and what they tell their delegate. Fixture puts both on
 * one table and gives them a single Listener, whose calls keeps the order of events. State and
 * inset change as soon as a refresh ends, but the end is reported after the content has slid back,
 * so the tests advance the harness clock or settle the table before looking for it.
 */
#include <gtest/gtest.h>

#include "testing/AppHarness.h"
#include "testing/ScrollDriver.h"
#include "ui/Label.h"
#include "ui/RefreshFooterView.h"
#include "ui/RefreshHeaderView.h"
#include "ui/TableView.h"
#include "ui/Window.h"

using kit::IndexPath;
using kit::Point;
using kit::Rect;
using kit::RefreshState;
using kit::RefreshView;
using kit::TableView;
using kit::testing::AppHarness;
using kit::testing::ScrollDriver;

namespace {

struct Rows : kit::TableViewDataSource {
  // Tests change this to stand for another page arriving; the table takes it up at the next
  // reloadData.
  long count;
  explicit Rows(long count) : count(count) {}
  long tableView_numberOfRowsInSection(TableView&, long) override { return count; }
  std::shared_ptr<kit::TableViewCell> tableView_cellForRowAtIndexPath(TableView& t, IndexPath p) override {
    auto cell = t.dequeueReusableCellWithIdentifier("r");
    if (!cell) cell = kit::TableViewCell::initWithStyle_reuseIdentifier(kit::TableViewCellStyle::Default, "r");
    // Set on reused cells too, which still carry the text of the row they showed before.
    cell->textLabel()->setText(std::to_string(p.row));
    return cell;
  }
};

// Hears the header and the footer alike, so each entry starts with which of the two it came from.
struct Listener : kit::RefreshViewDelegate {
  std::vector<std::string> calls;
  static std::string who(RefreshView& v) { return v.isHeader() ? "header" : "footer"; }
  void refreshViewBeginRefreshing(RefreshView& v) override { calls.push_back(who(v) + " begin"); }
  void refreshViewEndRefreshing(RefreshView& v) override { calls.push_back(who(v) + " end"); }
  void refreshView_stateChange(RefreshView& v, RefreshState s) override {
    // Other state changes are left out, so a full pull leaves just "armed" and "begin" and the
    // tests can compare the whole list.
    if (s == RefreshState::Pulling) calls.push_back(who(v) + " armed");
  }
};

// A 400-point table of rows 44 high with a header and a footer on it.
struct Fixture {
  std::shared_ptr<kit::View> root = kit::View::make(Rect{0, 0, 320, 568});
  std::shared_ptr<TableView> table = TableView::initWithFrame_style(Rect{0, 0, 320, 400}, kit::TableViewStyle::Plain);
  std::shared_ptr<Rows> rows;
  std::shared_ptr<kit::RefreshHeaderView> header = kit::RefreshHeaderView::header();
  std::shared_ptr<kit::RefreshFooterView> footer = kit::RefreshFooterView::footer();
  std::shared_ptr<Listener> listener = std::make_shared<Listener>();
  // The listener is attached last, so calls holds nothing from the setup. The root is put in no
  // window: a pull refreshes all the same, but beginRefreshing in code waits for one.
  explicit Fixture(long count = 20) : rows(std::make_shared<Rows>(count)) {
    root->addSubview(table);
    table->setDataSource(rows);
    table->reloadData();
    header->setScrollView(table);
    footer->setScrollView(table);
    header->setDelegate(listener);
    footer->setDelegate(listener);
  }
};

}  // namespace

TEST(Refresh, PullingTheHeaderPastItsThresholdRefreshesUntilEndRefreshing) {
  Fixture f;
  // 20 points short of the header's height: the pull must end with no event and the content back
  // at the top.
  ASSERT_TRUE(ScrollDriver::pullDown(*f.table, RefreshView::kHeight - 20));
  ASSERT_TRUE(ScrollDriver::settle(*f.table));
  EXPECT_TRUE(f.listener->calls.empty()) << "not far enough";
  EXPECT_EQ(f.table->contentOffset(), (Point{0, 0}));

  ASSERT_TRUE(ScrollDriver::pullDown(*f.table, RefreshView::kHeight + 16));
  EXPECT_EQ(f.listener->calls, (std::vector<std::string>{"header armed", "header begin"}));
  EXPECT_EQ(f.header->state(), RefreshState::Refreshing);
  EXPECT_EQ(f.header->statusLabel()->text(), "正在刷新...");
  // The added inset is what lets the content rest at -kHeight with the header in sight, instead of
  // sliding back to 0.
  EXPECT_EQ(f.table->contentInset().top, RefreshView::kHeight);
  ASSERT_TRUE(ScrollDriver::settle(*f.table));
  EXPECT_EQ(f.table->contentOffset(), (Point{0, -RefreshView::kHeight})) << "the header rests in sight";
  EXPECT_EQ(f.header->frame(), (Rect{0, -RefreshView::kHeight, 320, RefreshView::kHeight}));

  ASSERT_TRUE(ScrollDriver::pullDown(*f.table, RefreshView::kHeight + 16));
  EXPECT_EQ(f.listener->calls.size(), 2u) << "a refreshing header takes no second pull";

  // Brings the second pull to rest first, so that the slide back below starts from the header's
  // resting place.
  ASSERT_TRUE(ScrollDriver::settle(*f.table));
  f.header->endRefreshing();
  EXPECT_EQ(f.header->state(), RefreshState::Normal);
  EXPECT_EQ(f.table->contentInset().top, 0);
  // Handles what is pending without the animation's time having passed, so "header end" must still
  // be missing. It arrives once the clock moves on by kAnimationDuration.
  AppHarness::shared().pump();
  EXPECT_EQ(f.listener->calls.size(), 2u) << "the end is told once the content is back at rest";
  AppHarness::shared().advance(kit::ScrollView::kAnimationDuration);
  EXPECT_EQ(f.listener->calls.back(), "header end");
  EXPECT_EQ(f.table->contentOffset(), (Point{0, 0}));
}

TEST(Refresh, PullingUpPastTheEndLoadsMoreThroughTheFooter) {
  Fixture f;  // 880 points of rows in 400
  EXPECT_EQ(f.footer->frame().y(), 880);
  ASSERT_TRUE(ScrollDriver::pullUp(*f.table, RefreshView::kHeight + 10));
  EXPECT_EQ(f.listener->calls, (std::vector<std::string>{"footer armed", "footer begin"}));
  EXPECT_EQ(f.header->state(), RefreshState::Normal);
  ASSERT_TRUE(ScrollDriver::settle(*f.table));
  // The content ends at 880 and the footer adds its height, so the lowest resting offset in a
  // 400-point view is their sum less 400.
  EXPECT_EQ(f.table->contentOffset(), (Point{0, 880 + RefreshView::kHeight - 400}));

  // The next page arrives: the footer moves below the new rows.
  f.rows->count = 30;
  // Reloading makes the table see the 30 rows. The footer then stands at 30 * 44 = 1320 and not at
  // the old 880.
  f.table->reloadData();
  f.footer->endRefreshing();
  EXPECT_EQ(f.footer->frame().y(), 30 * 44);
  EXPECT_EQ(f.table->contentInset().bottom, 0);
  AppHarness::shared().advance(kit::ScrollView::kAnimationDuration);
  EXPECT_EQ(f.listener->calls.back(), "footer end");
}

TEST(Refresh, OnShortContentTheFooterWaitsAtTheBottomOfTheView) {
  Fixture f(3);  // 132 points of rows in 400
  // Three rows end at 132, above the bottom edge, so the footer takes the view's height as its
  // place instead of the content's end.
  EXPECT_EQ(f.footer->frame().y(), 400);
  ASSERT_TRUE(ScrollDriver::pullUp(*f.table, RefreshView::kHeight + 10));
  EXPECT_EQ(f.listener->calls.back(), "footer begin");
  ASSERT_TRUE(ScrollDriver::settle(*f.table));
  // From y = 400, just out of view, it takes an offset of one footer height to show it whole.
  EXPECT_EQ(f.table->contentOffset(), (Point{0, RefreshView::kHeight})) << "the footer comes into sight";
  f.footer->endRefreshing();
  ASSERT_TRUE(ScrollDriver::settle(*f.table));
  EXPECT_EQ(f.table->contentOffset(), (Point{0, 0}));
}

// A list whose load answers while the header is still sliding into view
// must not stop with the idle header showing.
TEST(Refresh, AnEndWhileTheHeaderIsStillComingIntoViewPutsTheContentBack) {
  Fixture f;
  // Without a window beginRefreshing would stop at WillRefresh, and there would be no slide to
  // interrupt.
  auto window = std::make_shared<kit::Window>();
  window->addSubview(f.root);
  window->makeKeyAndVisible();
  // Ends the refresh before the slide has taken any time, then again halfway through it. The
  // second turn also starts from the state the first one left, so a leftover inset or offset would
  // show.
  for (double partway : {0.0, kit::ScrollView::kAnimationDuration / 2}) {
    f.header->beginRefreshing();
    AppHarness::shared().advance(partway);
    f.header->endRefreshing();
    ASSERT_TRUE(ScrollDriver::settle(*f.table)) << partway;
    EXPECT_EQ(f.table->contentOffset(), (Point{0, 0})) << partway;
    EXPECT_EQ(f.table->contentInset().top, 0) << partway;
  }
}

TEST(Refresh, BeginRefreshingInCodeWaitsForAWindowAndRevealsTheHeader) {
  Fixture f;
  int blocks = 0;
  // Adds 1 when the header calls it. blocks is captured by reference and so must outlive the
  // calls.
  f.header->setBeginRefreshingBlock([&](RefreshView& v) { blocks += v.isHeader(); });
  f.header->beginRefreshing();
  EXPECT_EQ(f.header->state(), RefreshState::WillRefresh);
  EXPECT_TRUE(f.header->isRefreshing());
  EXPECT_TRUE(f.listener->calls.empty()) << "not on screen yet";

  auto window = std::make_shared<kit::Window>();
  window->addSubview(f.root);
  window->makeKeyAndVisible();
  // No "header armed" comes first, since a refresh begun in code doesn't pass through Pulling.
  EXPECT_EQ(f.listener->calls, (std::vector<std::string>{"header begin"}));
  EXPECT_EQ(blocks, 1);
  ASSERT_TRUE(ScrollDriver::settle(*f.table));
  EXPECT_EQ(f.table->contentOffset(), (Point{0, -RefreshView::kHeight}));

  f.header->beginRefreshing();
  EXPECT_EQ(blocks, 1) << "already refreshing";
  // Detached in the middle of a refresh, when the inset is still in place; otherwise the table
  // would keep a gap at its top with no header in it.
  f.header->setScrollView(nullptr);
  EXPECT_EQ(f.table->contentInset().top, 0) << "leaving the table gives the inset back";
  EXPECT_EQ(f.header->superview(), nullptr);
}
