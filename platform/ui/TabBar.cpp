/*
 * Lays tab items out as equally wide controls and turns taps on them into a selection. Each
 * ItemView copies its look from its TabBarItem in refresh, and the setters of an item call the
 * bar's observer, which refreshes the whole row. A tap goes to itemTapped and on to the delegate,
 * which decides; with no delegate the bar selects the item itself. The selected item is either
 * null or one of items_, and rebuildItemViews keeps itemViews_ in the same order as items_.
 */
#include "ui/TabBar.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/Control.h"
#include "ui/GraphicsContext.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Layer.h"
#include "ui/Label.h"
#include "ui/Window.h"

namespace kit {

namespace {
// Only the title of an unselected item takes this grey; its picture keeps its own colours.
const Color kUnselectedColor = Color::white(0.57);
constexpr double kIconSize = 30;
}  // namespace

// ---- TabBarItem ---------------------------------------------------------------------

std::shared_ptr<TabBarItem> TabBarItem::initWithTitle_image_selectedImage(std::optional<std::string> title,
                                                                          std::shared_ptr<Image> image,
                                                                          std::shared_ptr<Image> selectedImage) {
  // A new item has no observer yet, so the fields are written directly instead of through the
  // setters.
  auto item = std::make_shared<TabBarItem>();
  item->title_ = std::move(title);
  item->image_ = std::move(image);
  item->selectedImage_ = std::move(selectedImage);
  return item;
}

std::shared_ptr<TabBarItem> TabBarItem::initWithTitle_image_tag(std::optional<std::string> title,
                                                                std::shared_ptr<Image> image, int tag) {
  // The selected picture stays null here, so refresh tints the plain one when the item is
  // selected.
  auto item = std::make_shared<TabBarItem>();
  item->title_ = std::move(title);
  item->image_ = std::move(image);
  item->tag_ = tag;
  return item;
}

void TabBarItem::setTitle(std::optional<std::string> title) {
  title_ = std::move(title);
  changed();
}

void TabBarItem::setImage(std::shared_ptr<Image> image) {
  image_ = std::move(image);
  changed();
}

void TabBarItem::setSelectedImage(std::shared_ptr<Image> image) {
  selectedImage_ = std::move(image);
  changed();
}

void TabBarItem::setFinishedSelectedImage_withFinishedUnselectedImage(std::shared_ptr<Image> selected,
                                                                      std::shared_ptr<Image> unselected) {
  // Both pictures are stored before the single change call, so the bar refreshes once and with the
  // matching pair.
  selectedImage_ = std::move(selected);
  image_ = std::move(unselected);
  changed();
}

void TabBarItem::setBadgeValue(std::optional<std::string> badge) {
  badge_ = std::move(badge);
  changed();
}

void TabBarItem::setEnabled(bool enabled) {
  enabled_ = enabled;
  changed();
}

// ---- the control of one item --------------------------------------------------------

class TabBar::ItemView : public Control {
 public:
  explicit ItemView(std::shared_ptr<TabBarItem> item) : item_(std::move(item)) {
    icon_ = std::make_shared<ImageView>();
    title_ = std::make_shared<Label>();
    title_->setFont(Font::systemFontOfSize(10));
    title_->setTextAlignment(TextAlignment::Center);
    badge_ = std::make_shared<Label>();
    badge_->setFont(Font::systemFontOfSize(13));
    badge_->setTextColor(Color::whiteColor());
    badge_->setTextAlignment(TextAlignment::Center);
    badge_->setBackgroundColor(Color::redColor());
    // Half of the badge's height of 18, which makes the ends round; the clipping below cuts the
    // red background to that shape.
    badge_->layer().cornerRadius = 9;
    badge_->setClipsToBounds(true);
    addSubview(icon_);
    addSubview(title_);
    // Added last so that the badge lies over the corner of the icon.
    addSubview(badge_);
  }

  const std::shared_ptr<TabBarItem>& item() const { return item_; }

