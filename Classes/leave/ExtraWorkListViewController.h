#pragma once
// "我的加班": three fixed sample overtime records under "10月24日" with a
// remark box and a submit button that do nothing. A row opens the overtime
// rules; the add button the new-record form. Nothing is sent or stored.
// Made by class name ("init" or "initWithNibName:bundle:"). Main thread.
#include <memory>

#include "ui/TableView.h"
#include "ui/ViewController.h"

class ExtraWorkListViewController : public kit::ViewController,
                                    public kit::TableViewDataSource,
                                    public kit::TableViewDelegate {
 public:
  static constexpr const char* kReuseIdentifier = "useforrxtra";

  static void registerClass();
  ExtraWorkListViewController() = default;

  void viewDidLoad() override;
  void addNewExtraWorkRecord();

  long numberOfSectionsInTableView(kit::TableView&) override { return 3; }
  long tableView_numberOfRowsInSection(kit::TableView&, long) override { return 1; }
  std::shared_ptr<kit::TableViewCell> tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                      kit::IndexPath indexPath) override;
  std::optional<std::string> tableView_titleForHeaderInSection(kit::TableView&, long) override {
    return std::string("10月24日");
  }
  double tableView_heightForRowAtIndexPath(kit::TableView&, kit::IndexPath) override { return 100; }
  double tableView_heightForFooterInSection(kit::TableView&, long section) override { return section == 2 ? 160 : 1; }
  std::shared_ptr<kit::View> tableView_viewForFooterInSection(kit::TableView& tableView, long section) override;
  kit::TableViewCellEditingStyle tableView_editingStyleForRowAtIndexPath(kit::TableView&, kit::IndexPath) override {
    return kit::TableViewCellEditingStyle::Delete;
  }
  std::string tableView_titleForDeleteConfirmationButtonForRowAtIndexPath(kit::TableView&, kit::IndexPath) override {
    return "删除";
  }
  // Confirming a delete leaves the sample as it is.
  void tableView_commitEditingStyle_forRowAtIndexPath(kit::TableView&, kit::TableViewCellEditingStyle,
                                                      kit::IndexPath) override {}
  void tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override;

  const std::shared_ptr<kit::TableView>& mineExtraWorkTab() const { return table_; }

 private:
  std::shared_ptr<kit::TableView> table_;
  std::shared_ptr<kit::View> footer_;
};
