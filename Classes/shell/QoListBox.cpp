/*
 * Lets the user pick one entry from a list of codes and names. Entries become items held twice, in
 * itemArray_ for order and in itemDict_ for lookup by code, and the two must change together. A
 * touch opens the pop-up in a host view; chooseItemAt turns a point into an item, setValue shows
 * its name and tells the delegate, and the pop-up closes. Sizes flow from the pop-up size and
 * scroll margin through layoutPop to the scroll view, whose width the items take.
 */
#include "shell/QoListBox.h"

#include <algorithm>

#include "shell/ShowAlertWithFormat.h"
#include "core/QoMethods.h"
#include "foundation/Log.h"
#include "foundation/TextForms.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/Image.h"

namespace {

constexpr const char* kLogCategory = "QoListBox";

// A dictionary entry's code or name: texts as they are, numbers by their text.
std::optional<std::string> entryText(const kit::Value& value) {
  if (value.isString()) return value.asString();
  if (value.isNumber()) return kit::describe(value);
  return std::nullopt;
}

}  // namespace

QoListBox::QoListBox() { setSelf(); }

QoListBox::QoListBox(const kit::Rect& frame) : QoImageView(frame) { setSelf(); }

void QoListBox::setSelf() {
  setUserInteractionEnabled(true);
  rightMargin_ = 38;
  popSize_ = {200, 150};
  itemHeight_ = 35;
  lineHeight_ = 1;
  scrollMargin_ = QoInset(20, 19, 50, 20);

  label_ = std::make_shared<kit::Label>();
  label_->setFont(kit::Font::systemFontOfSize(16));
  label_->setTextAlignment(kit::TextAlignment::Center);
  label_->setNumberOfLines(0);
  label_->setBackgroundColor(kit::Color::clear());
  addSubview(label_);

  ceilView_ = std::make_shared<QoClickView>();
  ceilView_->setBackgroundColor(kit::Color::clear());
  popImageView_ = std::make_shared<QoClickImageView>();
  popImageView_->setNormalImage(kit::Image::imageNamed("pop_bg.png"));
  popImageView_->setUserInteractionEnabled(true);  // else the rows inside could not be touched
  scrollView_ = std::make_shared<kit::ScrollView>();
  popImageView_->addSubview(scrollView_);
  contentView_ = std::make_shared<QoListBoxContentView>();
  contentView_->setSkipHeight(itemHeight_);
  contentView_->setLineHeight(lineHeight_);
  scrollView_->addSubview(contentView_);
  // Needs the pop-up and scroll view made above, and gives the scroll view the width that later
  // items copy.
  layoutPop();

  QoImageView::setImage(kit::Image::imageNamed("xuanzekuang.png"));
  layoutLabel();
}

// ---- the chosen value ---------------------------------------------------------------

void QoListBox::setValue(const std::optional<std::string>& code) {
  // The code is stored even when no item has it: the label is then empty, but an item added later
  // under that code comes up selected.
  value_ = code;
  std::shared_ptr<QoListBoxItem> chosen;
  if (code) {
    if (auto it = itemDict_.find(*code); it != itemDict_.end()) chosen = it->second;
  }
  if (chosen)
    for (const auto& item : itemArray_) item->setState(item == chosen);
  const std::string name = chosen ? chosen->name() : std::string();
  label_->setText(name);
  layoutLabel();

  auto delegate = delegate_.lock();
  // The delegate is called only if its bit is set in delegateOps_; otherwise, or with no delegate,
  // an alert appears. Filling the list also ends here, so the delegate should be set before that.
  if (delegate && (delegateOps_ & QoListBoxDelegate::DelegateTransferListBoxName_withVale_wihtStateTag)) {
    delegate->delegateTransferListBoxName_withVale_wihtStateTag(name, code, tag());
  } else {
    ShowAlertWithFormat(std::string("未找到代理"));
  }
}

void QoListBox::layoutLabel() {
  // The right margin is kept free of text. A box of 200 by 40 with margin 38 leaves 162 by 40, so
  // a text of 100 by 20 is centred at (31, 10).
  const double roomWidth = std::max(0.0, bounds().size.width - rightMargin_);
  const double roomHeight = bounds().size.height;
  kit::Size fit = label_->sizeThatFits({roomWidth, roomHeight});
  fit.width = std::min(fit.width, roomWidth);
  fit.height = std::min(fit.height, roomHeight);
  label_->setFrame({(roomWidth - fit.width) / 2, (roomHeight - fit.height) / 2, fit.width, fit.height});
}

