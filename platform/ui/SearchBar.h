#pragma once
// A search bar: a rounded text field on a bar, with an optional cancel
// button ("取消"). The user's typing goes through the delegate as on a text
// field (should-change may refuse), then searchBar_textDidChange; the
// keyboard's search key calls searchBarSearchButtonClicked and the cancel
// button searchBarCancelButtonClicked. Setting the text from code is silent.
// The delegate is held weakly. Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "ui/Button.h"
#include "ui/TextField.h"
#include "ui/View.h"

namespace kit {

class SearchBar;

class SearchBarDelegate {
 public:
  virtual ~SearchBarDelegate() = default;
  virtual bool searchBarShouldBeginEditing(SearchBar& bar) { return true; }
  virtual void searchBarTextDidBeginEditing(SearchBar& bar) {}
  virtual bool searchBarShouldEndEditing(SearchBar& bar) { return true; }
  virtual void searchBarTextDidEndEditing(SearchBar& bar) {}
  virtual bool searchBar_shouldChangeTextInRange_replacementText(SearchBar& bar, Range range, const std::string& text) {
    return true;
  }
  virtual void searchBar_textDidChange(SearchBar& bar, const std::string& text) {}
  virtual void searchBarSearchButtonClicked(SearchBar& bar) {}
  virtual void searchBarCancelButtonClicked(SearchBar& bar) {}
};

enum class SearchBarStyle { Default, Prominent, Minimal };

class SearchBar : public View {
 public:
  static constexpr double kHeight = 44;
  // Between a search field picture's edges and the text.
  static constexpr double kPictureTextInset = 8;

  SearchBar();
  explicit SearchBar(const Rect& frame);
  ~SearchBar() override;

  const std::string& text() const { return field_->text(); }
  void setText(std::optional<std::string> text) { field_->setText(std::move(text)); }
  const std::optional<std::string>& placeholder() const { return field_->placeholder(); }
  void setPlaceholder(std::optional<std::string> text) { field_->setPlaceholder(std::move(text)); }
  KeyboardType keyboardType() const { return field_->keyboardType(); }
  void setKeyboardType(KeyboardType t) { field_->setKeyboardType(t); }

  bool showsCancelButton() const { return showsCancel_; }
  void setShowsCancelButton(bool on) { setShowsCancelButton_animated(on, false); }
  void setShowsCancelButton_animated(bool on, bool animated);
  SearchBarStyle searchBarStyle() const { return style_; }
  void setSearchBarStyle(SearchBarStyle s) { style_ = s; setNeedsDisplay(); }
  std::optional<Color> barTintColor() const { return barTint_; }
  void setBarTintColor(std::optional<Color> c) { barTint_ = c; setNeedsDisplay(); }
  const std::shared_ptr<Image>& backgroundImage() const { return backgroundImage_; }
  void setBackgroundImage(std::shared_ptr<Image> image) { backgroundImage_ = std::move(image); setNeedsDisplay(); }
  // The field's background picture (the state is kept for the call's shape;
  // the field has one look).
  void setSearchFieldBackgroundImage_forState(std::shared_ptr<Image> image, unsigned state);
  std::shared_ptr<Image> searchFieldBackgroundImageForState(unsigned state) const { return field_->background(); }

  const std::weak_ptr<SearchBarDelegate>& delegate() const { return delegate_; }
  void setDelegate(std::weak_ptr<SearchBarDelegate> delegate) { delegate_ = std::move(delegate); }

  // The parts, for looks and for the test driver.
  const std::shared_ptr<TextField>& searchField() const { return field_; }
  // Null until the cancel button is first shown.
  const std::shared_ptr<Button>& cancelButton() const { return cancel_; }

  // The focus is the field's.
  bool canBecomeFirstResponder() const override { return true; }
  bool becomeFirstResponder() override { return field_->becomeFirstResponder(); }
  bool resignFirstResponder() override { return field_->resignFirstResponder(); }
  bool isEditing() const { return field_->isEditing(); }

  // The keyboard's search key (the field's return key).
  bool tapSearchButton() { return field_->tapReturnKey(); }

  void layoutSubviews() override;
  Size sizeThatFits(Size size) const override { return {size.width > 0 ? size.width : bounds().width(), kHeight}; }
  bool drawsItself() const override { return true; }
  void drawRect(GraphicsContext& context, const Rect& rect) override;

 private:
  class Adapter;
  void build();
  std::shared_ptr<Adapter> adapter_;
  std::shared_ptr<TextField> field_;
  std::shared_ptr<Button> cancel_;
  bool showsCancel_ = false;
  SearchBarStyle style_ = SearchBarStyle::Default;
  std::optional<Color> barTint_;
  std::shared_ptr<Image> backgroundImage_;
  std::weak_ptr<SearchBarDelegate> delegate_;
};

}  // namespace kit
