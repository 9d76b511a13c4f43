/*
 * Holds a single line of text with a selection, takes the user's edits through delegate checks,
 * and draws the border, text, placeholder and clear button itself. Typing, deleting and replacing
 * all funnel into applyUserEdit, while the clear button has its own path; both finish in
 * textChangedByUser, which sends the change event and notification. Those edits need editing_,
 * which becoming and resigning first responder switch on and off. Ranges count UTF-16 units of
 * text_, even when dots are shown in its place. The geometry methods share showsIn and
 * isClearButtonShowing, so drawing, layout and touch agree on what is visible.
 */
#include "ui/TextField.h"

#include <algorithm>
#include <cmath>

#include "foundation/NotificationCenter.h"
#include "ui/GraphicsContext.h"
#include "ui/TextMeasure.h"

namespace kit {

namespace {

constexpr double kClearButtonSide = 19;
constexpr const char* kSecureDot = "\u2022";

// Cuts a range to the text: {3, 10} in a text of 5 becomes {3, 2}, and {8, 2} becomes the empty
// range {5, 0} at the end.
Range clamp(Range r, std::size_t length) {
  std::size_t from = std::min(r.location, length);
  return {from, std::min(r.end(), length) - from};
}

// Expects a range that already lies within the text; applyUserEdit clamps it first.
std::string replaced(const std::string& text, Range r, const std::string& with) {
  return substringToIndex(text, r.location) + with + substringFromIndex(text, r.end());
}

// The range of the composed character just before index.
Range characterBefore(const std::string& text, std::size_t index) {
  // Works on whole composed characters, so one backspace never leaves half of a surrogate pair:
  // before index 3 in a letter followed by a two-unit emoji the result is {1, 2}. At index 0 the
  // length is 0, which deleteBackward takes as nothing to delete.
  auto chars = composedCharacters(substringToIndex(text, index));
  if (chars.empty()) return {index, 0};
  std::size_t n = utf16Length(chars.back());
  return {index - std::min(n, index), std::min(n, index)};
}

// Applies to each side, so sizeThatFits counts it twice.
double horizontalPadding(TextBorderStyle s) {
  switch (s) {
    case TextBorderStyle::RoundedRect: return 7;
    case TextBorderStyle::Line:
    case TextBorderStyle::Bezel: return 6;
    case TextBorderStyle::None: break;
  }
  return 0;
}

}  // namespace

TextField::TextField() = default;

TextField::TextField(const Rect& frame) : Control(frame) {}

// ---- content ------------------------------------------------------------------------

void TextField::setText(std::optional<std::string> text) {
  // No value and an empty string are the same from here on. Setting text from code sends no change
  // event or notification, unlike an edit by the user.
  text_ = text.value_or("");
  selection_ = {utf16Length(text_), 0};
  // The pending replacement was meant for the text that was there before, so the next typed
  // character must not wipe the new one.
  secureReplacePending_ = false;
  setNeedsLayout();
  setNeedsDisplay();
}

void TextField::setAttributedPlaceholder(std::optional<AttributedString> text) {
  attributedPlaceholder_ = std::move(text);
  // Keeps the plain placeholder in step, since drawRect tests that string to decide whether to
  // draw a placeholder at all. Passing none drops the styling but leaves the last string in place.
  if (attributedPlaceholder_) placeholder_ = attributedPlaceholder_->string();
  setNeedsDisplay();
}

void TextField::setLeftView(std::shared_ptr<View> view) {
  if (leftView_) leftView_->removeFromSuperview();
  leftView_ = std::move(view);
  if (leftView_) addSubview(leftView_);
  setNeedsLayout();
}

void TextField::setRightView(std::shared_ptr<View> view) {
  if (rightView_) rightView_->removeFromSuperview();
  rightView_ = std::move(view);
  if (rightView_) addSubview(rightView_);
  setNeedsLayout();
}

// Out-of-range values are cut to the text, so the stored selection fits the text at the time of
// the call.
void TextField::setSelectedRange(Range range) { selection_ = clamp(range, utf16Length(text_)); }

std::string TextField::displayedText() const {
  if (!secure_) return text_;
  std::string out;
  // One dot for each composed character, not for each UTF-16 unit, so an emoji shows as a single
  // dot.
  for (std::size_t i = 0, n = composedCharacterCount(text_); i < n; ++i) out += kSecureDot;
  return out;
}

// ---- editing --------------------------------------------------------------------------

void TextField::post(const char* name) {
  // The field's own address goes along as the sender, so observers can tell fields apart.
  NotificationCenter::defaultCenter().post(name, Value(), Value(), static_cast<const void*>(this));
}

bool TextField::becomeFirstResponder() {
  if (isFirstResponder()) return true;
  if (!canBecomeFirstResponder()) return false;
  // Holds a shared reference, when the field is owned by one, so a delegate or action that drops
  // the field can't destroy it before this method returns.
  auto keep = weak_from_this().lock();
  // The delegate is asked before any state changes, so a refusal leaves the field as it was.
  if (auto d = delegate_.lock(); d && !d->textFieldShouldBeginEditing(*this)) return false;
  if (!Control::becomeFirstResponder()) return false;
  // Set before the delegate and the actions run, so they already see the field as editing.
  editing_ = true;
  if (clearsOnBeginEditing_ && !text_.empty()) text_.clear();
  // Comes after the clearing above, so it is set only when secure text remains. The first
  // insertion or backspace then replaces all of that text.
  secureReplacePending_ = secure_ && !text_.empty();
  selection_ = {utf16Length(text_), 0};
  setNeedsLayout();
  // Locked afresh, because the calls above may have released the delegate. The order is delegate,
  // control actions, then notification, the same as when editing ends.
  if (auto d = delegate_.lock()) d->textFieldDidBeginEditing(*this);
  sendActionsForControlEvents(ControlEventEditingDidBegin);
  post(notifications::kTextFieldTextDidBeginEditing);
  return true;
}

bool TextField::resignFirstResponder() {
  // A field that isn't first responder has nothing to end and counts as success; false means the
  // delegate refused.
  if (!isFirstResponder()) return true;
  auto keep = weak_from_this().lock();
  if (auto d = delegate_.lock(); d && !d->textFieldShouldEndEditing(*this)) return false;
  Control::resignFirstResponder();
  // Cleared before the callbacks, so an edit they attempt through applyUserEdit is turned down.
  editing_ = false;
  secureReplacePending_ = false;
  setNeedsLayout();
  if (auto d = delegate_.lock()) d->textFieldDidEndEditing(*this);
  sendActionsForControlEvents(ControlEventEditingDidEnd);
  post(notifications::kTextFieldTextDidEndEditing);
  return true;
}

void TextField::textChangedByUser() {
  setNeedsLayout();
  setNeedsDisplay();
  sendActionsForControlEvents(ControlEventEditingChanged);
  post(notifications::kTextFieldTextDidChange);
}

bool TextField::applyUserEdit(Range range, const std::string& replacement) {
  if (!editing_) return false;
  auto keep = weak_from_this().lock();
  // Clamped before the delegate sees it, so the delegate is asked about the range as cut to the
  // current text.
  range = clamp(range, utf16Length(text_));
  if (auto d = delegate_.lock();
      d && !d->textField_shouldChangeCharactersInRange_replacementString(*this, range, replacement))
    return false;
  text_ = replaced(text_, range, replacement);
  // Leaves a caret after the new text: replacing {1, 3} of "hello" with "i" gives "hio" and a
  // caret at 2.
  selection_ = {range.location + utf16Length(replacement), 0};
  textChangedByUser();
  return true;
}

bool TextField::insertText(const std::string& text) {
  if (!editing_) return false;
  Range range = selection_;
  // First typing into a secure field that already had text replaces all of it, wherever the caret
  // is.
  if (secureReplacePending_) range = {0, utf16Length(text_)};
  secureReplacePending_ = false;
  return applyUserEdit(range, text);
}

bool TextField::deleteBackward() {
  if (!editing_) return false;
  Range range = selection_;
  if (secureReplacePending_) range = {0, utf16Length(text_)};
  else if (range.length == 0) range = characterBefore(text_, range.location);
  secureReplacePending_ = false;
  // Nothing before the caret or no text at all, so the delegate isn't asked and no change is
  // reported.
  if (range.length == 0) return false;
  return applyUserEdit(range, "");
}

bool TextField::replaceRange_withText(Range range, const std::string& text) {
  secureReplacePending_ = false;
  return applyUserEdit(range, text);
}

bool TextField::tapClearButton() {
  if (!isEnabled()) return false;
  auto keep = weak_from_this().lock();
  // Clearing has its own delegate question; the one about changing characters isn't asked on this
  // path.
  if (auto d = delegate_.lock(); d && !d->textFieldShouldClear(*this)) return false;
  // Done before the clearing, so the delegate hears that editing began before it hears of the
  // change. It also sets the selection and the pending flag, which are reset below.
  if (!editing_) becomeFirstResponder();
  text_.clear();
  selection_ = {0, 0};
  secureReplacePending_ = false;
  textChangedByUser();
  return true;
}

bool TextField::tapReturnKey() {
  if (!editing_) return false;
  // With this option on, return does nothing in an empty field, and the delegate isn't asked.
  if (returnAutomatically_ && text_.empty()) return false;
  auto keep = weak_from_this().lock();
  bool ok = true;
  if (auto d = delegate_.lock()) ok = d->textFieldShouldReturn(*this);
  if (ok) {
    // Counted before sending, since an action may add or remove registrations while it runs. Only
    // a field with such an action gives up focus on return; otherwise the delegate has to do it.
    bool exits = actionCountForControlEvents(ControlEventEditingDidEndOnExit) > 0;
    sendActionsForControlEvents(ControlEventEditingDidEndOnExit);
    if (exits) resignFirstResponder();
  }
  // Reports the delegate's answer, not whether the field really gave up focus.
  return ok;
}

// The two editing modes depend on editing_, which is why starting and ending editing both ask for
// a new layout.
bool TextField::showsIn(TextFieldViewMode mode) const {
  switch (mode) {
    case TextFieldViewMode::Never: return false;
    case TextFieldViewMode::WhileEditing: return editing_;
    case TextFieldViewMode::UnlessEditing: return !editing_;
    case TextFieldViewMode::Always: return true;
  }
  return false;
}

bool TextField::isClearButtonShowing() const { return !text_.empty() && isEnabled() && showsIn(clearButtonMode_); }

// ---- geometry ----------------------------------------------------------------------------

Rect TextField::leftViewRectForBounds(const Rect& b) const {
  if (!leftView_) return {};
  Size s = leftView_->frame().size;
  // Centred vertically at the view's own size; a view taller than the field sticks out equally
  // above and below.
  return {b.x(), b.y() + (b.height() - s.height) / 2, s.width, s.height};
}

Rect TextField::rightViewRectForBounds(const Rect& b) const {
  if (!rightView_) return {};
  Size s = rightView_->frame().size;
  return {b.maxX() - s.width, b.y() + (b.height() - s.height) / 2, s.width, s.height};
}

Rect TextField::clearButtonRectForBounds(const Rect& b) const {
  double right = b.maxX() - 5;
  // Moves left of a visible right view: in a 200 wide field the button starts at 195 - 19 = 176,
  // and beside a 30 wide right view at 146.
  if (rightView_ && showsIn(rightViewMode_)) right -= rightView_->frame().width();
  return {right - kClearButtonSide, b.y() + (b.height() - kClearButtonSide) / 2, kClearButtonSide, kClearButtonSide};
}

Rect TextField::textRectForBounds(const Rect& b) const {
  double pad = horizontalPadding(borderStyle_);
  double left = b.x() + pad, right = b.maxX() - pad;
  // A side view replaces the padding and isn't added to it: with padding 7 a 30 wide left view
  // starts the text at 30, while one 5 wide leaves it at 7.
  if (leftView_ && showsIn(leftViewMode_)) left = std::max(left, b.x() + leftView_->frame().width());
  if (rightView_ && showsIn(rightViewMode_)) right = std::min(right, b.maxX() - rightView_->frame().width());
  // Stops 2 points short of the button. In a 200 wide rounded field that moves the right edge from
  // 193 to 174.
  if (isClearButtonShowing()) right = std::min(right, clearButtonRectForBounds(b).x() - 2);
  return {left, b.y(), std::max(0.0, right - left), b.height()};
}

Size TextField::sizeThatFits(Size) const {
  // An empty field is measured as one letter, so it keeps the height of a line. Secure text is
  // measured as its dots, the way it is drawn.
  Size s = TextMeasure::sizeWithFont(text_.empty() ? std::string("X") : displayedText(), font_);
  double pad = 2 * horizontalPadding(borderStyle_);
  return {s.width + pad, s.height + (borderStyle_ == TextBorderStyle::RoundedRect ? 13 : 0)};
}

void TextField::layoutSubviews() {
  if (leftView_) {
    leftView_->setFrame(leftViewRectForBounds(bounds()));
    // Hidden and not removed, so the view stays attached and returns when the mode allows it.
    leftView_->setHidden(!showsIn(leftViewMode_));
  }
  if (rightView_) {
    rightView_->setFrame(rightViewRectForBounds(bounds()));
    rightView_->setHidden(!showsIn(rightViewMode_));
  }
}

void TextField::drawRect(GraphicsContext& context, const Rect&) {
  const Rect b = bounds();
  switch (borderStyle_) {
    case TextBorderStyle::RoundedRect:
      context.setFillColor(Color::whiteColor());
      // Insetting by half the line width keeps the whole stroke inside the bounds, where it isn't
      // clipped. The other borders inset by 0.5 for a 1 point line for the same reason.
      context.addRoundedRect(b.insetBy(0.25, 0.25), 5);
      context.fillPath();
      context.setStrokeColor(Color::white(0.8));
      context.setLineWidth(0.5);
      // The path is added a second time because filling uses up the first one.
      context.addRoundedRect(b.insetBy(0.25, 0.25), 5);
      context.strokePath();
      break;
    case TextBorderStyle::Line:
      context.setStrokeColor(Color::black());
      context.setLineWidth(1);
      context.strokeRect(b.insetBy(0.5, 0.5));
      break;
    case TextBorderStyle::Bezel:
      context.setStrokeColor(Color::gray());
      context.setLineWidth(1);
      context.strokeRect(b.insetBy(0.5, 0.5));
      break;
    case TextBorderStyle::None:
      break;
  }
  // The rounded style paints its own white fill, so a background picture is left out there.
  if (background_ && borderStyle_ != TextBorderStyle::RoundedRect) context.drawImage_inRect(background_, b);

  TextBox box;
  box.alignment = alignment_;
  box.numberOfLines = 1;
  box.lineBreakMode = LineBreakMode::Clip;
  box.verticalAlignment = VerticalAlignment::Center;
  Rect textRect = textRectForBounds(b);
  TextAttributes base;
  base.font = font_;
  if (!text_.empty()) {
    base.foregroundColor = isEnabled() ? textColor_ : textColor_.withAlpha(textColor_.a * 0.44);
    context.drawAttributedText_inRect(AttributedString(displayedText(), base), textRect, box);
  } else if (placeholder_ && !placeholder_->empty()) {
    base.foregroundColor = Color::white(0.7);
    // The font and grey act as defaults, so attributes set on the placeholder win over them.
    AttributedString shown = attributedPlaceholder_ ? attributedPlaceholder_->withDefaultAttributes(base)
                                                    : AttributedString(*placeholder_, base);
    context.drawAttributedText_inRect(shown, textRect, box);
  }
  if (isClearButtonShowing()) {
    Rect c = clearButtonRectForBounds(b);
    context.setFillColor(Color::white(0.7));
    context.fillEllipseInRect(c);
    context.setStrokeColor(Color::whiteColor());
    context.setLineWidth(1.5);
    // Insetting the 19 point circle by 6 leaves a 7 by 7 square, whose diagonals form the cross.
    Rect x = c.insetBy(6, 6);
    context.strokeLineSegment(x.origin, {x.maxX(), x.maxY()});
    context.strokeLineSegment({x.maxX(), x.minY()}, {x.minX(), x.maxY()});
  }
}

void TextField::touchesEnded(const std::vector<Touch>& touches) {
  // Read before the base class handles the touch, since that can end the tracking.
  const bool wasTracking = isTracking();
  Control::touchesEnded(touches);
  if (!wasTracking || touches.empty() || !isEnabled()) return;
  Point p = touches.front().locationInView(this);
  // A finger lifted outside the field neither clears it nor starts editing.
  if (!bounds().contains(p)) return;
  // The touch area is 5 points larger on each side, 29 by 29 in all, and is tested only while the
  // button shows.
  if (isClearButtonShowing() && clearButtonRectForBounds(bounds()).insetBy(-5, -5).contains(p)) tapClearButton();
  else becomeFirstResponder();
}

}  // namespace kit
