#pragma once
// What the nursing-leave tab tells its host. A host overrides what it
// answers; the rest is dropped. Main thread.
#include <memory>
#include <string>

namespace kit {
class ViewController;
}  // namespace kit

class babyTabActionsheetTypeChangeDelegate {
 public:
  virtual ~babyTabActionsheetTypeChangeDelegate() = default;
  virtual void babyTypeChange() {}
  virtual void babyTypeFAQ(const std::string& type) {}
  virtual void babyHolidayReason(const std::string& reason) {}
  virtual void LfangdaVC(const std::shared_ptr<kit::ViewController>& screen) {}
  virtual void LpressentVC(const std::shared_ptr<kit::ViewController>& screen) {}
  virtual void LdismissVC() {}
  virtual void successPop() {}
};
