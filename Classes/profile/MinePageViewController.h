#pragma once
// "我", the fourth tab: the signed-in user's picture and name (to the
// profile), then the scanner, leave, attendance (only for users who clock
// in), the accounts page and the settings list. Every screen it opens is
// created by class name, so one not built yet opens as its placeholder.
// No request of its own. Made once per login by the tab bar. Main thread.
#include <memory>
#include <string>

#include "ui/TableView.h"
#include "ui/ViewController.h"

class MinePageViewController : public kit::ViewController,
                               public kit::TableViewDataSource,
                               public kit::TableViewDelegate {
 public:
  static constexpr const char* kReuseIdentifier = "usercenteruse";
  static void registerClass();
  MinePageViewController();

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

  // Creates the class with a plain initialiser and pushes it, tab bar hidden.
  void goNextPage(const std::string& className);
  // A new scanner at each opening, pushed without animation.
  void ScanVC();

  long numberOfSectionsInTableView(kit::TableView&) override { return 4; }
  long tableView_numberOfRowsInSection(kit::TableView& tableView, long section) override;
  std::shared_ptr<kit::TableViewCell> tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                      kit::IndexPath indexPath) override;
  double tableView_heightForRowAtIndexPath(kit::TableView&, kit::IndexPath indexPath) override {
    return indexPath.section == 0 ? 90 : 60;
  }
  double tableView_heightForHeaderInSection(kit::TableView&, long section) override { return section == 0 ? 25 : 12.5; }
  double tableView_heightForFooterInSection(kit::TableView&, long) override { return 0.1; }
  void tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override;

  const std::shared_ptr<kit::TableView>& userCenterTab() const { return userCenterTab_; }
  const std::shared_ptr<kit::ViewController>& scanVC() const { return scanVC_; }

 private:
  static bool clocksIn();
  std::shared_ptr<kit::TableView> userCenterTab_;
  std::shared_ptr<kit::ViewController> scanVC_;
};
