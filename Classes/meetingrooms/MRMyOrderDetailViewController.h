#pragma once
// A layout page of one booking's details, "预订详情": eleven labelled lines
// filled with sample values (it holds no booking). A tap on any line leaves
// the page. Main thread only.
#include <memory>

#include "ui/TableView.h"
#include "ui/ViewController.h"

class MRMyOrderDetailViewController : public kit::ViewController,
                                      public kit::TableViewDataSource,
                                      public kit::TableViewDelegate {
 public:
  static constexpr long kRows = 11;
  static constexpr long kDeviceRow = 5;

  MRMyOrderDetailViewController() = default;
  static void registerClass();

  void viewDidLoad() override;
  long tableView_numberOfRowsInSection(kit::TableView& tableView, long section) override;
  double tableView_heightForRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override;
  std::shared_ptr<kit::TableViewCell> tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                      kit::IndexPath indexPath) override;
  void tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override;

  const std::shared_ptr<kit::TableView>& tableView() const { return tableView_; }

 private:
  std::shared_ptr<kit::TableView> tableView_;
};
