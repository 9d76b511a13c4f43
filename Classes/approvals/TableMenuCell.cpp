/*
 * Builds the row's views for one item and runs the swipe that slides its card over the button
 * strip. Configuration replaces the card and the strip, then closes the row. From there pans,
 * cellViewMoveToX and cellReset move the card, and animateCardTo brings it to rest and reports to
 * the owner through settleOpen or settleClosed. All of them work from the row height and menu
 * count stored at configuration, so a row must be configured before it is swiped. The flag
 * menuViewHidden_ ties the swipe to selection: while the strip shows, highlighting and selection
 * do not reach the base class.
 */
#include "approvals/TableMenuCell.h"

#include <algorithm>

#include "approvals/menuActionDelegate.h"
#include "core/KTLONetworkUtilityHelper.h"
#include "core/PublicMethods.h"
#include "foundation/Strings.h"
#include "foundation/TextForms.h"
#include "ui/Animation.h"
#include "ui/Button.h"
#include "ui/Font.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Window.h"

namespace {

std::shared_ptr<kit::Label> label(const kit::Rect& frame, double fontSize, const char* color,
                                  kit::TextAlignment alignment) {
  auto l = std::make_shared<kit::Label>(frame);
  l->setFont(kit::Font::systemFontOfSize(fontSize));
  l->setTextColor(PublicMethods::hexStringToColor(color));
  l->setTextAlignment(alignment);
  l->setBackgroundColor(kit::Color::clear());
  return l;
}

}  // namespace

// Leaves pan_ empty, because the recogniser needs a weak pointer to a cell that is already shared;
// a cell that should swipe has to come from initWithStyle_reuseIdentifier.
TableMenuCell::TableMenuCell(const std::string& reuseIdentifier)
    : kit::TableViewCell(kit::TableViewCellStyle::Default, reuseIdentifier) {
  cellView_ = std::make_shared<kit::View>();
  cellView_->setBackgroundColor(PublicMethods::hexStringToColor(kCardColor));
  contentView()->addSubview(cellView_);
}

std::shared_ptr<TableMenuCell> TableMenuCell::initWithStyle_reuseIdentifier(kit::TableViewCellStyle,
                                                                            const std::string& reuseIdentifier) {
  auto cell = std::make_shared<TableMenuCell>(reuseIdentifier);
  auto pan = std::make_shared<kit::PanGestureRecognizer>();
  // The cell holds the recogniser through pan_, so a strong capture in its action would form a
  // cycle and the cell would never be freed.
  std::weak_ptr<TableMenuCell> weak = cell;
  pan->addTarget_action(cell.get(), [weak](kit::GestureRecognizer& recognizer) {
    if (auto self = weak.lock()) self->handlePan(recognizer);
  });
  pan->setDelegate(std::weak_ptr<kit::GestureRecognizerDelegate>(cell));
  pan->setDelaysTouchesBegan(true);
  pan->setCancelsTouchesInView(true);
  cell->contentView()->addGestureRecognizer(pan);
  cell->pan_ = pan;
  return cell;
}

// Needs a cell already owned by a shared_ptr, since shared_from_this throws otherwise; configuring
// and animating therefore cannot be done from the constructor.
std::shared_ptr<TableMenuCell> TableMenuCell::selfCell() {
  return std::static_pointer_cast<TableMenuCell>(shared_from_this());
}

// ---- configuring ----------------------------------------------------------------------

std::string TableMenuCell::getKeyWords(const kit::Value& keywords) {
  // An entry without text still takes its place as "(null)", so "A", a missing value and "B" give
  // "A (null) B". Anything but an array gives an empty string.
  std::vector<std::string> words;
  if (keywords.isArray())
    for (const auto& entry : keywords.asArray())
      words.push_back(KTLONetworkUtilityHelper::textOf(entry["businessColumnValue"]).value_or("(null)"));
  std::string joined;
  for (std::size_t i = 0; i < words.size(); ++i) joined += (i ? " " : "") + words[i];
  return joined;
}

std::string TableMenuCell::dateText(const kit::Value& taskTime) {
  const auto text = KTLONetworkUtilityHelper::textOf(taskTime);
  if (!text) return "";
  // "2016-05-04 10:20:30" has 19 UTF-16 units, so the first 16 remain: "2016-05-04 10:20". A text
  // of exactly three units becomes empty.
  const std::size_t length = kit::utf16Length(*text);
  return length < 3 ? *text : kit::substringToIndex(*text, length - 3);
}

