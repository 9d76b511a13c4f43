/*
 * Shows a grouped table of three one-row sections and leads on to two other screens. Loading the
 * view builds the table, the add button and one footer view, which the table later fetches for the
 * last section. The add button and a tapped row both make their target by class name through the
 * class registry and push it on the navigation stack. If the registry yields no screen, or there
 * is no navigation controller, nothing is pushed.
 */
#include "leave/ExtraWorkListViewController.h"

#include <mutex>

#include "foundation/ClassRegistry.h"
#include "leave/ExtraWorkCell.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Layer.h"
#include "ui/NavigationBar.h"
#include "ui/NavigationController.h"
#include "ui/TextView.h"

void ExtraWorkListViewController::registerClass() {
  static std::once_flag once;
  // Repeated calls register the class once. The factory answers two initializer names, ignores the
  // arguments and returns null for other names.
  std::call_once(once, [] {
    kit::ClassRegistry::shared().registerClass(
        "ExtraWorkListViewController",
        [](const std::string& initializer, const kit::Array&) -> std::shared_ptr<kit::Object> {
          if (initializer != "init" && initializer != "initWithNibName:bundle:") return nullptr;
          return make<ExtraWorkListViewController>();
        });
  });
}

void ExtraWorkListViewController::viewDidLoad() {
  setTitle(std::string("我的加班"));
  view()->setBackgroundColor(kit::Color::whiteColor());
  table_ = std::make_shared<kit::TableView>(view()->bounds(), kit::TableViewStyle::Grouped);
  table_->setAutoresizingMask(kit::AutoresizingFlexibleWidth | kit::AutoresizingFlexibleHeight);
  auto me = std::static_pointer_cast<ExtraWorkListViewController>(self());
  table_->setDataSource(me);
  table_->setDelegate(me);
  view()->addSubview(table_);
  // The button's handler holds the screen weakly, so a tap after the screen is gone does nothing
  // and the handler does not keep it alive.
  std::weak_ptr<ExtraWorkListViewController> weak = me;
  navigationItem()->setRightBarButtonItem(kit::BarButtonItem::initWithBarButtonSystemItem_target_action(
      kit::BarButtonSystemItem::Add, [weak](kit::BarButtonItem&) {
        if (auto screen = weak.lock()) screen->addNewExtraWorkRecord();
      }));

  // The height must agree with the 160 that tableView_heightForFooterInSection returns for section
  // 2.
  footer_ = std::make_shared<kit::View>(kit::Rect{0, 0, 320, 160});
  footer_->setBackgroundColor(kit::Color::whiteColor());
  auto picture = std::make_shared<kit::ImageView>(kit::Image::imageNamed("tipsbg.png"));
  picture->setFrame({10, 19, 300, 62});
  picture->setUserInteractionEnabled(true);
  footer_->addSubview(picture);
  auto remark = std::make_shared<kit::TextView>(kit::Rect{10, 19, 300, 62});
  remark->setText(std::string("参考说明(选填)"));
  remark->setTextAlignment(kit::TextAlignment::Left);
  remark->setBackgroundColor(kit::Color::clear());
  remark->setFont(kit::Font::systemFontOfSize(13));
  footer_->addSubview(remark);
  // The top follows the remark box: 19 + 62 + 20 = 101, so the button ends at 146, inside the 160
  // high footer.
  auto submit = std::make_shared<kit::Button>(kit::Rect{60, remark->frame().maxY() + 20, 200, 45});
  submit->setTitle_forState(std::string("提交"), kit::ControlStateNormal);
  submit->setTitleColor_forState(kit::Color::whiteColor(), kit::ControlStateNormal);
  submit->setBackgroundColor(kit::Color::redColor().withAlpha(0.6));
  submit->layer().cornerRadius = 3;
  footer_->addSubview(submit);
}

std::shared_ptr<kit::TableViewCell> ExtraWorkListViewController::tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                                              kit::IndexPath) {
  // A reused cell goes back untouched. That works because no cell gets row data here; once rows
  // differ, it must be refilled before it is returned.
  if (auto cell = tableView.dequeueReusableCellWithIdentifier(kReuseIdentifier)) return cell;
  return ExtraWorkCell::loadFromNib(kReuseIdentifier);
}

std::shared_ptr<kit::View> ExtraWorkListViewController::tableView_viewForFooterInSection(kit::TableView&, long section) {
  // Sections count from 0, so 2 is the last of the three.
  return section == 2 ? footer_ : nullptr;
}

void ExtraWorkListViewController::addNewExtraWorkRecord() {
  auto form = kit::ClassRegistry::shared().createAs<kit::ViewController>(
      "AddExtraWorkViewController", "initWithNibName:bundle:", {kit::Value("AddExtraWorkViewController"), kit::Value()});
  if (auto nav = navigationController(); nav && form) nav->pushViewController_animated(form, true);
}

void ExtraWorkListViewController::tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) {
  // Deselecting first leaves no row highlighted when the user comes back.
  tableView.deselectRowAtIndexPath_animated(indexPath, true);
  auto rules = kit::ClassRegistry::shared().createAs<kit::ViewController>(
      "ExtraWorkRuleViewController", "initWithNibName:bundle:", {kit::Value("ExtraWorkRuleViewController"), kit::Value()});
  if (auto nav = navigationController(); nav && rules) nav->pushViewController_animated(rules, true);
}
