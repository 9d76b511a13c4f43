/*
 * Lays out, scrolls, taps and edits collection views in memory and compares the results with
 * frames, index paths and call logs worked out by hand. The string table in the data source is the
 * model: the collection asks it for counts and cells, and tests change it directly before telling
 * the view what changed. A delegate records selection calls as text, so their order can be
 * compared as one list. Expected frames rest on the shared grid's numbers, so changing those
 * breaks the arithmetic in the tests.
 */
#include <gtest/gtest.h>

#include "foundation/Log.h"
#include "testing/AppHarness.h"
#include "testing/ScrollDriver.h"
#include "ui/CollectionView.h"
#include "ui/Label.h"

using kit::CollectionView;
using kit::CollectionViewCell;
using kit::CollectionViewFlowLayout;
using kit::IndexPath;
using kit::Rect;
using kit::Size;
using kit::testing::ScrollDriver;

namespace {

// The label exists before the constructor body runs, because member initializers go first, so it
// can be added to the content view there.
struct TitledCell : CollectionViewCell {
  std::shared_ptr<kit::Label> title = std::make_shared<kit::Label>();
  TitledCell() { contentView()->addSubview(title); }
};

// Items titled "s-i"; records the cells it was asked for.
struct Items : kit::CollectionViewDataSource {
  // The outer index is the section, the inner one the row. Tests edit this table in place, after
  // which a title no longer tells an item's position: inserting "new" at row 1 moves "0-1" to row
  // 2.
  std::vector<std::vector<std::string>> sections;
  std::vector<IndexPath> asked;
  explicit Items(std::vector<int> counts) {
    for (std::size_t s = 0; s < counts.size(); ++s) {
      sections.emplace_back();
      for (int i = 0; i < counts[s]; ++i) sections[s].push_back(std::to_string(s) + "-" + std::to_string(i));
    }
  }
  long numberOfSectionsInCollectionView(CollectionView&) override { return static_cast<long>(sections.size()); }
  long collectionView_numberOfItemsInSection(CollectionView&, long s) override { return static_cast<long>(sections[s].size()); }
  std::shared_ptr<CollectionViewCell> collectionView_cellForItemAtIndexPath(CollectionView& c, IndexPath p) override {
    asked.push_back(p);
    // The unchecked cast holds only while "item" is registered with TitledCell, as Fixture does.
    auto cell = std::static_pointer_cast<TitledCell>(c.dequeueReusableCellWithReuseIdentifier_forIndexPath("item", p));
    // Set on every request, since a dequeued cell may still carry the title of the item it showed
    // before.
    cell->title->setText(sections[p.section][p.row]);
    return cell;
  }
};

struct Picks : kit::CollectionViewDelegate {
  std::vector<std::string> calls;
  // When empty, sizes come from the layout's itemSize, so a test that only watches selection keeps
  // its 90 x 40 grid.
  std::function<Size(IndexPath)> size;
  bool refuse = false;
  static std::string at(IndexPath p) { return std::to_string(p.section) + "," + std::to_string(p.row); }
  bool collectionView_shouldSelectItemAtIndexPath(CollectionView&, IndexPath p) override {
    // Logged before the answer is given, so a refused selection still leaves its entry.
    calls.push_back("shouldSelect " + at(p));
    return !refuse;
  }
  void collectionView_didSelectItemAtIndexPath(CollectionView&, IndexPath p) override { calls.push_back("didSelect " + at(p)); }
  void collectionView_didDeselectItemAtIndexPath(CollectionView&, IndexPath p) override {
    calls.push_back("didDeselect " + at(p));
  }
  Size collectionView_layout_sizeForItemAtIndexPath(CollectionView& c, CollectionViewFlowLayout& l, IndexPath p) override {
    return size ? size(p) : l.itemSize();
  }
};

// A vertical grid 320 wide: items 90 x 40, at least 10 apart, insets 20 / 10.
std::shared_ptr<CollectionViewFlowLayout> grid() {
  auto layout = std::make_shared<CollectionViewFlowLayout>();
  layout->setItemSize({90, 40});
  layout->setMinimumInteritemSpacing(10);
  layout->setMinimumLineSpacing(10);
  layout->setSectionInset({20, 10, 20, 10});
  return layout;
}

// The cell class is registered before the data source is set, so a cell can be dequeued as soon as
// one is asked for.
struct Fixture {
  std::shared_ptr<kit::View> root = kit::View::make(Rect{0, 0, 320, 568});
  std::shared_ptr<CollectionView> collection;
  std::shared_ptr<Items> items;
  explicit Fixture(std::vector<int> counts, Rect frame = {0, 0, 320, 480},
                   std::shared_ptr<CollectionViewFlowLayout> layout = grid())
      : collection(CollectionView::initWithFrame_collectionViewLayout(frame, std::move(layout))),
        items(std::make_shared<Items>(std::move(counts))) {
    collection->registerClass_forCellWithReuseIdentifier<TitledCell>("item");
    collection->setDataSource(items);
    root->addSubview(collection);
  }
  // Dereferences the attributes unchecked, so the path must name an existing item.
  Rect frameOf(IndexPath p) { return collection->layoutAttributesForItemAtIndexPath(p)->frame; }
};

}  // namespace

