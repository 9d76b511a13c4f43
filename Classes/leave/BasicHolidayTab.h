#pragma once
// A general leave tab with sample values: only the unit switch and the
// leave-type sheet work, and the sheet only tells the host. Main thread.
#include <memory>

#include "leave/basicTabActionsheetTypeChangeDelegate.h"
#include "ui/ActionSheet.h"
#include "ui/TableView.h"
#include "ui/View.h"

class BasicHolidayTab : public kit::View,
                        public kit::TableViewDataSource,
                        public kit::TableViewDelegate,
                        public kit::ActionSheetDelegate {
 public:
  static std::shared_ptr<BasicHolidayTab> initWithFrame(const kit::Rect& frame);
  explicit BasicHolidayTab(const kit::Rect& frame);

  void holidayUnitChanged(int tag);
  void typeChanged();
  void holidayFAQ() {}

  void setDelegate(std::weak_ptr<basicTabActionsheetTypeChangeDelegate> delegate) { delegate_ = std::move(delegate); }
  int unitType() const { return unitType_; }
  const std::shared_ptr<kit::TableView>& holidayTab() const { return holidayTab_; }

  long tableView_numberOfRowsInSection(kit::TableView&, long) override { return unitType_ == 0 ? 6 : 5; }
  std::shared_ptr<kit::TableViewCell> tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                     kit::IndexPath indexPath) override;
  double tableView_heightForRowAtIndexPath(kit::TableView&, kit::IndexPath) override { return 50; }
  double tableView_heightForHeaderInSection(kit::TableView&, long) override { return 0.1; }
  double tableView_heightForFooterInSection(kit::TableView&, long) override { return 150; }
  std::shared_ptr<kit::View> tableView_viewForFooterInSection(kit::TableView& tableView, long section) override;
  void tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override;
  void actionSheet_clickedButtonAtIndex(kit::ActionSheet& sheet, long buttonIndex) override;

 private:
  int unitType_ = 0;
  std::shared_ptr<kit::TableView> holidayTab_;
  std::weak_ptr<basicTabActionsheetTypeChangeDelegate> delegate_;
  std::shared_ptr<kit::View> footer_;
};
