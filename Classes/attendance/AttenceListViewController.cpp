/*
 * Builds a grouped table whose cells all look alike and come from one nib, and answers the table's
 * questions with constants. viewDidLoad creates the table and the footer holding the submit
 * button; the footer is kept until the table asks for it under the last section. Each cell's
 * button leads to reasonFilter, which shows the sheet of reasons.
 */
#include "attendance/AttenceListViewController.h"

#include <mutex>

#include "foundation/ClassRegistry.h"
#include "leave/AttenceCell.h"
#include "ui/Button.h"
#include "ui/Layer.h"

void AttenceListViewController::registerClass() {
  static std::once_flag once;
  // Repeated calls, even from several threads, register the class once.
  std::call_once(once, [] {
    kit::ClassRegistry::shared().registerClass(
        "AttenceListViewController",
        [](const std::string& initializer, const kit::Array&) -> std::shared_ptr<kit::Object> {
          // Other initializer names yield null instead of an object, and the arguments are ignored
          // for the accepted ones.
          if (initializer != "init" && initializer != "initWithNibName:bundle:") return nullptr;
          return make<AttenceListViewController>();
        });
  });
}

void AttenceListViewController::viewDidLoad() {
  setTitle(std::string("考勤异常"));
  attenceTab_ = std::make_shared<kit::TableView>(view()->bounds(), kit::TableViewStyle::Grouped);
  // Lets the table follow later size changes of the view, since its frame is taken from the bounds
  // only once.
  attenceTab_->setAutoresizingMask(kit::AutoresizingFlexibleWidth | kit::AutoresizingFlexibleHeight);
  auto me = std::static_pointer_cast<AttenceListViewController>(self());
  attenceTab_->setDataSource(me);
  attenceTab_->setDelegate(me);
  view()->addSubview(attenceTab_);

  // The height matches the 105 reported for the footer of section 2. The button spans 60 to 260 of
  // the 320 width, leaving equal margins, and 30 to 75 of the height.
  footer_ = std::make_shared<kit::View>(kit::Rect{0, 0, 320, 105});
  footer_->setBackgroundColor(kit::Color::whiteColor());
  auto submit = std::make_shared<kit::Button>(kit::Rect{60, 30, 200, 45});
  submit->setBackgroundColor(kit::Color::redColor().withAlpha(0.6));
  submit->setTitle_forState(std::string("提交"), kit::ControlStateNormal);
  submit->setTitleColor_forState(kit::Color::whiteColor(), kit::ControlStateNormal);
  submit->layer().cornerRadius = 3;
  footer_->addSubview(submit);
}

std::shared_ptr<kit::TableViewCell> AttenceListViewController::tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                                            kit::IndexPath) {
  auto cell = std::dynamic_pointer_cast<AttenceCell>(tableView.dequeueReusableCellWithIdentifier(kReuseIdentifier));
  // Rows do not differ, so a reused cell needs no refilling and already has its button action;
  // adding the action again would make one tap run it twice.
  if (cell) return cell;
  cell = AttenceCell::loadFromNib(kReuseIdentifier);
  cell->setSelectionStyle(kit::TableViewCellSelectionStyle::None);
  // Held weakly because the controller owns the table and, through it, the cells; a strong pointer
  // in the action would close a cycle.
  std::weak_ptr<AttenceListViewController> weak = std::static_pointer_cast<AttenceListViewController>(self());
  cell->filterBtn()->addTarget_action_forControlEvents(
      this, [weak](kit::Control&) { if (auto me = weak.lock()) me->reasonFilter(); }, kit::ControlEventTouchUpInside);
  return cell;
}

std::shared_ptr<kit::View> AttenceListViewController::tableView_viewForFooterInSection(kit::TableView&, long section) {
  // Section 2 is the last of the three, so the button appears once, at the end of the form.
  return section == 2 ? footer_ : nullptr;
}

void AttenceListViewController::tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) {
  // Clears the selection straight away, so no row stays marked after a tap.
  tableView.deselectRowAtIndexPath_animated(indexPath, true);
}

void AttenceListViewController::reasonFilter() {
  // No delegate: a choice only closes the sheet.
  sheet_ = kit::ActionSheet::initWithTitle_delegate_cancelButtonTitle_destructiveButtonTitle_otherButtonTitles(
      std::string("异常原因"), {}, std::string("取消"), std::string("出差"), {"未打卡", "任性", "班车晚点"});
  // Each call replaces the sheet held in sheet_ with a new one, which reasonSheet() then returns.
  sheet_->showInView(view());
}