void TableMenuCell::configWithData_menuData_cellData_cellFrame(kit::IndexPath indexPath, const kit::Value& menuData,
                                                               const kit::Value& cellData, const kit::Rect& frame) {
  // Raised before anything is rebuilt, so that animations still running for the previous item find
  // another number when they end and skip their follow-up.
  ++configuration_;
  indexpathNum_ = indexPath;
  menuCount_ = static_cast<int>(menuData.count());
  rowHeight_ = frame.height();
  const double screenWidth = kit::Screen::bounds().width();

  // The old views must leave the content view before the pointers are replaced; afterwards nothing
  // here could reach them and they would stay under the new ones.
  if (cellView_) cellView_->removeFromSuperview();
  if (menuView_) menuView_->removeFromSuperview();
  cellView_ = std::make_shared<kit::View>(frame);
  cellView_->setBackgroundColor(PublicMethods::hexStringToColor(kCardColor));

  const void* target = this;
  std::weak_ptr<TableMenuCell> weak = selfCell();
  checkBtn_ = kit::Button::buttonWithType(kit::ButtonType::Custom);
  checkBtn_->setFrame({1.5, 12.5, 30, 30});
  checkBtn_->setBackgroundColor(kit::Color::clear());
  checkBtn_->setImage_forState(kit::Image::imageNamed(kUncheckedImage), kit::ControlStateNormal);
  // Section and row share one number, 2005 for row 5 of section 2, and the owner gets it as it is.
  // The two stay separable as long as rows are below 1000.
  checkBtn_->setTag(static_cast<int>(indexPath.section * 1000 + indexPath.row));
  checkBtn_->addTarget_action_forControlEvents(
      target,
      [weak](kit::Control& sender) {
        if (auto self = weak.lock()) self->checkBtnClick(sender);
      },
      kit::ControlEventTouchUpInside);
  cellView_->addSubview(checkBtn_);

  // The text starts at 40: the check box ends at 31.5 and 8.5 is the gap after it.
  const double textX = 1.5 + 30 + 8.5;
  titleLab_ = label({textX, 14, 270, 15}, 14, "#616161", kit::TextAlignment::Left);
  titleLab_->setText(KTLONetworkUtilityHelper::textOf(cellData["reqName"]));
  cellView_->addSubview(titleLab_);

  const double lowerY = 14 + 15 + 4;
  dateLab_ = label({screenWidth - 9 - 100, lowerY, 100, 15}, 12, "#bbbbbb", kit::TextAlignment::Center);
  dateLab_->setText(dateText(cellData["taskTime"]));
  cellView_->addSubview(dateLab_);

  detailLab_ = label({textX, lowerY, 160, 15}, 12, "#989898", kit::TextAlignment::Left);
  detailLab_->setNumberOfLines(0);
  detailLab_->setText(kit::format("%@ %@", {cellData["reqUserName"], kit::Value(getKeyWords(cellData["keywords"]))}));
  cellView_->addSubview(detailLab_);

  const double side = rowHeight_;
  // The strip fills exactly what an open card uncovers. With a screen 375 wide, a height of 55 and
  // two entries it starts at 265 and is 110 wide, while the open card rests at -110.
  menuView_ = std::make_shared<kit::View>(kit::Rect(screenWidth - side * menuCount_, 0, side * menuCount_, side));
  menuView_->setBackgroundColor(kit::Color::clear());
  for (int i = 0; i < menuCount_; ++i) {
    auto button = kit::Button::buttonWithType(kit::ButtonType::Custom);
    button->setFrame({i * side, 0, side, side});
    // The last three digits are the button's index in the strip, which menuBtnClick gets back with
    // a remainder.
    button->setTag(static_cast<int>(indexPath.section * 1000 + i));
    button->setBackgroundColor(i == 0 ? std::optional<kit::Color>(PublicMethods::hexStringToColor("#999999"))
                                      : PublicMethods::getSkinColor());
    button->setTitleColor_forState(PublicMethods::hexStringToColor("#ffffff"), kit::ControlStateNormal);
    button->titleLabel()->setFont(kit::Font::systemFontOfSize(15));
    button->setTitle_forState(std::string(i == 0 ? "拒绝" : "批准"), kit::ControlStateNormal);
    button->addTarget_action_forControlEvents(
        target,
        [weak](kit::Control& sender) {
          if (auto self = weak.lock()) self->menuBtnClick(sender);
        },
        kit::ControlEventTouchUpInside);
    menuView_->addSubview(button);
  }
  // The strip goes in before the card so that the closed card lies on top of it.
  contentView()->addSubview(menuView_);
  contentView()->addSubview(cellView_);
  setMenuViewHidden(true);
}

