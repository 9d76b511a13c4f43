#pragma once
// The Bluetooth central manager, as far as the app uses it: screens create
// one (the phone then asks the user about Bluetooth) and scan for nothing.
// The stand-in records every creation so tests can see what was asked.
// Main thread only.
#include <cstddef>
#include <memory>
#include <vector>

namespace kit {

class CentralManagerDelegate {
 public:
  virtual ~CentralManagerDelegate() = default;
};

class CentralManager {
 public:
  struct Creation {
    bool hadDelegate = false;
    bool hadQueue = false;
  };

  // queue: null for the main queue. The delegate is weak.
  static std::shared_ptr<CentralManager> make(std::weak_ptr<CentralManagerDelegate> delegate, const void* queue);
  CentralManager(const CentralManager&) = delete;
  CentralManager& operator=(const CentralManager&) = delete;

  // Every creation of this process, oldest first.
  static const std::vector<Creation>& creations();
  static void clearCreations();

 private:
  CentralManager() = default;
  std::weak_ptr<CentralManagerDelegate> delegate_;
};

}  // namespace kit
