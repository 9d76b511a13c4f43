#pragma once
// The overtime rules ("规则"): switches for overtime on workdays and on
// holidays, which show and set one flag, and, while it is on, the start
// point of overtime counting with its sheet of choices. Nothing is stored
// or sent; the save button does nothing, and the screen starts with both
// switches off every time. Made by class name ("initWithNibName:bundle:"
// or "init"). Main thread only.
#include <memory>

#include "ui/ActionSheet.h"
#include "ui/TableView.h"
#include "ui/ViewController.h"

namespace kit {
class Switch;
}  // namespace kit

class ExtraWorkRuleViewController : public kit::ViewController,
                                    public kit::TableViewDataSource,
                                    public kit::TableViewDelegate {
 public:
  static constexpr const char* kFooter = "   加班列表中将以19:00为默认加班时间起点计算,如有需要,请手动选择日期并添加";
  static constexpr const char* kStartPoint = "22:00后";

  static void registerClass();
  ExtraWorkRuleViewController() = default;

  void viewDidLoad() override;
  void ruleSitchAction(kit::Switch& sender);
  void showRuleDetailInType(int type);
  void saveNewExtraRule() {}

  long numberOfSectionsInTableView(kit::TableView&) override { return 2; }
  long tableView_numberOfRowsInSection(kit::TableView& tableView, long section) override;
  std::shared_ptr<kit::TableViewCell> tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                      kit::IndexPath indexPath) override;
  double tableView_heightForRowAtIndexPath(kit::TableView&, kit::IndexPath) override { return 50; }
  std::optional<std::string> tableView_titleForFooterInSection(kit::TableView& tableView, long section) override;
  bool tableView_shouldHighlightRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override {
    return indexPath.row == 1;
  }
  void tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override;

  bool weekday_contain() const { return weekday_contain_; }
  const std::shared_ptr<kit::TableView>& extraRuleTab() const { return extraRuleTab_; }
  const std::shared_ptr<kit::ActionSheet>& ruleSheet() const { return sheet_; }

 private:
  bool weekday_contain_ = false;
  std::shared_ptr<kit::TableView> extraRuleTab_;
  std::shared_ptr<kit::ActionSheet> sheet_;
};
