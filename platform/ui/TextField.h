#pragma once
// A one-line text input. The user's side (a tap focuses it; typed text,
// deletes, the clear button and the return key arrive while it is the first
// responder) goes through the delegate, which may refuse each change; the
// code's side (setText) changes the text silently, as on the phone. Ranges
// count UTF-16 units. Accepted edits send editing-changed and post
// kit::notifications::kTextFieldTextDidChange with the field as sender.
//
// The delegate is held weakly. Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "foundation/Strings.h"
#include "ui/AttributedString.h"
#include "ui/Control.h"
#include "ui/Image.h"

namespace kit {

namespace notifications {
inline constexpr const char* kTextFieldTextDidBeginEditing = "UITextFieldTextDidBeginEditingNotification";
inline constexpr const char* kTextFieldTextDidEndEditing = "UITextFieldTextDidEndEditingNotification";
}  // namespace notifications

enum class KeyboardType {
  Default,
  ASCIICapable,
  NumbersAndPunctuation,
  URL,
  NumberPad,
  PhonePad,
  NamePhonePad,
  EmailAddress,
  DecimalPad,
  Twitter,
  WebSearch
};
enum class ReturnKeyType { Default, Go, Google, Join, Next, Route, Search, Send, Yahoo, Done, EmergencyCall };
enum class TextFieldViewMode { Never, WhileEditing, UnlessEditing, Always };
enum class TextBorderStyle { None, Line, Bezel, RoundedRect };
enum class TextAutocapitalizationType { None, Words, Sentences, AllCharacters };
enum class TextAutocorrectionType { Default, No, Yes };

class TextField;

// Optional operations; the defaults allow everything.
class TextFieldDelegate {
 public:
  virtual ~TextFieldDelegate() = default;
  virtual bool textFieldShouldBeginEditing(TextField& field) { return true; }
  virtual void textFieldDidBeginEditing(TextField& field) {}
  virtual bool textFieldShouldEndEditing(TextField& field) { return true; }
  virtual void textFieldDidEndEditing(TextField& field) {}
  // range: the UTF-16 units replaced; replacement: the text put there ("" for a delete).
  virtual bool textField_shouldChangeCharactersInRange_replacementString(TextField& field, Range range,
                                                                        const std::string& replacement) {
    return true;
  }
  virtual bool textFieldShouldClear(TextField& field) { return true; }
  virtual bool textFieldShouldReturn(TextField& field) { return true; }
};

class TextField : public Control {
 public:
  TextField();
  explicit TextField(const Rect& frame);

  // ---- content (the code's side: no delegate, no events)
  const std::string& text() const { return text_; }
  void setText(std::optional<std::string> text);
  const std::optional<std::string>& placeholder() const { return placeholder_; }
  void setPlaceholder(std::optional<std::string> text) { placeholder_ = std::move(text); setNeedsDisplay(); }
  // Overrides the placeholder's look when set; its string becomes the placeholder.
  const std::optional<AttributedString>& attributedPlaceholder() const { return attributedPlaceholder_; }
  void setAttributedPlaceholder(std::optional<AttributedString> text);
  const Font& font() const { return font_; }
  void setFont(const Font& font) { font_ = font; setNeedsDisplay(); }
  const Color& textColor() const { return textColor_; }
  void setTextColor(std::optional<Color> color) { textColor_ = color.value_or(Color::black()); setNeedsDisplay(); }
  TextAlignment textAlignment() const { return alignment_; }
  void setTextAlignment(TextAlignment a) { alignment_ = a; setNeedsDisplay(); }

  // ---- input traits
  bool isSecureTextEntry() const { return secure_; }
  void setSecureTextEntry(bool on) { secure_ = on; setNeedsDisplay(); }
  KeyboardType keyboardType() const { return keyboardType_; }
  void setKeyboardType(KeyboardType t) { keyboardType_ = t; }
  ReturnKeyType returnKeyType() const { return returnKeyType_; }
  void setReturnKeyType(ReturnKeyType t) { returnKeyType_ = t; }
  TextAutocapitalizationType autocapitalizationType() const { return autocapitalization_; }
  void setAutocapitalizationType(TextAutocapitalizationType t) { autocapitalization_ = t; }
  TextAutocorrectionType autocorrectionType() const { return autocorrection_; }
  void setAutocorrectionType(TextAutocorrectionType t) { autocorrection_ = t; }
  // With it, the return key does nothing while the field is empty.
  bool enablesReturnKeyAutomatically() const { return returnAutomatically_; }
  void setEnablesReturnKeyAutomatically(bool on) { returnAutomatically_ = on; }

