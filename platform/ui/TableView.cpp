/*
 * Shows the rows of a data source in a scroll view, holding cells only for the rows that meet the
 * bounds. reloadData asks for the counts, computeGeometry turns counts and heights into sections_,
 * and retile adds, places and removes views for the current scroll position. sections_ has to be
 * computed again after each change of the counts in updates_, since retile indexes it by path.
 * Edits reach applyBatch, alone or as a batch, and are checked against the data source's new
 * counts first. Touches drive the selection, and a pan drives the delete button of a single row.
 */
#include "ui/TableView.h"

#include <algorithm>
#include <cmath>

#include "foundation/Log.h"
#include "ui/Button.h"
#include "ui/Font.h"
#include "ui/GestureRecognizer.h"
#include "ui/Label.h"

namespace kit {

namespace {

constexpr const char* kLog = "ui.table";

bool overlapsVertically(double top, double height, const Rect& r) {
  // Touching edges do not count: a row from 44 to 88 is not in a rect that starts at 88. A height
  // of 0 meets nothing, so hidden headers and rows get no view.
  return height > 0 && top < r.maxY() && top + height > r.minY();
}

}  // namespace

// ---- delegate defaults ------------------------------------------------------------

double TableViewDelegate::tableView_heightForRowAtIndexPath(TableView& tableView, IndexPath) {
  // The defaults hand the question back to the table, so computeGeometry can ask a delegate for
  // heights without knowing which methods it overrides.
  return tableView.rowHeight();
}

double TableViewDelegate::tableView_heightForHeaderInSection(TableView& tableView, long section) {
  return tableView.defaultHeightForHeaderInSection(section);
}

double TableViewDelegate::tableView_heightForFooterInSection(TableView& tableView, long section) {
  return tableView.defaultHeightForFooterInSection(section);
}

// The swipe-to-delete pan begins only for a sideways move on a row that
// can be deleted (or to put away a shown delete button).
class TableView::SwipePolicy : public GestureRecognizerDelegate {
 public:
  explicit SwipePolicy(TableView* owner) : owner(owner) {}
  bool gestureRecognizerShouldBegin(GestureRecognizer&) override { return owner && owner->swipeShouldBegin(); }
  // A plain pointer that the table's destructor clears; whoever uses it checks for null, because
  // the policy can outlive the table.
  TableView* owner;
  // The row under the finger when the pan began, set by swipeShouldBegin and read by onSwipe when
  // it ends.
  std::optional<IndexPath> startRow;
};

// ---- life ---------------------------------------------------------------------------

TableView::TableView(const Rect& frame, TableViewStyle style)
    : ScrollView(frame),
      style_(style),
      sectionHeaderHeight_(style == TableViewStyle::Plain ? kPlainSectionHeight : kGroupedSectionHeight),
      sectionFooterHeight_(style == TableViewStyle::Plain ? kPlainSectionHeight : kGroupedSectionHeight) {
  setAlwaysBounceVertical(true);
  setBackgroundColor(style == TableViewStyle::Grouped ? Color::rgb255(239, 239, 244) : Color::whiteColor());
  swipePolicy_ = std::make_shared<SwipePolicy>(this);
  swipe_ = std::make_shared<PanGestureRecognizer>();
  swipe_->setDelegate(swipePolicy_);
  // The handler reaches the table through the policy, held weakly, so it does nothing once either
  // is gone.
  swipe_->addTarget_action(nullptr, [policy = std::weak_ptr<SwipePolicy>(swipePolicy_)](GestureRecognizer& g) {
    if (auto p = policy.lock(); p && p->owner) p->owner->onSwipe(g);
  });
  addGestureRecognizer(swipe_);
  // Scrolling puts a shown delete button away, as on the phone.
  dragObserver_ = addObserver([this](ScrollView&, Event event) {
    if (event == Event::WillBeginDragging) hideDeleteConfirmation();
  });
}

std::shared_ptr<TableView> TableView::initWithFrame_style(const Rect& frame, TableViewStyle style) {
  return std::make_shared<TableView>(frame, style);
}

TableView::~TableView() { swipePolicy_->owner = nullptr; }

void TableView::assignDataSource(std::weak_ptr<TableViewDataSource> dataSource, unsigned ops) {
  dataSource_ = std::move(dataSource);
  // The bits say which optional methods the data source has; canSwipeToDeleteRowAtIndexPath
  // depends on them.
  dataSourceOps_ = ops;
  if (loaded_) {
    // The shown cells came from the old source. They go at once, and the new rows load now in a
    // window, else at the next call that needs them.
    dropAllShown();
    loaded_ = false;
  }
  if (window()) ensureLoaded();
}

void TableView::assignDelegate(std::weak_ptr<TableViewDelegate> delegate, unsigned ops) {
  tableDelegate_ = delegate;
  delegateOps_ = ops;
  ScrollView::setDelegate(std::weak_ptr<ScrollViewDelegate>(delegate.lock()));
  // Heights come from the delegate, so a new one can move every row. Before the first load this
  // does nothing.
  relayout();
}

// ---- geometry -----------------------------------------------------------------------

// After a change of the geometry: heights again, then what shows.
void TableView::relayout() {
  if (!loaded_) return;
  computeGeometry();
  retile();
}

void TableView::setRowHeight(double height) {
  rowHeight_ = height;
  relayout();
}

void TableView::setSectionHeaderHeight(double height) {
  sectionHeaderHeight_ = height;
  relayout();
}

void TableView::setSectionFooterHeight(double height) {
  sectionFooterHeight_ = height;
  relayout();
}

double TableView::defaultHeightForHeaderInSection(long section) {
  // Grouped tables, and delegates that supply header views, get the height even without a title. A
  // plain table gives it only to sections with a title, so the others leave no gap.
  if (style_ == TableViewStyle::Grouped || (delegateOps_ & TableViewDelegate::ViewForHeader)) return sectionHeaderHeight_;
  auto ds = dataSource();
  return ds && ds->tableView_titleForHeaderInSection(*this, section) ? sectionHeaderHeight_ : 0;
}

double TableView::defaultHeightForFooterInSection(long section) {
  if (style_ == TableViewStyle::Grouped || (delegateOps_ & TableViewDelegate::ViewForFooter)) return sectionFooterHeight_;
  auto ds = dataSource();
  return ds && ds->tableView_titleForFooterInSection(*this, section) ? sectionFooterHeight_ : 0;
}

void TableView::setTableHeaderView(std::shared_ptr<View> view) {
  if (tableHeaderView_) tableHeaderView_->removeFromSuperview();
  tableHeaderView_ = std::move(view);
  if (tableHeaderView_) {
    // The view is stretched to the table's width but keeps its own height, which is where the
    // first section starts.
    tableHeaderView_->setFrame({0, 0, bounds().width(), tableHeaderView_->frame().height()});
    addSubview(tableHeaderView_);
  }
  relayout();
}

void TableView::setTableFooterView(std::shared_ptr<View> view) {
  if (tableFooterView_) tableFooterView_->removeFromSuperview();
  tableFooterView_ = std::move(view);
  // No frame is set here: the footer's place depends on all the rows, so computeGeometry sets it.
  if (tableFooterView_) addSubview(tableFooterView_);
  relayout();
}

void TableView::setBackgroundView(std::shared_ptr<View> view) {
  if (backgroundView_) backgroundView_->removeFromSuperview();
  backgroundView_ = std::move(view);
  if (backgroundView_) {
    backgroundView_->setFrame(bounds());
    // At the very back; placeCell relies on this when it inserts cells from index 1.
    insertSubview_atIndex(backgroundView_, 0);
  }
}

void TableView::setSeparatorStyle(TableViewCellSeparatorStyle style) {
  separatorStyle_ = style;
  // Only shown cells need the new look now; the others get it from placeCell when they come into
  // view.
  for (auto& [p, cell] : cells_.shown()) styleCell(*cell);
}

void TableView::setSeparatorColor(std::optional<Color> color) {
  separatorColor_ = color.value_or(Color::rgb255(200, 199, 204));
  for (auto& [p, cell] : cells_.shown()) styleCell(*cell);
}

void TableView::setSeparatorInset(const EdgeInsets& inset) {
  separatorInset_ = inset;
  for (auto& [p, cell] : cells_.shown()) styleCell(*cell);
}

void TableView::styleCell(TableViewCell& cell) {
  cell.setSeparator(separatorStyle_ != TableViewCellSeparatorStyle::None, separatorColor_, separatorInset_);
}

// Every row's height is asked (the content size needs them all); cells
// are asked for only by retile.
void TableView::computeGeometry() {
  // Walks down the content once with y as the running edge. With a table header of 100, a section
  // header of 28 and two rows of 44, the section's top is 100, the rows start at 128 and 172, and
  // without a footer the section ends at 216 with a height of 116.
  auto d = delegate();
  const double width = bounds().width();
  double y = tableHeaderView_ ? tableHeaderView_->frame().height() : 0;
  if (tableHeaderView_) tableHeaderView_->setFrame({0, 0, width, y});
  const std::vector<long>& counts = updates_.counts();
  sections_.assign(counts.size(), {});
  for (std::size_t s = 0; s < counts.size(); ++s) {
    auto& g = sections_[s];
    const long section = static_cast<long>(s);
    g.top = y;
    // Negative heights count as 0 here and for rows and footers, so the tops never run backwards.
    g.headerHeight = std::max(0.0, d ? d->tableView_heightForHeaderInSection(*this, section) : defaultHeightForHeaderInSection(section));
    y += g.headerHeight;
    g.rowTops.reserve(counts[s]);
    g.rowHeights.reserve(counts[s]);
    for (long r = 0; r < counts[s]; ++r) {
      double h = d ? d->tableView_heightForRowAtIndexPath(*this, {section, r}) : rowHeight_;
      h = std::max(0.0, h);
      g.rowTops.push_back(y);
      g.rowHeights.push_back(h);
      y += h;
    }
    g.footerHeight = std::max(0.0, d ? d->tableView_heightForFooterInSection(*this, section) : defaultHeightForFooterInSection(section));
    y += g.footerHeight;
    g.height = y - g.top;
  }
  if (tableFooterView_) {
    const double h = tableFooterView_->frame().height();
    tableFooterView_->setFrame({0, y, width, h});
    y += h;
  }
  setContentSize({width, y});
}

// ---- loading and tiling -------------------------------------------------------------

std::vector<long> TableView::askCounts() {
  std::vector<long> counts;
  auto ds = dataSource();
  // Without a data source the table has no sections, and loading it gives an empty table.
  if (!ds) return counts;
  const long n = std::max(0L, ds->numberOfSectionsInTableView(*this));
  counts.reserve(n);
  for (long s = 0; s < n; ++s) counts.push_back(std::max(0L, ds->tableView_numberOfRowsInSection(*this, s)));
  return counts;
}

void TableView::ensureLoaded() {
  // The public queries call this first, so the table loads on the first question even outside a
  // window. It does not start a load while retile is asking for cells.
  if (!loaded_ && !tiling_) reloadData();
}

void TableView::reloadData() {
  // retile is walking rows taken from the current counts; a reload in the middle would pull them
  // away.
  if (tiling_) {
    Log::warning(kLog, "reloadData while the table asks for cells; ignored");
    return;
  }
  // Comes before the cells are dropped, while the swiped cell can still be found, and the delegate
  // hears that the editing ended.
  hideDeleteConfirmation();
  dropAllShown();
  // Paths from before the reload may stand for other rows now, so the selection is not kept.
  cells_.clearSelection();
  updates_.setCounts(askCounts());
  // Set before the heights are asked: a delegate that queries the table from its height method
  // then gets an answer instead of starting another load.
  loaded_ = true;
  computeGeometry();
  updates_.record({UpdateOperation::Kind::ReloadData, {}, {}, TableViewRowAnimation::None});
  reloadSectionIndex();
  retile();
}

void TableView::reloadSectionIndex() {
  auto ds = dataSource();
  std::vector<std::string> titles = ds ? ds->sectionIndexTitlesForTableView(*this) : std::vector<std::string>{};
  // The same titles keep the existing buttons. The second test makes sure that a view exists
  // exactly when there are titles.
  if (titles == sectionIndexTitles_ && (sectionIndex_ != nullptr) == !titles.empty()) return;
  sectionIndexTitles_ = std::move(titles);
  if (sectionIndex_) sectionIndex_->removeFromSuperview();
  sectionIndex_.reset();
  if (sectionIndexTitles_.empty()) return;
  sectionIndex_ = std::make_shared<View>();
  std::weak_ptr<Object> weak = weak_from_this();
  for (std::size_t k = 0; k < sectionIndexTitles_.size(); ++k) {
    auto title = std::make_shared<Button>();
    title->setTitle_forState(sectionIndexTitles_[k], ControlStateNormal);
    title->setTitleColor_forState(Color::rgb255(0x0b, 0x60, 0xfe), ControlStateNormal);
    title->titleLabel()->setFont(Font::boldSystemFontOfSize(11));
    // The tag is the place in the column counted from 1; placeSectionIndex subtracts the 1 again.
    title->setTag(static_cast<int>(k) + 1);
    title->addTarget_action_forControlEvents(
        this,
        [weak, k](Control&) {
          if (auto table = std::static_pointer_cast<TableView>(weak.lock()))
            table->chooseSectionIndexTitleAtIndex(static_cast<long>(k));
        },
        ControlEventTouchUpInside);
    sectionIndex_->addSubview(title);
  }
  addSubview(sectionIndex_);
  placeSectionIndex();
}

// Along the right edge of what shows, the titles centred as a column.
void TableView::placeSectionIndex() {
  // Scrolling moves the origin of the bounds, so the column has to be placed again on each retile
  // to stay still on the screen.
  if (!sectionIndex_) return;
  constexpr double kWidth = 16, kTitleHeight = 15;
  const Rect visible = bounds();
  const double column = kTitleHeight * static_cast<double>(sectionIndexTitles_.size());
  sectionIndex_->setFrame({visible.maxX() - kWidth, visible.minY(), kWidth, visible.height()});
  // In a view 480 high, 26 titles take 390 and start at 45. A column taller than the view starts
  // at 0 and runs past the bottom.
  const double top = std::max(0.0, (visible.height() - column) / 2);
  for (const auto& title : sectionIndex_->subviews())
    title->setFrame({0, top + kTitleHeight * (title->tag() - 1), kWidth, kTitleHeight});
  bringSubviewToFront(sectionIndex_.get());
}

void TableView::chooseSectionIndexTitleAtIndex(long index) {
  auto ds = dataSource();
  if (!ds || index < 0 || static_cast<std::size_t>(index) >= sectionIndexTitles_.size()) return;
  const long section = ds->tableView_sectionForSectionIndexTitle_atIndex(
      *this, sectionIndexTitles_[static_cast<std::size_t>(index)], index);
  // The data source chooses the section, so its answer is checked before it is used as an index.
  if (section < 0 || static_cast<std::size_t>(section) >= sections_.size()) return;
  // The furthest offset that still fills the view: content of 1000 in a view of 480 gives 520, so
  // a section at 700 scrolls to 520 only.
  const double bottom = std::max(0.0, contentSize().height - bounds().height());
  setContentOffset({contentOffset().x, std::min(sections_[static_cast<std::size_t>(section)].top, bottom)});
}

void TableView::dropAllShown() {
  cells_.dropAll();
  for (auto* views : {&shownHeaders_, &shownFooters_}) {
    for (auto& [s, v] : *views) v->removeFromSuperview();
    views->clear();
  }
}

// Shows exactly the rows, headers and footers that meet the bounds.
void TableView::retile() {
  // Cell and display callbacks can cause a layout or a scroll, which would come back here; the
  // flag ends such a nested call at once.
  if (!loaded_ || tiling_) return;
  tiling_ = true;
  const Rect visible = bounds();
  const double width = visible.width();
  std::set<IndexPath> rows;
  std::set<long> headers, footers;
  // Without an area nothing is visible, so the sets stay empty and whatever was shown is removed
  // below.
  if (visible.width() > 0 && visible.height() > 0) {
    for (std::size_t s = 0; s < sections_.size(); ++s) {
      const auto& g = sections_[s];
      // Skips the rows of a section that lies wholly outside, so a long table does not test each
      // of its rows.
      if (!overlapsVertically(g.top, g.height, visible)) continue;
      const long section = static_cast<long>(s);
      if (overlapsVertically(g.top, g.headerHeight, visible)) headers.insert(section);
      for (std::size_t r = 0; r < g.rowTops.size(); ++r)
        if (overlapsVertically(g.rowTops[r], g.rowHeights[r], visible)) rows.insert({section, static_cast<long>(r)});
      // The footer's top is not stored; it follows from the section's end less the footer's
      // height.
      if (overlapsVertically(g.top + g.height - g.footerHeight, g.footerHeight, visible)) footers.insert(section);
    }
  }
  // Rows that left the view first, so that their cells can be reused.
  cells_.keepOnly(rows, [this](IndexPath path) {
    // Hides the button while the row is leaving, so that a cell does not go on to another row with
    // it.
    if (swipedRow_ == path) hideDeleteConfirmation();
  });
  auto prune = [](std::map<long, std::shared_ptr<View>>& shownViews, const std::set<long>& keep) {
    for (auto it = shownViews.begin(); it != shownViews.end();) {
      if (keep.count(it->first)) {
        ++it;
        continue;
      }
      it->second->removeFromSuperview();
      it = shownViews.erase(it);
    }
  };
  prune(shownHeaders_, headers);
  prune(shownFooters_, footers);

  auto ds = dataSource();
  auto d = delegate();
  std::vector<IndexPath> fresh;
  for (const IndexPath& path : rows) {
    auto& shown = cells_.shown();
    auto it = shown.find(path);
    if (it == shown.end()) {
      // Only rows without a cell are asked for; rows that stay in view keep the cell they have.
      std::shared_ptr<TableViewCell> cell = ds ? ds->tableView_cellForRowAtIndexPath(*this, path) : nullptr;
      if (!cell) {
        Log::error(kLog, "the data source gave no cell for row " + path.description());
        // An empty cell stands in for the row, so the code below can count on a cell for each
        // path.
        cell = std::make_shared<TableViewCell>();
      }
      it = shown.emplace(path, cell).first;
      fresh.push_back(path);
    }
    // Runs for kept cells too, because heights or the table's width may have changed since they
    // were placed.
    placeCell(path, it->second);
  }
  for (long s : headers) {
    auto& g = sections_[s];
    if (!shownHeaders_.count(s)) {
      // Without a view nothing is stored, so the section is asked again on the next pass.
      if (auto v = makeSupplementary(s, true)) {
        addSubview(v);
        shownHeaders_[s] = v;
      }
    }
    if (auto it = shownHeaders_.find(s); it != shownHeaders_.end()) it->second->setFrame({0, g.top, width, g.headerHeight});
  }
  for (long s : footers) {
    auto& g = sections_[s];
    if (!shownFooters_.count(s)) {
      if (auto v = makeSupplementary(s, false)) {
        addSubview(v);
        shownFooters_[s] = v;
      }
    }
    if (auto it = shownFooters_.find(s); it != shownFooters_.end())
      it->second->setFrame({0, g.top + g.height - g.footerHeight, width, g.footerHeight});
  }
  // A separate pass after all views are in place. The selection and layout come first, so the
  // delegate's display call has the last word on how a new cell looks.
  for (const IndexPath& path : fresh) {
    auto& cell = cells_.shown()[path];
    cells_.showSelection(path, *cell);
    cell->layoutIfNeeded();
    if (d) d->tableView_willDisplayCell_forRowAtIndexPath(*this, *cell, path);
  }
  placeSectionIndex();
  // Cleared only after the display calls, so that those are covered by the guard as well.
  tiling_ = false;
}

void TableView::placeCell(IndexPath path, const std::shared_ptr<TableViewCell>& cell) {
  // The path must lie inside sections_; retile takes its paths from there.
  const auto& g = sections_[path.section];
  cell->setFrame({0, g.rowTops[path.row], bounds().width(), g.rowHeights[path.row]});
  styleCell(*cell);
  if (cell->superview() != this) {
    // Above the background view, below the table's header and footer.
    std::size_t at = backgroundView_ && backgroundView_->superview() == this ? 1 : 0;
    insertSubview_atIndex(cell, at);
  }
}

// The delegate's view, else a view with the data source's title, else none.
std::shared_ptr<View> TableView::makeSupplementary(long section, bool header) {
  auto d = delegate();
  std::shared_ptr<View> v;
  // The delegate is asked even for sections whose data source has a title, since its view takes
  // precedence.
  if (d) v = header ? d->tableView_viewForHeaderInSection(*this, section) : d->tableView_viewForFooterInSection(*this, section);
  if (v) return v;
  auto ds = dataSource();
  if (!ds) return nullptr;
  auto title = header ? ds->tableView_titleForHeaderInSection(*this, section) : ds->tableView_titleForFooterInSection(*this, section);
  if (!title) return nullptr;
  const auto& g = sections_[section];
  const double h = header ? g.headerHeight : g.footerHeight;
  auto box = std::make_shared<View>(Rect{0, 0, bounds().width(), h});
  // A margin on each side; the lower limit of 0 keeps the width from going negative in a very
  // narrow table.
  auto label = std::make_shared<Label>(Rect{TableViewCell::kMargin, 0, std::max(0.0, bounds().width() - 2 * TableViewCell::kMargin), h});
  label->setText(*title);
  // retile sets only the frame of the box on later passes; the mask makes the label follow it.
  label->setAutoresizingMask(AutoresizingFlexibleWidth | AutoresizingFlexibleHeight);
  if (style_ == TableViewStyle::Plain) {
    box->setBackgroundColor(Color::rgb255(247, 247, 247));
    label->setFont(Font::boldSystemFontOfSize(14));
  } else {
    label->setFont(Font::systemFontOfSize(13));
    label->setTextColor(Color::rgb255(109, 109, 114));
  }
  box->addSubview(label);
  return box;
}

void TableView::boundsDidChange(const Rect& old) {
  if (backgroundView_) backgroundView_->setFrame(bounds());
  if (!loaded_) return;
  // Heights may depend on the width, as with wrapped text, so they are asked again only when it
  // changes. Plain scrolling changes the origin alone and goes straight to retile.
  if (old.width() != bounds().width()) computeGeometry();
  retile();
}

void TableView::layoutSubviews() {
  ensureLoaded();
  retile();
}

// In a window the table shows its rows, as the phone's first layout does.
void TableView::didMoveToWindow() {
  ScrollView::didMoveToWindow();
  if (window()) ensureLoaded();
}

std::shared_ptr<View> TableView::hitTest(Point point) {
  // A touch can come before the first layout; loading first gives it rows to land on.
  ensureLoaded();
  return ScrollView::hitTest(point);
}

// ---- counts and places --------------------------------------------------------------

long TableView::numberOfSections() {
  ensureLoaded();
  return updates_.numberOfSections();
}

long TableView::numberOfRowsInSection(long section) {
  ensureLoaded();
  return updates_.numberOfItemsInSection(section);
}

std::shared_ptr<TableViewCell> TableView::cellForRowAtIndexPath(IndexPath path) {
  ensureLoaded();
  return cells_.cellAt(path);
}

std::vector<std::shared_ptr<TableViewCell>> TableView::visibleCells() {
  ensureLoaded();
  return cells_.cells();
}

std::vector<IndexPath> TableView::indexPathsForVisibleRows() {
  ensureLoaded();
  return cells_.paths();
}

std::optional<IndexPath> TableView::indexPathForCell(const TableViewCell& cell) {
  return cells_.pathOf(cell);
}

std::optional<IndexPath> TableView::indexPathForRowAtPoint(Point point) {
  ensureLoaded();
  for (std::size_t s = 0; s < sections_.size(); ++s) {
    const auto& g = sections_[s];
    // Top edges belong to a section or row and bottom edges do not, so a point at 88 between rows
    // 44 to 88 and 88 to 132 is in the second. Only y is looked at.
    if (point.y < g.top || point.y >= g.top + g.height) continue;
    for (std::size_t r = 0; r < g.rowTops.size(); ++r)
      if (point.y >= g.rowTops[r] && point.y < g.rowTops[r] + g.rowHeights[r]) return IndexPath{static_cast<long>(s), static_cast<long>(r)};
    // The point is in this section but on no row, so it is on the header or footer.
    return std::nullopt;
  }
  return std::nullopt;
}

std::vector<IndexPath> TableView::indexPathsForRowsInRect(const Rect& rect) {
  ensureLoaded();
  std::vector<IndexPath> out;
  for (std::size_t s = 0; s < sections_.size(); ++s) {
    const auto& g = sections_[s];
    for (std::size_t r = 0; r < g.rowTops.size(); ++r)
      if (overlapsVertically(g.rowTops[r], g.rowHeights[r], rect)) out.push_back({static_cast<long>(s), static_cast<long>(r)});
  }
  return out;
}

Rect TableView::rectForRowAtIndexPath(IndexPath path) {
  ensureLoaded();
  // An unknown path gives an empty rect and is kept away from the vectors below.
  if (!updates_.contains(path)) return {};
  const auto& g = sections_[path.section];
  return {0, g.rowTops[path.row], bounds().width(), g.rowHeights[path.row]};
}

Rect TableView::rectForSection(long section) {
  ensureLoaded();
  if (section < 0 || section >= static_cast<long>(sections_.size())) return {};
  const auto& g = sections_[section];
  return {0, g.top, bounds().width(), g.height};
}

Rect TableView::rectForHeaderInSection(long section) {
  // Asked before the range check because it loads the table; sections_ may be empty until then.
  Rect r = rectForSection(section);
  if (section < 0 || section >= static_cast<long>(sections_.size())) return {};
  return {0, r.y(), r.width(), sections_[section].headerHeight};
}

Rect TableView::rectForFooterInSection(long section) {
  Rect r = rectForSection(section);
  if (section < 0 || section >= static_cast<long>(sections_.size())) return {};
  // Measured up from the section's end, the same place retile gives the footer.
  const double h = sections_[section].footerHeight;
  return {0, r.maxY() - h, r.width(), h};
}

std::shared_ptr<View> TableView::headerViewForSection(long section) {
  ensureLoaded();
  auto it = shownHeaders_.find(section);
  return it == shownHeaders_.end() ? nullptr : it->second;
}

std::shared_ptr<View> TableView::footerViewForSection(long section) {
  ensureLoaded();
  auto it = shownFooters_.find(section);
  return it == shownFooters_.end() ? nullptr : it->second;
}

void TableView::scrollToRowAtIndexPath_atScrollPosition_animated(IndexPath path, TableViewScrollPosition position, bool animated) {
  ensureLoaded();
  if (!updates_.contains(path)) {
    Log::error(kLog, "scroll to a row that does not exist: " + path.description());
    return;
  }
  const Rect row = rectForRowAtIndexPath(path);
  const double h = bounds().height();
  double y = contentOffset().y;
  switch (position) {
    case TableViewScrollPosition::Top: y = row.y(); break;
    // A row from 440 to 484 has its middle at 462, so a view 480 high scrolls to 222.
    case TableViewScrollPosition::Middle: y = row.midY() - h / 2; break;
    case TableViewScrollPosition::Bottom: y = row.maxY() - h; break;
    case TableViewScrollPosition::None:
      // The scroll view decides how far to move here, so the clamping below is not needed.
      scrollRectToVisible_animated(row, animated);
      return;
  }
  // Rows near either end cannot reach the asked place: with a largest offset of 520, a row at 900
  // asked for at the top scrolls to 520.
  y = std::clamp(y, minimumContentOffset().y, maximumContentOffset().y);
  setContentOffset_animated({contentOffset().x, y}, animated);
}

// ---- cells --------------------------------------------------------------------------

std::shared_ptr<TableViewCell> TableView::dequeueReusableCellWithIdentifier(const std::string& identifier) {
  // A queued cell comes first, then a registered factory. Null means neither had one, and the
  // caller makes the cell itself.
  if (auto cell = cells_.takeQueued(identifier)) return cell;
  auto f = factories_.find(identifier);
  if (f != factories_.end() && f->second) return f->second(identifier);
  return nullptr;
}

std::shared_ptr<TableViewCell> TableView::dequeueReusableCellWithIdentifier_forIndexPath(const std::string& identifier, IndexPath) {
  // Unlike the form without a path, this one does not return null: an unknown identifier is logged
  // and gets a default cell.
  if (auto cell = dequeueReusableCellWithIdentifier(identifier)) return cell;
  Log::error(kLog, "no cell class is registered for the identifier \"" + identifier + "\"");
  return std::make_shared<TableViewCell>(TableViewCellStyle::Default, identifier);
}

void TableView::registerFactory_forCellReuseIdentifier(CellFactory factory, const std::string& identifier) {
  factories_[identifier] = std::move(factory);
}

// ---- updates ------------------------------------------------------------------------

void TableView::apply(UpdateOperation op) {
  BatchUpdate now = updates_.add(std::move(op));
  // What add hands back is applied right away; applyBatch returns at once when it is empty.
  applyBatch(now);
}

void TableView::beginUpdates() { updates_.begin(); }

void TableView::endUpdates() {
  if (!updates_.end()) {
    Log::warning(kLog, "endUpdates without beginUpdates");
    return;
  }
  // Inside nested pairs only the outermost end applies the edits, all of them as one batch.
  if (updates_.isBatching()) return;
  BatchUpdate batch = updates_.takePending();
  applyBatch(batch);
}

void TableView::applyBatch(BatchUpdate& batch) {
  if (batch.empty()) return;
  if (!loaded_) {
    // Nothing was shown yet: the first load takes the new counts.
    updates_.recordAll(batch);
    ensureLoaded();
    return;
  }
  // The data source must already hold the new data. After one deletion and two insertions in a
  // section of 5 rows it has to report 6.
  auto after = askCounts();
  if (auto error = batch.validate(updates_.counts(), after)) {
    // The phone raises here; we say what was wrong and show the data as it is.
    Log::error(kLog, "invalid table update: " + *error + "; reloading the table instead");
    reloadData();
    return;
  }
  // The swiped row is still numbered as before the edits, so its button goes before the cells are
  // renumbered.
  hideDeleteConfirmation();
  cells_.follow(batch);
  // Headers and footers are kept by section number, which the edits may have shifted, so they are
  // dropped and retile makes them anew.
  for (auto* views : {&shownHeaders_, &shownFooters_}) {
    for (auto& [s, v] : *views) v->removeFromSuperview();
    views->clear();
  }
  // New counts first, then the geometry that reads them, then the tiling that reads the geometry;
  // another order would index rows by old numbers.
  updates_.setCounts(std::move(after));
  computeGeometry();
  updates_.recordAll(batch);
  retile();
  // Rows gone from the end leave no empty space below the content.
  const Point o = contentOffset(), hi = maximumContentOffset();
  // Content that shrinks from 1000 to 700 in a view of 480 lowers the largest offset to 220, so an
  // offset of 400 moves there. A drag or glide in progress is not interrupted.
  if (!isDragging() && !isGliding() && o.y > hi.y) setContentOffset({o.x, hi.y});
}

void TableView::reloadRowsAtIndexPaths_withRowAnimation(const std::vector<IndexPath>& paths, TableViewRowAnimation a) {
  // Row edits fill the paths and leave the sections empty; the section edits below do the reverse.
  apply({UpdateOperation::Kind::ReloadRows, {}, paths, a});
}

void TableView::reloadSections_withRowAnimation(const std::vector<long>& sections, TableViewRowAnimation a) {
  apply({UpdateOperation::Kind::ReloadSections, sections, {}, a});
}

void TableView::insertRowsAtIndexPaths_withRowAnimation(const std::vector<IndexPath>& paths, TableViewRowAnimation a) {
  apply({UpdateOperation::Kind::InsertRows, {}, paths, a});
}

void TableView::deleteRowsAtIndexPaths_withRowAnimation(const std::vector<IndexPath>& paths, TableViewRowAnimation a) {
  apply({UpdateOperation::Kind::DeleteRows, {}, paths, a});
}

void TableView::insertSections_withRowAnimation(const std::vector<long>& sections, TableViewRowAnimation a) {
  apply({UpdateOperation::Kind::InsertSections, sections, {}, a});
}

void TableView::deleteSections_withRowAnimation(const std::vector<long>& sections, TableViewRowAnimation a) {
  apply({UpdateOperation::Kind::DeleteSections, sections, {}, a});
}

// ---- selection ----------------------------------------------------------------------

void TableView::setAllowsSelection(bool on) {
  allowsSelection_ = on;
  // Loops over a copy, because each call changes the set of selected rows.
  if (!on)
    for (auto path : std::set<IndexPath>(cells_.selected())) cells_.setSelected(path, false);
}

void TableView::setAllowsMultipleSelection(bool on) { allowsMultipleSelection_ = on; }

std::optional<IndexPath> TableView::indexPathForSelectedRow() const {
  // With several rows selected this gives the first in the set's order.
  if (cells_.selected().empty()) return std::nullopt;
  return *cells_.selected().begin();
}

std::vector<IndexPath> TableView::indexPathsForSelectedRows() const { return {cells_.selected().begin(), cells_.selected().end()}; }

void TableView::selectRowAtIndexPath_animated_scrollPosition(std::optional<IndexPath> path, bool,
                                                             TableViewScrollPosition position) {
  ensureLoaded();
  // Selecting from code tells the delegate nothing. A null path clears the whole selection; with
  // single selection a new path first clears the others.
  if (!path || !allowsMultipleSelection_)
    for (auto other : std::set<IndexPath>(cells_.selected()))
      if (!path || other != *path) cells_.setSelected(other, false);
  if (!path) return;
  if (!updates_.contains(*path)) {
    Log::error(kLog, "select a row that does not exist: " + path->description());
    return;
  }
  cells_.setSelected(*path, true);
  if (position != TableViewScrollPosition::None) scrollToRowAtIndexPath_atScrollPosition_animated(*path, position, false);
}

void TableView::deselectRowAtIndexPath_animated(IndexPath path, bool) { cells_.setSelected(path, false); }

void TableView::selectRowAsUser(IndexPath path) {
  ensureLoaded();
  // The limits on a user's tap; selecting from code ignores the first two of them.
  if (!allowsSelection_ || editing_ || !updates_.contains(path)) return;
  auto d = delegate();
  // With multiple selection a second tap on a row takes its selection away again.
  if (allowsMultipleSelection_ && cells_.isSelected(path)) {
    auto target = d ? d->tableView_willDeselectRowAtIndexPath(*this, path) : path;
    if (!target || !updates_.contains(*target)) return;
    cells_.setSelected(*target, false);
    if (d) d->tableView_didDeselectRowAtIndexPath(*this, *target);
    return;
  }
  auto target = d ? d->tableView_willSelectRowAtIndexPath(*this, path) : path;
  // The delegate can refuse with null or name another row, so the row it gives has to exist too.
  if (!target || !updates_.contains(*target)) return;
  if (!allowsMultipleSelection_) {
    for (auto other : std::set<IndexPath>(cells_.selected())) {
      // A tap on the row already selected leaves it so, and the delegate is told of the selection
      // once more.
      if (other == *target) continue;
      auto leaving = d ? d->tableView_willDeselectRowAtIndexPath(*this, other) : other;
      // When the delegate refuses to let a row go, that row stays selected beside the new one.
      if (!leaving || !cells_.isSelected(*leaving)) continue;
      cells_.setSelected(*leaving, false);
      if (d) d->tableView_didDeselectRowAtIndexPath(*this, *leaving);
    }
  }
  // Stored before the delegate is told, so it can deselect the row from within its call.
  cells_.setSelected(*target, true);
  if (d) d->tableView_didSelectRowAtIndexPath(*this, *target);
}

// ---- touches ------------------------------------------------------------------------

void TableView::touchesBegan(const std::vector<Touch>& touches) {
  touchRow_.reset();
  swallowTouch_ = false;
  if (swipedRow_) {
    // A tap anywhere on the table only puts the delete button away.
    hideDeleteConfirmation();
    // Makes the lift of this same touch do nothing, so the tap that closes the button does not
    // select a row as well.
    swallowTouch_ = true;
    return;
  }
  if (touches.empty() || !allowsSelection_ || editing_) return;
  auto path = indexPathForRowAtPoint(touches.front().locationInView(this));
  if (!path) return;
  auto d = delegate();
  // A row that may not highlight is not remembered either, so lifting the finger does not select
  // it.
  if (d && !d->tableView_shouldHighlightRowAtIndexPath(*this, *path)) return;
  touchRow_ = path;
  if (auto cell = cellForRowAtIndexPath(*path)) cell->setHighlighted_animated(true, false);
}

void TableView::touchesMoved(const std::vector<Touch>&) {}

void TableView::touchesEnded(const std::vector<Touch>&) {
  if (swallowTouch_) {
    swallowTouch_ = false;
    return;
  }
  if (!touchRow_) return;
  const IndexPath path = *touchRow_;
  // Touch state and highlight are cleared before the selection, whose delegate calls may reload
  // the table or start something new.
  touchRow_.reset();
  if (auto cell = cellForRowAtIndexPath(path)) cell->setHighlighted_animated(false, false);
  selectRowAsUser(path);
}

void TableView::touchesCancelled(const std::vector<Touch>&) {
  swallowTouch_ = false;
  if (!touchRow_) return;
  if (auto cell = cellForRowAtIndexPath(*touchRow_)) cell->setHighlighted_animated(false, false);
  touchRow_.reset();
}

// ---- swipe to delete ----------------------------------------------------------------

void TableView::setEditing_animated(bool editing, bool) {
  // Editing blocks selection by touch and the swipe; leaving it also puts a shown button away.
  editing_ = editing;
  if (!editing) hideDeleteConfirmation();
}

bool TableView::canSwipeToDeleteRowAtIndexPath(IndexPath path) {
  ensureLoaded();
  auto ds = dataSource();
  // Without a commit method a delete button would have nothing to call, so such a data source gets
  // no swipe at all.
  if (!ds || !(dataSourceOps_ & TableViewDataSource::CommitEditingStyle) || !updates_.contains(path)) return false;
  if (!ds->tableView_canEditRowAtIndexPath(*this, path)) return false;
  auto d = delegate();
  // Without a delegate each row the data source lets be edited counts as deletable.
  auto style = d ? d->tableView_editingStyleForRowAtIndexPath(*this, path) : TableViewCellEditingStyle::Delete;
  return style == TableViewCellEditingStyle::Delete;
}

bool TableView::showDeleteConfirmationForRowAtIndexPath(IndexPath path) {
  if (!canSwipeToDeleteRowAtIndexPath(path)) return false;
  auto cell = cellForRowAtIndexPath(path);
  // Only a row with a cell on show can carry the button.
  if (!cell) return false;
  // There is a single swipedRow_, so the button of another row goes first.
  hideDeleteConfirmation();
  auto d = delegate();
  std::string title = d ? d->tableView_titleForDeleteConfirmationButtonForRowAtIndexPath(*this, path) : "Delete";
  if (d) d->tableView_willBeginEditingRowAtIndexPath(*this, path);
  swipedRow_ = path;
  std::weak_ptr<Object> table = weak_from_this();
  // The cell is held, not the path: rows may be renumbered while the button shows, and
  // commitDeleteFor looks up the path at the time of the tap. Weak references keep the cell from
  // owning itself and the table through its own button.
  std::weak_ptr<TableViewCell> weakCell = cell;
  cell->showDeleteConfirmation(title, [table, weakCell] {
    auto self = std::static_pointer_cast<TableView>(table.lock());
    auto c = weakCell.lock();
    if (self && c) self->commitDeleteFor(*c);
  });
  return true;
}

void TableView::hideDeleteConfirmation() {
  if (!swipedRow_) return;
  const IndexPath path = *swipedRow_;
  // Cleared before the delegate is told, so a call back into this method returns at once.
  swipedRow_.reset();
  if (auto cell = cells_.cellAt(path)) cell->hideDeleteConfirmation();
  if (auto d = delegate()) d->tableView_didEndEditingRowAtIndexPath(*this, path);
}

void TableView::commitDeleteFor(const TableViewCell& cell) {
  auto path = indexPathForCell(cell);
  auto ds = dataSource();
  if (!path || !ds) return;
  // The button stays until the data source removes the row or the user
  // taps elsewhere, as on the phone.
  ds->tableView_commitEditingStyle_forRowAtIndexPath(*this, TableViewCellEditingStyle::Delete, *path);
}

bool TableView::swipeShouldBegin() {
  if (editing_) return false;
  const Point t = swipe_->translationInView(this);
  // Mostly sideways moves only: (-12, 5) can begin a swipe, while (-5, 5) and steeper moves are
  // left to scrolling.
  if (std::abs(t.x) <= std::abs(t.y)) return false;
  swipePolicy_->startRow = indexPathForRowAtPoint(swipe_->locationInView(this));
  // With a button shown a sideways move in either direction begins, since it only has to put the
  // button away.
  if (swipedRow_) return true;
  // Otherwise the move must go left and start on a row that can be deleted.
  return t.x < 0 && swipePolicy_->startRow && canSwipeToDeleteRowAtIndexPath(*swipePolicy_->startRow);
}

void TableView::onSwipe(GestureRecognizer& g) {
  // The row does not follow the finger; everything is decided when the pan ends.
  if (g.state() != GestureRecognizerState::Ended) return;
  const Point t = swipe_->translationInView(this);
  const auto row = swipePolicy_->startRow;
  const bool wasShown = swipedRow_.has_value();
  // Compared before the button is hidden, because hiding clears swipedRow_.
  const bool sameRow = wasShown && row == swipedRow_;
  hideDeleteConfirmation();
  // A swipe on the row that had the button only closes it. Other rows need a move left of at least
  // kSwipeToDeleteDistance; t.x is negative to the left, hence the minus sign.
  if (sameRow || t.x > -kSwipeToDeleteDistance || !row) return;
  showDeleteConfirmationForRowAtIndexPath(*row);
}

}  // namespace kit
