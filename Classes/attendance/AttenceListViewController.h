#pragma once
// "考勤异常": a fixed sample of an exception-reasons form, three days of two
// rows each, every row with a button that offers the exception reasons, and
// a submit button at the end. It holds no data, sends nothing and stores
// nothing. Made by class name ("init" or "initWithNibName:bundle:"). Main
// thread only.
#include <memory>

#include "ui/ActionSheet.h"
#include "ui/TableView.h"
#include "ui/ViewController.h"

class AttenceListViewController : public kit::ViewController,
                                  public kit::TableViewDataSource,
                                  public kit::TableViewDelegate {
 public:
  static constexpr const char* kReuseIdentifier = "useforrxtra";
  static constexpr const char* kHeader = "10月24日-星期三";

  static void registerClass();
  AttenceListViewController() = default;

  void viewDidLoad() override;
  void reasonFilter();

  long numberOfSectionsInTableView(kit::TableView&) override { return 3; }
  long tableView_numberOfRowsInSection(kit::TableView&, long) override { return 2; }
  std::shared_ptr<kit::TableViewCell> tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                      kit::IndexPath indexPath) override;
  std::optional<std::string> tableView_titleForHeaderInSection(kit::TableView&, long) override {
    return std::string(kHeader);
  }
  double tableView_heightForRowAtIndexPath(kit::TableView&, kit::IndexPath) override { return 100; }
  double tableView_heightForFooterInSection(kit::TableView&, long section) override { return section == 2 ? 105 : 1; }
  std::shared_ptr<kit::View> tableView_viewForFooterInSection(kit::TableView& tableView, long section) override;
  bool tableView_canEditRowAtIndexPath(kit::TableView&, kit::IndexPath) override { return false; }
  void tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override;

  const std::shared_ptr<kit::TableView>& attenceTab() const { return attenceTab_; }
  const std::shared_ptr<kit::ActionSheet>& reasonSheet() const { return sheet_; }

 private:
  std::shared_ptr<kit::TableView> attenceTab_;
  std::shared_ptr<kit::View> footer_;
  std::shared_ptr<kit::ActionSheet> sheet_;
};