  // The picture's shape (its alpha) filled with the colour.
  static std::shared_ptr<Image> tinted(const std::shared_ptr<Image>& picture, const Color& colour) {
    if (!picture) return picture;
    // A copy, so the item's own picture keeps its colours for the unselected state.
    std::vector<std::uint8_t> px = picture->pixels();
    auto channel = [](double v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    for (std::size_t i = 0; i + 3 < px.size(); i += 4) {
      px[i] = channel(colour.r);
      px[i + 1] = channel(colour.g);
      px[i + 2] = channel(colour.b);
      // The picture's alpha is scaled, not replaced: 200 under a colour of alpha 0.5 becomes 100,
      // and clear pixels stay clear.
      px[i + 3] = static_cast<std::uint8_t>(std::lround(px[i + 3] * std::clamp(colour.a, 0.0, 1.0)));
    }
    return Image::make(picture->pixelWidth(), picture->pixelHeight(), std::move(px), picture->scale());
  }

  void refresh(bool selected, const Color& selectedColor) {
    const auto& picture = selected && item_->selectedImage() ? item_->selectedImage() : item_->image();
    // As on iOS 7, the selected picture is a template drawn in the tint.
    icon_->setImage(selected ? tinted(picture, selectedColor) : picture);
    title_->setText(item_->title());
    title_->setTextColor(selected ? selectedColor : kUnselectedColor);
    badge_->setText(item_->badgeValue());
    // An empty string hides the badge as a missing value does; "0" is still shown.
    badge_->setHidden(!item_->badgeValue() || item_->badgeValue()->empty());
    setSelected(selected);
    setEnabled(item_->isEnabled());
    // The badge's width follows its text, so new text needs a new layout.
    setNeedsLayout();
  }

  void layoutSubviews() override {
    const Rect b = bounds();
    // At the standard height of 49 the icon covers 4 to 34 and the title 33 to 47.
    icon_->setFrame({(b.width() - kIconSize) / 2, 4, kIconSize, kIconSize});
    title_->setFrame({0, b.height() - 16, b.width(), 14});
    Size s = badge_->sizeThatFits({100, 18});
    // At least as wide as high: a text 6 wide gives a round badge of 18, a text 20 wide one of 30.
    const double bw = std::max(18.0, s.width + 10);
    // In an item 80 wide the badge starts at 40 + 15 - 8 = 47, over the last 8 points of the icon,
    // which ends at 55.
    badge_->setFrame({b.width() / 2 + kIconSize / 2 - 8, 2, bw, 18});
  }

 private:
  std::shared_ptr<TabBarItem> item_;
  std::shared_ptr<ImageView> icon_;
  std::shared_ptr<Label> title_;
  std::shared_ptr<Label> badge_;
};

// ---- TabBar -------------------------------------------------------------------------

TabBar::TabBar()
    : TabBar(Rect(0, Screen::bounds().height() - kHeight, Screen::bounds().width(), kHeight)) {}

TabBar::TabBar(const Rect& frame) : View(frame) { setBackgroundColor(Color::white(0.97)); }

TabBar::~TabBar() {
  // Items are shared and can outlive the bar, while their observer holds a plain pointer to it.
  for (auto& item : items_) item->removeChangeObserver(this);
}

void TabBar::setItems_animated(std::vector<std::shared_ptr<TabBarItem>> items, bool) {
  for (auto& item : items_) item->removeChangeObserver(this);
  // Nulls go before anything is stored, because the code below dereferences each item.
  std::erase(items, nullptr);
  items_ = std::move(items);
  if (selected_ && std::find(items_.begin(), items_.end(), selected_) == items_.end()) selected_.reset();
  for (auto& item : items_) item->setChangeObserver(this, [this] { refreshItemViews(); });
  rebuildItemViews();
}

void TabBar::setSelectedItem(std::shared_ptr<TabBarItem> item) {
  // Null passes and clears the selection; an item that is not on the bar changes nothing.
  if (item && std::find(items_.begin(), items_.end(), item) == items_.end()) return;
  selected_ = std::move(item);
  refreshItemViews();
}

void TabBar::setSelectedImageTintColor(std::optional<Color> color) {
  selectedTint_ = color;
  refreshItemViews();
}

std::shared_ptr<View> TabBar::viewForItem(const TabBarItem* item) const {
  for (auto& v : itemViews_)
    if (v->item().get() == item) return v;
  return nullptr;
}

void TabBar::itemTapped(const TabBarItem* item) {
  // The pointer is only compared, so a tap for an item that has left the bar finds nothing and
  // ends here.
  auto it = std::find_if(items_.begin(), items_.end(), [&](const auto& i) { return i.get() == item; });
  if (it == items_.end() || !(*it)->isEnabled()) return;
  // The shared copy keeps the item alive if the delegate replaces the bar's items during the call.
  auto chosen = *it;
  if (auto d = delegate_.lock()) d->tabBar_didSelectItem(*this, *chosen);
  else setSelectedItem(chosen);
}

void TabBar::rebuildItemViews() {
  for (auto& v : itemViews_)
    if (v->superview() == this) v->removeFromSuperview();
  itemViews_.clear();
  std::size_t index = 0;
  for (auto& item : items_) {
    auto v = std::make_shared<ItemView>(item);
    // The bar owns the view and the view owns this handler, so a strong reference here would keep
    // all of them alive forever.
    std::weak_ptr<Object> weakBar = weak_from_this();
    const TabBarItem* raw = item.get();
    v->addTarget_action_forControlEvents(
        this,
        [weakBar, raw](Control&) {
          if (auto bar = std::static_pointer_cast<TabBar>(weakBar.lock())) bar->itemTapped(raw);
        },
        ControlEventTouchUpInside);
    // Items stay below whatever else the app put on the bar.
    insertSubview_atIndex(v, index++);
    itemViews_.push_back(v);
  }
  refreshItemViews();
  // Places the new views at once, so their frames are right before the next layout pass.
  layoutSubviews();
}

void TabBar::refreshItemViews() {
  // The bar's own selected tint wins, then the view's tint colour, then blue.
  const Color selectedColor = selectedTint_ ? *selectedTint_ : tintColor().value_or(Color::blueColor());
  for (auto& v : itemViews_) v->refresh(v->item() == selected_, selectedColor);
}

void TabBar::drawRect(GraphicsContext& context, const Rect&) {
  const Rect b = bounds();
  if (barTint_) {
    context.setFillColor(*barTint_);
    context.fillRect(b);
  }
  if (backgroundImage_) context.drawImage_inRect(backgroundImage_, b);
}

void TabBar::layoutSubviews() {
  if (itemViews_.empty()) return;
  // Five items on a bar 320 wide get 64 each, and the third starts at 128.
  const double w = bounds().width() / static_cast<double>(itemViews_.size());
  for (std::size_t i = 0; i < itemViews_.size(); ++i)
    itemViews_[i]->setFrame({w * static_cast<double>(i), 0, w, bounds().height()});
}

}  // namespace kit
