#pragma once
// The navigation bar and what it shows: a stack of navigation items (title
// or title view, left and right bar button items, the back button to the
// item below) and its looks (background image by bar metrics, shadow image,
// tint, bar tint, title text attributes). Unset looks fall back to the
// process-wide appearance(), read when the bar needs them, so styling the
// appearance restyles every bar.
//
// The bar shows the top item as real views: a title label (or the title
// view), a button per bar button item (or its custom view) and a back
// button, so screens can be read and tapped. Items and bar button items
// are shared; the bar refers to the items it shows and rebuilds its views
// when they change. Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Object.h"
#include "ui/AttributedString.h"
#include "ui/View.h"

namespace kit {

class Button;
class Image;
class Label;
class NavigationBar;

enum class BarButtonItemStyle { Plain, Bordered, Done };
enum class BarButtonSystemItem { Done, Cancel, Edit, Save, Add, FlexibleSpace, FixedSpace, Compose, Reply, Action, Refresh, Stop, Search };
enum class BarMetrics { Default, LandscapePhone };
enum class BarStyle { Default, Black };

// One button of a bar: a title, an image or a custom view; its action is
// sent with the item on a tap. A title or image item is shown as a button
// made for it (button()), which follows the item's title, image and
// enabled state.
class BarButtonItem : public Object {
 public:
  using Action = std::function<void(BarButtonItem& sender)>;

  BarButtonItem() = default;
  static std::shared_ptr<BarButtonItem> initWithTitle_style_target_action(std::optional<std::string> title,
                                                                         BarButtonItemStyle style, Action action);
  static std::shared_ptr<BarButtonItem> initWithImage_style_target_action(std::shared_ptr<Image> image,
                                                                         BarButtonItemStyle style, Action action);
  static std::shared_ptr<BarButtonItem> initWithCustomView(std::shared_ptr<View> view);
  static std::shared_ptr<BarButtonItem> initWithBarButtonSystemItem_target_action(BarButtonSystemItem item,
                                                                                 Action action);

  const std::optional<std::string>& title() const { return title_; }
  void setTitle(std::optional<std::string> title);
  const std::shared_ptr<Image>& image() const { return image_; }
  void setImage(std::shared_ptr<Image> image);
  const std::shared_ptr<View>& customView() const { return customView_; }
  void setCustomView(std::shared_ptr<View> view);
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled);
  BarButtonItemStyle style() const { return style_; }
  void setStyle(BarButtonItemStyle style) { style_ = style; }
  std::optional<BarButtonSystemItem> systemItem() const { return systemItem_; }
  const std::optional<Color>& tintColor() const { return tint_; }
  void setTintColor(std::optional<Color> tint);
  // Fixed spaces: their width (negative widths pull the next item out).
  double width() const { return width_; }
  void setWidth(double width) { width_ = width; }
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  void setAction(Action action) { action_ = std::move(action); }
  bool hasAction() const { return action_ != nullptr; }

  // Sends the action, when enabled (what a tap on the item does).
  void performAction();
  // The view the bar places: the custom view, or the button made for the
  // item (null for spaces).
  std::shared_ptr<View> barView();
  // The button made for a title or image item (created on first use).
  std::shared_ptr<Button> button();

 private:
  void refreshButton();
  std::optional<std::string> title_;
  std::shared_ptr<Image> image_;
  std::shared_ptr<View> customView_;
  bool enabled_ = true;
  BarButtonItemStyle style_ = BarButtonItemStyle::Plain;
  std::optional<BarButtonSystemItem> systemItem_;
  std::optional<Color> tint_;
  double width_ = 0;
  int tag_ = 0;
  Action action_;
  std::shared_ptr<Button> button_;
};

// What a screen puts in the bar while it is on top.
class NavigationItem {
 public:
  NavigationItem() = default;
  explicit NavigationItem(std::optional<std::string> title) : title_(std::move(title)) {}

  const std::optional<std::string>& title() const { return title_; }
  void setTitle(std::optional<std::string> title);
  const std::shared_ptr<View>& titleView() const { return titleView_; }
  void setTitleView(std::shared_ptr<View> view);

  std::shared_ptr<BarButtonItem> leftBarButtonItem() const;
  void setLeftBarButtonItem(std::shared_ptr<BarButtonItem> item, bool animated = false);
  std::shared_ptr<BarButtonItem> rightBarButtonItem() const;
  void setRightBarButtonItem(std::shared_ptr<BarButtonItem> item, bool animated = false);
  // Left items from the left edge inwards, right items from the right edge inwards.
  const std::vector<std::shared_ptr<BarButtonItem>>& leftBarButtonItems() const { return left_; }
  void setLeftBarButtonItems(std::vector<std::shared_ptr<BarButtonItem>> items, bool animated = false);
  const std::vector<std::shared_ptr<BarButtonItem>>& rightBarButtonItems() const { return right_; }
  void setRightBarButtonItems(std::vector<std::shared_ptr<BarButtonItem>> items, bool animated = false);
  // What the back button reads while this item is below the top one.
  const std::shared_ptr<BarButtonItem>& backBarButtonItem() const { return back_; }
  void setBackBarButtonItem(std::shared_ptr<BarButtonItem> item);
  bool hidesBackButton() const { return hidesBackButton_; }
  void setHidesBackButton(bool hides) { setHidesBackButton_animated(hides, false); }
  void setHidesBackButton_animated(bool hides, bool animated);
  bool leftItemsSupplementBackButton() const { return supplementBack_; }
  void setLeftItemsSupplementBackButton(bool on);

