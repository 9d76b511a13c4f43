#pragma once
// The tab bar at the bottom of a tab bar controller and its items. Each
// item shows as a control with its picture (the selected picture while
// selected), its title and its badge; a tap on it asks the tab bar's
// delegate (the controller) to select it. The bar is an ordinary view:
// other subviews added to it (the app's red dot) stay above the items.
//
// The bar refers to its items (shared) and to its delegate weakly. Main
// thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/View.h"

namespace kit {

class Image;
class Label;
class TabBar;

class TabBarItem {
 public:
  TabBarItem() = default;
  static std::shared_ptr<TabBarItem> initWithTitle_image_selectedImage(std::optional<std::string> title,
                                                                       std::shared_ptr<Image> image,
                                                                       std::shared_ptr<Image> selectedImage);
  static std::shared_ptr<TabBarItem> initWithTitle_image_tag(std::optional<std::string> title,
                                                             std::shared_ptr<Image> image, int tag);

  const std::optional<std::string>& title() const { return title_; }
  void setTitle(std::optional<std::string> title);
  const std::shared_ptr<Image>& image() const { return image_; }
  void setImage(std::shared_ptr<Image> image);
  // The picture while selected; the plain one when unset.
  const std::shared_ptr<Image>& selectedImage() const { return selectedImage_; }
  void setSelectedImage(std::shared_ptr<Image> image);
  // The older form that sets both pictures.
  void setFinishedSelectedImage_withFinishedUnselectedImage(std::shared_ptr<Image> selected,
                                                            std::shared_ptr<Image> unselected);
  // A number or text in a red badge; none hides it.
  const std::optional<std::string>& badgeValue() const { return badge_; }
  void setBadgeValue(std::optional<std::string> badge);
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled);
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

  // Told of every change (the bar that shows the item); keyed by owner, so
  // a bar only removes its own observer.
  void setChangeObserver(const void* owner, std::function<void()> observer) {
    owner_ = owner;
    observer_ = std::move(observer);
  }
  void removeChangeObserver(const void* owner) {
    if (owner_ != owner) return;
    owner_ = nullptr;
    observer_ = nullptr;
  }

 private:
  void changed() {
    if (observer_) {
      auto observer = observer_;
      observer();
    }
  }
  std::optional<std::string> title_;
  std::shared_ptr<Image> image_, selectedImage_;
  std::optional<std::string> badge_;
  bool enabled_ = true;
  int tag_ = 0;
  const void* owner_ = nullptr;
  std::function<void()> observer_;
};

class TabBarDelegate {
 public:
  virtual ~TabBarDelegate() = default;
  // A tap on an item; the controller decides whether it is selected.
  virtual void tabBar_didSelectItem(TabBar& bar, TabBarItem& item) {}
};

class TabBar : public View {
 public:
  static constexpr double kHeight = 49;

  // At the bottom of the screen.
  TabBar();
  explicit TabBar(const Rect& frame);
  ~TabBar() override;

  const std::vector<std::shared_ptr<TabBarItem>>& items() const { return items_; }
  void setItems_animated(std::vector<std::shared_ptr<TabBarItem>> items, bool animated);
  std::shared_ptr<TabBarItem> selectedItem() const { return selected_; }
  void setSelectedItem(std::shared_ptr<TabBarItem> item);

  std::weak_ptr<TabBarDelegate> delegate() const { return delegate_; }
  void setDelegate(std::weak_ptr<TabBarDelegate> delegate) { delegate_ = std::move(delegate); }

  // ---- looks
  const std::optional<Color>& selectedImageTintColor() const { return selectedTint_; }
  // The colour of the selected item's picture and title (iOS 7: tintColor).
  void setSelectedImageTintColor(std::optional<Color> color);
  const std::optional<Color>& barTintColor() const { return barTint_; }
  void setBarTintColor(std::optional<Color> color) { barTint_ = color; }
  const std::shared_ptr<Image>& backgroundImage() const { return backgroundImage_; }
  void setBackgroundImage(std::shared_ptr<Image> image) { backgroundImage_ = std::move(image); }
  const std::shared_ptr<Image>& selectionIndicatorImage() const { return indicatorImage_; }
  void setSelectionIndicatorImage(std::shared_ptr<Image> image) { indicatorImage_ = std::move(image); }
  const std::shared_ptr<Image>& shadowImage() const { return shadowImage_; }
  void setShadowImage(std::shared_ptr<Image> image) { shadowImage_ = std::move(image); }
  bool isTranslucent() const { return translucent_; }
  void setTranslucent(bool on) { translucent_ = on; }

  // The control shown for an item (null when the item is not on the bar).
  std::shared_ptr<View> viewForItem(const TabBarItem* item) const;
  // What a tap on an item's control does.
  void itemTapped(const TabBarItem* item);

  void layoutSubviews() override;
  // The bar tint (or the background colour), then the background image.
  bool drawsItself() const override { return true; }
  void drawRect(GraphicsContext& context, const Rect& rect) override;

 private:
  class ItemView;
  void rebuildItemViews();
  void refreshItemViews();

  std::vector<std::shared_ptr<TabBarItem>> items_;
  std::shared_ptr<TabBarItem> selected_;
  std::weak_ptr<TabBarDelegate> delegate_;
  std::optional<Color> selectedTint_;
  std::optional<Color> barTint_;
  std::shared_ptr<Image> backgroundImage_, indicatorImage_, shadowImage_;
  bool translucent_ = true;
  std::vector<std::shared_ptr<ItemView>> itemViews_;
};

}  // namespace kit
