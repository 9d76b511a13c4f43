/*
 * Registers a maker for the player screen with the shared registry, once however often it is
 * called; initializers other than "init" get null.
 */
#include "ui/PlayerViewController.h"

#include <mutex>

#include "foundation/ClassRegistry.h"

namespace kit {

void PlayerViewController::registerClass() {
  static std::once_flag once;
  std::call_once(once, [] {
    ClassRegistry::shared().registerClass(
        kClassName, [](const std::string& initializer, const Array&) -> std::shared_ptr<Object> {
          return initializer == "init" ? std::make_shared<PlayerViewController>() : nullptr;
        });
  });
}

}  // namespace kit
