#pragma once
// "领取记录": the coupons the employee claimed this quarter on this device
// (the claim log; the server keeps no record list): a summary line with the
// quarter's total, then one row per claimed face value with the coupon
// picture, the claim date and the count. Without claims the page says so.
// Pushed by the coupon screen. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "benefits/BenefitClaimLog.h"
#include "shell/FatherViewController.h"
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
  static constexpr const char* kEmptyText = "本季度暂无领取记录";
  static constexpr int kEmptyTag = 13601;

  RecordViewController();
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void selectorPop();

  // "本季度您已领取岚券 580元 " with the amount in red.
  static kit::AttributedString summaryText(long long amount);

  long numberOfSectionsInTableView(kit::TableView&) override { return static_cast<long>(rows_.size()); }
  long tableView_numberOfRowsInSection(kit::TableView&, long) override { return 1; }
  std::shared_ptr<kit::TableViewCell> tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                      kit::IndexPath indexPath) override;
  double tableView_heightForRowAtIndexPath(kit::TableView&, kit::IndexPath) override { return 95; }
  double tableView_heightForHeaderInSection(kit::TableView&, long section) override { return section == 0 ? 15 : 4; }
  double tableView_heightForFooterInSection(kit::TableView&, long) override { return 1; }

  struct Row {
    int face = 0;
    long long count = 0;
    std::string date;
  };
  const std::vector<Row>& rows() const { return rows_; }
  const std::shared_ptr<kit::TableView>& skinTab() const { return skinTab_; }
  const std::shared_ptr<kit::Label>& summaryLab() const { return summaryLab_; }

 private:
  void reload();

  std::shared_ptr<kit::TableView> skinTab_;
  std::shared_ptr<kit::Label> summaryLab_;
  std::vector<Row> rows_;
};
