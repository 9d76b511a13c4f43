/*
 * Makes managers that hold their delegate weakly, and logs the arguments of each creation in one
 * process-wide list that lasts until cleared.
 */
#include "device/CentralManager.h"

namespace kit {

namespace {
std::vector<CentralManager::Creation>& recorded() {
  static std::vector<CentralManager::Creation> creations;
  return creations;
}
}  // namespace

std::shared_ptr<CentralManager> CentralManager::make(std::weak_ptr<CentralManagerDelegate> delegate,
                                                     const void* queue) {
  std::shared_ptr<CentralManager> manager(new CentralManager());
  // Must precede the move below: a moved-from weak_ptr is empty and would be recorded as no
  // delegate.
  recorded().push_back({!delegate.expired(), queue != nullptr});
  manager->delegate_ = std::move(delegate);
  return manager;
}

const std::vector<CentralManager::Creation>& CentralManager::creations() { return recorded(); }

void CentralManager::clearCreations() { recorded().clear(); }

}  // namespace kit
