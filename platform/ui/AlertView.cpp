/*
 * Builds an alert from titles, a message and optional text fields, and shows it centred in an
 * overlay window that action sheets use too. build makes the labels and buttons, and
 * layoutSubviews stacks them and sets the alert's height. The list of shown alerts works as a
 * stack: showing one hides those before it, and dismissing one uncovers the last that remains. A
 * tap runs through clickButtonAtIndex and the dismissal to finishDismiss, with shown_ and
 * dismissing_ turning away calls that come out of turn.
 */
#include "ui/AlertView.h"

#include <algorithm>

#include "foundation/RunLoop.h"
#include "foundation/TestResets.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Layer.h"
#include "ui/TextField.h"
#include "ui/Window.h"

namespace kit {

namespace {
constexpr double kPadding = 16;
constexpr double kButtonHeight = 44;
constexpr double kFieldHeight = 30;
const double kContentWidth = AlertView::kWidth - 2 * kPadding;

std::vector<std::shared_ptr<AlertView>>& shownList() {
  static auto* list = new std::vector<std::shared_ptr<AlertView>>;
  return *list;
}

// The next test's alerts and sheets start on a window of their own.
std::shared_ptr<Window>& overlaySlot() {
  static auto* window = [] {
    auto* made = new std::shared_ptr<Window>;
    // Registered with the window rather than the list; show asks for the window before it adds to
    // the list, so a listed alert has its reset in place.
    addResetForTesting([made] {
      shownList().clear();
      made->reset();
    });
    return made;
  }();
  return *window;
}

// Zero for a label without text lets layoutSubviews leave out its line and the gap after it.
double fittedHeight(Label& label, double width) {
  if (!label.hasText() || label.text().empty()) return 0;
  return label.sizeThatFits({width, 0}).height;
}
}  // namespace

AlertView::AlertView() : View(Rect(0, 0, kWidth, 100)) {
  setBackgroundColor(Color::white(0.97));
  layer().cornerRadius = 7;
  setClipsToBounds(true);
}

AlertView::AlertView(std::optional<std::string> title, std::optional<std::string> message,
                     std::weak_ptr<AlertViewDelegate> delegate, std::optional<std::string> cancelButtonTitle,
                     std::vector<std::string> otherButtonTitles)
    : AlertView() {
  title_ = std::move(title);
  message_ = std::move(message);
  delegate_ = std::move(delegate);
  // The cancel button is added first here, so it gets index 0 and the others follow from 1, unlike
  // an action sheet, where it comes last.
  if (cancelButtonTitle) cancelIndex_ = addButtonWithTitle(*cancelButtonTitle);
  for (auto& t : otherButtonTitles) addButtonWithTitle(t);
}

std::shared_ptr<AlertView> AlertView::initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles(
    std::optional<std::string> title, std::optional<std::string> message, std::weak_ptr<AlertViewDelegate> delegate,
    std::optional<std::string> cancelButtonTitle, std::vector<std::string> otherButtonTitles) {
  return std::make_shared<AlertView>(std::move(title), std::move(message), std::move(delegate),
                                     std::move(cancelButtonTitle), std::move(otherButtonTitles));
}

AlertView::~AlertView() = default;

void AlertView::setTitle(std::optional<std::string> title) {
  title_ = std::move(title);
  // Before the first build there is no label; the stored title is copied into it then.
  if (titleLabel_) {
    titleLabel_->setText(title_);
    setNeedsLayout();
  }
}

void AlertView::setMessage(std::optional<std::string> message) {
  message_ = std::move(message);
  if (messageLabel_) {
    messageLabel_->setText(message_);
    setNeedsLayout();
  }
}

// ---- buttons ------------------------------------------------------------------------

long AlertView::addButtonWithTitle(const std::string& title) {
  buttonTitles_.push_back(title);
  if (shown_) build();
  return static_cast<long>(buttonTitles_.size()) - 1;
}

std::string AlertView::buttonTitleAtIndex(long index) const {
  if (index < 0 || index >= numberOfButtons()) return "";
  return buttonTitles_[static_cast<std::size_t>(index)];
}

// An index past the last button becomes -1, meaning no cancel button, so the title has to be added
// before its index is set.
void AlertView::setCancelButtonIndex(long index) { cancelIndex_ = index < numberOfButtons() ? index : -1; }

long AlertView::firstOtherButtonIndex() const {
  for (long i = 0; i < numberOfButtons(); ++i)
    if (i != cancelIndex_) return i;
  return -1;
}

long AlertView::indexOfButtonWithTitle(const std::string& title) const {
  for (long i = 0; i < numberOfButtons(); ++i)
    if (buttonTitles_[static_cast<std::size_t>(i)] == title) return i;
  return -1;
}

std::shared_ptr<Button> AlertView::buttonAtIndex(long index) const {
  if (index < 0 || index >= static_cast<long>(buttons_.size())) return nullptr;
  return buttons_[static_cast<std::size_t>(index)];
}

// ---- text input ---------------------------------------------------------------------

void AlertView::setAlertViewStyle(AlertViewStyle style) {
  style_ = style;
  // The fields are replaced even when the style stays the same, so text already typed into them is
  // lost.
  for (auto& f : fields_) f->removeFromSuperview();
  fields_.clear();
  const int count = style == AlertViewStyle::Default ? 0 : style == AlertViewStyle::LoginAndPasswordInput ? 2 : 1;
  for (int i = 0; i < count; ++i) {
    auto field = std::make_shared<TextField>(Rect(0, 0, kContentWidth, kFieldHeight));
    field->setBorderStyle(TextBorderStyle::RoundedRect);
    field->setFont(Font::systemFontOfSize(13));
    // With two fields the first is plain and the second secure; a single field is secure only in
    // the SecureTextInput style.
    field->setSecureTextEntry(style == AlertViewStyle::SecureTextInput || i == 1);
    fields_.push_back(field);
    addSubview(field);
  }
  setNeedsLayout();
}

std::shared_ptr<TextField> AlertView::textFieldAtIndex(long index) const {
  if (index < 0 || index >= static_cast<long>(fields_.size())) return nullptr;
  return fields_[static_cast<std::size_t>(index)];
}

// Lets the delegate enable or disable the first button that is not the cancel button, judging by
// the fields. It runs on showing and again after each edit; without a delegate or such a button
// nothing changes.
void AlertView::refreshFirstOtherButton() {
  if (style_ == AlertViewStyle::Default) return;
  auto button = buttonAtIndex(firstOtherButtonIndex());
  auto d = delegate_.lock();
  if (button && d) button->setEnabled(d->alertViewShouldEnableFirstOtherButton(*this));
}

// ---- building -----------------------------------------------------------------------

void AlertView::build() {
  // The labels are made once and reused, while the buttons are made anew on each call, because
  // each one's action carries its own index.
  if (!titleLabel_) {
    titleLabel_ = std::make_shared<Label>();
    titleLabel_->setFont(Font::boldSystemFontOfSize(17));
    titleLabel_->setNumberOfLines(0);
    titleLabel_->setTextAlignment(TextAlignment::Center);
    addSubview(titleLabel_);
    messageLabel_ = std::make_shared<Label>();
    messageLabel_->setFont(Font::systemFontOfSize(13));
    messageLabel_->setNumberOfLines(0);
    messageLabel_->setTextAlignment(TextAlignment::Center);
    addSubview(messageLabel_);
  }
  titleLabel_->setText(title_);
  messageLabel_->setText(message_);
  for (auto& b : buttons_) b->removeFromSuperview();
  buttons_.clear();
  // Weak, since the alert owns the buttons and fields that hold these actions; a strong reference
  // would form a cycle.
  std::weak_ptr<Object> weak = weak_from_this();
  for (long i = 0; i < numberOfButtons(); ++i) {
    auto button = std::make_shared<Button>(ButtonType::System);
    button->setTitle_forState(buttonTitles_[static_cast<std::size_t>(i)], ControlStateNormal);
    if (i == cancelIndex_) button->titleLabel()->setFont(Font::boldSystemFontOfSize(17));
    button->addTarget_action_forControlEvents(
        this,
        [weak, i](Control&) {
          if (auto self = std::static_pointer_cast<AlertView>(weak.lock())) self->clickButtonAtIndex(i);
        },
        ControlEventTouchUpInside);
    buttons_.push_back(button);
    addSubview(button);
  }
  for (auto& field : fields_) {
    // build runs again when a button is added while shown, and the fields outlive it. Removing the
    // old action first keeps an edit from asking the delegate twice.
    field->removeTarget_action_forControlEvents(this, ControlEventEditingChanged);
    field->addTarget_action_forControlEvents(
        this,
        [weak](Control&) {
          if (auto self = std::static_pointer_cast<AlertView>(weak.lock())) self->refreshFirstOtherButton();
        },
        ControlEventEditingChanged);
  }
  layoutSubviews();
}

void AlertView::layoutSubviews() {
  // Nothing to lay out until build has made the labels.
  if (!titleLabel_) return;
  // Runs down the alert with y, which ends as its height. A title 20 high, a message 32 high and
  // two buttons give 20 + 24 + 32 + 16 + 44 = 136; with three buttons the column makes it 224, and
  // each text field adds 38.
  double y = kPadding + 4;
  const double th = fittedHeight(*titleLabel_, kContentWidth);
  titleLabel_->setFrame({kPadding, y, kContentWidth, th});
  if (th > 0) y += th + 4;
  const double mh = fittedHeight(*messageLabel_, kContentWidth);
  messageLabel_->setFrame({kPadding, y, kContentWidth, mh});
  if (mh > 0) y += mh;
  y += kPadding;
  for (auto& f : fields_) {
    f->setFrame({kPadding, y, kContentWidth, kFieldHeight});
    y += kFieldHeight + 8;
  }
  // Two buttons side by side; otherwise a column with the cancel button last.
  if (buttons_.size() == 2) {
    for (std::size_t i = 0; i < 2; ++i)
      buttons_[i]->setFrame({kWidth / 2 * static_cast<double>(i), y, kWidth / 2, kButtonHeight});
    y += kButtonHeight;
  } else {
    for (long i = 0; i < numberOfButtons(); ++i) {
      if (i == cancelIndex_) continue;
      buttons_[static_cast<std::size_t>(i)]->setFrame({0, y, kWidth, kButtonHeight});
      y += kButtonHeight;
    }
    if (auto cancel = buttonAtIndex(cancelIndex_)) {
      cancel->setFrame({0, y, kWidth, kButtonHeight});
      y += kButtonHeight;
    }
  }
  // Grows or shrinks about the centre, so an alert stays in the middle when its text or buttons
  // change.
  Point c = center();
  View::setFrame({c.x - kWidth / 2, c.y - y / 2, kWidth, y});
}

// ---- showing ------------------------------------------------------------------------

std::vector<std::shared_ptr<AlertView>> AlertView::shownAlerts() { return shownList(); }

// Made on first use and then shared. Its translucent black background dims what lies beneath.
std::shared_ptr<Window> AlertView::overlayWindow() {
  auto& w = overlaySlot();
  if (!w) {
    w = std::make_shared<Window>(Screen::bounds());
    w->setWindowLevel(kWindowLevelAlert);
    w->setBackgroundColor(Color::black().withAlpha(0.4));
  }
  return w;
}

void AlertView::updateOverlayWindow() {
  auto w = overlayWindow();
  bool anyShown = false;
  for (auto& sub : w->subviews())
    if (!sub->isHidden() && sub->alpha() > 0.01) anyShown = true;
  w->setWindowHidden(!anyShown);
}

void AlertView::show() {
  if (shown_) return;
  auto self = std::static_pointer_cast<AlertView>(weak_from_this().lock());
  if (!self) return;  // only shared alerts can be shown
  build();
  refreshFirstOtherButton();
  if (auto d = delegate_.lock()) d->willPresentAlertView(*this);
  auto window = overlayWindow();
  // Only alerts are in this list, so an action sheet in the same window stays visible.
  for (auto& other : shownList()) other->setHidden(true);  // the newest waits on top
  setAlpha(1);
  // The alert may have been hidden under a newer one when it was last dismissed.
  setHidden(false);
  // Centred before the layout, which keeps the centre it finds while changing the height.
  setCenter(window->bounds().center());
  layoutSubviews();
  window->addSubview(self);
  shownList().push_back(self);
  shown_ = true;
  updateOverlayWindow();
  // Focus comes after the alert is in its window and the window is visible.
  if (!fields_.empty()) fields_.front()->becomeFirstResponder();
  std::weak_ptr<Object> weak = self;
  RunLoop::main().post([weak] {
    auto alert = std::static_pointer_cast<AlertView>(weak.lock());
    // Run after show has returned; an alert that is gone or fully dismissed by then is not
    // reported.
    if (!alert || !alert->shown_) return;
    if (auto d = alert->delegate_.lock()) d->didPresentAlertView(*alert);
  });
}

void AlertView::clickButtonAtIndex(long buttonIndex) {
  if (!shown_ || dismissing_) return;
  // Keeps the alert alive through both callbacks, as either may dismiss it without delay and drop
  // the last other reference.
  auto keep = weak_from_this().lock();
  if (auto d = delegate_.lock()) d->alertView_clickedButtonAtIndex(*this, buttonIndex);
  if (clicked_) clicked_(*this, buttonIndex);
  // Does nothing if a callback has already dismissed the alert, so the dismissal is reported once,
  // with the index given first.
  dismissWithClickedButtonIndex_animated(buttonIndex, true);
}

void AlertView::dismissWithClickedButtonIndex_animated(long buttonIndex, bool animated) {
  if (!shown_ || dismissing_) return;
  auto self = std::static_pointer_cast<AlertView>(weak_from_this().lock());
  // Set before the delegate is told, so a dismissal it asks for in willDismiss is turned away.
  dismissing_ = true;
  if (auto d = delegate_.lock()) d->alertView_willDismissWithButtonIndex(*this, buttonIndex);
  for (auto& f : fields_)
    if (f->isFirstResponder()) f->resignFirstResponder();
  // On its way out: off the list and unseen at once; the one below shows again.
  std::erase(shownList(), self);
  setAlpha(0);
  // If the alert dismissed was not the newest, the last in the list is already visible and this
  // changes nothing.
  if (!shownList().empty()) shownList().back()->setHidden(false);
  if (!animated) {
    finishDismiss(buttonIndex);
    return;
  }
  // The block holds self strongly, since the list has let go of the alert and the delegate must
  // still hear of the end.
  RunLoop::main().postAfter(kDismissDuration, [self, buttonIndex] { self->finishDismiss(buttonIndex); });
}

void AlertView::finishDismiss(long buttonIndex) {
  auto keep = weak_from_this().lock();
  removeFromSuperview();
  // Both flags are cleared before didDismiss, so the delegate can show the same alert again from
  // there.
  shown_ = false;
  dismissing_ = false;
  updateOverlayWindow();
  if (auto d = delegate_.lock()) d->alertView_didDismissWithButtonIndex(*this, buttonIndex);
}

}  // namespace kit