TEST(Collection, FlowLayoutWrapsItemsByWidthSharingTheSpareRoomAndCentringALoneItem) {
  Fixture f({7});
  // Room 300: three items of 90 fit; the spare 30 widens the two gaps to 15.
  const double xs[] = {10, 115, 220};
  // The column is i % 3 and the line i / 3 in whole numbers; lines are 50 apart, 40 high plus 10
  // of spacing. Item 4 gives x 115 and y 70.
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(f.frameOf({0, i}), (Rect{xs[i % 3], 20 + (i / 3) * 50.0, 90, 40})) << "item " << i;
  // Centring leaves (300 - 90) / 2 = 105 after the left inset of 10, hence 115; two lines above
  // give y = 20 + 2 * 50.
  EXPECT_EQ(f.frameOf({0, 6}), (Rect{115, 120, 90, 40})) << "the last line's one item is centred";
  EXPECT_EQ(f.collection->contentSize(), (Size{320, 20 + 3 * 40 + 2 * 10 + 20}));
}

TEST(Collection, SectionsStackWithHeadersFootersAndTheDelegatesSizes) {
  auto layout = grid();
  layout->setHeaderReferenceSize({0, 30});
  layout->setFooterReferenceSize({0, 5});
  Fixture f({2, 1}, {0, 0, 320, 480}, layout);
  // Section 0: header 30, inset 20, one line of 40, inset 20, footer 5.
  EXPECT_EQ(f.frameOf({0, 0}).y(), 50);
  // The spare room is 300 - 180 = 120, so the second item starts at 10 + 90 + 120 = 220.
  EXPECT_EQ(f.frameOf({0, 1}), (Rect{220, 50, 90, 40})) << "two items: the spare room goes between them";
  EXPECT_EQ(f.frameOf({1, 0}).y(), 30 + 20 + 40 + 20 + 5 + 30 + 20);

  auto picks = std::make_shared<Picks>();
  picks->size = [](IndexPath p) { return p.row == 0 ? Size{90, 60} : Size{90, 40}; };
  // The new sizes must show in the next frame read, with no explicit reload. The line grows to 60,
  // the taller item, so the 40-high one drops by (60 - 40) / 2 = 10.
  f.collection->setDelegate(picks);
  EXPECT_TRUE(f.collection->delegateImplements(kit::CollectionViewDelegate::SizeForItem));
  EXPECT_EQ(f.frameOf({0, 0}), (Rect{10, 50, 90, 60}));
  EXPECT_EQ(f.frameOf({0, 1}), (Rect{220, 60, 90, 40})) << "a shorter item is centred in its line";

  auto sideways = grid();
  sideways->setScrollDirection(kit::CollectionViewScrollDirection::Horizontal);
  Fixture h({5}, {0, 0, 320, 120}, sideways);
  // Columns of room 80 (120 less 20 and 20): one item each, centred.
  EXPECT_EQ(h.frameOf({0, 0}), (Rect{10, 40, 90, 40}));
  EXPECT_EQ(h.frameOf({0, 1}), (Rect{110, 40, 90, 40}));
  EXPECT_EQ(h.collection->contentSize(), (Size{10 + 5 * 90 + 4 * 10 + 10, 120}));
}

TEST(Collection, AsksOnlyForItemsInViewAndReusesThoseThatLeave) {
  Fixture f({60}, {0, 0, 320, 100});
  EXPECT_EQ(f.collection->indexPathsForVisibleItems(),
            (std::vector<IndexPath>{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}}))
      << "lines at 20 and 70 meet the top 100 points";
  EXPECT_EQ(f.items->asked.size(), 6u);
  // Holding this pointer keeps the cell alive, so a later match means the same object and not a
  // new one at a recycled address.
  auto first = f.collection->cellForItemAtIndexPath({0, 0});
  f.collection->setContentOffset({0, 500});
  auto visible = f.collection->indexPathsForVisibleItems();
  EXPECT_EQ(visible.front(), (IndexPath{0, 27})) << "line 9 runs from 470 to 510";
  bool reused = false;
  for (auto& c : f.collection->visibleCells()) reused |= c == first;
  EXPECT_TRUE(reused);
  EXPECT_EQ(f.collection->indexPathForItemAtPoint({120, 530}), (IndexPath{0, 31}));
  EXPECT_EQ(f.collection->indexPathForItemAtPoint({105, 530}), std::nullopt) << "between items";
}

