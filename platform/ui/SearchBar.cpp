/*
 * Wraps a text field in a bar and reports its editing to the bar's delegate through one adapter
 * object. build() runs from both constructors and wires the field to the adapter twice: as its
 * delegate for questions and focus events, and as a control target for text changes. The cancel
 * button joins the same adapter when it is first shown. Layout then divides the width between
 * field and button, and drawing paints only the background behind them.
 */
#include "ui/SearchBar.h"

#include "ui/GraphicsContext.h"

namespace kit {

// Turns the field's delegate calls into the bar's. Owned by the bar, so the
// field's weak reference to it ends with the bar.
class SearchBar::Adapter : public TextFieldDelegate {
 public:
  explicit Adapter(SearchBar* bar) : bar_(bar) {}
  // With no delegate, or one that has died, the answer is yes, so a bar without a delegate stays
  // editable. The other should-questions follow the same rule.
  bool textFieldShouldBeginEditing(TextField&) override {
    auto d = bar_->delegate_.lock();
    return !d || d->searchBarShouldBeginEditing(*bar_);
  }
  void textFieldDidBeginEditing(TextField&) override {
    if (auto d = bar_->delegate_.lock()) d->searchBarTextDidBeginEditing(*bar_);
  }
  bool textFieldShouldEndEditing(TextField&) override {
    auto d = bar_->delegate_.lock();
    return !d || d->searchBarShouldEndEditing(*bar_);
  }
  void textFieldDidEndEditing(TextField&) override {
    if (auto d = bar_->delegate_.lock()) d->searchBarTextDidEndEditing(*bar_);
  }
  bool textField_shouldChangeCharactersInRange_replacementString(TextField&, Range range, const std::string& text) override {
    auto d = bar_->delegate_.lock();
    return !d || d->searchBar_shouldChangeTextInRange_replacementText(*bar_, range, text);
  }
  // The delegate is only told about the key and has no say in the result, which is true even
  // without a delegate.
  bool textFieldShouldReturn(TextField&) override {
    if (auto d = bar_->delegate_.lock()) d->searchBarSearchButtonClicked(*bar_);
    return true;
  }
  void textChanged() {
    if (auto d = bar_->delegate_.lock()) d->searchBar_textDidChange(*bar_, bar_->text());
  }
  void cancelTapped() {
    if (auto d = bar_->delegate_.lock()) d->searchBarCancelButtonClicked(*bar_);
  }

 private:
  SearchBar* bar_;
};

SearchBar::SearchBar() { build(); }

SearchBar::SearchBar(const Rect& frame) : View(frame) { build(); }

SearchBar::~SearchBar() = default;

void SearchBar::build() {
  adapter_ = std::make_shared<Adapter>(this);
  field_ = std::make_shared<TextField>();
  field_->setBorderStyle(TextBorderStyle::RoundedRect);
  field_->setFont(Font::systemFontOfSize(14));
  field_->setClearButtonMode(TextFieldViewMode::WhileEditing);
  field_->setReturnKeyType(ReturnKeyType::Search);
  field_->setDelegate(adapter_);
  // searchField() shares ownership of the field, so the field can outlive the bar. The action
  // therefore holds the adapter weakly: once the bar and its adapter are gone, lock() fails and
  // the dangling bar_ is never touched.
  std::weak_ptr<Adapter> weak = adapter_;
  field_->addTarget_action_forControlEvents(
      adapter_.get(), [weak](Control&) {
        if (auto a = weak.lock()) a->textChanged();
      },
      ControlEventEditingChanged);
  addSubview(field_);
  // A frame without height gets the standard one: {0, 0, 320, 0} becomes 320 by 44. A positive
  // height given by the caller is kept.
  if (bounds().height() <= 0) {
    Rect f = frame();
    setFrame({f.x(), f.y(), f.width(), kHeight});
  }
}

void SearchBar::setShowsCancelButton_animated(bool on, bool) {
  showsCancel_ = on;
  if (on && !cancel_) {
    cancel_ = std::make_shared<Button>(ButtonType::System);
    cancel_->setTitle_forState("取消", ControlStateNormal);
    cancel_->titleLabel()->setFont(Font::systemFontOfSize(16));
    std::weak_ptr<Adapter> weak = adapter_;
    cancel_->addTarget_action_forControlEvents(
        adapter_.get(), [weak](Control&) {
          if (auto a = weak.lock()) a->cancelTapped();
        },
        ControlEventTouchUpInside);
    addSubview(cancel_);
  }
  // Once made, the button is hidden rather than removed, so its target survives for the next
  // showing. Turning it off before it was ever shown creates nothing.
  if (cancel_) cancel_->setHidden(!on);
  setNeedsLayout();
}

void SearchBar::setSearchFieldBackgroundImage_forState(std::shared_ptr<Image> image, unsigned) {
  field_->setBackground(image);
  // A picture replaces the drawn rounded frame; the text keeps its distance
  // from the picture's edges as it did from the frame's.
  field_->setBorderStyle(image ? TextBorderStyle::None : TextBorderStyle::RoundedRect);
  // The spacers go only into empty slots, so a side view set by the caller survives and a second
  // picture adds no further spacers.
  if (image && !field_->leftView()) {
    field_->setLeftView(View::make(Rect{0, 0, kPictureTextInset, 1}));
    field_->setLeftViewMode(TextFieldViewMode::Always);
  }
  if (image && !field_->rightView()) {
    field_->setRightView(View::make(Rect{0, 0, kPictureTextInset, 1}));
    field_->setRightViewMode(TextFieldViewMode::Always);
  }
}

void SearchBar::layoutSubviews() {
  const Rect b = bounds();
  double right = b.maxX() - 8;
  if (showsCancel_ && cancel_) {
    constexpr double kCancelWidth = 48;
    cancel_->setFrame({b.maxX() - kCancelWidth - 4, b.y(), kCancelWidth, b.height()});
    right = b.maxX() - kCancelWidth - 8;
  }
  // In a 320 by 44 bar the field is 28 high at y 8 and runs from x 8 to 312. With the cancel
  // button, that button starts at 268 and the field ends at 264. A bar too narrow for both gives
  // the field width 0, not a negative one.
  const double h = std::min(28.0, b.height());
  field_->setFrame({b.x() + 8, b.y() + (b.height() - h) / 2, std::max(0.0, right - b.x() - 8), h});
}

void SearchBar::drawRect(GraphicsContext& context, const Rect&) {
  // A background picture wins over every style, Minimal included, and the bar tint is then
  // ignored.
  if (backgroundImage_) {
    context.drawImage_inRect(backgroundImage_, bounds());
    return;
  }
  if (style_ == SearchBarStyle::Minimal) return;
  context.setFillColor(barTint_.value_or(Color::rgb255(201, 201, 206)));
  context.fillRect(bounds());
}

}  // namespace kit