// ---- items --------------------------------------------------------------------------

void QoListBox::addValue_name(const std::string& code, const std::string& name) {
  // A code already listed only gets the new name; its place and state stay.
  if (auto it = itemDict_.find(code); it != itemDict_.end()) {
    it->second->setName(name);
    adjustScroll();
    return;
  }
  // Items sit one height plus one line apart: with 35 and 1, the third starts at y = 72.
  // relayoutAllItems must use the same spacing.
  const double y = static_cast<double>(itemArray_.size()) * (itemHeight_ + lineHeight_);
  auto item = std::make_shared<QoListBoxItem>(kit::Rect(0, y, contentWidth(), itemHeight_));
  item->setClipsToBounds(true);
  item->label()->setFont(kit::Font::systemFontOfSize(16));
  item->setNormalImage(normalBgImage_);
  item->setSelectImage(selectedBgImage_);
  item->setValue(code);
  item->setName(name);
  // With no value chosen this is false for every code, even an empty one.
  item->setState(value_ == code);
  contentView_->addSubview(item);
  itemDict_[code] = item;
  itemArray_.push_back(item);
  adjustScroll();
}

void QoListBox::removeAllValueNames() {
  for (const auto& item : itemArray_) item->removeFromSuperview();
  itemArray_.clear();
  itemDict_.clear();
  // Clears the choice silently: neither the label nor the delegate hears of it here.
  value_.reset();
  adjustScroll();
}

void QoListBox::addContentValues_withSuperView_withSize_withState_withTag(const kit::Value& values,
                                                                         const std::shared_ptr<kit::View>& superView,
                                                                         kit::Size size, int state, int tag) {
  // Saved first because removeAllValueNames clears value_; setValue puts it back at the end.
  const std::optional<std::string> keep = value_;
  removeAllValueNames();
  std::size_t skipped = 0;
  for (const kit::Value& entry : values.asArray()) {
    auto code = entryText(entry["code"]);
    auto name = entryText(entry["name"]);
    if (!code || !name) {
      ++skipped;
      continue;
    }
    addValue_name(*code, *name);
  }
  if (skipped > 0) kit::Log::warning(kLogCategory, kit::format("%d entries without a code and a name skipped", {skipped}));
  setPopSuperView(superView);
  // A size of zero by zero stands for 300 by 200; if only one side is zero, the size is taken as
  // given.
  setPopSize(size.width == 0 && size.height == 0 ? kit::Size{300, 200} : size);
  state_ = state;
  setTag(tag);
  // Comes last because it needs the new items to find the name, and the delegate is sent the tag
  // set just above.
  setValue(keep);
}

void QoListBox::addContentValues_withSuperView_withSize(const std::vector<std::string>& names,
                                                       const std::shared_ptr<kit::View>& superView, kit::Size size) {
  kit::Value values{kit::Array()};
  int number = 1;
  for (const auto& name : names) {
    kit::Value entry{kit::Dictionary()};
    // Codes follow the order of the names, from ID1 up, so equal names still get separate items.
    entry.set("code", kit::format("ID%d", {number++}));
    entry.set("name", name);
    values.append(std::move(entry));
  }
  // Written directly so that the call below saves it and selects the first name, with one report
  // to the delegate instead of two.
  value_ = "ID1";
  addContentValues_withSuperView_withSize_withState_withTag(values, superView, size, state_, tag());
}

void QoListBox::relayoutAllItems() {
  const double width = contentWidth();
  double y = 0;
  for (const auto& item : itemArray_) {
    item->setFrame({0, y, width, itemHeight_});
    y += itemHeight_ + lineHeight_;
  }
  adjustScroll();
}

void QoListBox::adjustScroll() {
  const double n = static_cast<double>(itemArray_.size());
  // Lines lie only between items: three items give 3 * 35 + 2 * 1 = 107. The empty list is handled
  // apart, as the formula would give minus one line.
  contentHeight_ = n > 0 ? n * itemHeight_ + (n - 1) * lineHeight_ : 0;
  const double width = contentWidth();
  contentView_->setFrame({0, 0, width, contentHeight_});
  scrollView_->setContentSize({width, contentHeight_});
  contentView_->setNeedsDisplay();
}

// ---- looks and geometry ---------------------------------------------------------------

void QoListBox::setRightMargin(double margin) {
  rightMargin_ = margin;
  layoutLabel();
}

