/*
 * Drives one inner table through two levels of opening while the owner supplies rows, cells, sizes
 * and header views. Calls from the inner table are answered by asking the owner and then applying
 * the open state. That state is shared by nearly every method: the section in selectIndexPath_
 * names the open group (-1 for none), and its row counts as open only while selectIndexPathIsOpen_
 * is set. A header tap toggles its group here, but a row tap is only reported, and the owner calls
 * openCellViewWithIndexPath to expand the row. State has to change before the table is updated,
 * because the update reads counts and heights back from it.
 */
#include "approvals/WbMultistageTableView.h"

#include <cmath>

#include "approvals/WbTableViewDataSource.h"
#include "approvals/WbTableViewDelegate.h"
#include "core/PublicMethods.h"
#include "ui/Animation.h"
#include "ui/Control.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/TableViewCell.h"

WbMultistageTableView::WbMultistageTableView(const kit::Rect& frame) : kit::View(frame) {}

// The wiring happens here and not in the constructor, since the inner table needs a shared pointer
// to this object as its data source and delegate. An instance built by the constructor alone has
// no inner table.
std::shared_ptr<WbMultistageTableView> WbMultistageTableView::initWithFrame(const kit::Rect& frame) {
  auto table = kit::View::make<WbMultistageTableView>(frame);
  table->tableView_ = kit::TableView::initWithFrame_style({0, 0, frame.width(), frame.height()},
                                                         kit::TableViewStyle::Plain);
  table->tableView_->setDataSource(table);
  table->tableView_->setDelegate(table);
  PublicMethods::setExtraCellLineHidden(*table->tableView_);
  table->addSubview(table->tableView_);
  return table;
}

// Requires that a shared_ptr already owns this object; shared_from_this throws std::bad_weak_ptr
// otherwise.
std::shared_ptr<WbMultistageTableView> WbMultistageTableView::selfTable() {
  return std::static_pointer_cast<WbMultistageTableView>(shared_from_this());
}

void WbMultistageTableView::setFrame(const kit::Rect& frame) {
  kit::View::setFrame(frame);
  // The inner frame starts at 0, 0 because it is relative to this view. The null check covers
  // calls made before initWithFrame has created the table.
  if (tableView_) tableView_->setFrame({0, 0, frame.width(), frame.height()});
}

void WbMultistageTableView::setBackgroundColor(std::optional<kit::Color> color) {
  kit::View::setBackgroundColor(color);
  if (tableView_) tableView_->setBackgroundColor(color);
}

bool WbMultistageTableView::isGrouped() const {
  auto source = dataSource_.lock();
  // The owner's interface takes a mutable table, hence the cast. With no owner, or an answer of
  // nullopt, the list is ungrouped.
  return source && source->numberOfSectionsInTableView(const_cast<WbMultistageTableView&>(*this)).has_value();
}

std::shared_ptr<kit::TableViewCell> WbMultistageTableView::dequeueReusableCellWithIdentifier(
    const std::string& identifier) {
  auto cell = tableView_->dequeueReusableCellWithIdentifier(identifier);
  // tableView_cellForRowAtIndexPath reads this flag after the owner has answered, to tell whether
  // the cell already carries its tap recognizer.
  isReusableCell_ = cell != nullptr;
  return cell;
}

// The owner's count whether or not the group is open, unlike tableView_numberOfRowsInSection,
// which gives 0 for closed groups. Opening and closing need this full count to list the affected
// rows.
long WbMultistageTableView::rowsOf(long section) {
  auto source = dataSource_.lock();
  return source ? source->mTableView_numberOfRowsInSection(*this, section) : 0;
}

double WbMultistageTableView::rowHeight(kit::IndexPath path) {
  auto owner = delegate_.lock();
  auto height = owner ? owner->mTableView_heightForRowAtIndexPath(*this, path) : std::nullopt;
  return height.value_or(kDefaultRowHeight);
}

