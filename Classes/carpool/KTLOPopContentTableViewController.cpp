/*
 * Serves a small fixed table from an array of menu items and passes taps on to a weakly held
 * delegate. The items arrive through initWithTitleArray, loadView makes the table itself the
 * screen's view, and the table then asks this object for its row count and cells. setFrom has to
 * come before the cells are built, since their contents depend on it.
 */
#include "carpool/KTLOPopContentTableViewController.h"

#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/TableViewCell.h"

std::shared_ptr<KTLOPopContentTableViewController> KTLOPopContentTableViewController::initWithTitleArray(
    kit::Value items) {
  auto menu = std::make_shared<KTLOPopContentTableViewController>();
  menu->menuItemsArray_ = std::move(items);
  return menu;
}

void KTLOPopContentTableViewController::loadView() {
  // Two rows of 40 points fill the 80 points exactly; as scrolling is off, a third row would be
  // out of reach at this size.
  table_ = std::make_shared<kit::TableView>(kit::Rect(0, 0, 124, 80));
  table_->setBackgroundColor(kit::Color::clear());
  table_->setSeparatorColor(kit::Color::clear());
  table_->setScrollEnabled(false);
  auto self = selfAs<KTLOPopContentTableViewController>();
  table_->setDataSource(self);
  table_->setDelegate(self);
  setView(table_);
}

long KTLOPopContentTableViewController::tableView_numberOfRowsInSection(kit::TableView&, long) {
  return static_cast<long>(menuItemsArray_.count());
}

std::shared_ptr<kit::TableViewCell> KTLOPopContentTableViewController::tableView_cellForRowAtIndexPath(
    kit::TableView& tableView, kit::IndexPath indexPath) {
  auto cell = tableView.dequeueReusableCellWithIdentifier("cell");
  if (!cell) cell = kit::TableViewCell::initWithStyle_reuseIdentifier(kit::TableViewCellStyle::Default, "cell");
  cell->setBackgroundColor(kit::Color::clear());
  cell->setSelectionStyle(kit::TableViewCellSelectionStyle::None);
  if (from_ && *from_ == "约么") {
    const kit::Value& item = menuItemsArray_[static_cast<std::size_t>(indexPath.row)];
    cell->textLabel()->setText(item["title"].stringOrNil());
    cell->textLabel()->setTextColor(kit::Color::whiteColor());
    cell->textLabel()->setFont(kit::Font::systemFontOfSize(15));
    cell->imageView()->setImage(kit::Image::imageNamed(item["icon"].asString()));
    if (indexPath.row == 0) {
      // The line sits on the row's lower edge: 39.5 + 0.5 = 40, the row height.
      auto line = std::make_shared<kit::View>(kit::Rect(15, 39.5, 70, 0.5));
      line->setBackgroundColor(kit::Color::whiteColor());
      cell->contentView()->addSubview(line);
    }
  }
  return cell;
}

void KTLOPopContentTableViewController::tableView_didSelectRowAtIndexPath(kit::TableView&, kit::IndexPath indexPath) {
  // The locked pointer keeps the delegate alive during the call; once the delegate is gone, the
  // tap is dropped.
  auto delegate = selectedDelegate_.lock();
  if (delegate && delegate->answersDidSelectedItemIndex()) delegate->didSelectedItemIndex(indexPath);
}
