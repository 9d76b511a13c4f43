#pragma once
// What the family-leave tab tells its host. A host overrides what it
// answers; the rest is dropped. Main thread.
#include <memory>
#include <string>

namespace kit {
class ViewController;
}  // namespace kit

class familyTabActionsheetTypeChangeDelegate {
 public:
  virtual ~familyTabActionsheetTypeChangeDelegate() = default;
  virtual void familyTypeChange() {}
  virtual void familyTypeFAQ(const std::string& type) {}
  virtual void famliyHolidayReason(const std::string& reason) {}
  virtual void successPopFam() {}
  virtual void FamilyHolidayfangdaVC(const std::shared_ptr<kit::ViewController>& screen) {}
  virtual void FamilyHolidaypressentVC(const std::shared_ptr<kit::ViewController>& screen) {}
  virtual void FamilyHolidaydismissVC() {}
};