double WbMultistageTableView::openHeight(kit::IndexPath path) {
  auto owner = delegate_.lock();
  auto height = owner ? owner->mTableView_heightForOpenCellAtIndexPath(*this, path) : std::nullopt;
  // An owner that gives no height adds nothing to the open row, whereas rowHeight falls back to
  // 50.
  return height.value_or(0);
}

// ---- the inner table --------------------------------------------------------------------

long WbMultistageTableView::numberOfSectionsInTableView(kit::TableView&) {
  auto source = dataSource_.lock();
  if (!source) return 1;
  return source->numberOfSectionsInTableView(*this).value_or(1);
}

long WbMultistageTableView::tableView_numberOfRowsInSection(kit::TableView&, long section) {
  // With selectIndexPath_ at {2, -1}, section 2 reports its rows and section 0 reports none. At
  // {-1, -1} no section matches, so all groups are closed.
  if (isGrouped() && section != selectIndexPath_.section) return 0;
  return rowsOf(section);
}

std::shared_ptr<kit::TableViewCell> WbMultistageTableView::tableView_cellForRowAtIndexPath(kit::TableView&,
                                                                                         kit::IndexPath indexPath) {
  // Cleared before asking, because an owner may build a cell without dequeuing one; a value left
  // from an earlier row would then deny the new cell its tap.
  isReusableCell_ = false;
  auto source = dataSource_.lock();
  auto cell = source ? source->mTableView_cellForRowAtIndexPath(*this, indexPath) : nullptr;
  if (!cell) return std::make_shared<kit::TableViewCell>();
  // Reused cells keep the recognizer from their first use. Adding another would report one tap
  // several times.
  if (!isReusableCell_) {
    // The table holds the cell and this view holds the table, so a strong capture would form a
    // reference cycle.
    std::weak_ptr<WbMultistageTableView> weak = selfTable();
    auto tap = std::make_shared<kit::TapGestureRecognizer>([weak](kit::GestureRecognizer& recognizer) {
      if (auto self = weak.lock()) self->rowTapped(recognizer);
    });
    tap->setDelegate(std::weak_ptr<kit::GestureRecognizerDelegate>(selfTable()));
    cell->addGestureRecognizer(tap);
  }
  return cell;
}

bool WbMultistageTableView::gestureRecognizer_shouldReceiveTouch(kit::GestureRecognizer&, const kit::Touch& touch) {
  // Climbs from the touched view through its ancestors, so a touch on a label inside a button also
  // counts as a touch on the button and is left to it.
  for (auto view = touch.view.lock().get(); view; view = view->superview())
    if (dynamic_cast<kit::Control*>(view)) return false;
  return true;
}

void WbMultistageTableView::rowTapped(kit::GestureRecognizer& recognizer) {
  auto* cell = dynamic_cast<kit::TableViewCell*>(recognizer.view());
  if (!cell) return;
  // The path is looked up at tap time, since a reused cell may show a different row from the one
  // it was created for.
  auto path = tableView_->indexPathForCell(*cell);
  if (!path) return;
  // Taps below the normal content belong to the extra view. With a row height of 50 and 80 more
  // opened, y = 70 is ignored while y = 50 still selects.
  if (recognizer.locationInView(cell).y > rowHeight(*path)) return;
  if (auto owner = delegate_.lock()) owner->mTableView_didSelectRowAtIndexPath(*this, *path);
}

double WbMultistageTableView::tableView_heightForRowAtIndexPath(kit::TableView&, kit::IndexPath indexPath) {
  double height = rowHeight(indexPath);
  // A row of 50 with an extra part of 80 is 130 high while open and 50 again once closed.
  if (isOpenCellWithIndexPath(indexPath)) height += openHeight(indexPath);
  return height;
}

double WbMultistageTableView::tableView_heightForHeaderInSection(kit::TableView&, long section) {
  if (!isGrouped()) return 0;
  auto owner = delegate_.lock();
  auto height = owner ? owner->mTableView_heightForHeaderInSection(*this, section) : std::nullopt;
  return std::floor(height.value_or(0));
}

