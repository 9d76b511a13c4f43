/*
 * Builds two leave tabs with the same frame and swaps them through their hidden flags. viewDidLoad
 * creates both and makes the screen their delegate; from then on babyTypeChange shows the second
 * tab and basicTypeChange the first. familyTypeChange swaps nothing and opens the reason editor
 * instead. The swaps use both pointers unchecked, so viewDidLoad must have run before them.
 */
#include "leave/NewHolidayViewController.h"

#include <mutex>

#include "foundation/ClassRegistry.h"
#include "foundation/DeviceProfile.h"
#include "leave/BabyHolidayTab.h"
#include "leave/FamliyHolidayTab.h"
#include "leave/LeaveFormSupport.h"
#include "ui/NavigationBar.h"

void NewHolidayViewController::registerClass() {
  static std::once_flag once;
  std::call_once(once, [] {
    kit::ClassRegistry::shared().registerClass(
        "NewHolidayViewController", [](const std::string& initializer, const kit::Array&) -> std::shared_ptr<kit::Object> {
          if (initializer != "init" && initializer != "initWithNibName:bundle:") return nullptr;
          return make<NewHolidayViewController>();
        });
  });
}

void NewHolidayViewController::viewDidLoad() {
  navigationItem()->setTitle(std::string("假期申请"));
  view()->setBackgroundColor(kit::Color::whiteColor());
  const auto& device = kit::DeviceProfile::current();
  const kit::Rect frame{0, 0, device.screenWidth(), device.screenHeight() - 64};
  auto me = selfAs<NewHolidayViewController>();
  babyHPage_ = BabyHolidayTab::initWithFrame(frame);
  // The tab gets a weak pointer, since the screen owns the tab and a strong one back would keep
  // both alive.
  babyHPage_->setDelegate(std::weak_ptr<babyTabActionsheetTypeChangeDelegate>(me));
  view()->addSubview(babyHPage_);
  familyHPage_ = FamliyHolidayTab::initWithFrame(frame);
  familyHPage_->setDelegate(std::weak_ptr<familyTabActionsheetTypeChangeDelegate>(me));
  // Added last at the same frame, this tab would cover the first one if it started visible.
  familyHPage_->setHidden(true);
  view()->addSubview(familyHPage_);
}

void NewHolidayViewController::babyTypeChange() {
  babyHPage_->setHidden(true);
  familyHPage_->setHidden(false);
}

void NewHolidayViewController::familyTypeChange() { leaveform::pushReasonEditor(*this, std::nullopt); }

void NewHolidayViewController::basicTypeChange() {
  babyHPage_->setHidden(false);
  familyHPage_->setHidden(true);
}
