#pragma once
// "领取记录": the coupon claim-record page. It asks the server for nothing
// (the server keeps no record list) and shows fixed sample content: a
// summary line and three identical coupon rows. No screen opens it; it is
// made by class name ("init"). Main thread only.
#include <memory>
#include <string>

#include "shell/FatherViewController.h"
#include "ui/AttributedString.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"

class RecordCell : public kit::TableViewCell {
 public:
  static constexpr const char* kReuseIdentifier = "setReuse";
  RecordCell();
  void layoutSubviews() override;
  const std::shared_ptr<kit::ImageView>& detailImg() const { return detailImg_; }
  const std::shared_ptr<kit::Label>& deadlineLab() const { return deadlineLab_; }
  const std::shared_ptr<kit::Label>& countLab() const { return countLab_; }

 private:
  std::shared_ptr<kit::ImageView> detailImg_;
  std::shared_ptr<kit::Label> deadlineLab_, countLab_;
};

class RecordViewController : public FatherViewController,
                             public kit::TableViewDataSource,
                             public kit::TableViewDelegate {
 public:
  static constexpr const char* kTitle = "领取记录";

  static void registerClass();
  RecordViewController();
  std::string className() const override { return "RecordViewController"; }

  void loadView() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  // "本季度您已领取岚券" with " 580元 " after its seventh character.
  static kit::AttributedString summaryText();

  long numberOfSectionsInTableView(kit::TableView&) override { return 3; }
  long tableView_numberOfRowsInSection(kit::TableView&, long) override { return 1; }
  std::shared_ptr<kit::TableViewCell> tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                      kit::IndexPath indexPath) override;
  double tableView_heightForRowAtIndexPath(kit::TableView&, kit::IndexPath) override { return 95; }
  double tableView_heightForHeaderInSection(kit::TableView&, long section) override { return section == 0 ? 55 : 4; }
  double tableView_heightForFooterInSection(kit::TableView&, long) override { return 1; }

  const std::shared_ptr<kit::TableView>& skinTab() const { return skinTab_; }
  const std::shared_ptr<kit::Label>& summaryLab() const { return summaryLab_; }

 private:
  std::shared_ptr<kit::TableView> skinTab_;
  std::shared_ptr<kit::View> header_, footer_;
  std::shared_ptr<kit::Label> summaryLab_;
};