std::shared_ptr<kit::View> WbMultistageTableView::tableView_viewForHeaderInSection(kit::TableView& tableView,
                                                                                 long section) {
  auto owner = delegate_.lock();
  auto header = owner ? owner->mTableView_viewForHeaderInSection(*this, section) : nullptr;
  if (!header) return nullptr;
  header->setFrame({0, 0, tableView.bounds().width(), tableView_heightForHeaderInSection(tableView, section)});
  // Set on each request, as the tap handler reads the section from the tag when it fires. A header
  // view handed back for another section therefore toggles the right group.
  header->setTag(static_cast<int>(section));
  bool tappable = false;
  for (auto& g : header->gestureRecognizers()) tappable = tappable || dynamic_cast<kit::TapGestureRecognizer*>(g.get());
  // The owner may return the same view repeatedly, and a second recognizer would toggle the group
  // twice per tap. A header that arrives with its own tap recognizer gets none from here.
  if (!tappable) {
    std::weak_ptr<WbMultistageTableView> weak = selfTable();
    header->addGestureRecognizer(std::make_shared<kit::TapGestureRecognizer>([weak](kit::GestureRecognizer& tap) {
      auto self = weak.lock();
      if (!self || !tap.view()) return;
      const long tapped = tap.view()->tag();
      // The owner hears of the tap before the group changes, so it still sees the former open
      // state.
      if (auto listener = self->delegate_.lock()) listener->mTableView_didSelectHeaderAtSection(*self, tapped);
      self->openOrCloseHeaderWithSection(tapped);
    }));
  }
  header->setUserInteractionEnabled(true);
  return header;
}

// Keeps the single extra view with the open row as cells are reused: it moves into the cell about
// to show that row, and leaves a cell that now shows another one.
void WbMultistageTableView::tableView_willDisplayCell_forRowAtIndexPath(kit::TableView&, kit::TableViewCell& cell,
                                                                       kit::IndexPath indexPath) {
  if (!viewForExpand_) return;
  if (isOpenCellWithIndexPath(indexPath)) {
    if (viewForExpand_->superview() != &cell) {
      viewForExpand_->removeFromSuperview();
      cell.addSubview(viewForExpand_);
    }
  } else if (viewForExpand_->superview() == &cell) {
    viewForExpand_->removeFromSuperview();
  }
}

// ---- groups -----------------------------------------------------------------------------

void WbMultistageTableView::flipArrow(long section) {
  auto header = tableView_->headerViewForSection(section);
  if (!header) return;
  // For section 2 the arrow's tag is 2 * 1000 + 1009 = 3009. A header without such an image view
  // is left alone.
  auto arrow = std::dynamic_pointer_cast<kit::ImageView>(header->viewWithTag(static_cast<int>(section * 1000 + kArrowTagBase)));
  if (!arrow) return;
  const bool down = arrow->image() && arrow->image()->source() == kArrowDown;
  arrow->setImage(kit::Image::imageNamed(down ? kArrowUp : kArrowDown));
}

