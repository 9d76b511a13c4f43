/*
 * Keeps a title, colour, image and background per control state and shows the ones that fit the
 * current state. The setters for these values, and changes of state, end in refresh, which copies
 * the title and image into the label and image view and asks for layout and drawing. Layout then
 * places the two subviews side by side from their measured sizes, while the background is painted
 * in drawRect. The maps hold just the values that were set; fallback to the normal state happens
 * on reading.
 */
#include "ui/Button.h"

#include <algorithm>
#include <cmath>

#include "ui/GraphicsContext.h"
#include "ui/TextMeasure.h"

namespace kit {

namespace {

// The phone darkens a highlighted picture that has no highlighted version.
std::shared_ptr<Image> darkened(const std::shared_ptr<Image>& image) {
  // Works on a copy of the pixels, so the image held in the state maps keeps its colours. Of each
  // four bytes the first three are scaled and the fourth is kept; 255 becomes 178, as the fraction
  // is cut off.
  if (!image) return nullptr;
  std::vector<std::uint8_t> px = image->pixels();
  for (std::size_t i = 0; i + 3 < px.size(); i += 4)
    for (int c = 0; c < 3; ++c) px[i + c] = static_cast<std::uint8_t>(px[i + c] * 0.7);
  auto out = Image::make(image->pixelWidth(), image->pixelHeight(), std::move(px), image->scale());
  // The new image is built without cap insets, so a resizable one gets them back here and still
  // stretches the same way.
  return image->isResizable() ? out->resizableImageWithCapInsets(image->capInsets(), image->resizingMode()) : out;
}

// How far edge insets shift a piece sideways. At the left or right edge the inset on that side
// counts; otherwise half the difference does, so left 10 and right 0 moves it by 5.
double offsetFor(ControlContentHorizontalAlignment a, double l, double r) {
  switch (a) {
    case ControlContentHorizontalAlignment::Left: return l;
    case ControlContentHorizontalAlignment::Right: return -r;
    default: return (l - r) / 2;
  }
}

}  // namespace

Button::Button() : titleLabel_(std::make_shared<Label>()), imageView_(std::make_shared<ImageView>()) {
  titleLabel_->setFont(Font::systemFontOfSize(15));
  titleLabel_->setTextAlignment(TextAlignment::Center);
  titleLabel_->setLineBreakMode(LineBreakMode::TruncateMiddle);
  imageView_->setContentMode(ContentMode::Center);
  addSubview(imageView_);
  addSubview(titleLabel_);
  refresh();
}

Button::Button(const Rect& frame) : Button() { setFrame(frame); }

// The delegated constructor has already refreshed with type_ still Custom, so a second refresh is
// needed to pick the title colour for the real type.
Button::Button(ButtonType type) : Button() {
  type_ = type;
  if (type != ButtonType::Custom) titleLabel_->setFont(Font::systemFontOfSize(18));
  refresh();
}

std::shared_ptr<Button> Button::buttonWithType(ButtonType type) { return std::make_shared<Button>(type); }

// Tries the exact state bits, then the normal state. A combined state is not split up: highlighted
// plus selected does not find a value set for selected alone.
template <class T>
std::optional<T> Button::lookUp(const std::map<unsigned, T>& values, unsigned state) {
  if (auto it = values.find(state); it != values.end()) return it->second;
  if (auto it = values.find(ControlStateNormal); it != values.end()) return it->second;
  return std::nullopt;
}

// ---- per-state values -------------------------------------------------------------

void Button::setTitle_forState(std::optional<std::string> title, unsigned state) {
  if (title) titles_[state] = std::move(*title);
  else titles_.erase(state);
  refresh();
}

// Any attributed title that the lookup finds wins, even one that comes from the normal state while
// a plain title is set for this exact state.
std::optional<std::string> Button::titleForState(unsigned state) const {
  if (auto a = lookUp(attributedTitles_, state)) return a->string();
  return lookUp(titles_, state);
}

void Button::setAttributedTitle_forState(std::optional<AttributedString> title, unsigned state) {
  if (title) attributedTitles_[state] = std::move(*title);
  else attributedTitles_.erase(state);
  refresh();
}

std::optional<AttributedString> Button::attributedTitleForState(unsigned state) const {
  return lookUp(attributedTitles_, state);
}

void Button::setTitleColor_forState(std::optional<Color> color, unsigned state) {
  if (color) titleColors_[state] = *color;
  else titleColors_.erase(state);
  refresh();
}

std::optional<Color> Button::titleColorForState(unsigned state) const { return lookUp(titleColors_, state); }

void Button::setImage_forState(std::shared_ptr<Image> image, unsigned state) {
  if (image) images_[state] = std::move(image);
  else images_.erase(state);
  refresh();
}

std::shared_ptr<Image> Button::imageForState(unsigned state) const { return lookUp(images_, state).value_or(nullptr); }

void Button::setBackgroundImage_forState(std::shared_ptr<Image> image, unsigned state) {
  if (image) backgrounds_[state] = std::move(image);
  else backgrounds_.erase(state);
  refresh();
}

std::shared_ptr<Image> Button::backgroundImageForState(unsigned state) const {
  return lookUp(backgrounds_, state).value_or(nullptr);
}

// A colour set by the caller comes first. Without one, a custom button is white whatever its
// state, and the other types turn grey when disabled and otherwise take the tint, or blue if there
// is none.
Color Button::currentTitleColor() const {
  if (auto c = titleColorForState(state())) return *c;
  if (type_ == ButtonType::Custom) return Color::whiteColor();
  if (!isEnabled()) return Color::white(0.5, 0.5);
  return tintColor().value_or(Color::blueColor());
}

// ---- state --------------------------------------------------------------------------

void Button::stateDidChange() { refresh(); }

// Custom buttons never read the tint in currentTitleColor, so they have nothing to update.
void Button::tintColorDidChange() {
  if (type_ != ButtonType::Custom) refresh();
}

double Button::contentAlpha() const { return type_ != ButtonType::Custom && isHighlighted() ? 0.2 : 1; }

// Puts the current state's title and image into the label and image view.
void Button::refresh() {
  const unsigned s = state();
  if (auto attributed = attributedTitleForState(s)) titleLabel_->setAttributedText(*attributed);
  else titleLabel_->setText(titleForState(s));
  titleLabel_->setTextColor(currentTitleColor());
  titleLabel_->setAlpha(contentAlpha());
  auto image = currentImage();
  // Asks whether the image was set for exactly this state, not found through the normal one. Such
  // an image is shown as given, without the darkening or the disabled fade below.
  const bool own = images_.count(s) > 0;
  if (image && isHighlighted() && adjustsWhenHighlighted_ && !own) image = darkened(image);
  imageView_->setImage(image);
  imageView_->setAlpha(!isEnabled() && adjustsWhenDisabled_ && !own ? 0.5 : contentAlpha());
  // A new title or image can change the measured sizes, and the background in drawRect depends on
  // the state, so both passes are requested.
  setNeedsLayout();
  setNeedsDisplay();
}

// ---- layout -------------------------------------------------------------------------

Size Button::imageSize() const {
  auto image = currentImage();
  return image ? image->size() : Size{};
}

// An empty title measures zero, which leaves the image centred by itself.
Size Button::titleSize() const {
  if (titleLabel_->text().empty()) return {};
  return TextMeasure::sizeOfText(titleLabel_->displayedText(), {0, 0}, TextBox{TextAlignment::Left, LineBreakMode::Clip, 1});
}

Rect Button::imageRectForContentRect(const Rect& content) const {
  Size is = imageSize(), ts = titleSize();
  is.width = std::min(is.width, content.width());
  is.height = std::min(is.height, content.height());
  // Image and title are aligned as one block, with the title cut to the width the image leaves. In
  // a content width of 100, an image of 20 and a title of 50 make 70, so the image starts at 15.
  double total = is.width + std::min(ts.width, content.width() - is.width);
  double x = content.x() + (content.width() - total) / 2;
  if (contentHorizontalAlignment() == ControlContentHorizontalAlignment::Left) x = content.x();
  else if (contentHorizontalAlignment() == ControlContentHorizontalAlignment::Right) x = content.maxX() - total;
  double y = content.y() + (content.height() - is.height) / 2;
  x += offsetFor(contentHorizontalAlignment(), imageInsets_.left, imageInsets_.right);
  y += (imageInsets_.top - imageInsets_.bottom) / 2;
  return {x, y, is.width, is.height};
}

Rect Button::titleRectForContentRect(const Rect& content) const {
  Size is = imageSize(), ts = titleSize();
  is.width = std::min(is.width, content.width());
  // Title insets narrow the title as well as shifting it; the max keeps the room from going
  // negative. Without insets, the example of 100, 20 and 50 puts the title at 35, right where the
  // image ends.
  double room = std::max(0.0, content.width() - is.width - titleInsets_.left - titleInsets_.right);
  double tw = std::min(std::ceil(ts.width), room), th = std::min(std::ceil(ts.height), content.height());
  double total = is.width + tw;
  double x = content.x() + (content.width() - total) / 2;
  if (contentHorizontalAlignment() == ControlContentHorizontalAlignment::Left) x = content.x();
  else if (contentHorizontalAlignment() == ControlContentHorizontalAlignment::Right) x = content.maxX() - total;
  x += is.width + offsetFor(contentHorizontalAlignment(), titleInsets_.left, titleInsets_.right);
  // Vertical insets move the title by half their difference: top 6 and bottom 2 lower it by 2.
  double y = content.y() + (content.height() - th) / 2 + (titleInsets_.top - titleInsets_.bottom) / 2;
  return {x, y, tw, th};
}

void Button::layoutSubviews() {
  Rect content = contentRectForBounds(bounds());
  imageView_->setFrame(imageRectForContentRect(content));
  titleLabel_->setFrame(titleRectForContentRect(content));
}

// The proposed size is ignored. Widths add up and the taller piece sets the height: an image of
// 20, a title of 50.3 and side insets of 8 give 87. Image and title insets are not counted, and
// non-custom types are at least 30 high.
Size Button::sizeThatFits(Size) const {
  Size is = imageSize(), ts = titleSize();
  double w = is.width + std::ceil(ts.width) + contentInsets_.left + contentInsets_.right;
  double h = std::max(is.height, std::ceil(ts.height)) + contentInsets_.top + contentInsets_.bottom;
  if (type_ != ButtonType::Custom) h = std::max(h, 30.0);
  return {w, h};
}

void Button::drawRect(GraphicsContext& context, const Rect&) {
  auto background = currentBackgroundImage();
  // Follows the rule used for the image: a background set for exactly this state is not darkened.
  if (background && isHighlighted() && adjustsWhenHighlighted_ && !backgrounds_.count(state())) background = darkened(background);
  if (background) context.drawImage_inRect(background, bounds(), !isEnabled() && adjustsWhenDisabled_ ? 0.5 : 1);
  if (showsTouch_ && isHighlighted()) {
    // The glow is a circle 40 across, centred on the button's bounds and painted over the
    // background.
    context.setFillColor(Color::white(1, 0.6));
    Point c = bounds().center();
    context.fillEllipseInRect({c.x - 20, c.y - 20, 40, 40});
  }
}

}  // namespace kit
