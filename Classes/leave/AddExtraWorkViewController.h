#pragma once
// "详情": the fields of a new overtime record as a fixed sample of six
// rows; its save button does nothing. Made by class name ("init" or
// "initWithNibName:bundle:"). Main thread only.
#include <memory>

#include "ui/TableView.h"
#include "ui/ViewController.h"

class AddExtraWorkViewController : public kit::ViewController,
                                   public kit::TableViewDataSource,
                                   public kit::TableViewDelegate {
 public:
  static constexpr const char* kReuseIdentifier = "useforrxtraadd";

  static void registerClass();
  AddExtraWorkViewController() = default;

  void viewDidLoad() override;
  void saveNewExtra() {}

  long tableView_numberOfRowsInSection(kit::TableView&, long) override { return 6; }
  std::shared_ptr<kit::TableViewCell> tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                      kit::IndexPath indexPath) override;
  double tableView_heightForRowAtIndexPath(kit::TableView&, kit::IndexPath) override { return 60; }
  void tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override {
    tableView.deselectRowAtIndexPath_animated(indexPath, true);
  }

  const std::shared_ptr<kit::TableView>& addExtraWorkTab() const { return table_; }

 private:
  std::shared_ptr<kit::TableView> table_;
};