// Toggles a group, closing any other open one in the same update. With group 0 open (3 rows), a
// call for group 2 (2 rows) removes {0,0} to {0,2}, inserts {2,0} and {2,1}, and leaves
// selectIndexPath_ at {2, -1}.
void WbMultistageTableView::openOrCloseHeaderWithSection(long section) {
  // Any expanded row is forgotten first, because a change of group leaves no row open.
  selectIndexPathIsOpen_ = false;
  selectOldIndexPath_.reset();
  selectOldIndexPathIsOpen_ = false;
  auto owner = delegate_.lock();
  const long open = selectIndexPath_.section;
  std::vector<kit::IndexPath> removed, inserted;
  auto collect = [this](long s, std::vector<kit::IndexPath>& into) {
    const long rows = rowsOf(s);
    for (long r = 0; r < rows; ++r) into.push_back({s, r});
    return rows;
  };
  auto close = [&](long s) {
    // An empty group sends no notice, though it still becomes the open or closed one.
    if (rowsOf(s) != 0 && owner) owner->mTableView_willCloseHeaderAtSection(*this, s);
    collect(s, removed);
  };
  auto openGroup = [&](long s) {
    if (rowsOf(s) != 0 && owner) owner->mTableView_willOpenHeaderAtSection(*this, s);
    collect(s, inserted);
  };
  if (section == open) {
    close(open);
    selectIndexPath_ = {-1, -1};
  } else if (open < 0) {
    openGroup(section);
    selectIndexPath_ = {section, -1};
  } else {
    close(open);
    // Set after the closing notice and before the opening one, so each notice finds its own group
    // selected.
    selectIndexPath_ = {section, -1};
    openGroup(section);
  }
  // The arrow of the header on screen flips first: headers the update makes
  // afresh come from the owner, who draws them for the new state.
  flipArrow(section);
  // By now selectIndexPath_ has its new value, so the row counts the table asks for agree with the
  // rows inserted and deleted here.
  tableView_->beginUpdates();
  tableView_->insertRowsAtIndexPaths_withRowAnimation(inserted, kit::TableViewRowAnimation::Top);
  tableView_->deleteRowsAtIndexPaths_withRowAnimation(removed, kit::TableViewRowAnimation::Fade);
  tableView_->endUpdates();
}

// ---- rows -------------------------------------------------------------------------------

bool WbMultistageTableView::isOpenCellWithIndexPath(kit::IndexPath indexPath) const {
  // The flag is needed besides the path: closing a row keeps its path in selectIndexPath_, so that
  // the group around it stays open.
  return selectIndexPathIsOpen_ && selectIndexPath_.section == indexPath.section && selectIndexPath_.row == indexPath.row;
}

// Opens a row, closes it if it is already open, or switches from another. With {0,1} open, a call
// for {0,3} announces the close of {0,1} and the opening of {0,3}, then reloads both.
void WbMultistageTableView::openCellViewWithIndexPath(kit::IndexPath path) {
  auto owner = delegate_.lock();
  const auto same = [](kit::IndexPath a, kit::IndexPath b) { return a.section == b.section && a.row == b.row; };
  // Despite its name, selectOldIndexPath_ holds the row that is open now, and is empty when there
  // is none.
  if (selectOldIndexPath_ && same(*selectOldIndexPath_, path)) {
    // Lowered before the reload, so that the table is given the row's normal height.
    selectIndexPathIsOpen_ = false;
    if (owner) owner->mTableView_willCloseCellAtIndexPath(*this, selectIndexPath_);
    tableView_->reloadRowsAtIndexPaths_withRowAnimation({selectIndexPath_}, kit::TableViewRowAnimation::Automatic);
    removeExpandView();
    selectOldIndexPath_.reset();
    selectOldIndexPathIsOpen_ = false;
    return;
  }
  if (selectOldIndexPath_) {
    const kit::IndexPath old = *selectOldIndexPath_;
    selectIndexPath_ = path;
    selectIndexPathIsOpen_ = true;
    if (owner) owner->mTableView_willCloseCellAtIndexPath(*this, old);
    if (owner) owner->mTableView_willOpenCellAtIndexPath(*this, path);
    tableView_->reloadRowsAtIndexPaths_withRowAnimation({old, path}, kit::TableViewRowAnimation::Automatic);
  } else {
    selectIndexPath_ = path;
    selectIndexPathIsOpen_ = true;
    if (owner) owner->mTableView_willOpenCellAtIndexPath(*this, path);
    tableView_->reloadRowsAtIndexPaths_withRowAnimation({path}, kit::TableViewRowAnimation::Automatic);
  }
  insertExpandView(path);
  selectOldIndexPath_ = path;
  selectOldIndexPathIsOpen_ = true;
}

