/*
 * Builds a column of buttons, puts it in the overlay window shared with the alerts and reports the
 * stages to a weak delegate. The titles are kept in a list of their own; build makes the label and
 * buttons from it on showing, and again when the title or buttons change while shown. A tap runs
 * through clickButtonAtIndex into the dismissal, which ends in finishDismiss, at once or after a
 * delay. shown_ and dismissing_ guard these steps, so a repeated show or a second tap on the way
 * out does nothing.
 */
#include "ui/ActionSheet.h"

#include <algorithm>

#include "foundation/RunLoop.h"
#include "foundation/TestResets.h"
#include "ui/AlertView.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Layer.h"
#include "ui/Window.h"

namespace kit {

namespace {
constexpr double kMargin = 8;
constexpr double kButtonHeight = 44;

// The vector is allocated once and not destroyed at exit. The reset registered on first use
// empties it, so that sheets left up by one test are not held into the next.
std::vector<std::shared_ptr<ActionSheet>>& shownList() {
  static auto* list = [] {
    auto* made = new std::vector<std::shared_ptr<ActionSheet>>;
    addResetForTesting([made] { made->clear(); });
    return made;
  }();
  return *list;
}
}  // namespace

ActionSheet::ActionSheet() : View(Rect(0, 0, Screen::bounds().width(), 100)) { setBackgroundColor(Color::clear()); }

std::shared_ptr<ActionSheet>
ActionSheet::initWithTitle_delegate_cancelButtonTitle_destructiveButtonTitle_otherButtonTitles(
    std::optional<std::string> title, std::weak_ptr<ActionSheetDelegate> delegate,
    std::optional<std::string> cancelButtonTitle, std::optional<std::string> destructiveButtonTitle,
    std::vector<std::string> otherButtonTitles) {
  auto sheet = std::make_shared<ActionSheet>();
  sheet->title_ = std::move(title);
  sheet->delegate_ = std::move(delegate);
  // The order of these calls fixes the indexes, since each returns the position of its title. A
  // destructive title, two others and a cancel title get 0, 1, 2 and 3; a missing destructive or
  // cancel title leaves its index at -1.
  if (destructiveButtonTitle) sheet->destructiveIndex_ = sheet->addButtonWithTitle(*destructiveButtonTitle);
  for (auto& t : otherButtonTitles) sheet->addButtonWithTitle(t);
  if (cancelButtonTitle) sheet->cancelIndex_ = sheet->addButtonWithTitle(*cancelButtonTitle);
  return sheet;
}

ActionSheet::~ActionSheet() = default;

void ActionSheet::setTitle(std::optional<std::string> title) {
  title_ = std::move(title);
  if (shown_) build();
}

long ActionSheet::addButtonWithTitle(const std::string& title) {
  buttonTitles_.push_back(title);
  if (shown_) build();
  return static_cast<long>(buttonTitles_.size()) - 1;
}

std::string ActionSheet::buttonTitleAtIndex(long index) const {
  if (index < 0 || index >= numberOfButtons()) return "";
  return buttonTitles_[static_cast<std::size_t>(index)];
}

long ActionSheet::firstOtherButtonIndex() const {
  // An index of -1 matches no button, so a sheet with neither special button answers 0 as soon as
  // it has a button.
  for (long i = 0; i < numberOfButtons(); ++i)
    if (i != cancelIndex_ && i != destructiveIndex_) return i;
  return -1;
}

long ActionSheet::indexOfButtonWithTitle(const std::string& title) const {
  for (long i = 0; i < numberOfButtons(); ++i)
    if (buttonTitles_[static_cast<std::size_t>(i)] == title) return i;
  return -1;
}

std::shared_ptr<Button> ActionSheet::buttonAtIndex(long index) const {
  // Buttons exist only once build has run, so before the first showing the answer is null. build
  // relies on null for a cancel index of -1.
  if (index < 0 || index >= static_cast<long>(buttons_.size())) return nullptr;
  return buttons_[static_cast<std::size_t>(index)];
}

// A column of buttons at the bottom of the screen: the title, the
// destructive and other buttons in index order, then the cancel button apart.
void ActionSheet::build() {
  for (auto& b : buttons_) b->removeFromSuperview();
  buttons_.clear();
  if (titleLabel_) titleLabel_->removeFromSuperview();
  const double width = bounds().width() - 2 * kMargin;
  double y = 0;
  if (title_ && !title_->empty()) {
    titleLabel_ = std::make_shared<Label>(Rect(kMargin, 0, width, kButtonHeight));
    titleLabel_->setText(title_);
    titleLabel_->setFont(Font::systemFontOfSize(13));
    titleLabel_->setTextColor(Color::gray());
    titleLabel_->setTextAlignment(TextAlignment::Center);
    titleLabel_->setBackgroundColor(Color::white(0.97));
    addSubview(titleLabel_);
    y += kButtonHeight;
  }
  // The sheet owns its buttons, so their actions hold it weakly; a strong reference would form a
  // cycle.
  std::weak_ptr<Object> weak = weak_from_this();
  for (long i = 0; i < numberOfButtons(); ++i) {
    auto button = std::make_shared<Button>(ButtonType::System);
    button->setTitle_forState(buttonTitles_[static_cast<std::size_t>(i)], ControlStateNormal);
    button->setBackgroundColor(Color::white(0.97));
    if (i == destructiveIndex_) button->setTitleColor_forState(Color::redColor(), ControlStateNormal);
    if (i == cancelIndex_) button->titleLabel()->setFont(Font::boldSystemFontOfSize(20));
    button->addTarget_action_forControlEvents(
        this,
        [weak, i](Control&) {
          if (auto self = std::static_pointer_cast<ActionSheet>(weak.lock())) self->clickButtonAtIndex(i);
        },
        ControlEventTouchUpInside);
    buttons_.push_back(button);
    addSubview(button);
  }
  for (long i = 0; i < numberOfButtons(); ++i) {
    if (i == cancelIndex_) continue;
    buttons_[static_cast<std::size_t>(i)]->setFrame({kMargin, y, width, kButtonHeight});
    y += kButtonHeight;
  }
  if (auto cancel = buttonAtIndex(cancelIndex_)) {
    y += kMargin;
    cancel->setFrame({kMargin, y, width, kButtonHeight});
    y += kButtonHeight;
  }
  y += kMargin;
  // The height is known only now, so the frame is set last, against the bottom edge. A title, two
  // buttons and a cancel button give 44 + 88 + 8 + 44 + 8 = 192, which on a screen 480 high starts
  // the sheet at 288.
  const Rect screen = Screen::bounds();
  setFrame({0, screen.height() - y, screen.width(), y});
}

void ActionSheet::showInView(const std::shared_ptr<View>&) { show(); }

void ActionSheet::showFromTabBar(const std::shared_ptr<TabBar>&) { show(); }

std::vector<std::shared_ptr<ActionSheet>> ActionSheet::shownSheets() { return shownList(); }

void ActionSheet::show() {
  if (shown_) return;
  auto self = std::static_pointer_cast<ActionSheet>(weak_from_this().lock());
  if (!self) return;
  // Told before build, so a title or button the delegate changes here is part of the first layout.
  if (auto d = delegate_.lock()) d->willPresentActionSheet(*this);
  build();
  setAlpha(1);
  AlertView::overlayWindow()->addSubview(self);
  shownList().push_back(self);
  shown_ = true;
  AlertView::updateOverlayWindow();
  std::weak_ptr<Object> weak = self;
  RunLoop::main().post([weak] {
    auto sheet = std::static_pointer_cast<ActionSheet>(weak.lock());
    if (!sheet || !sheet->shown_) return;
    if (auto d = sheet->delegate_.lock()) d->didPresentActionSheet(*sheet);
  });
}

void ActionSheet::clickButtonAtIndex(long buttonIndex) {
  if (!shown_ || dismissing_) return;
  // Holds the sheet through the callbacks, which may dismiss it without delay and so drop the
  // references of the list and the window.
  auto keep = weak_from_this().lock();
  if (auto d = delegate_.lock()) d->actionSheet_clickedButtonAtIndex(*this, buttonIndex);
  if (clicked_) clicked_(*this, buttonIndex);
  dismissWithClickedButtonIndex_animated(buttonIndex, true);
}

void ActionSheet::dismissWithClickedButtonIndex_animated(long buttonIndex, bool animated) {
  if (!shown_ || dismissing_) return;
  auto self = std::static_pointer_cast<ActionSheet>(weak_from_this().lock());
  dismissing_ = true;
  if (auto d = delegate_.lock()) d->actionSheet_willDismissWithButtonIndex(*this, buttonIndex);
  // Off the list at once, while shown_ stays true until finishDismiss; self in the delayed block
  // keeps the sheet alive until then.
  std::erase(shownList(), self);
  setAlpha(0);
  if (!animated) {
    finishDismiss(buttonIndex);
    return;
  }
  RunLoop::main().postAfter(kDismissDuration, [self, buttonIndex] { self->finishDismiss(buttonIndex); });
}

void ActionSheet::finishDismiss(long buttonIndex) {
  auto keep = weak_from_this().lock();
  removeFromSuperview();
  // Cleared before the delegate is called, so that it can show the same sheet again from there.
  shown_ = false;
  dismissing_ = false;
  AlertView::updateOverlayWindow();
  if (auto d = delegate_.lock()) d->actionSheet_didDismissWithButtonIndex(*this, buttonIndex);
}

}  // namespace kit
