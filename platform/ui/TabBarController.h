#pragma once
// Screens side by side behind a tab bar. The selected screen's view fills
// the controller's view below the bar; selecting another (in code, or by a
// tap on its item, which first asks the delegate) makes the old one
// disappear and the new one appear at once. A tap on the selected item of
// a navigation controller pops it to its root. The bar hides while the
// selected navigation controller's stack holds a screen that hides the
// bottom bar when pushed.
//
// The controller owns its screens and its bar; the delegate is weak. Main
// thread only.
#include <memory>
#include <vector>

#include "ui/TabBar.h"
#include "ui/ViewController.h"

namespace kit {

class TabBarController;

class TabBarControllerDelegate {
 public:
  virtual ~TabBarControllerDelegate() = default;
  virtual bool tabBarController_shouldSelectViewController(TabBarController& tabs, ViewController& controller) {
    return true;
  }
  virtual void tabBarController_didSelectViewController(TabBarController& tabs, ViewController& controller) {}
};

class TabBarController : public ViewController, public TabBarDelegate {
 public:
  static constexpr std::size_t kNoSelection = static_cast<std::size_t>(-1);

  TabBarController();
  ~TabBarController() override;

  const std::vector<std::shared_ptr<ViewController>>& viewControllers() const { return tabs_; }
  void setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers, bool animated = false);
  void setViewControllers_animated(std::vector<std::shared_ptr<ViewController>> controllers, bool animated) {
    setViewControllers(std::move(controllers), animated);
  }

  // kNoSelection while there are no screens.
  std::size_t selectedIndex() const { return selected_; }
  // In code: no delegate is asked; an index out of range changes nothing.
  void setSelectedIndex(std::size_t index);
  std::shared_ptr<ViewController> selectedViewController() const;
  void setSelectedViewController(const std::shared_ptr<ViewController>& controller);

  const std::shared_ptr<TabBar>& tabBar();
  std::weak_ptr<TabBarControllerDelegate> delegate() const { return delegate_; }
  void setDelegate(std::weak_ptr<TabBarControllerDelegate> delegate) { delegate_ = std::move(delegate); }

  // A user's tap on an item (what TabBar reports): asks the delegate, selects.
  void tabBar_didSelectItem(TabBar& bar, TabBarItem& item) override;

  // Re-reads the screens' tab bar items (one of them replaced its item).
  void reloadTabBarItems();
  // Hides or shows the bar by the selected stack (see above).
  void updateTabBarVisibility();

  void loadView() override;

 protected:
  void layoutChildViews() override;
  std::optional<Rect> frameForChildView(const ViewController& child) override;

 private:
  void makeBar();
  void select(std::size_t index);

  std::vector<std::shared_ptr<ViewController>> tabs_;
  std::size_t selected_ = kNoSelection;
  std::shared_ptr<TabBar> bar_;
  std::weak_ptr<TabBarControllerDelegate> delegate_;
};

}  // namespace kit
