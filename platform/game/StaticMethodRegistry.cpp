/*
 * Keeps a table from class and selector names to callables and runs entries by name. One mutex
 * guards the table; call() runs a copy of the entry with the mutex released, so replacing an entry
 * meanwhile does not disturb a call already under way.
 */
#include "StaticMethodRegistry.h"

namespace kit::game {

StaticMethodRegistry& StaticMethodRegistry::shared() {
  static StaticMethodRegistry registry;
  return registry;
}

void StaticMethodRegistry::add(const std::string& className, const std::string& selector, Method method) {
  std::lock_guard lock(mutex_);
  methods_[{className, selector}] = std::move(method);
}

StaticMethodRegistry::Method StaticMethodRegistry::find(std::string_view className, std::string_view selector) const {
  std::lock_guard lock(mutex_);
  auto it = methods_.find(std::pair<std::string, std::string>(className, selector));
  return it == methods_.end() ? Method{} : it->second;
}

bool StaticMethodRegistry::has(std::string_view className, std::string_view selector) const {
  // An entry registered with an empty function reads as absent here and in call(), though
  // hasClass() still counts its class.
  return static_cast<bool>(find(className, selector));
}

bool StaticMethodRegistry::hasClass(std::string_view className) const {
  std::lock_guard lock(mutex_);
  for (const auto& [key, method] : methods_) {
    if (key.first == className) return true;
  }
  return false;
}

std::optional<Value> StaticMethodRegistry::call(std::string_view className, std::string_view selector,
                                                const Array& args) const {
  // Called outside the lock: a method may register or call others.
  Method method = find(className, selector);
  if (!method) return std::nullopt;
  return method(args);
}

}  // namespace kit::game
