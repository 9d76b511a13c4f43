#pragma once
// "我的假期": four leave balances ("psQuery") as counters; a row opens the
// remaining leave of its type, the button "假期申请" the leave request form
// with the balances handed over. Every appearance asks again. Made by class
// name ("init"). The request's blocks hold the page until the reply. Main
// thread only.
#include <memory>
#include <string>

#include "foundation/Value.h"
#include "ui/TableView.h"
#include "ui/ViewController.h"

namespace kit {
class Button;
}  // namespace kit

class NewHolidayBankViewController : public kit::ViewController,
                                     public kit::TableViewDataSource,
                                     public kit::TableViewDelegate {
 public:
  static constexpr const char* kPageName = "3_我的假期";
  struct Row {
    const char* picture;
    const char* key;
    const char* type;
  };
  static constexpr Row kRows[] = {{"nianjianew.png", "annualLeave", "年假"},
                                  {"tiaoxiunew.png", "paidLeave", "调休"},
                                  {"bingjianew.png", "sickLeave", "病假"},
                                  {"fulinianjianew.png", "welfareAnnualLeave", "福利年假"}};

  static void registerClass();
  NewHolidayBankViewController() = default;

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  void requestHoliday();
  void getHolidayTipsPage(const std::string& type);
  void goHolidayPage();

  long numberOfSectionsInTableView(kit::TableView&) override { return 4; }
  long tableView_numberOfRowsInSection(kit::TableView&, long) override { return 1; }
  std::shared_ptr<kit::TableViewCell> tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                      kit::IndexPath indexPath) override;
  double tableView_heightForRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override;
  double tableView_heightForHeaderInSection(kit::TableView&, long section) override { return section == 0 ? 25 : 7.5; }
  double tableView_heightForFooterInSection(kit::TableView&, long) override { return 7.5; }
  void tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override;

  std::shared_ptr<kit::TableView> holidayBankTab() const { return table_.lock(); }
  const kit::Value& bankDataDic() const { return bankDataDic_; }
  const std::shared_ptr<kit::Button>& applyButton() const { return apply_; }

 private:
  void push(const std::shared_ptr<kit::ViewController>& screen);

  std::weak_ptr<kit::TableView> table_;
  kit::Value bankDataDic_ = kit::Value::dictionary();
  std::shared_ptr<kit::Button> apply_;
};
