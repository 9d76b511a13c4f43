#include "RootViewController.h"

#include <mutex>

#include "game/StaticMethodRegistry.h"
#include "ui/NavigationController.h"

namespace {

kit::Dictionary& storedErpInfo() {
  static kit::Dictionary info;
  return info;
}

void registerOperations() {
  static std::once_flag once;
  std::call_once(once, [] {
    auto& registry = kit::game::StaticMethodRegistry::shared();
    registry.add("RootViewController", "exitApp", [](const kit::Array&) {
      RootViewController::exitApp();
      return kit::Value();
    });
    registry.add("RootViewController", "getUserInfo", [](const kit::Array&) {
      if (storedErpInfo().empty()) return kit::Value();
      return kit::Value(kit::Value(storedErpInfo()).toJSON(true));
    });
  });
}

}  // namespace

RootViewController::RootViewController() { registerOperations(); }

RootViewController::~RootViewController() {
  if (exitObserver_) kit::NotificationCenter::defaultCenter().removeObserver(*exitObserver_);
}

void RootViewController::viewDidLoad() {
  exitObserver_ = kit::NotificationCenter::defaultCenter().addObserver(this, "ktmap-exitApp", [this](const kit::Notification&) {
    if (auto* nav = navigationController()) nav->popViewControllerAnimated(true);
  });
}

void RootViewController::setErpInfo(const kit::Dictionary& info) { storedErpInfo() = info; }

void RootViewController::exitApp() {
  auto& center = kit::NotificationCenter::defaultCenter();
  center.post("ktmap-exitApp");
  center.post("ktmap-exitApp2");
}
