#pragma once
// A multi-line text input, a scroll view over its text as on the phone: the
// text is laid from the top of the content, whose height is the text's, so
// a longer text scrolls (and a view told to bounce vertically bounces even
// when it all fits). The text is plain (one font, colour and alignment) or
// attributed; the attributes' paragraph style (line height, indents)
// shapes the lines. The user's edits, while it
// is the first responder, go through the delegate, which may refuse each;
// accepted ones tell the delegate and post
// kit::notifications::kTextViewTextDidChange with the view as sender.
// setText is silent. Ranges count UTF-16 units. The delegate is held
// weakly. Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "foundation/Strings.h"
#include "ui/AttributedString.h"
#include "ui/ScrollView.h"
#include "ui/TextField.h"
#include "ui/View.h"

namespace kit {

namespace notifications {
inline constexpr const char* kTextViewTextDidBeginEditing = "UITextViewTextDidBeginEditingNotification";
inline constexpr const char* kTextViewTextDidEndEditing = "UITextViewTextDidEndEditingNotification";
}  // namespace notifications

class TextView;

class TextViewDelegate {
 public:
  virtual ~TextViewDelegate() = default;
  virtual bool textViewShouldBeginEditing(TextView& view) { return true; }
  virtual void textViewDidBeginEditing(TextView& view) {}
  virtual bool textViewShouldEndEditing(TextView& view) { return true; }
  virtual void textViewDidEndEditing(TextView& view) {}
  virtual bool textView_shouldChangeTextInRange_replacementText(TextView& view, Range range, const std::string& text) {
    return true;
  }
  virtual void textViewDidChange(TextView& view) {}
  virtual void textViewDidChangeSelection(TextView& view) {}
};

class TextView : public ScrollView {
 public:
  TextView();
  explicit TextView(const Rect& frame);

  const std::string& text() const { return text_; }
  // Plain text: drops attributed text.
  void setText(std::optional<std::string> text);
  // The attributed text given, or none; setting it sets text() to its string.
  const std::optional<AttributedString>& attributedText() const { return attributed_; }
  void setAttributedText(std::optional<AttributedString> text);
  const Font& font() const { return font_; }
  void setFont(const Font& font);
  const Color& textColor() const { return textColor_; }
  void setTextColor(std::optional<Color> color) { textColor_ = color.value_or(Color::black()); setNeedsDisplay(); }
  TextAlignment textAlignment() const { return alignment_; }
  void setTextAlignment(TextAlignment a) { alignment_ = a; setNeedsDisplay(); }
  bool isEditable() const { return editable_; }
  void setEditable(bool on);
  bool isSelectable() const { return selectable_; }
  void setSelectable(bool on) { selectable_ = on; }
  KeyboardType keyboardType() const { return keyboardType_; }
  void setKeyboardType(KeyboardType t) { keyboardType_ = t; }
  ReturnKeyType returnKeyType() const { return returnKeyType_; }
  void setReturnKeyType(ReturnKeyType t) { returnKeyType_ = t; }
  const EdgeInsets& textContainerInset() const { return inset_; }
  void setTextContainerInset(const EdgeInsets& i);

  const std::weak_ptr<TextViewDelegate>& delegate() const { return delegate_; }
  void setDelegate(std::weak_ptr<TextViewDelegate> delegate) { delegate_ = std::move(delegate); }

  bool isEditing() const { return editing_; }
  bool canBecomeFirstResponder() const override { return editable_; }
  bool becomeFirstResponder() override;
  bool resignFirstResponder() override;

  // The user's input while editing; false when nothing changed.
  bool insertText(const std::string& text);
  bool deleteBackward();
  bool replaceRange_withText(Range range, const std::string& text);
  Range selectedRange() const { return selection_; }
  void setSelectedRange(Range range);

  // Where the text is laid, in content coordinates: the width less the
  // container inset and a 5-point line padding each side, from the top
  // inset down.
  Rect textRect() const;
  // What is drawn: the attributed text, or the text in the view's font,
  // colour and alignment.
  AttributedString displayedText() const;
  Size sizeThatFits(Size size) const override;
  void setFrame(const Rect& frame) override;
  bool drawsItself() const override { return true; }
  void drawRect(GraphicsContext& context, const Rect& rect) override;
  // A text view keeps its touches (they do not travel up the chain).
  void touchesBegan(const std::vector<Touch>& touches) override {}
  void touchesMoved(const std::vector<Touch>& touches) override {}
  void touchesEnded(const std::vector<Touch>& touches) override;
  void touchesCancelled(const std::vector<Touch>& touches) override {}

 private:
  bool applyUserEdit(Range range, const std::string& replacement);
  // The content is as high as the laid text with the insets.
  void updateContentSize();
  void post(const char* name);

  std::string text_;
  std::optional<AttributedString> attributed_;
  Font font_ = Font::systemFontOfSize(12);
  Color textColor_ = Color::black();
  TextAlignment alignment_ = TextAlignment::Left;
  bool editable_ = true;
  bool selectable_ = true;
  KeyboardType keyboardType_ = KeyboardType::Default;
  ReturnKeyType returnKeyType_ = ReturnKeyType::Default;
  EdgeInsets inset_{8, 0, 8, 0};
  std::weak_ptr<TextViewDelegate> delegate_;
  bool editing_ = false;
  Range selection_;
};

}  // namespace kit