  // ---- looks
  TextBorderStyle borderStyle() const { return borderStyle_; }
  void setBorderStyle(TextBorderStyle style) { borderStyle_ = style; setNeedsDisplay(); }
  // Stretched over the bounds (not with the rounded-rect border, as on the phone).
  const std::shared_ptr<Image>& background() const { return background_; }
  void setBackground(std::shared_ptr<Image> image) { background_ = std::move(image); setNeedsDisplay(); }
  TextFieldViewMode clearButtonMode() const { return clearButtonMode_; }
  void setClearButtonMode(TextFieldViewMode mode) { clearButtonMode_ = mode; setNeedsLayout(); }
  bool clearsOnBeginEditing() const { return clearsOnBeginEditing_; }
  void setClearsOnBeginEditing(bool on) { clearsOnBeginEditing_ = on; }
  const std::shared_ptr<View>& leftView() const { return leftView_; }
  void setLeftView(std::shared_ptr<View> view);
  TextFieldViewMode leftViewMode() const { return leftViewMode_; }
  void setLeftViewMode(TextFieldViewMode mode) { leftViewMode_ = mode; setNeedsLayout(); }
  const std::shared_ptr<View>& rightView() const { return rightView_; }
  void setRightView(std::shared_ptr<View> view);
  TextFieldViewMode rightViewMode() const { return rightViewMode_; }
  void setRightViewMode(TextFieldViewMode mode) { rightViewMode_ = mode; setNeedsLayout(); }

  const std::weak_ptr<TextFieldDelegate>& delegate() const { return delegate_; }
  void setDelegate(std::weak_ptr<TextFieldDelegate> delegate) { delegate_ = std::move(delegate); }

  // ---- editing
  bool isEditing() const { return editing_; }
  bool canBecomeFirstResponder() const override { return isEnabled(); }
  // Asks the delegate first; either may refuse.
  bool becomeFirstResponder() override;
  bool resignFirstResponder() override;

  // ---- the user's input, while editing; false when nothing changed
  // (not editing, or the delegate refused).
  // Typed or pasted text replaces the selection (the caret: an empty one).
  bool insertText(const std::string& text);
  // The selection, or the one composed character before the caret.
  bool deleteBackward();
  bool replaceRange_withText(Range range, const std::string& text);
  bool tapClearButton();
  // The delegate's answer (true without one); sends editing-did-end-on-exit.
  bool tapReturnKey();
  Range selectedRange() const { return selection_; }
  void setSelectedRange(Range range);

  // What shows: the text, or a dot per character under secure entry.
  std::string displayedText() const;
  bool isClearButtonShowing() const;

  // ---- geometry
  Rect borderRectForBounds(const Rect& bounds) const { return bounds; }
  Rect textRectForBounds(const Rect& bounds) const;
  Rect editingRectForBounds(const Rect& bounds) const { return textRectForBounds(bounds); }
  Rect placeholderRectForBounds(const Rect& bounds) const { return textRectForBounds(bounds); }
  Rect clearButtonRectForBounds(const Rect& bounds) const;
  Rect leftViewRectForBounds(const Rect& bounds) const;
  Rect rightViewRectForBounds(const Rect& bounds) const;

  Size sizeThatFits(Size size) const override;
  void layoutSubviews() override;
  bool drawsItself() const override { return true; }
  void drawRect(GraphicsContext& context, const Rect& rect) override;
  void touchesEnded(const std::vector<Touch>& touches) override;

 private:
  bool showsIn(TextFieldViewMode mode) const;
  bool applyUserEdit(Range range, const std::string& replacement);
  void textChangedByUser();
  void post(const char* name);

  std::string text_;
  std::optional<std::string> placeholder_;
  std::optional<AttributedString> attributedPlaceholder_;
  Font font_ = Font::systemFontOfSize(17);
  Color textColor_ = Color::black();
  TextAlignment alignment_ = TextAlignment::Left;
  bool secure_ = false;
  KeyboardType keyboardType_ = KeyboardType::Default;
  ReturnKeyType returnKeyType_ = ReturnKeyType::Default;
  TextAutocapitalizationType autocapitalization_ = TextAutocapitalizationType::Sentences;
  TextAutocorrectionType autocorrection_ = TextAutocorrectionType::Default;
  bool returnAutomatically_ = false;
  TextBorderStyle borderStyle_ = TextBorderStyle::None;
  std::shared_ptr<Image> background_;
  TextFieldViewMode clearButtonMode_ = TextFieldViewMode::Never;
  bool clearsOnBeginEditing_ = false;
  std::shared_ptr<View> leftView_, rightView_;
  TextFieldViewMode leftViewMode_ = TextFieldViewMode::Never, rightViewMode_ = TextFieldViewMode::Never;
  std::weak_ptr<TextFieldDelegate> delegate_;
  bool editing_ = false;
  // A secure field refocused with text: the first keystroke replaces it all.
  bool secureReplacePending_ = false;
  Range selection_;
};

}  // namespace kit
