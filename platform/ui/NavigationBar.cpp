/*
 * Turns a stack of navigation items into the real views of a bar and draws the bar's background. A
 * change to the stack, or to the top item or the one below it, leads to reloadItemViews(), which
 * takes down the shown item views, collects them afresh from the items and ends in
 * placeItemViews(), the step a layout pass runs alone. Items report changes through observers
 * keyed by the bar's address, so the bar registers again after each stack change and unregisters
 * when destroyed. Taps go from a button through a weak reference to the bar button item or the
 * bar, which runs its stored action.
 */
#include "ui/NavigationBar.h"

#include <algorithm>

#include "ui/Button.h"
#include "ui/GraphicsContext.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Window.h"

namespace kit {

namespace {
constexpr double kEdgeMargin = 8;
// Also added after the last item of a side, so the title label keeps this gap from its neighbours.
constexpr double kItemSpacing = 8;
// The least room a previous screen's title keeps from the centred title.
constexpr double kBackTitleClearance = 16;
constexpr double kButtonHeight = 30;

// The switch names each system item and has no default, so a compiler that warns about unhandled
// values can point out a new one.
const char* systemItemTitle(BarButtonSystemItem item) {
  switch (item) {
    case BarButtonSystemItem::Done: return "完成";
    case BarButtonSystemItem::Cancel: return "取消";
    case BarButtonSystemItem::Edit: return "编辑";
    case BarButtonSystemItem::Save: return "存储";
    case BarButtonSystemItem::Add: return "+";
    case BarButtonSystemItem::Compose: return "撰写";
    case BarButtonSystemItem::Reply: return "回复";
    case BarButtonSystemItem::Action: return "共享";
    case BarButtonSystemItem::Refresh: return "刷新";
    case BarButtonSystemItem::Stop: return "停止";
    case BarButtonSystemItem::Search: return "搜索";
    case BarButtonSystemItem::FlexibleSpace:
    case BarButtonSystemItem::FixedSpace: break;
  }
  return "";
}

// systemItem() is an optional; for an item without a system kind it is empty and equals neither
// value, so the answer is false.
bool isSpace(const BarButtonItem& item) {
  return item.systemItem() == BarButtonSystemItem::FixedSpace ||
         item.systemItem() == BarButtonSystemItem::FlexibleSpace;
}

// Keeps the button's origin and fixes its height, so only the width follows the content, with 30
// as the least: a fitting width of 18 becomes 30, one of 75 stays 75. Placing the button is left
// to placeItemViews().
void fitBarButton(Button& button) {
  Size s = button.sizeThatFits({200, kButtonHeight});
  Rect f = button.frame();
  button.setFrame({f.x(), f.y(), std::max(s.width, 30.0), kButtonHeight});
}
}  // namespace

// ---- BarButtonItem ------------------------------------------------------------------

std::shared_ptr<BarButtonItem> BarButtonItem::initWithTitle_style_target_action(std::optional<std::string> title,
                                                                               BarButtonItemStyle style,
                                                                               Action action) {
  // The item has to be owned by a shared_ptr, since button() and performAction() rely on
  // weak_from_this(). Fields are set directly because there is no button to refresh yet.
  auto item = std::make_shared<BarButtonItem>();
  item->title_ = std::move(title);
  item->style_ = style;
  item->action_ = std::move(action);
  return item;
}

std::shared_ptr<BarButtonItem> BarButtonItem::initWithImage_style_target_action(std::shared_ptr<Image> image,
                                                                               BarButtonItemStyle style,
                                                                               Action action) {
  auto item = std::make_shared<BarButtonItem>();
  item->image_ = std::move(image);
  item->style_ = style;
  item->action_ = std::move(action);
  return item;
}

std::shared_ptr<BarButtonItem> BarButtonItem::initWithCustomView(std::shared_ptr<View> view) {
  auto item = std::make_shared<BarButtonItem>();
  item->customView_ = std::move(view);
  return item;
}

std::shared_ptr<BarButtonItem> BarButtonItem::initWithBarButtonSystemItem_target_action(BarButtonSystemItem system,
                                                                                       Action action) {
  auto item = std::make_shared<BarButtonItem>();
  item->systemItem_ = system;
  // Spaces get no title; barView() returns null for them and the bar only reads their width.
  if (!isSpace(*item)) item->title_ = systemItemTitle(system);
  if (system == BarButtonSystemItem::Done) item->style_ = BarButtonItemStyle::Done;
  item->action_ = std::move(action);
  return item;
}

void BarButtonItem::setTitle(std::optional<std::string> title) {
  title_ = std::move(title);
  refreshButton();
}

void BarButtonItem::setImage(std::shared_ptr<Image> image) {
  image_ = std::move(image);
  refreshButton();
}

void BarButtonItem::setCustomView(std::shared_ptr<View> view) { customView_ = std::move(view); }

void BarButtonItem::setEnabled(bool enabled) {
  enabled_ = enabled;
  refreshButton();
}

void BarButtonItem::setTintColor(std::optional<Color> tint) {
  tint_ = tint;
  refreshButton();
}

// The action may replace itself through setAction() or drop the last reference to this item. The
// local copy and the extra reference keep both alive until the call returns.
void BarButtonItem::performAction() {
  if (!enabled_ || !action_) return;
  auto keep = weak_from_this().lock();
  auto action = action_;
  action(*this);
}

std::shared_ptr<View> BarButtonItem::barView() {
  if (customView_) return customView_;
  if (isSpace(*this)) return nullptr;
  return button();
}

std::shared_ptr<Button> BarButtonItem::button() {
  if (!button_) {
    button_ = std::make_shared<Button>(ButtonType::System);
    // The item owns the button and the button holds this closure, so a strong reference here would
    // form a cycle and neither would be freed.
    std::weak_ptr<Object> weak = weak_from_this();
    button_->addTarget_action_forControlEvents(
        this,
        [weak](Control&) {
          if (auto item = std::static_pointer_cast<BarButtonItem>(weak.lock())) item->performAction();
        },
        ControlEventTouchUpInside);
    // Has to come after button_ is set: refreshButton() returns at once without a button. This
    // call brings in whatever the setters stored before the first use.
    refreshButton();
  }
  return button_;
}

void BarButtonItem::refreshButton() {
  if (!button_) return;
  button_->setTitle_forState(title_, ControlStateNormal);
  button_->setImage_forState(image_, ControlStateNormal);
  if (auto* label = button_->titleLabel().get())
    label->setFont(style_ == BarButtonItemStyle::Done ? Font::boldSystemFontOfSize(17) : Font::systemFontOfSize(17));
  if (tint_) button_->setTitleColor_forState(*tint_, ControlStateNormal);
  button_->setEnabled(enabled_);
  // Comes last because the fitting size depends on the title, image and font set above.
  fitBarButton(*button_);
}

// ---- NavigationItem -----------------------------------------------------------------

void NavigationItem::setTitle(std::optional<std::string> title) {
  title_ = std::move(title);
  changed();
}

void NavigationItem::setTitleView(std::shared_ptr<View> view) {
  titleView_ = std::move(view);
  changed();
}

std::shared_ptr<BarButtonItem> NavigationItem::leftBarButtonItem() const { return left_.empty() ? nullptr : left_.front(); }

// A null item clears the whole side; any other replaces the full list with just that item.
void NavigationItem::setLeftBarButtonItem(std::shared_ptr<BarButtonItem> item, bool animated) {
  std::vector<std::shared_ptr<BarButtonItem>> items;
  if (item) items.push_back(std::move(item));
  setLeftBarButtonItems(std::move(items), animated);
}

std::shared_ptr<BarButtonItem> NavigationItem::rightBarButtonItem() const {
  return right_.empty() ? nullptr : right_.front();
}

void NavigationItem::setRightBarButtonItem(std::shared_ptr<BarButtonItem> item, bool animated) {
  std::vector<std::shared_ptr<BarButtonItem>> items;
  if (item) items.push_back(std::move(item));
  setRightBarButtonItems(std::move(items), animated);
}

void NavigationItem::setLeftBarButtonItems(std::vector<std::shared_ptr<BarButtonItem>> items, bool) {
  // Nulls are dropped here because the bar calls into the listed items without checking them.
  std::erase(items, nullptr);
  left_ = std::move(items);
  changed();
}

void NavigationItem::setRightBarButtonItems(std::vector<std::shared_ptr<BarButtonItem>> items, bool) {
  std::erase(items, nullptr);
  right_ = std::move(items);
  changed();
}

// The bar watches the item below the top one as well, so a new back title shows at once while this
// item is there.
void NavigationItem::setBackBarButtonItem(std::shared_ptr<BarButtonItem> item) {
  back_ = std::move(item);
  changed();
}

void NavigationItem::setHidesBackButton_animated(bool hides, bool) {
  hidesBackButton_ = hides;
  changed();
}

void NavigationItem::setLeftItemsSupplementBackButton(bool on) {
  supplementBack_ = on;
  changed();
}

// One registration per owner: adding again replaces the earlier observer, so an owner is not
// called twice for one change.
void NavigationItem::addChangeObserver(const void* owner, std::function<void()> observer) {
  removeChangeObserver(owner);
  observers_.emplace_back(owner, std::move(observer));
}

void NavigationItem::removeChangeObserver(const void* owner) {
  std::erase_if(observers_, [&](const auto& o) { return o.first == owner; });
}

void NavigationItem::changed() {
  // An observer may add or remove registrations while it runs, which would invalidate a loop over
  // observers_ itself. The copy keeps the loop valid; such edits count from the next change on.
  auto snapshot = observers_;
  for (auto& [owner, observer] : snapshot) observer();
}

// ---- NavigationBar ------------------------------------------------------------------

NavigationBar::Appearance& NavigationBar::appearance() {
  // Allocated once and not deleted, so it stays valid for bars that are destroyed late, during
  // program exit.
  static Appearance* a = new Appearance;
  return *a;
}

NavigationBar::NavigationBar() : NavigationBar(Rect(0, Screen::kStatusBarHeight, Screen::bounds().width(), kHeight)) {}

NavigationBar::NavigationBar(const Rect& frame) : View(frame) {
  // The tint is copied when the bar is made, while the other shared looks are looked up on each
  // read.
  if (appearance().tintColor) setTintColor(appearance().tintColor);
  titleLabel_ = std::make_shared<Label>();
  titleLabel_->setTextAlignment(TextAlignment::Center);
  backButton_ = std::make_shared<Button>(ButtonType::System);
  // With no items yet this just puts up the empty title label, so the bar has its title view from
  // the start.
  reloadItemViews();
}

NavigationBar::~NavigationBar() {
  // The observers capture a plain pointer to this bar, and items are shared and can outlive it, so
  // they must be removed here.
  for (auto& item : observed_) item->removeChangeObserver(this);
}

void NavigationBar::setItems_animated(std::vector<std::shared_ptr<NavigationItem>> items, bool) {
  std::erase(items, nullptr);
  items_ = std::move(items);
  // Both calls read topItem() and backItem(), so they have to follow the change to items_.
  observeItems();
  reloadItemViews();
}

void NavigationBar::pushNavigationItem_animated(std::shared_ptr<NavigationItem> item, bool) {
  if (!item) return;
  items_.push_back(std::move(item));
  observeItems();
  reloadItemViews();
}

std::shared_ptr<NavigationItem> NavigationBar::popNavigationItemAnimated(bool) {
  // An empty stack gives null. The last item can be popped too, which leaves a bar with an empty
  // title.
  if (items_.empty()) return nullptr;
  auto top = items_.back();
  items_.pop_back();
  observeItems();
  reloadItemViews();
  return top;
}

// Only the top item and the one below it affect what is shown, so only they are watched. observed_
// holds its own references, so the old registrations can be removed even after those items have
// left items_. If the same item is in both places, the keyed registration still leaves a single
// observer.
void NavigationBar::observeItems() {
  for (auto& item : observed_) item->removeChangeObserver(this);
  observed_.clear();
  for (auto& item : {topItem(), backItem()}) {
    if (!item) continue;
    item->addChangeObserver(this, [this] { reloadItemViews(); });
    observed_.push_back(item);
  }
}

std::shared_ptr<Image> NavigationBar::backgroundImageForBarMetrics(BarMetrics metrics) const {
  // An entry of the bar's own wins even when its image is null, so setting null for some metrics
  // hides the shared image rather than falling back to it.
  if (auto it = backgroundImages_.find(metrics); it != backgroundImages_.end()) return it->second;
  auto& shared = appearance().backgroundImages;
  if (auto it = shared.find(metrics); it != shared.end()) return it->second;
  return nullptr;
}

void NavigationBar::setBackgroundImage_forBarMetrics(std::shared_ptr<Image> image, BarMetrics metrics) {
  backgroundImages_[metrics] = std::move(image);
  setNeedsDisplay();
}

std::shared_ptr<Image> NavigationBar::shadowImage() const {
  // Unlike the background images, a null here means unset and falls back to the shared one.
  return shadowImage_ ? shadowImage_ : appearance().shadowImage;
}

void NavigationBar::setShadowImage(std::shared_ptr<Image> image) { shadowImage_ = std::move(image); }

std::optional<Color> NavigationBar::barTintColor() const {
  return barTintColor_ ? barTintColor_ : appearance().barTintColor;
}

void NavigationBar::setBarTintColor(std::optional<Color> color) {
  barTintColor_ = color;
  setNeedsDisplay();
}

TextAttributes NavigationBar::titleTextAttributes() const {
  // The bar's own attributes replace the shared set as a whole. A field left out of them gets the
  // default in reloadItemViews(), not the shared value.
  if (titleTextAttributes_) return *titleTextAttributes_;
  return appearance().titleTextAttributes.value_or(TextAttributes{});
}

void NavigationBar::setTitleTextAttributes(std::optional<TextAttributes> attributes) {
  titleTextAttributes_ = std::move(attributes);
  reloadItemViews();
}

// The superview checks matter because title views and custom views are shared: one that has since
// moved to another parent must not be pulled out of it.
void NavigationBar::reloadItemViews() {
  for (auto& v : leftViews_)
    if (v->superview() == this) v->removeFromSuperview();
  for (auto& v : rightViews_)
    if (v->superview() == this) v->removeFromSuperview();
  if (titleView_ && titleView_->superview() == this) titleView_->removeFromSuperview();
  leftViews_.clear();
  rightViews_.clear();
  titleView_.reset();

  auto top = topItem();
  auto back = backItem();
  // Left items take the back button's place unless the top item lets them supplement it. Spaces
  // count as left items here, so a lone fixed space also hides the button.
  const bool showBack = top && back && !top->hidesBackButton() &&
                        (top->leftBarButtonItems().empty() || top->leftItemsSupplementBackButton());
  // Wired on first showing rather than in the constructor, where no shared_ptr owns the bar yet
  // and weak_from_this() would be empty. The count check keeps later rebuilds from adding the
  // action again.
  if (showBack && backButton_->actionCountForControlEvents(ControlEventTouchUpInside) == 0) {
    std::weak_ptr<Object> weak = weak_from_this();
    backButton_->addTarget_action_forControlEvents(
        this,
        [weak](Control&) {
          auto bar = std::static_pointer_cast<NavigationBar>(weak.lock());
          if (bar && bar->backAction_) {
            // The copy keeps the closure alive if the action calls setBackAction(), and the locked
            // pointer does the same for the bar.
            auto action = bar->backAction_;
            action();
          }
        },
        ControlEventTouchUpInside);
  }
  if (showBack) {
    std::string backTitle = kDefaultBackTitle;
    // A back item's title wins even when it is empty, whereas the previous screen's own title is
    // used only if it has text. Otherwise the default stays.
    if (back->backBarButtonItem() && back->backBarButtonItem()->title()) backTitle = *back->backBarButtonItem()->title();
    else if (back->title() && !back->title()->empty()) backTitle = *back->title();
    backButton_->setTitle_forState(backTitle, ControlStateNormal);
    fitBarButton(*backButton_);
    leftViews_.push_back(backButton_);
  }
  if (top) {
    for (auto& item : top->leftBarButtonItems())
      if (auto v = item->barView()) leftViews_.push_back(v);
    for (auto& item : top->rightBarButtonItems())
      if (auto v = item->barView()) rightViews_.push_back(v);
  }
  // Only back button, title and item views that exist reach these lists, in item order;
  // placeItemViews() depends on that order.
  for (auto& v : leftViews_) addSubview(v);
  for (auto& v : rightViews_) addSubview(v);

  const TextAttributes attributes = titleTextAttributes();
  titleLabel_->setFont(attributes.font.value_or(Font::boldSystemFontOfSize(17)));
  titleLabel_->setTextColor(attributes.foregroundColor.value_or(Color::black()));
  if (top && top->titleView()) {
    // The label is taken out but kept, ready for a later top item without a title view.
    if (titleLabel_->superview() == this) titleLabel_->removeFromSuperview();
    titleView_ = top->titleView();
    addSubview(titleView_);
  } else {
    titleLabel_->setText(top ? top->title() : std::nullopt);
    if (titleLabel_->superview() != this) addSubview(titleLabel_);
  }
  // Runs after the title's text, font or view is set, since it measures them, and before placing,
  // since it can change the back button's width.
  if (showBack) shortenBackTitleToFit();
  placeItemViews();
}

void NavigationBar::layoutSubviews() { placeItemViews(); }

// As the system does: a previous screen's title that would run into this
// screen's centred title gives way to the plain back title.
void NavigationBar::shortenBackTitleToFit() {
  const auto title = backButton_->titleForState(ControlStateNormal);
  if (!title || *title == kDefaultBackTitle) return;
  const double w = bounds().width();
  // A title view counts with its present width. The label is measured from its text, as its frame
  // may still come from an earlier layout.
  const double titleWidth = titleView_ && titleView_->superview() == this
                                ? titleView_->frame().width()
                                : std::ceil(titleLabel_->sizeThatFits({w, bounds().height()}).width);
  const double titleLeft = (w - titleWidth) / 2;
  // In a bar 320 wide with a title of 100, the title starts at 110. A back button of 90 needs 8 +
  // 90 + 16 = 114 and is shortened; one of 86 needs exactly 110 and keeps its text.
  if (kEdgeMargin + backButton_->frame().width() + kBackTitleClearance <= titleLeft) return;
  backButton_->setTitle_forState(std::string(kDefaultBackTitle), ControlStateNormal);
  fitBarButton(*backButton_);
}

bool NavigationBar::isOpaqueBar() const {
  return !translucent_ || backgroundImageForBarMetrics(BarMetrics::Default) != nullptr;
}

Rect NavigationBar::backgroundRect() const {
  const Rect b = bounds();
  const double y = frame().y();
  // Only a bar whose top lies within the status bar's height, or right at its lower edge, is
  // extended. With y = 20 in that range and a height of 44, the result starts at -20 and is 64
  // high, in the bar's own coordinates.
  if (y <= 0 || y > Screen::kStatusBarHeight) return b;
  return {b.x(), b.y() - y, b.width(), b.height() + y};
}

void NavigationBar::drawRect(GraphicsContext& context, const Rect&) {
  const Rect b = bounds();
  const Rect back = backgroundRect();
  // Painted back to front: the tint fills first, so it shows through clear parts of the image.
  context.setFillColor(barTintColor().value_or(Color::white(0.97)));
  context.fillRect(back);
  if (auto image = backgroundImageForBarMetrics(BarMetrics::Default)) context.drawImage_inRect(image, back);
  if (auto shadow = shadowImage()) {
    // The shadow starts at the bar's lower edge and extends below it. An image without a height is
    // drawn 0.5 high.
    const double h = shadow->size().height > 0 ? shadow->size().height : 0.5;
    context.drawImage_inRect(shadow, {0, b.height(), b.width(), h});
  }
}

// Sets frames only and adds or removes no views, so it can run on each layout pass. It walks the
// top item's lists beside leftViews_ and rightViews_, which reloadItemViews() filled in the same
// order.
void NavigationBar::placeItemViews() {
  const double w = bounds().width(), h = bounds().height();
  auto centreY = [&](View& v) {
    Rect f = v.frame();
    // Changes only the vertical position: a button 30 high in a bar of 44 sits at y = 7.
    v.setFrame({f.x(), (h - f.height()) / 2, f.width(), f.height()});
  };
  // Left items from the left edge inwards; fixed spaces shift what follows.
  double x = kEdgeMargin;
  auto top = topItem();
  std::size_t leftIndex = 0;
  auto placeLeft = [&](View& v) {
    Rect f = v.frame();
    v.setFrame({x, f.y(), f.width(), f.height()});
    centreY(v);
    x += f.width() + kItemSpacing;
  };
  // The back button comes first in leftViews_ but belongs to none of the top item's left items, so
  // it is used up before the walk below.
  if (!leftViews_.empty() && leftViews_.front() == backButton_) placeLeft(*leftViews_[leftIndex++]);
  if (top) {
    for (auto& item : top->leftBarButtonItems()) {
      if (item->systemItem() == BarButtonSystemItem::FixedSpace) {
        // No item spacing is added for a space. With a width of -10 at the start, x goes from 8 to
        // -2 and the next item begins outside the edge.
        x += item->width();
        continue;
      }
      // The index moves on only when a view is placed. A flexible space has no view, matches
      // nothing and takes up no room.
      if (leftIndex < leftViews_.size() && item->barView() == leftViews_[leftIndex]) placeLeft(*leftViews_[leftIndex++]);
    }
  }
  const double leftEnd = x;
  double right = w - kEdgeMargin;
  std::size_t rightIndex = 0;
  if (top) {
    for (auto& item : top->rightBarButtonItems()) {
      if (item->systemItem() == BarButtonSystemItem::FixedSpace) {
        right -= item->width();
        continue;
      }
      if (rightIndex >= rightViews_.size() || item->barView() != rightViews_[rightIndex]) continue;
      View& v = *rightViews_[rightIndex++];
      Rect f = v.frame();
      // Mirrors the left side: right is the free edge, so the view's width is taken off to find
      // its origin.
      v.setFrame({right - f.width(), f.y(), f.width(), f.height()});
      centreY(v);
      right -= f.width() + kItemSpacing;
    }
  }
  // The title keeps to the middle, clear of the items on both sides.
  const double side = std::max(leftEnd, w - right);
  // A title view keeps its own size and is centred in the bar; the room taken by the items does
  // not limit it.
  if (titleView_) {
    Rect f = titleView_->frame();
    titleView_->setFrame({(w - f.width()) / 2, (h - f.height()) / 2, f.width(), f.height()});
  } else {
    // The wider side is reserved on both sides so the text stays centred. With w = 320 and one
    // left item of 50, leftEnd is 8 + 50 + 8 = 66 and the right side needs 8, so the label gets x
    // = 66 and width 188. When the items leave no room, the width stops at 0.
    titleLabel_->setFrame({side, 0, std::max(0.0, w - 2 * side), h});
  }
}

}  // namespace kit
