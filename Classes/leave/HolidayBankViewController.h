#pragma once
// The older "我的假期" page: annual leave, time off in lieu and sick leave
// from "psQuery", each a row that opens the leave request form with its
// balance. The balances are hours, as the server and the form count them,
// so they are shown and handed over as such. No screen opens it by name;
// it is registered for the home grid. Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "foundation/Value.h"
#include "ui/AttributedString.h"
#include "ui/TableView.h"
#include "ui/ViewController.h"

class HolidayBankViewController : public kit::ViewController,
                                  public kit::TableViewDataSource,
                                  public kit::TableViewDelegate {
 public:
  static constexpr const char* kUpgradeText = "假期申请功能升级中，敬请期待！";

  static void registerClass();
  HolidayBankViewController() = default;

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void requestHoliday();
  // The value ("0" when empty) in white 40 points, then the unit in white 22.
  static kit::AttributedString returnBackColorContentWithColorStr_addStr(const std::optional<std::string>& value,
                                                                        const std::string& unit);

  long numberOfSectionsInTableView(kit::TableView&) override { return 3; }
  long tableView_numberOfRowsInSection(kit::TableView&, long) override { return 1; }
  std::shared_ptr<kit::TableViewCell> tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                      kit::IndexPath indexPath) override;
  double tableView_heightForRowAtIndexPath(kit::TableView&, kit::IndexPath) override { return 79; }
  void tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override;

  const std::shared_ptr<kit::TableView>& holidayBankTab() const { return table_; }
  const kit::Value& holidayBankDic() const { return holidayBankDic_; }

 private:
  std::optional<std::string> balance(const char* key) const;

  std::shared_ptr<kit::TableView> table_;
  kit::Value holidayBankDic_ = kit::Value::dictionary();
};