TEST(Collection, ATapSelectsThroughTheDelegateAndDeselectsThePreviousItem) {
  Fixture f({6});
  auto picks = std::make_shared<Picks>();
  f.collection->setDelegate(picks);
  ASSERT_TRUE(ScrollDriver::selectItem(*f.collection, {0, 1}));
  ASSERT_TRUE(ScrollDriver::selectItemWithText(*f.collection, "0-4"));
  // The old item is deselected only once the new one has been allowed, and before the new one is
  // reported as selected.
  EXPECT_EQ(picks->calls, (std::vector<std::string>{"shouldSelect 0,1", "didSelect 0,1", "shouldSelect 0,4",
                                                    "didDeselect 0,1", "didSelect 0,4"}));
  EXPECT_EQ(f.collection->indexPathsForSelectedItems(), (std::vector<IndexPath>{{0, 4}}));
  EXPECT_TRUE(f.collection->cellForItemAtIndexPath({0, 4})->isSelected());

  picks->calls.clear();
  picks->refuse = true;
  // The driver returns true even when the delegate refuses, so its result does not prove a
  // selection.
  ASSERT_TRUE(ScrollDriver::selectItem(*f.collection, {0, 2}));
  EXPECT_EQ(picks->calls, (std::vector<std::string>{"shouldSelect 0,2"}));
  EXPECT_EQ(f.collection->indexPathsForSelectedItems(), (std::vector<IndexPath>{{0, 4}}));

  // Far down: the driver scrolls the item into view first.
  Fixture g({90}, {0, 0, 320, 200});
  auto more = std::make_shared<Picks>();
  g.collection->setDelegate(more);
  ASSERT_TRUE(ScrollDriver::selectItem(*g.collection, {0, 80}));
  EXPECT_EQ(more->calls.back(), "didSelect 0,80");
}

TEST(Collection, ItemChangesAreCheckedAgainstTheDataSourceCounts) {
  Fixture f({3});
  std::vector<std::string> errors;
  kit::Log::setSink([&](kit::Log::Level level, std::string_view, std::string_view message) {
    if (level == kit::Log::Level::Error) errors.emplace_back(message);
  });
  // The model changes first, then the view is told: 3 known items plus 1 inserted must equal the 4
  // the data source now reports.
  f.items->sections[0].insert(f.items->sections[0].begin() + 1, "new");
  f.collection->insertItemsAtIndexPaths({{0, 1}});
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(f.collection->numberOfItemsInSection(0), 4);
  EXPECT_EQ(f.frameOf({0, 3}).y(), 70) << "the fourth item wraps to the second line";

  // Here the model is left alone on purpose: 4 - 2 = 2 disagrees with its 4, so the change is
  // logged as an error and the old count stays.
  f.collection->deleteItemsAtIndexPaths({{0, 0}, {0, 1}});
  ASSERT_EQ(errors.size(), 1u) << "the model still has four items";
  EXPECT_EQ(f.collection->numberOfItemsInSection(0), 4);

  bool completed = false;
  f.collection->performBatchUpdates_completion(
      [&] {
        f.items->sections.push_back({"1-0"});
        f.collection->insertSections({1});
      },
      [&](bool finished) { completed = finished; });
  EXPECT_EQ(f.collection->numberOfSections(), 2);
  EXPECT_FALSE(completed) << "the completion runs on the next turn of the loop";
  kit::testing::AppHarness::shared().pump();
  EXPECT_TRUE(completed);
  kit::Log::setSink(nullptr);
}

TEST(Collection, NestedBatchesApplyAtTheOuterEndAndTheSelectionFollowsItsItemInAndOutOfView) {
  Fixture f({60}, {0, 0, 320, 100});
  f.collection->selectItemAtIndexPath_animated_scrollPosition(IndexPath{0, 1}, false,
                                                             kit::CollectionViewScrollPositionNone);
  long inside = -1;
  f.collection->performBatchUpdates_completion(
      [&] {
        f.collection->performBatchUpdates_completion(
            [&] {
              f.items->sections[0].insert(f.items->sections[0].begin(), "new");
              f.collection->insertItemsAtIndexPaths({{0, 0}});
            },
            nullptr);
        // Read after the inner batch has returned but while the outer block still runs, so a count
        // of 1 shows the insertion is still waiting.
        inside = static_cast<long>(f.collection->updateHistory().size());
      },
      nullptr);
  EXPECT_EQ(inside, 1) << "only the first load was applied when the inner batch ended";
  EXPECT_EQ(f.collection->updateHistory().size(), 2u);
  EXPECT_EQ(f.collection->numberOfItemsInSection(0), 61);
  // The insertion at row 0 pushes the selected item from row 1 to row 2, and the selected look of
  // the cells must move with it.
  EXPECT_EQ(f.collection->indexPathsForSelectedItems(), (std::vector<IndexPath>{{0, 2}}));
  EXPECT_TRUE(f.collection->cellForItemAtIndexPath({0, 2})->isSelected());
  EXPECT_FALSE(f.collection->cellForItemAtIndexPath({0, 1})->isSelected());

  f.collection->setContentOffset({0, 500});
  // Row 2 has no cell at this offset. The collection, not the cell, remembers the selection, which
  // is how it comes back after scrolling to the top.
  EXPECT_EQ(f.collection->cellForItemAtIndexPath({0, 2}), nullptr);
  for (auto& c : f.collection->visibleCells()) EXPECT_FALSE(c->isSelected()) << "a reused cell drops the selection";
  f.collection->setContentOffset({0, 0});
  EXPECT_TRUE(f.collection->cellForItemAtIndexPath({0, 2})->isSelected());
  EXPECT_FALSE(f.collection->cellForItemAtIndexPath({0, 1})->isSelected());
}