void QoListBox::setPopSize(kit::Size size) {
  popSize_ = size;
  // The order matters: layoutPop sets the scroll view's width, which relayoutAllItems then reads
  // for the items.
  layoutPop();
  relayoutAllItems();
}

void QoListBox::setItemHeight(double height) {
  itemHeight_ = height;
  // The content view holds its own copy of the row height, so both must change together.
  contentView_->setSkipHeight(height);
  relayoutAllItems();
}

void QoListBox::setLineHeight(double height) {
  lineHeight_ = height;
  contentView_->setLineHeight(height);
  relayoutAllItems();
}

void QoListBox::setScrollMargin(const QoInset& margin) {
  scrollMargin_ = margin;
  layoutPop();
  relayoutAllItems();
}

void QoListBox::setNormalBgImage_selectedBgImage(std::shared_ptr<kit::Image> normal,
                                                 std::shared_ptr<kit::Image> selected) {
  normalBgImage_ = std::move(normal);
  selectedBgImage_ = std::move(selected);
  // Items already listed are updated here; later ones take the stored pictures in addValue_name.
  for (const auto& item : itemArray_) {
    item->setNormalImage(normalBgImage_);
    item->setSelectImage(selectedBgImage_);
  }
}

void QoListBox::setImage(std::shared_ptr<kit::Image> image) {
  QoImageView::setImage(std::move(image));
  layoutLabel();
}

void QoListBox::setFrame(const kit::Rect& frame) {
  QoImageView::setFrame(frame);
  if (label_) layoutLabel();
}

void QoListBox::layoutPop() {
  // The origin is kept, so resizing an open pop-up leaves it where showPop put it.
  const kit::Point origin = popImageView_->frame().origin;
  popImageView_->setFrame({origin.x, origin.y, popSize_.width, popSize_.height});
  // With the starting values the scroll view is 200 - 20 - 19 = 161 wide and 150 - 50 - 20 = 80
  // high. Margins larger than the pop-up give zero, not a negative size.
  const double width = std::max(0.0, popSize_.width - scrollMargin_.left - scrollMargin_.right);
  const double height = std::max(0.0, popSize_.height - scrollMargin_.top - scrollMargin_.bottom);
  scrollView_->setFrame({scrollMargin_.left, scrollMargin_.top, width, height});
}

double QoListBox::contentWidth() const { return scrollView_->bounds().size.width; }

// ---- the pop-up -------------------------------------------------------------------------

void QoListBox::touchesEnded(const std::vector<kit::Touch>&) { showPop(); }

void QoListBox::showPop() {
  // The cover's target needs a shared pointer to this box, so a box not owned by one opens
  // nothing.
  auto self = std::dynamic_pointer_cast<QoListBox>(weak_from_this().lock());
  std::shared_ptr<kit::View> host = popSuperView();
  if (!host) host = sharedSuperview();
  if (!self || !host) return;

  contentView_->setListBox(self);
  ceilView_->setTarget(self);
  ceilView_->setSel(QoClickView::selector(&QoListBox::ceilClick));
  ceilView_->setFrame(host->bounds());
  // The cover goes in before the pop-up and so lies beneath it: a touch beside the pop-up lands on
  // the cover and closes both.
  host->addSubview(ceilView_);

  const kit::Point at = QoMethods::getPosition(this, host.get());
  // Placed in the host's coordinates, 20 to the right of the box's left edge and just below it: a
  // box at (10, 100) and 40 high puts it at (30, 140).
  popImageView_->setFrame({at.x + 20, at.y + bounds().size.height, popSize_.width, popSize_.height});
  host->addSubview(popImageView_);
}

void QoListBox::hidePop() {
  ceilView_->removeFromSuperview();
  popImageView_->removeFromSuperview();
}

void QoListBox::ceilClick(QoClickView&) { hidePop(); }

void QoListBox::chooseItemAt(kit::Point point) {
  auto keep = weak_from_this().lock();  // the delegate may let the box go
  for (const auto& item : itemArray_) {
    // A point on the line between two items, such as y = 35.5 with the starting heights, matches
    // none, and the pop-up closes with the value unchanged.
    if (item->frame().contains(point)) {
      // The code is copied and the loop left right after setValue, because the delegate may change
      // the list and so invalidate both the item and the iteration.
      const std::optional<std::string> code = item->value();
      setValue(code);
      break;
    }
  }
  hidePop();
}
