/*
 * Shows a data source's items in a scrolling flow layout, keeping cells just for the items that
 * cross the visible bounds. A load or an accepted update stores the counts, computes a frame for
 * each item and then tiles, in that order, because each step reads the result of the one before.
 * Loading is lazy: most queries first call ensureLoaded, which loads on first use and lays out
 * again when the layout's generation has moved on. Edits run through a batch that is checked
 * against the data source's new counts, and a mismatch falls back to a full reload. The tiling
 * flag guards the cell map while the data source and delegate are being called.
 */
#include "ui/CollectionView.h"

#include <algorithm>

#include "foundation/Log.h"
#include "foundation/RunLoop.h"

namespace kit {

namespace {
constexpr const char* kLog = "ui.collection";
}  // namespace

CollectionView::CollectionView(const Rect& frame, std::shared_ptr<CollectionViewFlowLayout> layout)
    : ScrollView(frame), layout_(layout ? std::move(layout) : std::make_shared<CollectionViewFlowLayout>()) {
  // Remembering the generation lets ensureLayout notice later changes to the layout object by
  // comparing numbers.
  layoutGeneration_ = layout_->generation();
}

std::shared_ptr<CollectionView> CollectionView::initWithFrame_collectionViewLayout(
    const Rect& frame, std::shared_ptr<CollectionViewFlowLayout> layout) {
  return std::make_shared<CollectionView>(frame, std::move(layout));
}

CollectionView::~CollectionView() = default;

// A null layout is ignored, so layout_ is never null and can be used without a check. Before the
// first load relayout does nothing, and the load itself will use the new layout.
void CollectionView::setCollectionViewLayout(std::shared_ptr<CollectionViewFlowLayout> layout) {
  if (!layout) return;
  layout_ = std::move(layout);
  layoutGeneration_ = layout_->generation();
  relayout();
}

void CollectionView::assignDataSource(std::weak_ptr<CollectionViewDataSource> dataSource, unsigned ops) {
  dataSource_ = std::move(dataSource);
  dataSourceOps_ = ops;
  // Cells made by the old source must not survive the switch. Outside a window the reload waits
  // until the view enters one or something asks for its contents.
  if (loaded_) {
    cells_.dropAll();
    loaded_ = false;
  }
  if (window()) ensureLoaded();
}

void CollectionView::assignDelegate(std::weak_ptr<CollectionViewDelegate> delegate, unsigned ops) {
  collectionDelegate_ = delegate;
  delegateOps_ = ops;
  // The same delegate also serves the scroll view. Since it answers for item sizes, insets and
  // spacing, the layout has to be computed again afterwards.
  ScrollView::setDelegate(std::weak_ptr<ScrollViewDelegate>(delegate.lock()));
  relayout();
}

void CollectionView::setBackgroundView(std::shared_ptr<View> view) {
  if (backgroundView_) backgroundView_->removeFromSuperview();
  backgroundView_ = std::move(view);
  if (backgroundView_) {
    backgroundView_->setFrame(bounds());
    // Goes in at index 0 so that it lies beneath the cells; retile counts on this when it inserts
    // a cell at index 1.
    insertSubview_atIndex(backgroundView_, 0);
  }
}

// ---- cells ---------------------------------------------------------------------------

void CollectionView::registerFactory_forCellWithReuseIdentifier(CellFactory factory, const std::string& identifier) {
  // Registering an identifier again replaces its factory. An empty factory can be stored, and the
  // dequeue treats it like a missing one.
  factories_[identifier] = std::move(factory);
}

// Tries a queued cell, then the registered factory, then a plain cell, so the caller gets a cell
// even for an unknown identifier. The index path plays no part in the choice.
std::shared_ptr<CollectionViewCell> CollectionView::dequeueReusableCellWithReuseIdentifier_forIndexPath(
    const std::string& identifier, IndexPath) {
  if (auto cell = cells_.takeQueued(identifier)) return cell;
  std::shared_ptr<CollectionViewCell> cell;
  if (auto f = factories_.find(identifier); f != factories_.end() && f->second) cell = f->second();
  if (!cell) {
    Log::error(kLog, "no cell class is registered for the identifier \"" + identifier + "\"");
    cell = std::make_shared<CollectionViewCell>();
  }
  // A new cell is given the identifier here, so that it carries the name it was asked for under.
  cell->setReuseIdentifier(identifier);
  return cell;
}

// ---- loading, layout and tiling ------------------------------------------------------

std::vector<long> CollectionView::askCounts() {
  std::vector<long> counts;
  auto ds = dataSource();
  if (!ds) return counts;
  // Negative answers count as zero, for sections and items alike, and without a data source the
  // list is empty.
  const long n = std::max(0L, ds->numberOfSectionsInCollectionView(*this));
  for (long s = 0; s < n; ++s) counts.push_back(std::max(0L, ds->collectionView_numberOfItemsInSection(*this, s)));
  return counts;
}

void CollectionView::ensureLoaded() {
  // While tiling, a callback that gets here must not start a reload, so it goes to the layout
  // check instead.
  if (!loaded_ && !tiling_) reloadData();
  else ensureLayout();
}

void CollectionView::ensureLayout() {
  if (layoutGeneration_ != layout_->generation()) relayout();
}

void CollectionView::relayout() {
  if (!loaded_) return;
  computeLayout();
  retile();
}

void CollectionView::reloadData() {
  // The data source may call this from inside retile, which is then holding references into the
  // cell map that dropAll would clear.
  if (tiling_) {
    Log::warning(kLog, "reloadData while the collection asks for cells; ignored");
    return;
  }
  cells_.dropAll();
  cells_.clearSelection();
  updates_.setCounts(askCounts());
  // Set before the layout, because the delegate's size callbacks may ask for counts or frames.
  // Those calls go through ensureLoaded and would start another reload if the flag were still
  // false. It is also needed for retile, which does nothing until loaded.
  loaded_ = true;
  computeLayout();
  updates_.record({UpdateOperation::Kind::ReloadData, {}, {}, TableViewRowAnimation::None});
  retile();
}

void CollectionView::computeLayout() {
  // Taken before the delegate is asked for anything: a callback that reaches ensureLayout would
  // otherwise see the old number and start the layout again from within itself.
  layoutGeneration_ = layout_->generation();
  CollectionViewFlowLayout::Metrics m;
  // Without a delegate the callbacks in m stay unset.
  if (auto d = delegate()) {
    // The delegate's answers for this one pass; it is held while we lay out.
    auto& layout = *layout_;
    m.sizeForItem = [this, d, &layout](IndexPath p) { return d->collectionView_layout_sizeForItemAtIndexPath(*this, layout, p); };
    m.insetForSection = [this, d, &layout](long s) { return d->collectionView_layout_insetForSectionAtIndex(*this, layout, s); };
    m.lineSpacingForSection = [this, d, &layout](long s) {
      return d->collectionView_layout_minimumLineSpacingForSectionAtIndex(*this, layout, s);
    };
    m.interitemSpacingForSection = [this, d, &layout](long s) {
      return d->collectionView_layout_minimumInteritemSpacingForSectionAtIndex(*this, layout, s);
    };
    m.headerSizeForSection = [this, d, &layout](long s) {
      return d->collectionView_layout_referenceSizeForHeaderInSection(*this, layout, s);
    };
    m.footerSizeForSection = [this, d, &layout](long s) {
      return d->collectionView_layout_referenceSizeForFooterInSection(*this, layout, s);
    };
  }
  // Frames come from the stored counts, not from a fresh question to the data source, so setCounts
  // has to run before this. Afterwards frames_ has an entry for each stored section and item.
  frames_ = layout_->layout(updates_.counts(), bounds().size, m);
  setContentSize(frames_.contentSize);
}

// Brings the cells in line with what is visible: finds the items whose frames cross the bounds,
// lets go of the other cells, and asks the data source for those still missing. Nested calls
// return at once, since the callbacks below may scroll or trigger layout.
void CollectionView::retile() {
  if (!loaded_ || tiling_) return;
  tiling_ = true;
  const Rect visible = bounds();
  // Stays empty when the bounds are empty, so a view without a size keeps no cells and asks for
  // none.
  std::set<IndexPath> want;
  if (!visible.isEmpty())
    for (std::size_t s = 0; s < frames_.items.size(); ++s)
      for (std::size_t i = 0; i < frames_.items[s].size(); ++i)
        if (frames_.items[s][i].intersects(visible)) want.insert({static_cast<long>(s), static_cast<long>(i)});
  cells_.keepOnly(want);
  auto& shown = cells_.shown();
  auto ds = dataSource();
  auto d = delegate();
  std::vector<IndexPath> fresh;
  for (const IndexPath& path : want) {
    auto it = shown.find(path);
    if (it == shown.end()) {
      auto cell = ds ? ds->collectionView_cellForItemAtIndexPath(*this, path) : nullptr;
      // A null cell is replaced by a plain one, so the code below can use the entry without a
      // check.
      if (!cell) {
        Log::error(kLog, "the data source gave no cell for item " + path.description());
        cell = std::make_shared<CollectionViewCell>();
      }
      it = shown.emplace(path, cell).first;
      fresh.push_back(path);
    }
    auto& cell = it->second;
    // Done for cells that were already shown too, since a new layout or an update may have moved
    // their items.
    cell->setFrame(frames_.items[path.section][path.row]);
    if (cell->superview() != this) {
      // With a background view at index 0 the cell goes in at 1, otherwise it would end up behind
      // the background.
      std::size_t at = backgroundView_ && backgroundView_->superview() == this ? 1 : 0;
      insertSubview_atIndex(cell, at);
    }
  }
  // New cells are finished in a second pass, when the wanted cells all have their frames and
  // superview. Selection is applied before layout, and the delegate is told last, so it sees the
  // cell as it will appear.
  for (const IndexPath& path : fresh) {
    auto& cell = shown[path];
    cells_.showSelection(path, *cell);
    cell->layoutIfNeeded();
    if (d) d->collectionView_willDisplayCell_forItemAtIndexPath(*this, *cell, path);
  }
  tiling_ = false;
}

void CollectionView::boundsDidChange(const Rect& old) {
  if (backgroundView_) backgroundView_->setFrame(bounds());
  if (!loaded_) return;
  // Plain scrolling moves just the origin, so the frames stay valid and retiling is enough. A new
  // size can change how items wrap and needs the layout again.
  if (!(old.size == bounds().size) || layoutGeneration_ != layout_->generation()) computeLayout();
  retile();
}

void CollectionView::layoutSubviews() {
  ensureLoaded();
  // Needed as well as ensureLoaded, which does not tile when the data and layout are already
  // current.
  retile();
}

void CollectionView::didMoveToWindow() {
  // The base class goes first; then a view that got its data source outside a window does its
  // postponed load.
  ScrollView::didMoveToWindow();
  if (window()) ensureLoaded();
}

std::shared_ptr<View> CollectionView::hitTest(Point point) {
  // Loads first so that the cells are in place as subviews when the base class looks for a hit.
  ensureLoaded();
  return ScrollView::hitTest(point);
}

// ---- counts and places ---------------------------------------------------------------

long CollectionView::numberOfSections() {
  ensureLoaded();
  // The count from the last load or update, which can differ from the data source's present answer
  // until the change is reported.
  return updates_.numberOfSections();
}

long CollectionView::numberOfItemsInSection(long section) {
  ensureLoaded();
  return updates_.numberOfItemsInSection(section);
}

std::optional<CollectionViewLayoutAttributes> CollectionView::layoutAttributesForItemAtIndexPath(IndexPath path) {
  ensureLoaded();
  // The check has to come before the lookup, because frames_ is indexed without bounds checks.
  if (!updates_.contains(path)) return std::nullopt;
  return CollectionViewLayoutAttributes{path, frames_.items[path.section][path.row]};
}

// Searches frames rather than cells, so items scrolled out of view are found too. If frames
// overlap, the first in section and item order wins.
std::optional<IndexPath> CollectionView::indexPathForItemAtPoint(Point point) {
  ensureLoaded();
  for (std::size_t s = 0; s < frames_.items.size(); ++s)
    for (std::size_t i = 0; i < frames_.items[s].size(); ++i)
      if (frames_.items[s][i].contains(point)) return IndexPath{static_cast<long>(s), static_cast<long>(i)};
  return std::nullopt;
}

std::vector<IndexPath> CollectionView::indexPathsForItemsInRect(const Rect& rect) {
  ensureLoaded();
  std::vector<IndexPath> out;
  for (std::size_t s = 0; s < frames_.items.size(); ++s)
    for (std::size_t i = 0; i < frames_.items[s].size(); ++i)
      if (frames_.items[s][i].intersects(rect)) out.push_back({static_cast<long>(s), static_cast<long>(i)});
  return out;
}

std::shared_ptr<CollectionViewCell> CollectionView::cellForItemAtIndexPath(IndexPath path) {
  ensureLoaded();
  return cells_.cellAt(path);
}

std::vector<std::shared_ptr<CollectionViewCell>> CollectionView::visibleCells() {
  ensureLoaded();
  return cells_.cells();
}

std::vector<IndexPath> CollectionView::indexPathsForVisibleItems() {
  ensureLoaded();
  return cells_.paths();
}

std::optional<IndexPath> CollectionView::indexPathForCell(const CollectionViewCell& cell) {
  return cells_.pathOf(cell);
}

void CollectionView::scrollToItemAtIndexPath_atScrollPosition_animated(IndexPath path, unsigned position, bool animated) {
  ensureLoaded();
  if (!updates_.contains(path)) {
    Log::error(kLog, "scroll to an item that does not exist: " + path.description());
    return;
  }
  const Rect item = frames_.items[path.section][path.row];
  const Size s = bounds().size;
  Point o = contentOffset();
  // Within an axis top beats centred and centred beats bottom, and likewise from left to right; an
  // axis without a flag keeps its offset. For an item from 500 to 550 in a view 200 high, top
  // gives 500, centred 425 and bottom 350.
  if (position & CollectionViewScrollPositionTop) o.y = item.y();
  else if (position & CollectionViewScrollPositionCenteredVertically) o.y = item.midY() - s.height / 2;
  else if (position & CollectionViewScrollPositionBottom) o.y = item.maxY() - s.height;
  if (position & CollectionViewScrollPositionLeft) o.x = item.x();
  else if (position & CollectionViewScrollPositionCenteredHorizontally) o.x = item.midX() - s.width / 2;
  else if (position & CollectionViewScrollPositionRight) o.x = item.maxX() - s.width;
  // With no position asked for, the scroll view decides how to bring the item into view.
  if (position == CollectionViewScrollPositionNone) {
    scrollRectToVisible_animated(item, animated);
    return;
  }
  const Point lo = minimumContentOffset(), hi = maximumContentOffset();
  // Items near an end cannot reach the requested position: if the largest y offset is 400, a top
  // request for 500 stops at 400. std::clamp requires that lo is not above hi.
  o = {std::clamp(o.x, lo.x, hi.x), std::clamp(o.y, lo.y, hi.y)};
  setContentOffset_animated(o, animated);
}

// ---- updates -------------------------------------------------------------------------

void CollectionView::apply(UpdateOperation op) {
  // Single edits take the same path as a batch. If there is nothing to apply yet, applyBatch
  // returns at its empty check.
  BatchUpdate now = updates_.add(std::move(op));
  applyBatch(now);
}

void CollectionView::performBatchUpdates_completion(const std::function<void()>& updates,
                                                    std::function<void(bool)> completion) {
  updates_.begin();
  if (updates) updates();
  updates_.end();
  // Calls can nest. While an outer batch is still open nothing is applied, and the outermost call
  // applies the collected changes together against one final set of counts.
  if (!updates_.isBatching()) {
    BatchUpdate batch = updates_.takePending();
    applyBatch(batch);
  }
  // Posted to the main run loop rather than called here. It receives true in each case, also when
  // the batch was refused and the collection reloaded.
  if (completion) RunLoop::main().post([completion = std::move(completion)] { completion(true); });
}

void CollectionView::applyBatch(BatchUpdate& batch) {
  if (batch.empty()) return;
  // Before the first load there are no old counts to compare with. The operations are recorded,
  // and loading then reads the data source as it is now.
  if (!loaded_) {
    updates_.recordAll(batch);
    ensureLoaded();
    return;
  }
  auto after = askCounts();
  // Has to run while updates_ still holds the old counts. On a mismatch reloadData asks for the
  // counts again and records a reload in place of these operations.
  if (auto error = batch.validate(updates_.counts(), after)) {
    Log::error(kLog, "invalid collection update: " + *error + "; reloading the collection instead");
    reloadData();
    return;
  }
  // Must come before retile, which matches cells to items by path: after an insertion at item 0,
  // the cell of old item 2 has to be found under item 3.
  cells_.follow(batch);
  updates_.setCounts(std::move(after));
  computeLayout();
  updates_.recordAll(batch);
  retile();
}

void CollectionView::reloadItemsAtIndexPaths(const std::vector<IndexPath>& paths) {
  // Items use the row kinds, with the item number in the path's row. The empty braces are the
  // sections, which row kinds do not read.
  apply({UpdateOperation::Kind::ReloadRows, {}, paths, TableViewRowAnimation::Automatic});
}

void CollectionView::reloadSections(const std::vector<long>& sections) {
  apply({UpdateOperation::Kind::ReloadSections, sections, {}, TableViewRowAnimation::Automatic});
}

void CollectionView::insertItemsAtIndexPaths(const std::vector<IndexPath>& paths) {
  apply({UpdateOperation::Kind::InsertRows, {}, paths, TableViewRowAnimation::Automatic});
}

void CollectionView::deleteItemsAtIndexPaths(const std::vector<IndexPath>& paths) {
  apply({UpdateOperation::Kind::DeleteRows, {}, paths, TableViewRowAnimation::Automatic});
}

void CollectionView::insertSections(const std::vector<long>& sections) {
  apply({UpdateOperation::Kind::InsertSections, sections, {}, TableViewRowAnimation::Automatic});
}

void CollectionView::deleteSections(const std::vector<long>& sections) {
  apply({UpdateOperation::Kind::DeleteSections, sections, {}, TableViewRowAnimation::Automatic});
}

// ---- selection -----------------------------------------------------------------------

void CollectionView::selectItemAtIndexPath_animated_scrollPosition(std::optional<IndexPath> path, bool animated,
                                                                  unsigned position) {
  ensureLoaded();
  // No path clears the whole selection, in multiple mode as well. The loop runs over a copy
  // because setSelected changes the set it was taken from.
  if (!path || !allowsMultipleSelection_)
    for (auto other : std::set<IndexPath>(cells_.selected()))
      if (!path || other != *path) cells_.setSelected(other, false);
  if (!path) return;
  if (!updates_.contains(*path)) {
    Log::error(kLog, "select an item that does not exist: " + path->description());
    return;
  }
  cells_.setSelected(*path, true);
  if (position != CollectionViewScrollPositionNone) scrollToItemAtIndexPath_atScrollPosition_animated(*path, position, animated);
}

// Like selecting from code, this tells the delegate nothing; selectItemAsUser is the path that
// asks and reports.
void CollectionView::deselectItemAtIndexPath_animated(IndexPath path, bool) { cells_.setSelected(path, false); }

void CollectionView::selectItemAsUser(IndexPath path) {
  ensureLoaded();
  if (!allowsSelection_ || !updates_.contains(path)) return;
  auto d = delegate();
  // In multiple mode a tap on a selected item turns it off. In single mode it goes on below, stays
  // selected and is reported as selected again.
  if (allowsMultipleSelection_ && cells_.isSelected(path)) {
    if (d && !d->collectionView_shouldDeselectItemAtIndexPath(*this, path)) return;
    cells_.setSelected(path, false);
    if (d) d->collectionView_didDeselectItemAtIndexPath(*this, path);
    return;
  }
  if (d && !d->collectionView_shouldSelectItemAtIndexPath(*this, path)) return;
  if (!allowsMultipleSelection_) {
    // The others are deselected and reported before the new item is selected, so the delegate
    // hears of the old selection ending first. The copy keeps the loop valid while the set
    // changes.
    for (auto other : std::set<IndexPath>(cells_.selected())) {
      if (other == path) continue;
      cells_.setSelected(other, false);
      if (d) d->collectionView_didDeselectItemAtIndexPath(*this, other);
    }
  }
  cells_.setSelected(path, true);
  if (d) d->collectionView_didSelectItemAtIndexPath(*this, path);
}

// ---- touches -------------------------------------------------------------------------

void CollectionView::touchesBegan(const std::vector<Touch>& touches) {
  // Cleared before any early return, so a touch that is refused or misses leaves no earlier item
  // for touchesEnded to select.
  touchItem_.reset();
  if (touches.empty() || !allowsSelection_) return;
  auto path = indexPathForItemAtPoint(touches.front().locationInView(this));
  if (!path) return;
  auto d = delegate();
  // Refusing the highlight also rules out selection by this touch, since touchItem_ stays unset.
  if (d && !d->collectionView_shouldHighlightItemAtIndexPath(*this, *path)) return;
  touchItem_ = path;
  if (auto cell = cellForItemAtIndexPath(*path)) cell->setHighlighted(true);
}

void CollectionView::touchesEnded(const std::vector<Touch>&) {
  if (!touchItem_) return;
  const IndexPath path = *touchItem_;
  // Reset before the delegate is called, so a callback finds no touch in progress. The item
  // selected is the one where the touch began.
  touchItem_.reset();
  if (auto cell = cellForItemAtIndexPath(path)) cell->setHighlighted(false);
  selectItemAsUser(path);
}

void CollectionView::touchesCancelled(const std::vector<Touch>&) {
  if (!touchItem_) return;
  // The highlight is undone without selecting. The cell may have scrolled away in the meantime,
  // hence the check.
  if (auto cell = cellForItemAtIndexPath(*touchItem_)) cell->setHighlighted(false);
  touchItem_.reset();
}

}  // namespace kit
