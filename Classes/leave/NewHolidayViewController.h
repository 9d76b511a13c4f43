#pragma once
// "假期申请": the nursing-leave and family-leave tabs stacked in one screen,
// one shown at a time. It answers only the tabs' type changes; their other
// notices are dropped. Opened by class name from the function list.
// Main thread only.
#include <memory>

#include "leave/babyTabActionsheetTypeChangeDelegate.h"
#include "leave/basicTabActionsheetTypeChangeDelegate.h"
#include "leave/familyTabActionsheetTypeChangeDelegate.h"
#include "ui/ViewController.h"

class BabyHolidayTab;
class FamliyHolidayTab;

class NewHolidayViewController : public kit::ViewController,
                                 public babyTabActionsheetTypeChangeDelegate,
                                 public familyTabActionsheetTypeChangeDelegate,
                                 public basicTabActionsheetTypeChangeDelegate {
 public:
  static void registerClass();
  NewHolidayViewController() = default;

  void viewDidLoad() override;
  void babyTypeChange() override;
  void familyTypeChange() override;
  void basicTypeChange() override;

  const std::shared_ptr<BabyHolidayTab>& babyHPage() const { return babyHPage_; }
  const std::shared_ptr<FamliyHolidayTab>& familyHPage() const { return familyHPage_; }

 private:
  std::shared_ptr<BabyHolidayTab> babyHPage_;
  std::shared_ptr<FamliyHolidayTab> familyHPage_;
};