void WbMultistageTableView::insertExpandView(kit::IndexPath path) {
  if (viewForExpand_) viewForExpand_->removeFromSuperview();
  auto source = dataSource_.lock();
  viewForExpand_ = source ? source->mTableView_openCellForRowAtIndexPath(*this, path) : nullptr;
  auto cell = tableView_->cellForRowAtIndexPath(path);
  if (!viewForExpand_ || !cell) return;
  // The owner's own frame is kept so that removeExpandView can restore it after the animation has
  // changed it.
  expandFrame_ = viewForExpand_->frame();
  const double top = rowHeight(path);
  const double grown = openHeight(path);
  // Starts at zero height just under the normal content and grows downwards, for example from 0 to
  // 80 at y = 50.
  viewForExpand_->setFrame({0, top, cell->bounds().width(), 0});
  cell->addSubview(viewForExpand_);
  auto expand = viewForExpand_;
  auto self = selfTable();
  kit::Animation::animateWithDuration_delay_options_animations_completion(
      0.3, 0, kit::AnimationOptionCurveEaseOut,
      [expand, top, grown] {
        kit::Rect f = expand->frame();
        expand->setFrame({f.x(), top, f.width(), grown});
      },
      [self, path, top, grown](bool) {
        const kit::Rect row = self->tableView_->rectForRowAtIndexPath(path);
        const double rowTop = row.y() - self->tableView_->contentOffset().y;
        // Scrolls only if the opened row ends below the visible area. A row at 400 with offset 100
        // starts at 300; adding 50 and 80 gives 430, which overruns a view 400 high.
        if (rowTop + top + grown > self->bounds().height())
          self->tableView_->scrollToRowAtIndexPath_atScrollPosition_animated(path, kit::TableViewScrollPosition::Bottom,
                                                                             true);
      });
}

void WbMultistageTableView::removeExpandView() {
  auto expand = viewForExpand_;
  if (!expand) return;
  const kit::Rect former = expandFrame_;
  kit::Animation::animateWithDuration_delay_options_animations_completion(
      0.2, 0, kit::AnimationOptionCurveEaseIn,
      [expand] {
        kit::Rect f = expand->frame();
        expand->setFrame({f.x(), f.y(), f.width(), 0});
      },
      [expand, former](bool) {
        expand->removeFromSuperview();
        // The view goes back to the owner at its original size, not at the zero height it
        // collapsed to.
        expand->setFrame(former);
      });
  // Let go at once, while the animation blocks keep the view alive. Cells displayed during the 0.2
  // seconds then no longer treat it as the current extra view.
  viewForExpand_.reset();
}

std::shared_ptr<kit::TableViewCell> WbMultistageTableView::cellForRowAtIndexPath(kit::IndexPath indexPath) {
  return tableView_->cellForRowAtIndexPath(indexPath);
}

// Reloads one row in place and leaves the open state as it is. A cell for which the table finds no
// path is ignored.
void WbMultistageTableView::reloadDataWithTableViewCell(const std::shared_ptr<kit::TableViewCell>& cell) {
  if (!cell) return;
  if (auto path = tableView_->indexPathForCell(*cell))
    tableView_->reloadRowsAtIndexPaths_withRowAnimation({*path}, kit::TableViewRowAnimation::Automatic);
}

void WbMultistageTableView::reloadData() {
  // In grouped mode this makes each section report zero rows, so only headers remain after the
  // reload.
  selectIndexPath_ = {-1, -1};
  selectIndexPathIsOpen_ = false;
  selectOldIndexPath_.reset();
  selectOldIndexPathIsOpen_ = false;
  isReusableCell_ = false;
  tableView_->reloadData();
}

void WbMultistageTableView::updateTableView() {
  // An empty update pair is the UIKit idiom for having row heights asked again without reloading
  // the cells, which suits an extra part that has changed size.
  tableView_->beginUpdates();
  tableView_->endUpdates();
  if (selectIndexPathIsOpen_) {
    const kit::IndexPath path = selectIndexPath_;
    const kit::Rect row = tableView_->rectForRowAtIndexPath(path);
    if (row.y() - tableView_->contentOffset().y + rowHeight(path) + openHeight(path) > bounds().height())
      tableView_->scrollToRowAtIndexPath_atScrollPosition_animated(path, kit::TableViewScrollPosition::Bottom, true);
  }
}
