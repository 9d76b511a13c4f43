#pragma once
// The content of a pop-over menu: one 40-point row per item ({"title",
// "icon"}), on a clear background. Opened from "约么", a row shows the
// title in white beside its icon, the first row over a thin white line.
// A tap tells the selected delegate (held weakly). Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "carpool/KTLOPopContentTableViewSelectedDelegate.h"
#include "foundation/Value.h"
#include "ui/TableView.h"
#include "ui/ViewController.h"

class KTLOPopContentTableViewController : public kit::ViewController,
                                          public kit::TableViewDataSource,
                                          public kit::TableViewDelegate {
 public:
  static std::shared_ptr<KTLOPopContentTableViewController> initWithTitleArray(kit::Value items);

  void loadView() override;

  long tableView_numberOfRowsInSection(kit::TableView& tableView, long section) override;
  std::shared_ptr<kit::TableViewCell> tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                      kit::IndexPath indexPath) override;
  double tableView_heightForRowAtIndexPath(kit::TableView&, kit::IndexPath) override { return 40; }
  void tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override;

  const std::optional<std::string>& from() const { return from_; }
  void setFrom(std::optional<std::string> from) { from_ = std::move(from); }
  void setSelectedDelegate(std::weak_ptr<KTLOPopContentTableViewSelectedDelegate> delegate) {
    selectedDelegate_ = std::move(delegate);
  }
  const kit::Value& menuItemsArray() const { return menuItemsArray_; }
  std::shared_ptr<kit::TableView> tableView() const { return table_; }

 private:
  std::optional<std::string> from_;
  std::weak_ptr<KTLOPopContentTableViewSelectedDelegate> selectedDelegate_;
  kit::Value menuItemsArray_ = kit::Value::array();
  std::shared_ptr<kit::TableView> table_;
};
