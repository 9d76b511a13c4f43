/*
 * Keeps a string, an optional attributed version of it and a selection in step, and derives the
 * scrollable content size from them. Setters that affect measurement run updateContentSize, which
 * measures through sizeThatFits; drawing lays the same displayedText into textRect, so the two
 * must agree on the wrapping width. Input works only between becomeFirstResponder and
 * resignFirstResponder, which switch editing_, and it funnels through applyUserEdit. Delegate
 * callbacks run in the middle of these methods, so the view is held alive across them and the
 * delegate is locked afresh for each call.
 */
#include "ui/TextView.h"

#include <algorithm>
#include <cmath>

#include "foundation/NotificationCenter.h"
#include "ui/GraphicsContext.h"
#include "ui/TextMeasure.h"

namespace kit {

namespace {
// Taken off both sides by textRect and by sizeThatFits; if only one of them changed, text would
// wrap differently when drawn than when measured.
constexpr double kLinePadding = 5;

// Cuts a range to the text instead of rejecting it. In a text of 10 units {8, 5} becomes {8, 2},
// and {12, 3} becomes the empty range {10, 0}.
Range clamp(Range r, std::size_t length) {
  std::size_t from = std::min(r.location, length);
  return {from, std::min(r.end(), length) - from};
}
}  // namespace

TextView::TextView() = default;

// While the base class is being constructed a virtual setFrame does not reach this class's
// override, so the content size is worked out here.
TextView::TextView(const Rect& frame) : ScrollView(frame) { updateContentSize(); }

void TextView::setText(std::optional<std::string> text) {
  attributed_.reset();
  text_ = text.value_or("");
  // The old selection may lie past the end of the new text, so the caret goes to the end.
  selection_ = {utf16Length(text_), 0};
  updateContentSize();
  setNeedsDisplay();
}

void TextView::setAttributedText(std::optional<AttributedString> text) {
  // The string is copied out first, because the next line moves from text.
  text_ = text ? text->string() : std::string();
  attributed_ = std::move(text);
  selection_ = {utf16Length(text_), 0};
  updateContentSize();
  setNeedsDisplay();
}

void TextView::setFont(const Font& font) {
  font_ = font;
  updateContentSize();
  setNeedsDisplay();
}

void TextView::setTextContainerInset(const EdgeInsets& i) {
  inset_ = i;
  updateContentSize();
  setNeedsDisplay();
}

void TextView::setFrame(const Rect& frame) {
  ScrollView::setFrame(frame);
  updateContentSize();
}

AttributedString TextView::displayedText() const {
  TextAttributes a;
  a.font = font_;
  a.foregroundColor = textColor_;
  ParagraphStyle paragraph;
  paragraph.alignment = alignment_;
  a.paragraphStyle = paragraph;
  // A plain text gets the attributes over its whole length.
  if (!attributed_) return AttributedString(text_, a);
  // The view's looks where the attributed text sets none of its own.
  return attributed_->withDefaultAttributes(a);
}

void TextView::updateContentSize() {
  // The height of 0 asks for unlimited height, so the content grows with the text.
  setContentSize({bounds().width(), sizeThatFits({bounds().width(), 0}).height});
}

void TextView::setEditable(bool on) {
  editable_ = on;
  if (!on && isFirstResponder()) resignFirstResponder();
}

void TextView::setSelectedRange(Range range) {
  selection_ = clamp(range, utf16Length(text_));
  if (auto d = delegate_.lock()) d->textViewDidChangeSelection(*this);
}

void TextView::post(const char* name) {
  NotificationCenter::defaultCenter().post(name, Value(), Value(), static_cast<const void*>(this));
}

bool TextView::becomeFirstResponder() {
  if (isFirstResponder()) return true;
  if (!canBecomeFirstResponder()) return false;
  // Holds the view in case a callback drops the last other reference. For a view that no
  // shared_ptr owns this is just null, where shared_from_this would throw.
  auto keep = weak_from_this().lock();
  if (auto d = delegate_.lock(); d && !d->textViewShouldBeginEditing(*this)) return false;
  if (!View::becomeFirstResponder()) return false;
  // Set before the delegate hears of it, so that applyUserEdit already accepts edits made from
  // textViewDidBeginEditing.
  editing_ = true;
  selection_ = {utf16Length(text_), 0};
  if (auto d = delegate_.lock()) d->textViewDidBeginEditing(*this);
  post(notifications::kTextViewTextDidBeginEditing);
  return true;
}

bool TextView::resignFirstResponder() {
  if (!isFirstResponder()) return true;
  auto keep = weak_from_this().lock();
  if (auto d = delegate_.lock(); d && !d->textViewShouldEndEditing(*this)) return false;
  View::resignFirstResponder();
  editing_ = false;
  if (auto d = delegate_.lock()) d->textViewDidEndEditing(*this);
  post(notifications::kTextViewTextDidEndEditing);
  return true;
}

// The one path for user edits. The delegate sees the clamped range while text_ is still unchanged,
// and a refusal leaves everything as it was. Replacing {1, 3} in "hello" with "ipp" gives "h" +
// "ipp" + "o", and the caret lands at 1 + 3 = 4.
bool TextView::applyUserEdit(Range range, const std::string& replacement) {
  if (!editing_) return false;
  auto keep = weak_from_this().lock();
  range = clamp(range, utf16Length(text_));
  if (auto d = delegate_.lock(); d && !d->textView_shouldChangeTextInRange_replacementText(*this, range, replacement))
    return false;
  text_ = substringToIndex(text_, range.location) + replacement + substringFromIndex(text_, range.end());
  attributed_.reset();  // the user's typing is plain text
  selection_ = {range.location + utf16Length(replacement), 0};
  updateContentSize();
  setNeedsDisplay();
  if (auto d = delegate_.lock()) d->textViewDidChange(*this);
  post(notifications::kTextViewTextDidChange);
  return true;
}

bool TextView::insertText(const std::string& text) { return applyUserEdit(selection_, text); }

bool TextView::deleteBackward() {
  if (!editing_) return false;
  Range range = selection_;
  if (range.length == 0) {
    // Deletes a whole composed character, so a surrogate pair is never split. With the caret at 5
    // after a character of 2 units, the range becomes {3, 2}.
    auto chars = composedCharacters(substringToIndex(text_, range.location));
    if (chars.empty()) return false;
    std::size_t n = std::min(utf16Length(chars.back()), range.location);
    range = {range.location - n, n};
  }
  return applyUserEdit(range, "");
}

bool TextView::replaceRange_withText(Range range, const std::string& text) { return applyUserEdit(range, text); }

Rect TextView::textRect() const {
  const double width = bounds().width(), height = std::max(bounds().height(), contentSize().height);
  // Spans at least the visible bounds, and the full content once that is taller.
  Rect r = Rect(0, 0, width, height).insetBy(inset_);
  return r.insetBy({0, kLinePadding, 0, kLinePadding});
}

Size TextView::sizeThatFits(Size size) const {
  double width = size.width > 0 ? size.width : bounds().width();
  // With the default insets a width of 320 leaves 320 - 0 - 0 - 10 = 310 for the lines.
  double inner = width - inset_.left - inset_.right - 2 * kLinePadding;
  AttributedString measured = displayedText();
  // An empty string would measure 0 high; a space in the same attributes gives the height of one
  // line.
  if (text_.empty()) measured = AttributedString(" ", measured.attributesAtIndex(0));
  Size s = TextMeasure::sizeOfText(measured, {inner, 0});
  return {width, std::ceil(s.height) + inset_.top + inset_.bottom};
}

void TextView::drawRect(GraphicsContext& context, const Rect&) {
  if (text_.empty()) return;
  TextBox box;
  box.alignment = alignment_;
  box.verticalAlignment = VerticalAlignment::Top;
  context.drawAttributedText_inRect(displayedText(), textRect(), box);
}

void TextView::touchesEnded(const std::vector<Touch>& touches) {
  if (editable_ && !touches.empty() && bounds().contains(touches.front().locationInView(this))) becomeFirstResponder();
}

}  // namespace kit
