/*
 * Checks a TableView by giving it small in-memory models and recording delegates, then comparing
 * what it shows, asks for and reports. A test edits its model first and tells the table
 * afterwards, because the table compares its own counts with the data source's. Input comes from
 * direct calls such as setContentOffset or from ScrollDriver and UiDriver; results are read back
 * as index paths, rectangles, cell texts and the delegate's journal. No test shares its table or
 * model with another, but the log sink is global, so a test that installs one ends by setting it
 * to null.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/Log.h"
#include "testing/AppHarness.h"
#include "testing/ScrollDriver.h"
#include "testing/UiDriver.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/TableView.h"
#include "ui/Window.h"

using kit::IndexPath;
using kit::Rect;
using kit::TableView;
using kit::TableViewCell;
using kit::testing::ScrollDriver;

namespace {

// A cell that counts how often it was handed out again.
struct CountingCell : TableViewCell {
  using TableViewCell::TableViewCell;
  int reuses = 0;
  void prepareForReuse() override {
    // The base version still runs, so counting adds to whatever the base class does on reuse and
    // does not replace it.
    TableViewCell::prepareForReuse();
    ++reuses;
  }
};

// Rows titled "s-r" by section; records every question the table asks.
struct Rows : kit::TableViewDataSource {
  // The double braces make one empty section, not an empty list. The constructor can therefore
  // write to sections[0], and Rows(0) still reports one section without rows.
  std::vector<std::vector<std::string>> sections{{}};
  // Gets one entry per cell request, in order and with duplicates, so a comparison with rowsOf
  // also catches a row that was asked for twice.
  std::vector<IndexPath> asked;
  // Counts cells created here, not cells handed out. A dequeued cell leaves it alone, which is how
  // the reuse test tells reuse from allocation.
  int made = 0;

  explicit Rows(int count = 0) {
    // The text keeps the row's first position and is not renumbered later. After row 1 of three is
    // deleted, "0-0" and "0-2" remain, so a text identifies a model row wherever it has moved.
    for (int r = 0; r < count; ++r) sections[0].push_back("0-" + std::to_string(r));
  }
  long numberOfSectionsInTableView(TableView&) override { return static_cast<long>(sections.size()); }
  long tableView_numberOfRowsInSection(TableView&, long s) override { return static_cast<long>(sections[s].size()); }
  std::shared_ptr<TableViewCell> tableView_cellForRowAtIndexPath(TableView& t, IndexPath p) override {
    asked.push_back(p);
    // No test here registers "row" with the table, so this returns null until a cell has been
    // queued, and the cell is then made by hand below.
    auto cell = t.dequeueReusableCellWithIdentifier("row");
    if (!cell) {
      cell = std::make_shared<CountingCell>(kit::TableViewCellStyle::Default, "row");
      ++made;
    }
    // Set for new and dequeued cells alike, since a dequeued one may still carry the text of the
    // row it served before.
    cell->textLabel()->setText(sections[p.section][p.row]);
    return cell;
  }
};

// The same, deleting on commit.
struct DeletableRows : Rows {
  using Rows::Rows;
  std::vector<IndexPath> commits;
  bool removeOnCommit = true;
  void tableView_commitEditingStyle_forRowAtIndexPath(TableView& t, kit::TableViewCellEditingStyle style,
                                                      IndexPath p) override {
    // A fatal assertion returns from this void method, so with another style nothing is recorded
    // or removed.
    ASSERT_EQ(style, kit::TableViewCellEditingStyle::Delete);
    commits.push_back(p);
    if (!removeOnCommit) return;
    // The model shrinks before the table is told. The table checks its old count minus the deleted
    // rows against the data source: with three rows it expects two. In the opposite order it would
    // still find three and end in a logged error and a reload.
    sections[p.section].erase(sections[p.section].begin() + p.row);
    t.deleteRowsAtIndexPaths_withRowAnimation({p}, kit::TableViewRowAnimation::Fade);
  }
};

// Turns selection and editing callbacks into strings such as "didSelect 0,1" in one list, so a
// single comparison checks both which calls came and in what order. Questions about heights and
// titles are answered but not logged, which keeps layout passes out of the list.
struct Journal : kit::TableViewDelegate {
  std::vector<std::string> calls;
  // Empty means the table's own rowHeight, which the expectations below take as 44.
  std::function<double(IndexPath)> height;
  // Empty accepts the tapped row. When set, its result goes back to the table as it is: another
  // path redirects the selection, nullopt refuses it.
  std::function<std::optional<IndexPath>(IndexPath)> willSelect;
  // Differs from the table's own "Delete", so a test can tell which side supplied the title.
  std::string deleteTitle = "删除";

  static std::string at(IndexPath p) { return std::to_string(p.section) + "," + std::to_string(p.row); }
  double tableView_heightForRowAtIndexPath(TableView& t, IndexPath p) override {
    return height ? height(p) : t.rowHeight();
  }
  std::optional<IndexPath> tableView_willSelectRowAtIndexPath(TableView&, IndexPath p) override {
    calls.push_back("willSelect " + at(p));
    return willSelect ? willSelect(p) : p;
  }
  void tableView_didSelectRowAtIndexPath(TableView&, IndexPath p) override { calls.push_back("didSelect " + at(p)); }
  std::optional<IndexPath> tableView_willDeselectRowAtIndexPath(TableView&, IndexPath p) override {
    calls.push_back("willDeselect " + at(p));
    return p;
  }
  void tableView_didDeselectRowAtIndexPath(TableView&, IndexPath p) override { calls.push_back("didDeselect " + at(p)); }
  std::string tableView_titleForDeleteConfirmationButtonForRowAtIndexPath(TableView&, IndexPath) override {
    return deleteTitle;
  }
  void tableView_willBeginEditingRowAtIndexPath(TableView&, IndexPath p) override { calls.push_back("willBeginEditing " + at(p)); }
  void tableView_didEndEditingRowAtIndexPath(TableView&, std::optional<IndexPath> p) override {
    // Without a path the entry reads "didEndEditing -", as there is no row to print.
    calls.push_back("didEndEditing " + (p ? at(*p) : std::string("-")));
  }
};

// Puts the table into a bare root view with no window, which is enough for layout and for
// ScrollDriver. The default height of 200 shows four rows of 44 points and part of a fifth.
struct Fixture {
  std::shared_ptr<kit::View> root = kit::View::make(Rect{0, 0, 320, 568});
  std::shared_ptr<TableView> table;
  explicit Fixture(Rect frame = {0, 0, 320, 200}, kit::TableViewStyle style = kit::TableViewStyle::Plain)
      : table(TableView::initWithFrame_style(frame, style)) {
    root->addSubview(table);
  }
};

// Both ends are included: rowsOf(0, 25, 29) gives five paths. With to below from the list is
// empty.
std::vector<IndexPath> rowsOf(int section, int from, int to) {
  std::vector<IndexPath> out;
  for (int r = from; r <= to; ++r) out.push_back({section, r});
  return out;
}

// What the visible cells show, top to bottom.
std::vector<std::string> shownTexts(TableView& t) {
  std::vector<std::string> out;
  for (auto& c : t.visibleCells()) out.push_back(c->textLabel()->text());
  return out;
}

}  // namespace

TEST(Table, AsksTheDataSourceOnlyForRowsInViewAndLaysThemOutAtTheirHeights) {
  Fixture f;
  auto rows = std::make_shared<Rows>(100);
  auto delegate = std::make_shared<Journal>();
  // Even rows 30 high, odd rows 50: row r starts at (r / 2) * 80 + (r % 2) * 30.
  delegate->height = [](IndexPath p) { return p.row % 2 ? 50.0 : 30.0; };
  f.table->setDataSource(rows);
  f.table->setDelegate(delegate);
  // Taking a long keeps r / 2 an integer division: row 27 starts at 13 * 80 + 30 = 1070.
  auto top = [](long r) { return static_cast<double>((r / 2) * 80 + (r % 2) * 30); };

  // No reloadData has been called, so setting the data source and the delegate must be enough to
  // get cells. Row 5 covers 190 to 240 and is cut by the lower edge; row 6 starts at 240 and stays
  // out.
  EXPECT_EQ(f.table->indexPathsForVisibleRows(), rowsOf(0, 0, 5)) << "row 5 starts at 190 of 200";
  EXPECT_EQ(rows->asked, rowsOf(0, 0, 5));
  // Fifty pairs of 80 points. The full height is known although only six rows have been asked for
  // a cell.
  EXPECT_EQ(f.table->contentSize(), (kit::Size{320, 4000}));
  for (auto& p : f.table->indexPathsForVisibleRows()) {
    auto cell = f.table->cellForRowAtIndexPath(p);
    EXPECT_EQ(cell->frame(), (Rect{0, top(p.row), 320, p.row % 2 ? 50.0 : 30.0})) << p.description();
  }

  // Cleared so that the next comparison sees only the requests caused by the scroll.
  rows->asked.clear();
  // The view now covers 1000 to 1200. Row 25 runs from 990 to 1040 and is still partly in. Row 24
  // ends at 990 and row 30 starts exactly at 1200, so merely touching the lower edge does not make
  // a row visible.
  f.table->setContentOffset({0, 1000});
  EXPECT_EQ(f.table->indexPathsForVisibleRows(), rowsOf(0, 25, 29));
  EXPECT_EQ(rows->asked, rowsOf(0, 25, 29));
  EXPECT_EQ(shownTexts(*f.table), (std::vector<std::string>{"0-25", "0-26", "0-27", "0-28", "0-29"}));
  EXPECT_EQ(f.table->rectForRowAtIndexPath({0, 27}), (Rect{0, top(27), 320, 50}));
  // 1120 + 5 falls inside row 28, which covers 1120 to 1150.
  EXPECT_EQ(f.table->indexPathForRowAtPoint({10, top(28) + 5}), (IndexPath{0, 28}));
  EXPECT_EQ(f.table->cellForRowAtIndexPath({0, 3}), nullptr) << "rows out of view have no cell";
}

TEST(Table, ReuseHandsBackTheQueuedCellsAsRowsScrollBy) {
  Fixture f;
  auto rows = std::make_shared<Rows>(200);
  f.table->setDataSource(rows);
  f.table->reloadData();
  const int onScreen = rows->made;
  EXPECT_EQ(onScreen, 5) << "200 points of 44-point rows";
  // Holding the pointer lets the test read this cell's count after its row has left the view.
  auto first = f.table->cellForRowAtIndexPath({0, 0});
  // A 200-point view can touch six rows at once: at offset 30 it shows rows 0 to 5. That is why
  // one cell more than the five at rest is allowed below.
  for (int step = 1; step <= 40; ++step) f.table->setContentOffset({0, step * 30.0});
  EXPECT_LE(rows->made, onScreen + 1) << "scrolling reuses instead of making cells";
  // The cast holds because Rows creates nothing but CountingCell for "row".
  EXPECT_GT(static_cast<CountingCell&>(*first).reuses, 0) << "the first row's cell came back for another row";
  // Forty steps of 30 end at 1200, and 1200 / 44 is a little over 27, so row 27 is cut by the
  // upper edge.
  EXPECT_EQ(shownTexts(*f.table).front(), "0-27");

  // A registered class is made when nothing waits in the queue.
  f.table->registerClass_forCellReuseIdentifier<CountingCell>("fresh");
  auto made = f.table->dequeueReusableCellWithIdentifier_forIndexPath("fresh", {0, 0});
  EXPECT_NE(dynamic_cast<CountingCell*>(made.get()), nullptr);
  EXPECT_EQ(made->reuseIdentifier(), "fresh");
  // Null for an identifier neither registered nor queued is the signal Rows relies on to make its
  // own cell.
  EXPECT_EQ(f.table->dequeueReusableCellWithIdentifier("unknown"), nullptr);
}

TEST(Table, SwipeToDeleteShowsTheDelegatesTitleAndTheCommitDeletesTheRow) {
  Fixture f;
  auto rows = std::make_shared<DeletableRows>(3);
  auto delegate = std::make_shared<Journal>();
  f.table->setDataSource(rows);
  f.table->setDelegate(delegate);

  EXPECT_EQ(ScrollDriver::swipeToDelete(*f.table, {0, 1}), std::optional<std::string>("删除"));
  EXPECT_EQ(f.table->indexPathForDeleteConfirmation(), (IndexPath{0, 1}));
  // Showing the button already counts as editing, but nothing has been committed at this point.
  EXPECT_EQ(delegate->calls, (std::vector<std::string>{"willBeginEditing 0,1"}));
  auto button = f.table->cellForRowAtIndexPath({0, 1})->deleteConfirmationButton();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->frame().maxX(), 320) << "at the right edge of the row";

  // Confirming runs the commit method of DeletableRows, which erases "0-1" from the model and then
  // deletes the row from the table, all before this call returns.
  ASSERT_TRUE(ScrollDriver::confirmDelete(*f.table));
  EXPECT_EQ(rows->commits, (std::vector<IndexPath>{{0, 1}}));
  EXPECT_EQ(f.table->numberOfRowsInSection(0), 2);
  EXPECT_EQ(shownTexts(*f.table), (std::vector<std::string>{"0-0", "0-2"}));
  EXPECT_EQ(f.table->rectForRowAtIndexPath({0, 1}).y(), 44) << "the row below moved up";
  EXPECT_FALSE(f.table->indexPathForDeleteConfirmation());
  EXPECT_EQ(f.table->updateHistory().back().kind, kit::UpdateOperation::Kind::DeleteRows);
  EXPECT_EQ(f.table->updateHistory().back().animation, kit::TableViewRowAnimation::Fade);
  // The closing call names the row by its path before the deletion; {0, 1} belongs to "0-2" by
  // now.
  EXPECT_EQ(delegate->calls.back(), "didEndEditing 0,1");
}

TEST(Table, TheDeleteButtonNeedsACommittingDataSourceAndTheDefaultTitleIsDelete) {
  Fixture f;
  auto plain = std::make_shared<Rows>(3);
  f.table->setDataSource(plain);
  // Rows does not override the commit method and the table can tell, so the swipe below yields
  // nullopt and no button.
  EXPECT_FALSE(f.table->dataSourceImplements(kit::TableViewDataSource::CommitEditingStyle));
  EXPECT_EQ(ScrollDriver::swipeToDelete(*f.table, {0, 0}), std::nullopt);

  auto deletable = std::make_shared<DeletableRows>(3);
  f.table->setDataSource(deletable);
  EXPECT_TRUE(f.table->dataSourceImplements(kit::TableViewDataSource::CommitEditingStyle));
  // No delegate is set yet, so the title is the table's own.
  EXPECT_EQ(ScrollDriver::swipeToDelete(*f.table, {0, 2}), std::optional<std::string>("Delete"));

  // A tap elsewhere puts the button away and selects nothing.
  auto delegate = std::make_shared<Journal>();
  f.table->setDelegate(delegate);
  // True says that the tap was delivered, not that a row was selected: here the tap is used up by
  // putting away the button on row 2.
  ASSERT_TRUE(ScrollDriver::selectRow(*f.table, {0, 0}));
  EXPECT_FALSE(f.table->indexPathForDeleteConfirmation());
  EXPECT_FALSE(f.table->indexPathForSelectedRow());
  EXPECT_TRUE(deletable->commits.empty());
}

TEST(Table, AMismatchedBatchIsLoggedAndTheTableReloadsInsteadOfFailing) {
  Fixture f;
  auto rows = std::make_shared<Rows>(4);
  f.table->setDataSource(rows);
  f.table->reloadData();
  std::vector<std::string> errors;
  kit::Log::setSink([&](kit::Log::Level level, std::string_view category, std::string_view message) {
    if (level == kit::Log::Level::Error) errors.push_back(std::string(category) + ": " + std::string(message));
  });

  // The model still has four rows: deleting one does not add up.
  f.table->deleteRowsAtIndexPaths_withRowAnimation({{0, 1}}, kit::TableViewRowAnimation::Automatic);
  // Fatal, because the next check reads errors[0].
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("invalid number of rows in section 0"), std::string::npos) << errors[0];
  // Four minus one should give three, but the model still reports four. The table drops the
  // deletion, reads the model again and records a ReloadData as its latest update.
  EXPECT_EQ(f.table->numberOfRowsInSection(0), 4);
  EXPECT_EQ(f.table->updateHistory().back().kind, kit::UpdateOperation::Kind::ReloadData);

  // A batch that adds up goes through, inserts taking the new places.
  rows->sections[0].insert(rows->sections[0].begin(), "new");
  // "new" already stands in front, so the old row 2 is now at index 3. The model ends as "new",
  // "0-0", "0-1", "0-3".
  rows->sections[0].erase(rows->sections[0].begin() + 3);  // the old row 2
  f.table->beginUpdates();
  // Deletions use the row numbers from before the batch, insertions those from after it: old row 2
  // is "0-2", new row 0 is "new". 4 - 1 + 1 = 4 agrees with the model.
  f.table->deleteRowsAtIndexPaths_withRowAnimation({{0, 2}}, kit::TableViewRowAnimation::Left);
  f.table->insertRowsAtIndexPaths_withRowAnimation({{0, 0}}, kit::TableViewRowAnimation::Right);
  EXPECT_EQ(f.table->numberOfRowsInSection(0), 4) << "nothing applies before endUpdates";
  f.table->endUpdates();
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_EQ(shownTexts(*f.table), (std::vector<std::string>{"new", "0-0", "0-1", "0-3"}));

  // Sections too, and a row beyond the end.
  rows->sections.push_back({"1-0"});
  f.table->insertSections_withRowAnimation({1}, kit::TableViewRowAnimation::None);
  EXPECT_EQ(f.table->numberOfSections(), 2);
  // Section 0 has rows 0 to 3. The bad path is logged as an error and the test carries on with the
  // same table.
  f.table->reloadRowsAtIndexPaths_withRowAnimation({{0, 9}}, kit::TableViewRowAnimation::None);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[1].find("reload row {0, 9}"), std::string::npos) << errors[1];
  // The sink writes to errors by reference, so it has to be gone before that vector goes out of
  // scope.
  kit::Log::setSink(nullptr);
}

TEST(Table, SelectionTellsTheDelegateInOrderAndWillSelectMayRedirectOrRefuse) {
  Fixture f;
  auto rows = std::make_shared<Rows>(4);
  auto delegate = std::make_shared<Journal>();
  f.table->setDataSource(rows);
  f.table->setDelegate(delegate);

  ASSERT_TRUE(ScrollDriver::selectRow(*f.table, {0, 1}));
  ASSERT_TRUE(ScrollDriver::selectRowWithText(*f.table, "0-2"));
  // The new row is asked about before the old one is let go, so a refusal can leave the old
  // selection in place. didSelect comes last, when the old row is already deselected.
  EXPECT_EQ(delegate->calls, (std::vector<std::string>{"willSelect 0,1", "didSelect 0,1", "willSelect 0,2",
                                                       "willDeselect 0,1", "didDeselect 0,1", "didSelect 0,2"}));
  EXPECT_EQ(f.table->indexPathForSelectedRow(), (IndexPath{0, 2}));
  EXPECT_TRUE(f.table->cellForRowAtIndexPath({0, 2})->isSelected());
  EXPECT_FALSE(f.table->cellForRowAtIndexPath({0, 1})->isSelected());

  delegate->calls.clear();
  // Row 3 is refused; a tap on another row lands on row 0.
  delegate->willSelect = [](IndexPath p) -> std::optional<IndexPath> {
    if (p.row == 3) return std::nullopt;
    return IndexPath{0, 0};
  };
  ASSERT_TRUE(ScrollDriver::selectRow(*f.table, {0, 3}));
  EXPECT_EQ(delegate->calls, (std::vector<std::string>{"willSelect 0,3"})) << "refused";
  EXPECT_EQ(f.table->indexPathForSelectedRow(), (IndexPath{0, 2}));
  ASSERT_TRUE(ScrollDriver::selectRow(*f.table, {0, 1}));
  EXPECT_EQ(f.table->indexPathForSelectedRow(), (IndexPath{0, 0})) << "redirected";
  EXPECT_EQ(delegate->calls.back(), "didSelect 0,0");

  // The code's selection tells the delegate nothing.
  delegate->calls.clear();
  // This replaces the selected row 0 by row 3, and the next call clears it, so the part on
  // multiple selection starts with nothing selected.
  f.table->selectRowAtIndexPath_animated_scrollPosition(IndexPath{0, 3}, false, kit::TableViewScrollPosition::None);
  f.table->deselectRowAtIndexPath_animated({0, 3}, true);
  EXPECT_TRUE(delegate->calls.empty());

  // Multiple selection: a second tap deselects.
  delegate->willSelect = nullptr;
  f.table->setAllowsMultipleSelection(true);
  ASSERT_TRUE(ScrollDriver::selectRow(*f.table, {0, 1}));
  ASSERT_TRUE(ScrollDriver::selectRow(*f.table, {0, 2}));
  EXPECT_EQ(f.table->indexPathsForSelectedRows(), (std::vector<IndexPath>{{0, 1}, {0, 2}}));
  // Only the tapped row is dropped; row 2 stays selected.
  ASSERT_TRUE(ScrollDriver::selectRow(*f.table, {0, 1}));
  EXPECT_EQ(f.table->indexPathsForSelectedRows(), (std::vector<IndexPath>{{0, 2}}));
  EXPECT_EQ(delegate->calls.back(), "didDeselect 0,1");

  f.table->setAllowsSelection(false);
  delegate->calls.clear();
  // The tap still arrives, but the table does not even ask willSelect.
  ASSERT_TRUE(ScrollDriver::selectRow(*f.table, {0, 3}));
  EXPECT_TRUE(delegate->calls.empty());
}

TEST(Table, ADragOverRowsScrollsAndSelectsNothing) {
  Fixture f;
  auto rows = std::make_shared<Rows>(30);
  auto delegate = std::make_shared<Journal>();
  f.table->setDataSource(rows);
  f.table->setDelegate(delegate);
  ASSERT_TRUE(ScrollDriver::scrollBy(*f.table, {0, 88}));
  EXPECT_NEAR(f.table->contentOffset().y, 88, 1e-9);
  // Not even a willSelect: the touch became a scroll of two rows before it could count as a tap.
  EXPECT_TRUE(delegate->calls.empty());
  EXPECT_FALSE(f.table->indexPathForSelectedRow());
  // Row 25 covers 1100 to 1144, far below the 88 to 288 now in view.
  ASSERT_TRUE(ScrollDriver::selectRow(*f.table, {0, 25}));
  EXPECT_EQ(delegate->calls.back(), "didSelect 0,25") << "a row out of view is scrolled to first";
}

TEST(Table, GroupedSectionsCarryTheirHeadersTitlesAndFooters) {
  struct Titled : Rows {
    Titled() {
      sections = {{"a", "b"}, {"c"}};
    }
    std::optional<std::string> tableView_titleForHeaderInSection(TableView&, long s) override {
      return s == 0 ? std::optional<std::string>("第一组") : std::nullopt;
    }
  };
  Fixture f({0, 0, 320, 400}, kit::TableViewStyle::Grouped);
  auto rows = std::make_shared<Titled>();
  f.table->setDataSource(rows);
  // A grouped section keeps this height above and below its rows, titled or not. Section 1 has no
  // title and no header view, yet its row still sits h below the start of the section.
  const double h = TableView::kGroupedSectionHeight;
  EXPECT_EQ(f.table->rectForHeaderInSection(0), (Rect{0, 0, 320, h}));
  EXPECT_EQ(f.table->rectForRowAtIndexPath({0, 0}), (Rect{0, h, 320, 44}));
  EXPECT_EQ(f.table->rectForSection(1).y(), h + 88 + h) << "header, two rows and a footer above";
  EXPECT_EQ(f.table->rectForRowAtIndexPath({1, 0}).y(), h + 88 + h + h);
  auto header = f.table->headerViewForSection(0);
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(kit::testing::UiDriver::textOf(*header->subviews().front()), "第一组");
  EXPECT_EQ(f.table->headerViewForSection(1), nullptr) << "no title, no view";

  // A plain table without titles has no headers; the delegate's heights win.
  struct Heights : kit::TableViewDelegate {
    // 5 and 2.5 are exact in binary, so the sums below can be compared with EXPECT_EQ.
    double tableView_heightForHeaderInSection(TableView&, long s) override { return s == 0 ? 5 : 2.5; }
    double tableView_heightForFooterInSection(TableView&, long) override { return 2.5; }
  };
  Fixture p;
  auto plain = std::make_shared<Rows>(2);
  plain->sections.push_back({"1-0"});
  p.table->setDataSource(plain);
  EXPECT_EQ(p.table->rectForRowAtIndexPath({1, 0}).y(), 88);
  auto heights = std::make_shared<Heights>();
  // The rows have been measured once without a delegate, so setting one must discard those
  // positions.
  p.table->setDelegate(heights);
  EXPECT_EQ(p.table->rectForRowAtIndexPath({0, 0}).y(), 5);
  // Header 5, rows 88, footer 2.5 and the next header 2.5 put this row at 98. Its own 44 points
  // and a last footer bring the content to 144.5.
  EXPECT_EQ(p.table->rectForRowAtIndexPath({1, 0}).y(), 5 + 88 + 2.5 + 2.5);
  EXPECT_EQ(p.table->contentSize().height, 5 + 88 + 2.5 + 2.5 + 44 + 2.5);
}

TEST(Table, TheTablesHeaderAndFooterViewsFrameTheSections) {
  Fixture f;
  auto rows = std::make_shared<Rows>(2);
  f.table->setTableHeaderView(kit::View::make(Rect{0, 0, 100, 30}));
  f.table->setTableFooterView(kit::View::make(Rect{0, 0, 100, 10}));
  f.table->setDataSource(rows);
  // The table stretches the view from 100 to its own width of 320 and keeps the height of 30.
  EXPECT_EQ(f.table->tableHeaderView()->frame(), (Rect{0, 0, 320, 30}));
  EXPECT_EQ(f.table->rectForRowAtIndexPath({0, 0}).y(), 30);
  // The footer follows the last row at 118 and is not pushed to the bottom of the 200-point table.
  EXPECT_EQ(f.table->tableFooterView()->frame(), (Rect{0, 30 + 88, 320, 10}));
  EXPECT_EQ(f.table->contentSize().height, 30 + 88 + 10);
}

TEST(Table, CellStylesLayOutTheirLabelsAndAccessories) {
  TableViewCell plain(kit::TableViewCellStyle::Default, "");
  EXPECT_EQ(plain.detailTextLabel(), nullptr);
  TableViewCell value1(kit::TableViewCellStyle::Value1, "");
  value1.setFrame({0, 0, 320, 44});
  value1.textLabel()->setText("姓名");
  value1.detailTextLabel()->setText("张三");
  value1.setAccessoryType(kit::TableViewCellAccessoryType::DisclosureIndicator);
  // This cell sits in no table, so the test runs the layout itself before it reads frames.
  value1.layoutIfNeeded();
  // Compares edges, not fixed positions, since the width of the labels may depend on the font.
  EXPECT_LT(value1.textLabel()->frame().maxX(), value1.detailTextLabel()->frame().x());
  EXPECT_LT(value1.contentView()->frame().maxX(), value1.shownAccessoryView()->frame().x());
  EXPECT_EQ(value1.shownAccessoryView()->frame().maxX(), 320 - TableViewCell::kMargin);

  TableViewCell subtitle(kit::TableViewCellStyle::Subtitle, "");
  subtitle.setFrame({0, 0, 320, 60});
  subtitle.layoutIfNeeded();
  EXPECT_EQ(subtitle.textLabel()->frame().maxY(), subtitle.detailTextLabel()->frame().y());
}

TEST(Table, TheDriverHooksAndTheDeleteButtonWorkThroughTheWindow) {
  ScrollDriver::install();
  auto window = std::make_shared<kit::Window>();
  // The table starts at y 64, more than one row down, so a tap that mixed up table and window
  // coordinates would hit a different row.
  auto table = TableView::initWithFrame_style(Rect{0, 64, 320, 400}, kit::TableViewStyle::Plain);
  auto rows = std::make_shared<DeletableRows>(5);
  auto delegate = std::make_shared<Journal>();
  table->setDataSource(rows);
  table->setDelegate(delegate);
  window->addSubview(table);
  window->makeKeyAndVisible();

  EXPECT_NE(kit::testing::UiDriver::findText("0-3"), nullptr) << "rows show once in a window";
  ASSERT_TRUE(kit::testing::UiDriver::selectRow(*table, 0, 3));
  EXPECT_EQ(delegate->calls.back(), "didSelect 0,3");
  ASSERT_EQ(ScrollDriver::swipeToDelete(*table, {0, 0}), std::optional<std::string>("删除"));
  // Reaches the commit by tapping the visible title in the window instead of calling
  // confirmDelete.
  ASSERT_TRUE(kit::testing::UiDriver::tapText("删除"));
  EXPECT_EQ(rows->commits, (std::vector<IndexPath>{{0, 0}}));
  // All five rows fit into 400 points, so a missing text means that the row is gone, not scrolled
  // away.
  EXPECT_EQ(kit::testing::UiDriver::findText("0-0"), nullptr);
}

TEST(Table, NestedUpdatesApplyOnceAtTheOutermostEndAndTheHistoryKeepsTheLatest64) {
  Fixture f;
  auto rows = std::make_shared<Rows>(3);
  f.table->setDataSource(rows);
  f.table->reloadData();
  std::vector<std::string> warnings;
  kit::Log::setSink([&](kit::Log::Level level, std::string_view, std::string_view message) {
    if (level == kit::Log::Level::Warning) warnings.emplace_back(message);
  });

  // The stray end must not upset the nesting: the pairs below still balance and add no second
  // warning.
  f.table->endUpdates();
  EXPECT_EQ(warnings, (std::vector<std::string>{"endUpdates without beginUpdates"}));

  f.table->selectRowAtIndexPath_animated_scrollPosition(IndexPath{0, 1}, false, kit::TableViewScrollPosition::None);
  rows->sections[0].insert(rows->sections[0].begin(), "new");
  f.table->beginUpdates();
  f.table->beginUpdates();
  f.table->insertRowsAtIndexPaths_withRowAnimation({{0, 0}}, kit::TableViewRowAnimation::Top);
  f.table->endUpdates();
  // The model already holds four rows; the table goes on reporting its own count until the
  // outermost end compares the two.
  EXPECT_EQ(f.table->numberOfRowsInSection(0), 3) << "the inner end applies nothing";
  f.table->endUpdates();
  EXPECT_EQ(f.table->numberOfRowsInSection(0), 4);
  EXPECT_EQ(f.table->indexPathForSelectedRow(), (IndexPath{0, 2})) << "the selection follows its row";
  EXPECT_TRUE(f.table->cellForRowAtIndexPath({0, 2})->isSelected());
  // Row 1 now shows "0-0", which must not inherit the highlight from the row that used to be
  // there.
  EXPECT_FALSE(f.table->cellForRowAtIndexPath({0, 1})->isSelected());
  EXPECT_EQ(warnings.size(), 1u);

  // Seventy reloads exceed the 64 entries kept, so the insertion and the first six reloads drop
  // out and i = 6 to 69 remain. Only the last one uses Fade, which identifies it at the back.
  for (int i = 0; i < 70; ++i)
    f.table->reloadRowsAtIndexPaths_withRowAnimation({{0, 0}}, i == 69 ? kit::TableViewRowAnimation::Fade
                                                                       : kit::TableViewRowAnimation::None);
  ASSERT_EQ(f.table->updateHistory().size(), 64u);
  EXPECT_EQ(f.table->updateHistory().front().kind, kit::UpdateOperation::Kind::ReloadRows);
  EXPECT_EQ(f.table->updateHistory().back().animation, kit::TableViewRowAnimation::Fade);
  kit::Log::setSink(nullptr);
}

TEST(Table, ARowScrolledAwayPutsItsDeleteButtonAwayAndItsCellComesBackWithoutIt) {
  Fixture f;
  auto rows = std::make_shared<DeletableRows>(40);
  auto delegate = std::make_shared<Journal>();
  f.table->setDataSource(rows);
  f.table->setDelegate(delegate);
  f.table->reloadData();
  ASSERT_TRUE(f.table->showDeleteConfirmationForRowAtIndexPath({0, 0}));
  auto swiped = f.table->cellForRowAtIndexPath({0, 0});
  ASSERT_NE(swiped->deleteConfirmationButton(), nullptr);

  // Offset 440 shows rows 10 to 14, so all five old rows leave at once. Their cells must be queued
  // before the new rows ask for theirs, or new cells would be made and the swiped one would not be
  // among those shown.
  f.table->setContentOffset({0, 44 * 10});
  EXPECT_FALSE(f.table->indexPathForDeleteConfirmation());
  EXPECT_EQ(delegate->calls.back(), "didEndEditing 0,0");
  EXPECT_EQ(f.table->cellForRowAtIndexPath({0, 0}), nullptr);
  // The same object now serves another row, which would otherwise show a delete button that was
  // not requested for it.
  EXPECT_EQ(swiped->deleteConfirmationButton(), nullptr);
  const auto shown = f.table->visibleCells();
  EXPECT_NE(std::find(shown.begin(), shown.end(), swiped), shown.end()) << "the cell was reused further down";
  // The origin lies exactly on the upper edge of the cell's row, and that edge belongs to the row,
  // so both lookups must agree.
  EXPECT_EQ(f.table->indexPathForCell(*swiped), f.table->indexPathForRowAtPoint(swiped->frame().origin));
}

namespace {

// Lettered sections (the last one short), with a side index of their letters.
struct IndexedRows : Rows {
  std::vector<std::string> letters;
  // With one unlettered section in front it is 1: "B" has title index 1 and leads to section 2.
  long offset = 0;  // the sections before the first lettered one
  std::vector<std::string> sectionIndexTitlesForTableView(TableView&) override { return letters; }
  long tableView_sectionForSectionIndexTitle_atIndex(TableView&, const std::string&, long index) override {
    return index + offset;
  }
};

TEST(Table, TheSideIndexStaysInViewAndBringsTheChosenSectionUp) {
  Fixture f;
  auto rows = std::make_shared<IndexedRows>();
  rows->sections = {{"top"}};
  for (const char* letter : {"A", "B", "C"}) {
    rows->letters.push_back(letter);
    std::vector<std::string> section;
    // The model has 1 + 10 + 10 + 2 = 23 rows, 1012 points in all. "C" gets two rows so that it is
    // too short to fill the view.
    for (int r = 0; r < (letter[0] == 'C' ? 2 : 10); ++r) section.push_back(std::string(letter) + std::to_string(r));
    rows->sections.push_back(section);
  }
  rows->offset = 1;
  f.table->setDataSource(rows);
  f.table->reloadData();
  auto index = f.table->sectionIndexView();
  ASSERT_TRUE(index);
  ASSERT_EQ(index->subviews().size(), 3u);
  EXPECT_DOUBLE_EQ(index->frame().maxX(), 320);

  // Tags count from 1 in title order, so tag 2 is the title at index 1.
  auto b = std::dynamic_pointer_cast<kit::Button>(index->viewWithTag(2));
  ASSERT_TRUE(b);
  EXPECT_EQ(b->titleForState(kit::ControlStateNormal), "B");
  b->sendActionsForControlEvents(kit::ControlEventTouchUpInside);
  // "B" starts below eleven rows, at 484, which is within the scroll range, so it reaches the very
  // top.
  EXPECT_DOUBLE_EQ(f.table->contentOffset().y, f.table->rectForSection(2).y());
  EXPECT_EQ(shownTexts(*f.table).front(), "B0");
  // The frame is in content coordinates, so it has to move by the offset to look fixed on screen.
  EXPECT_DOUBLE_EQ(index->frame().y(), f.table->contentOffset().y) << "the index scrolls with the view";

  // The last section cannot rise above the end of the list.
  f.table->chooseSectionIndexTitleAtIndex(2);
  // "C" starts at 21 * 44 = 924, but the offset ends at 1012 - 200 = 812.
  EXPECT_DOUBLE_EQ(f.table->contentOffset().y, f.table->contentSize().height - 200);
  f.table->chooseSectionIndexTitleAtIndex(7);  // no such title: nothing moves
  EXPECT_DOUBLE_EQ(f.table->contentOffset().y, f.table->contentSize().height - 200);

  rows->letters.clear();
  // Without letters the reload removes the index view altogether instead of keeping an empty one.
  f.table->reloadData();
  EXPECT_FALSE(f.table->sectionIndexView());
}

}  // namespace