void TableMenuCell::setMenuViewHidden(bool hidden) {
  menuViewHidden_ = hidden;
  if (menuView_) menuView_->setHidden(hidden);
}

// ---- taps -------------------------------------------------------------------------------

void TableMenuCell::checkBtnClick(kit::Control& sender) {
  // The button's image is the only record of the check state here, so configuring the row again
  // unchecks it. The image is switched before the owner is told.
  auto image = checkBtn_->imageForState(kit::ControlStateNormal);
  const bool unchecked = image && image->source() == kUncheckedImage;
  checkBtn_->setImage_forState(unchecked ? PublicMethods::getSkinUIImage(kCheckedSkinImage)
                                         : kit::Image::imageNamed(kUncheckedImage),
                               kit::ControlStateNormal);
  if (auto owner = delegate_.lock()) owner->checkBtnClick(sender.tag());
}

void TableMenuCell::menuBtnClick(kit::Control& sender) {
  auto owner = delegate_.lock();
  // The remainder drops the section, so 2002 means index 2, which needs a menu of at least three
  // entries. The owner is told at once, without waiting for the closing animation.
  if (sender.tag() % 1000 == 2) {
    setMenuHidden_animated_completionHandler(true, true);
    if (owner) owner->deleteCell(*this);
    return;
  }
  // The tag goes out whole, section included: the second button in section 2 arrives as 2001.
  if (owner) owner->menuChooseIndex_menuIndexNum(indexpathNum_.row, sender.tag());
}

// ---- the swipe --------------------------------------------------------------------------

bool TableMenuCell::gestureRecognizerShouldBegin(kit::GestureRecognizer& recognizer) {
  if (&recognizer != pan_.get()) return true;
  const kit::Point moved = pan_->translationInView(contentView().get());
  // A move of (10, -4) begins the swipe; (5, 5) does not, as a tie counts as vertical.
  return std::abs(moved.x) > std::abs(moved.y);
}

// Calls the base class directly because this class's own setSelected_animated, with the strip
// showing, would only hide the strip and leave the row selected.
void TableMenuCell::deselectIfSelected() {
  if (isSelected()) kit::TableViewCell::setSelected_animated(false, false);
}

void TableMenuCell::handlePan(kit::GestureRecognizer& recognizer) {
  deselectIfSelected();
  const double fingerX = recognizer.locationInView(contentView().get()).x;
  switch (recognizer.state()) {
    case kit::GestureRecognizerState::Began:
      setMenuViewHidden(false);
      blstartX_ = fingerX;
      cellX_ = cellView_ ? cellView_->frame().x() : 0;
      break;
    case kit::GestureRecognizerState::Changed:
      setMenuViewHidden(false);
      // The position is worked out from where the pan began, not from the previous event, so
      // clamping along the way adds no drift. A card that began at -110 with the finger now 30
      // further right goes to -80.
      cellViewMoveToX(cellX_ + (fingerX - blstartX_));
      break;
    case kit::GestureRecognizerState::Ended:
      cellReset(fingerX - blstartX_);
      break;
    case kit::GestureRecognizerState::Cancelled:
      // A distance of 0 is under the threshold in both directions, so a cancelled swipe returns an
      // open card to open and any other card to closed.
      cellReset(0);
      break;
    default:
      break;
  }
}

void TableMenuCell::placeCard(double x) {
  if (cellView_) cellView_->setFrame({x, 0, kit::Screen::bounds().width(), rowHeight_});
}