  // Told of every change (the bar that shows the item); keyed by owner.
  void addChangeObserver(const void* owner, std::function<void()> observer);
  void removeChangeObserver(const void* owner);

 private:
  void changed();
  std::optional<std::string> title_;
  std::shared_ptr<View> titleView_;
  std::vector<std::shared_ptr<BarButtonItem>> left_, right_;
  std::shared_ptr<BarButtonItem> back_;
  bool hidesBackButton_ = false;
  bool supplementBack_ = false;
  std::vector<std::pair<const void*, std::function<void()>>> observers_;
};

class NavigationBar : public View {
 public:
  static constexpr double kHeight = 44;
  // The text the back button shows when the item below has no title.
  static constexpr const char* kDefaultBackTitle = "返回";

  // The looks every bar takes where it sets none of its own.
  struct Appearance {
    std::map<BarMetrics, std::shared_ptr<Image>> backgroundImages;
    std::shared_ptr<Image> shadowImage;
    std::optional<Color> tintColor;
    std::optional<Color> barTintColor;
    std::optional<TextAttributes> titleTextAttributes;
  };
  static Appearance& appearance();

  // Right below the status bar, the screen's width.
  NavigationBar();
  explicit NavigationBar(const Rect& frame);
  ~NavigationBar() override;

  // ---- items
  const std::vector<std::shared_ptr<NavigationItem>>& items() const { return items_; }
  void setItems_animated(std::vector<std::shared_ptr<NavigationItem>> items, bool animated);
  void pushNavigationItem_animated(std::shared_ptr<NavigationItem> item, bool animated);
  std::shared_ptr<NavigationItem> popNavigationItemAnimated(bool animated);
  std::shared_ptr<NavigationItem> topItem() const { return items_.empty() ? nullptr : items_.back(); }
  std::shared_ptr<NavigationItem> backItem() const {
    return items_.size() < 2 ? nullptr : items_[items_.size() - 2];
  }
  // What the back button does; the navigation controller pops.
  void setBackAction(std::function<void()> action) { backAction_ = std::move(action); }

  // ---- looks
  std::shared_ptr<Image> backgroundImageForBarMetrics(BarMetrics metrics) const;
  void setBackgroundImage_forBarMetrics(std::shared_ptr<Image> image, BarMetrics metrics);
  std::shared_ptr<Image> shadowImage() const;
  void setShadowImage(std::shared_ptr<Image> image);
  std::optional<Color> barTintColor() const;
  void setBarTintColor(std::optional<Color> color);
  TextAttributes titleTextAttributes() const;
  void setTitleTextAttributes(std::optional<TextAttributes> attributes);
  BarStyle barStyle() const { return barStyle_; }
  void setBarStyle(BarStyle style) { barStyle_ = style; }
  bool isTranslucent() const { return translucent_; }
  void setTranslucent(bool on) { translucent_ = on; }
  // Whether the screens go below the bar: it is not translucent, or it
  // draws a background picture (every skin's bar carries one), as the
  // phone's opaque bars do. Under a translucent bar they fill the view.
  bool isOpaqueBar() const;

  // ---- the views shown for the top item (for tests and the driver)
  const std::shared_ptr<Label>& titleLabel() const { return titleLabel_; }
  const std::shared_ptr<Button>& backButton() const { return backButton_; }
  // Rebuilds the shown views from the items.
  void reloadItemViews();

  void layoutSubviews() override;
  // The bar tint (or the default light grey), the background image over
  // it, and the shadow image along the bottom edge. A bar right below the
  // status bar draws its background up under it too, as on the phone.
  Rect backgroundRect() const;
  bool drawsItself() const override { return true; }
  void drawRect(GraphicsContext& context, const Rect& rect) override;

 private:
  void observeItems();
  void placeItemViews();
  void shortenBackTitleToFit();

  std::vector<std::shared_ptr<NavigationItem>> items_;
  std::vector<std::shared_ptr<NavigationItem>> observed_;
  std::function<void()> backAction_;
  std::map<BarMetrics, std::shared_ptr<Image>> backgroundImages_;
  std::shared_ptr<Image> shadowImage_;
  std::optional<Color> barTintColor_;
  std::optional<TextAttributes> titleTextAttributes_;
  BarStyle barStyle_ = BarStyle::Default;
  bool translucent_ = true;

  std::shared_ptr<Label> titleLabel_;
  std::shared_ptr<Button> backButton_;
  std::shared_ptr<View> titleView_;  // the top item's title view, when shown
  std::vector<std::shared_ptr<View>> leftViews_, rightViews_;
};

}  // namespace kit
