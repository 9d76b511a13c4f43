#include "profile/LockMangerCell.h"

#include <mutex>

#include "foundation/DeviceProfile.h"
#include "ui/Nib.h"
#include "ui/Switch.h"

void LockMangerCell::registerNib() {
  static std::once_flag once;
  std::call_once(once, [] {
    kit::NibRegistry::shared().registerBuilder(kNibName, [](kit::Object*) -> kit::NibViews {
      return {std::make_shared<LockMangerCell>()};
    });
  });
}

std::shared_ptr<LockMangerCell> LockMangerCell::loadFromNib() {
  registerNib();
  auto views = kit::loadNibNamed(kNibName, nullptr);
  return views.empty() ? nullptr : std::dynamic_pointer_cast<LockMangerCell>(views.front());
}

LockMangerCell::LockMangerCell() : kit::TableViewCell(kit::TableViewCellStyle::Default, "lockList") {
  setFrame(kit::Rect(0, 0, kit::DeviceProfile::current().screenWidth(), 45));
  auto control = std::make_shared<kit::Switch>(kit::Rect(0, 7, 60, 31));
  // Keeps to the right edge when the row's accessory narrows the content.
  control->setAutoresizingMask(kit::AutoresizingFlexibleLeftMargin);
  contentView()->addSubview(control);
  hideLineSwitch_ = control;
}
