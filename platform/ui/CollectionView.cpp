#include "ui/CollectionView.h"

#include <algorithm>

#include "foundation/Log.h"
#include "foundation/RunLoop.h"

namespace kit {

namespace {
constexpr const char* kLog = "ui.collection";
constexpr std::size_t kHistoryLimit = 64;
}  // namespace

CollectionView::CollectionView(const Rect& frame, std::shared_ptr<CollectionViewFlowLayout> layout)
    : ScrollView(frame), layout_(layout ? std::move(layout) : std::make_shared<CollectionViewFlowLayout>()) {
  layoutGeneration_ = layout_->generation();
}

std::shared_ptr<CollectionView> CollectionView::initWithFrame_collectionViewLayout(
    const Rect& frame, std::shared_ptr<CollectionViewFlowLayout> layout) {
  return std::make_shared<CollectionView>(frame, std::move(layout));
}

CollectionView::~CollectionView() = default;

void CollectionView::setCollectionViewLayout(std::shared_ptr<CollectionViewFlowLayout> layout) {
  if (!layout) return;
  layout_ = std::move(layout);
  layoutGeneration_ = layout_->generation();
  relayout();
}

void CollectionView::assignDataSource(std::weak_ptr<CollectionViewDataSource> dataSource, unsigned ops) {
  dataSource_ = std::move(dataSource);
  dataSourceOps_ = ops;
  if (loaded_) {
    dropAllShown();
    loaded_ = false;
  }
  if (window()) ensureLoaded();
}

void CollectionView::assignDelegate(std::weak_ptr<CollectionViewDelegate> delegate, unsigned ops) {
  collectionDelegate_ = delegate;
  delegateOps_ = ops;
  ScrollView::setDelegate(std::weak_ptr<ScrollViewDelegate>(delegate.lock()));
  relayout();
}

void CollectionView::setBackgroundView(std::shared_ptr<View> view) {
  if (backgroundView_) backgroundView_->removeFromSuperview();
  backgroundView_ = std::move(view);
  if (backgroundView_) {
    backgroundView_->setFrame(bounds());
    insertSubview_atIndex(backgroundView_, 0);
  }
}

// ---- cells ---------------------------------------------------------------------------

void CollectionView::registerFactory_forCellWithReuseIdentifier(CellFactory factory, const std::string& identifier) {
  factories_[identifier] = std::move(factory);
}

std::shared_ptr<CollectionViewCell> CollectionView::dequeueReusableCellWithReuseIdentifier_forIndexPath(
    const std::string& identifier, IndexPath) {
  auto q = queue_.find(identifier);
  if (q != queue_.end() && !q->second.empty()) {
    auto cell = q->second.back();
    q->second.pop_back();
    cell->prepareForReuse();
    return cell;
  }
  std::shared_ptr<CollectionViewCell> cell;
  if (auto f = factories_.find(identifier); f != factories_.end() && f->second) cell = f->second();
  if (!cell) {
    Log::error(kLog, "no cell class is registered for the identifier \"" + identifier + "\"");
    cell = std::make_shared<CollectionViewCell>();
  }
  cell->setReuseIdentifier(identifier);
  return cell;
}

void CollectionView::enqueue(const std::shared_ptr<CollectionViewCell>& cell) {
  cell->removeFromSuperview();
  if (!cell->reuseIdentifier().empty()) queue_[cell->reuseIdentifier()].push_back(cell);
}

void CollectionView::dropAllShown() {
  auto cells = std::move(shown_);
  shown_.clear();
  for (auto& [p, cell] : cells) enqueue(cell);
}

// ---- loading, layout and tiling ------------------------------------------------------

std::vector<long> CollectionView::askCounts() {
  std::vector<long> counts;
  auto ds = dataSource();
  if (!ds) return counts;
  const long n = std::max(0L, ds->numberOfSectionsInCollectionView(*this));
  for (long s = 0; s < n; ++s) counts.push_back(std::max(0L, ds->collectionView_numberOfItemsInSection(*this, s)));
  return counts;
}

void CollectionView::ensureLoaded() {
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
  if (tiling_) {
    Log::warning(kLog, "reloadData while the collection asks for cells; ignored");
    return;
  }
  dropAllShown();
  selected_.clear();
  counts_ = askCounts();
  loaded_ = true;
  computeLayout();
  record({UpdateOperation::Kind::ReloadData, {}, {}, TableViewRowAnimation::None});
  retile();
}

void CollectionView::computeLayout() {
  layoutGeneration_ = layout_->generation();
  CollectionViewFlowLayout::Metrics m;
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
  frames_ = layout_->layout(counts_, bounds().size, m);
  setContentSize(frames_.contentSize);
}

void CollectionView::retile() {
  if (!loaded_ || tiling_) return;
  tiling_ = true;
  const Rect visible = bounds();
  std::set<IndexPath> want;
  if (!visible.isEmpty())
    for (std::size_t s = 0; s < frames_.items.size(); ++s)
      for (std::size_t i = 0; i < frames_.items[s].size(); ++i)
        if (frames_.items[s][i].intersects(visible)) want.insert({static_cast<long>(s), static_cast<long>(i)});
  for (auto it = shown_.begin(); it != shown_.end();) {
    if (want.count(it->first)) {
      ++it;
      continue;
    }
    enqueue(it->second);
    it = shown_.erase(it);
  }
  auto ds = dataSource();
  auto d = delegate();
  std::vector<IndexPath> fresh;
  for (const IndexPath& path : want) {
    auto it = shown_.find(path);
    if (it == shown_.end()) {
      auto cell = ds ? ds->collectionView_cellForItemAtIndexPath(*this, path) : nullptr;
      if (!cell) {
        Log::error(kLog, "the data source gave no cell for item " + path.description());
        cell = std::make_shared<CollectionViewCell>();
      }
      it = shown_.emplace(path, cell).first;
      fresh.push_back(path);
    }
    auto& cell = it->second;
    cell->setFrame(frames_.items[path.section][path.row]);
    if (cell->superview() != this) {
      std::size_t at = backgroundView_ && backgroundView_->superview() == this ? 1 : 0;
      insertSubview_atIndex(cell, at);
    }
  }
  for (const IndexPath& path : fresh) {
    auto& cell = shown_[path];
    const bool selected = selected_.count(path) > 0;
    if (cell->isSelected() != selected) cell->setSelected(selected);
    cell->layoutIfNeeded();
    if (d) d->collectionView_willDisplayCell_forItemAtIndexPath(*this, *cell, path);
  }
  tiling_ = false;
}

void CollectionView::boundsDidChange(const Rect& old) {
  if (backgroundView_) backgroundView_->setFrame(bounds());
  if (!loaded_) return;
  if (!(old.size == bounds().size) || layoutGeneration_ != layout_->generation()) computeLayout();
  retile();
}

void CollectionView::layoutSubviews() {
  ensureLoaded();
  retile();
}

void CollectionView::didMoveToWindow() {
  ScrollView::didMoveToWindow();
  if (window()) ensureLoaded();
}

std::shared_ptr<View> CollectionView::hitTest(Point point) {
  ensureLoaded();
  return ScrollView::hitTest(point);
}

// ---- counts and places ---------------------------------------------------------------

long CollectionView::numberOfSections() {
  ensureLoaded();
  return static_cast<long>(counts_.size());
}

long CollectionView::numberOfItemsInSection(long section) {
  ensureLoaded();
  return section >= 0 && section < static_cast<long>(counts_.size()) ? counts_[section] : 0;
}

bool CollectionView::validPath(IndexPath p) const {
  return p.section >= 0 && p.section < static_cast<long>(counts_.size()) && p.row >= 0 && p.row < counts_[p.section];
}

std::optional<CollectionViewLayoutAttributes> CollectionView::layoutAttributesForItemAtIndexPath(IndexPath path) {
  ensureLoaded();
  if (!validPath(path)) return std::nullopt;
  return CollectionViewLayoutAttributes{path, frames_.items[path.section][path.row]};
}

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
  auto it = shown_.find(path);
  return it == shown_.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<CollectionViewCell>> CollectionView::visibleCells() {
  ensureLoaded();
  std::vector<std::shared_ptr<CollectionViewCell>> out;
  for (auto& [p, c] : shown_) out.push_back(c);
  return out;
}

std::vector<IndexPath> CollectionView::indexPathsForVisibleItems() {
  ensureLoaded();
  std::vector<IndexPath> out;
  for (auto& [p, c] : shown_) out.push_back(p);
  return out;
}

std::optional<IndexPath> CollectionView::indexPathForCell(const CollectionViewCell& cell) {
  for (auto& [p, c] : shown_)
    if (c.get() == &cell) return p;
  return std::nullopt;
}

void CollectionView::scrollToItemAtIndexPath_atScrollPosition_animated(IndexPath path, unsigned position, bool animated) {
  ensureLoaded();
  if (!validPath(path)) {
    Log::error(kLog, "scroll to an item that does not exist: " + path.description());
    return;
  }
  const Rect item = frames_.items[path.section][path.row];
  const Size s = bounds().size;
  Point o = contentOffset();
  if (position & CollectionViewScrollPositionTop) o.y = item.y();
  else if (position & CollectionViewScrollPositionCenteredVertically) o.y = item.midY() - s.height / 2;
  else if (position & CollectionViewScrollPositionBottom) o.y = item.maxY() - s.height;
  if (position & CollectionViewScrollPositionLeft) o.x = item.x();
  else if (position & CollectionViewScrollPositionCenteredHorizontally) o.x = item.midX() - s.width / 2;
  else if (position & CollectionViewScrollPositionRight) o.x = item.maxX() - s.width;
  if (position == CollectionViewScrollPositionNone) {
    scrollRectToVisible_animated(item, animated);
    return;
  }
  const Point lo = minimumContentOffset(), hi = maximumContentOffset();
  o = {std::clamp(o.x, lo.x, hi.x), std::clamp(o.y, lo.y, hi.y)};
  setContentOffset_animated(o, animated);
}

// ---- updates -------------------------------------------------------------------------

void CollectionView::record(UpdateOperation op) {
  history_.push_back(std::move(op));
  if (history_.size() > kHistoryLimit) history_.erase(history_.begin());
}

void CollectionView::apply(UpdateOperation op) {
  if (batching_) {
    pending_.add(std::move(op));
    return;
  }
  BatchUpdate batch;
  batch.add(std::move(op));
  applyBatch(batch);
}

void CollectionView::performBatchUpdates_completion(const std::function<void()>& updates,
                                                    std::function<void(bool)> completion) {
  const bool outer = !batching_;
  batching_ = true;
  if (updates) updates();
  if (outer) {
    batching_ = false;
    BatchUpdate batch = std::move(pending_);
    pending_ = BatchUpdate{};
    applyBatch(batch);
  }
  if (completion) RunLoop::main().post([completion = std::move(completion)] { completion(true); });
}

void CollectionView::applyBatch(BatchUpdate& batch) {
  if (batch.empty()) return;
  if (!loaded_) {
    for (auto& op : batch.operations()) record(op);
    ensureLoaded();
    return;
  }
  auto after = askCounts();
  if (auto error = batch.validate(counts_, after)) {
    Log::error(kLog, "invalid collection update: " + *error + "; reloading the collection instead");
    reloadData();
    return;
  }
  std::map<IndexPath, std::shared_ptr<CollectionViewCell>> kept;
  for (auto& [path, cell] : shown_) {
    if (auto moved = batch.newPlace(path)) kept[*moved] = cell;
    else enqueue(cell);
  }
  shown_ = std::move(kept);
  std::set<IndexPath> selection;
  for (auto& path : selected_)
    if (auto moved = batch.newPlace(path)) selection.insert(*moved);
  selected_ = std::move(selection);
  counts_ = std::move(after);
  computeLayout();
  for (auto& op : batch.operations()) record(op);
  retile();
}

void CollectionView::reloadItemsAtIndexPaths(const std::vector<IndexPath>& paths) {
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

void CollectionView::setSelectedInternal(IndexPath path, bool on) {
  if (on) selected_.insert(path);
  else selected_.erase(path);
  auto it = shown_.find(path);
  if (it != shown_.end() && it->second->isSelected() != on) it->second->setSelected(on);
}

void CollectionView::selectItemAtIndexPath_animated_scrollPosition(std::optional<IndexPath> path, bool animated,
                                                                  unsigned position) {
  ensureLoaded();
  if (!path || !allowsMultipleSelection_)
    for (auto other : std::set<IndexPath>(selected_))
      if (!path || other != *path) setSelectedInternal(other, false);
  if (!path) return;
  if (!validPath(*path)) {
    Log::error(kLog, "select an item that does not exist: " + path->description());
    return;
  }
  setSelectedInternal(*path, true);
  if (position != CollectionViewScrollPositionNone) scrollToItemAtIndexPath_atScrollPosition_animated(*path, position, animated);
}

void CollectionView::deselectItemAtIndexPath_animated(IndexPath path, bool) { setSelectedInternal(path, false); }

void CollectionView::selectItemAsUser(IndexPath path) {
  ensureLoaded();
  if (!allowsSelection_ || !validPath(path)) return;
  auto d = delegate();
  if (allowsMultipleSelection_ && selected_.count(path)) {
    if (d && !d->collectionView_shouldDeselectItemAtIndexPath(*this, path)) return;
    setSelectedInternal(path, false);
    if (d) d->collectionView_didDeselectItemAtIndexPath(*this, path);
    return;
  }
  if (d && !d->collectionView_shouldSelectItemAtIndexPath(*this, path)) return;
  if (!allowsMultipleSelection_) {
    for (auto other : std::set<IndexPath>(selected_)) {
      if (other == path) continue;
      setSelectedInternal(other, false);
      if (d) d->collectionView_didDeselectItemAtIndexPath(*this, other);
    }
  }
  setSelectedInternal(path, true);
  if (d) d->collectionView_didSelectItemAtIndexPath(*this, path);
}

// ---- touches -------------------------------------------------------------------------

void CollectionView::touchesBegan(const std::vector<Touch>& touches) {
  touchItem_.reset();
  if (touches.empty() || !allowsSelection_) return;
  auto path = indexPathForItemAtPoint(touches.front().locationInView(this));
  if (!path) return;
  auto d = delegate();
  if (d && !d->collectionView_shouldHighlightItemAtIndexPath(*this, *path)) return;
  touchItem_ = path;
  if (auto cell = cellForItemAtIndexPath(*path)) cell->setHighlighted(true);
}

void CollectionView::touchesEnded(const std::vector<Touch>&) {
  if (!touchItem_) return;
  const IndexPath path = *touchItem_;
  touchItem_.reset();
  if (auto cell = cellForItemAtIndexPath(path)) cell->setHighlighted(false);
  selectItemAsUser(path);
}

void CollectionView::touchesCancelled(const std::vector<Touch>&) {
  if (!touchItem_) return;
  if (auto cell = cellForItemAtIndexPath(*touchItem_)) cell->setHighlighted(false);
  touchItem_.reset();
}

}  // namespace kit