// The captured self keeps the cell alive until the animation ends. The follow-up ignores whether
// the animation finished, but is dropped if the row has been configured again in the meantime.
void TableMenuCell::animateCardTo(double x, double duration, std::function<void()> then) {
  auto self = selfCell();
  const unsigned configuration = configuration_;
  kit::Animation::animateWithDuration_animations_completion(
      duration, [self, x] { self->placeCard(x); },
      [self, configuration, then = std::move(then)](bool) {
        // A row configured for another item since then starts closed.
        if (then && self->configuration_ == configuration) then();
      });
}

void TableMenuCell::settleOpen() {
  setMenuViewHidden(false);
  if (auto owner = delegate_.lock()) owner->tableMenuDidShowInCell(*this);
}

void TableMenuCell::settleClosed() {
  setMenuViewHidden(true);
  if (auto owner = delegate_.lock()) owner->tableMenuDidHideInCell(*this);
}

// With two 55-point buttons the open position is -110 and the left limit -130. So -140 becomes
// -130 and springs to -110, 60 becomes 50 and springs to 0, and -60 is simply placed. The exact
// comparisons below work because clamping assigns those very values.
void TableMenuCell::cellViewMoveToX(double x) {
  const double open = openX();
  const double limit = open - kOverDrag;
  if (x <= limit)
    x = limit;
  else
    x = std::min(x, kRightLimit);
  placeCard(x);
  auto self = selfCell();
  if (x == limit)
    animateCardTo(open, kSnapDuration, [self] { self->settleOpen(); });
  else if (x == kRightLimit)
    animateCardTo(0, kSnapDuration, [self] { self->settleClosed(); });
}

// The choice depends on where the card began, cellX_, not on where it is now. From -110 a distance
// of 21 closes it and 20 lets it fall back open; a card caught between the two positions counts as
// closed.
void TableMenuCell::cellReset(double d) {
  const double open = openX();
  auto self = selfCell();
  // Every swipe ends with the card at rest, open or closed: a card left
  // between the two would show a bare gap beside it.
  if (cellX_ <= open) {
    if (d > kOverDrag)
      animateCardTo(0, kSnapDuration, [self] { self->settleClosed(); });
    else
      animateCardTo(open, kSnapDuration, [self] { self->settleOpen(); });
    return;
  }
  if (d < -kOverDrag)
    animateCardTo(open, kSnapDuration, [self] { self->settleOpen(); });
  else
    animateCardTo(0, kSnapDuration, [self] { self->settleClosed(); });
}

void TableMenuCell::setMenuHidden_animated_completionHandler(bool hidden, bool, std::function<void()> handler) {
  deselectIfSelected();
  if (!cellView_) return;
  auto self = selfCell();
  const double x = cellView_->frame().x();
  if (hidden) {
    if (x == 0) {
      setMenuViewHidden(true);  // a strip left under a closed card stays out of reach
      return;
    }
    // This path does not go through settleClosed, so the owner gets no tableMenuDidHideInCell; the
    // caller learns of the end through the handler.
    animateCardTo(0, kHideDuration, [self, handler = std::move(handler)] {
      self->setMenuViewHidden(true);
      if (handler) handler();
    });
    return;
  }
  const double limit = openX() - kOverDrag;
  if (x < limit) return;
  const unsigned configuration = configuration_;
  // Moving to the limit makes cellViewMoveToX start its own spring to the open position, and that
  // one tells the owner. The handler belongs to this outer animation, which bypasses animateCardTo
  // and so has to compare the configuration itself.
  kit::Animation::animateWithDuration_animations_completion(
      kShowDuration, [self, limit] { self->cellViewMoveToX(limit); },
      [self, configuration, handler = std::move(handler)](bool) {
        if (self->configuration_ != configuration) return;
        self->setMenuViewHidden(false);
        if (handler) handler();
      });
}

// ---- highlight and selection ------------------------------------------------------------

void TableMenuCell::setHighlighted_animated(bool on, bool animated) {
  if (!menuViewHidden_) return;
  setMenuViewHidden(true);
  kit::TableViewCell::setHighlighted_animated(on, animated);
}

void TableMenuCell::setSelected_animated(bool on, bool animated) {
  // With the strip showing, the call is used up by hiding it and the selection is dropped; the
  // next call gets through.
  if (!menuViewHidden_) {
    setMenuViewHidden(true);
    return;
  }
  setMenuViewHidden(true);
  kit::TableViewCell::setSelected_animated(on, animated);
}
