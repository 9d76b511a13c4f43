#pragma once
// "约么", the car-pool entry screen: the drivers' offers or the passengers'
// requests page by page (CarPoolListViewController), a search strip that
// opens the car-pool search, and a menu button whose pop-over offers "发布"
// (the publish form) and "我的" (my publications).
//
// Made by class name with "init" or from the interface file
// "AboutCarsViewController"; cancels its running exchange when released.
// Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "carpool/CarPoolListViewController.h"
#include "carpool/KTLOPopContentTableViewSelectedDelegate.h"

class KTLOPopover;

class AboutCarsViewController : public CarPoolListViewController, public KTLOPopContentTableViewSelectedDelegate {
 public:
  static constexpr const char* kNibName = "AboutCarsViewController";

  static void registerClass();
  static std::shared_ptr<AboutCarsViewController> initWithNibName_bundle(const std::optional<std::string>& nibName,
                                                                         const std::optional<std::string>& bundle);
  AboutCarsViewController();
  ~AboutCarsViewController() override;

  void viewDidLoad() override;

  void pushSearchVC();
  void yuemeList();
  void showMenu();
  bool answersDidSelectedItemIndex() const override { return true; }
  void didSelectedItemIndex(kit::IndexPath indexPath) override;
  void pushToIssuePage();
  void pushToMyPage();

  const std::shared_ptr<KTLOPopover>& popover() const { return popover_; }

 private:
  std::shared_ptr<KTLOPopover> popover_;
};
