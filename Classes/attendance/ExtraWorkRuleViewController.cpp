/*
 * Shows a two-section table driven by one flag, weekday_contain_. A switch in either section
 * writes the flag and reloads the table, and the row count, the switches and the footer are then
 * all read back from it. While the flag is on, each section has a second row whose tap opens a
 * sheet of start hours. The switch and save button closures hold the screen weakly, so they do not
 * keep it alive.
 */
#include "attendance/ExtraWorkRuleViewController.h"

#include <mutex>

#include "attendance/ExtraRuleCell.h"
#include "foundation/ClassRegistry.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/NavigationBar.h"
#include "ui/Switch.h"

void ExtraWorkRuleViewController::registerClass() {
  static std::once_flag once;
  // Repeated calls, even from several threads, register the class once.
  std::call_once(once, [] {
    kit::ClassRegistry::shared().registerClass(
        "ExtraWorkRuleViewController",
        [](const std::string& initializer, const kit::Array&) -> std::shared_ptr<kit::Object> {
          // Both accepted initializers ignore their arguments and make the same screen; for
          // another name the factory gives null.
          if (initializer != "init" && initializer != "initWithNibName:bundle:") return nullptr;
          return make<ExtraWorkRuleViewController>();
        });
  });
}

void ExtraWorkRuleViewController::viewDidLoad() {
  setTitle(std::string("规则"));
  extraRuleTab_ = std::make_shared<kit::TableView>(view()->bounds(), kit::TableViewStyle::Grouped);
  extraRuleTab_->setAutoresizingMask(kit::AutoresizingFlexibleWidth | kit::AutoresizingFlexibleHeight);
  auto me = std::static_pointer_cast<ExtraWorkRuleViewController>(self());
  extraRuleTab_->setDataSource(me);
  extraRuleTab_->setDelegate(me);
  view()->addSubview(extraRuleTab_);
  std::weak_ptr<ExtraWorkRuleViewController> weak = me;
  navigationItem()->setRightBarButtonItem(kit::BarButtonItem::initWithImage_style_target_action(
      kit::Image::imageNamed("save.png"), kit::BarButtonItemStyle::Bordered, [weak](kit::BarButtonItem&) {
        if (auto screen = weak.lock()) screen->saveNewExtraRule();
      }));
}

long ExtraWorkRuleViewController::tableView_numberOfRowsInSection(kit::TableView&, long) {
  return weekday_contain_ ? 2 : 1;
}

std::optional<std::string> ExtraWorkRuleViewController::tableView_titleForFooterInSection(kit::TableView&, long section) {
  // The footer stands under the second section, and only while the flag is off and the start point
  // rows are absent.
  if (section == 1 && !weekday_contain_) return std::string(kFooter);
  return std::nullopt;
}

std::shared_ptr<kit::TableViewCell> ExtraWorkRuleViewController::tableView_cellForRowAtIndexPath(
    kit::TableView& tableView, kit::IndexPath indexPath) {
  auto cell = std::dynamic_pointer_cast<ExtraRuleCell>(tableView.dequeueReusableCellWithIdentifier(ExtraRuleCell::kReuseIdentifier));
  if (!cell) {
    cell = ExtraRuleCell::loadFromNib();
    std::weak_ptr<ExtraWorkRuleViewController> weak = std::static_pointer_cast<ExtraWorkRuleViewController>(self());
    // The action is attached only when a cell is made. Attaching it on reuse as well would add a
    // further handler for each pass through the table.
    cell->ruleSitch()->addTarget_action_forControlEvents(
        this,
        [weak](kit::Control& sender) {
          if (auto me = weak.lock()) me->ruleSitchAction(static_cast<kit::Switch&>(sender));
        },
        kit::ControlEventValueChanged);
  }
  // Each row shows only its own parts, whatever cell it reuses.
  if (indexPath.row == 0) {
    cell->ruleTitleLab()->setText(std::string(indexPath.section == 0 ? "工作日加班" : "节假日加班"));
    cell->ruleSitch()->setHidden(false);
    // Both sections read the same flag, so after a reload the other section's switch follows the
    // one that was flipped.
    cell->ruleSitch()->setOn(weekday_contain_);
    // A reused cell may have served as a start point row, so its detail text, accessory and
    // selection style are all set back here.
    cell->reuleDetailLab()->setText(std::nullopt);
    cell->setAccessoryType(kit::TableViewCellAccessoryType::None);
    cell->setSelectionStyle(kit::TableViewCellSelectionStyle::None);
  } else {
    cell->ruleTitleLab()->setText(std::string("加班计算起点"));
    cell->ruleSitch()->setHidden(true);
    cell->reuleDetailLab()->setText(std::string(kStartPoint));
    cell->setAccessoryType(kit::TableViewCellAccessoryType::DisclosureIndicator);
    cell->setSelectionStyle(kit::TableViewCellSelectionStyle::Default);
  }
  return cell;
}

void ExtraWorkRuleViewController::tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) {
  tableView.deselectRowAtIndexPath_animated(indexPath, true);
  // Row 1 exists only while the flag is on; a tap on the switch row does nothing more than
  // deselect it.
  if (indexPath.row == 1) showRuleDetailInType(static_cast<int>(indexPath.section));
}

void ExtraWorkRuleViewController::ruleSitchAction(kit::Switch& sender) {
  weekday_contain_ = sender.isOn();
  // The reload is what applies the flag: the table goes from one row per section to two, or back.
  extraRuleTab_->reloadData();
}

// The section number is ignored, so both sections open the same sheet. The member holds the latest
// sheet and is replaced on the next call.
void ExtraWorkRuleViewController::showRuleDetailInType(int) {
  // No delegate: every button only closes the sheet.
  sheet_ = kit::ActionSheet::initWithTitle_delegate_cancelButtonTitle_destructiveButtonTitle_otherButtonTitles(
      std::string("规则细节"), {}, std::string("取消"), std::string("19点以后"),
      {"19点以后", "20点以后", "21点以后", "22点以后"});
  sheet_->showInView(view());
}
