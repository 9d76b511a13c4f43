#pragma once
// The class operations a game script may call through callStaticMethod.
// Only what is registered here is reachable: any other class or selector
// answers a script error, so a script can never reach an arbitrary class.
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/Value.h"

namespace kit::game {

class StaticMethodRegistry {
 public:
  // Arguments arrive converted from the script's values; the result goes
  // back to the script (nil becomes undefined).
  using Method = std::function<Value(const Array& args)>;

  static StaticMethodRegistry& shared();

  // A later registration of the same class and selector replaces the first.
  void add(const std::string& className, const std::string& selector, Method method);
  bool has(std::string_view className, std::string_view selector) const;
  bool hasClass(std::string_view className) const;
  // Nothing when the class or the selector is not registered.
  std::optional<Value> call(std::string_view className, std::string_view selector, const Array& args) const;

 private:
  Method find(std::string_view className, std::string_view selector) const;

  mutable std::mutex mutex_;
  std::map<std::pair<std::string, std::string>, Method, std::less<>> methods_;
};

}  // namespace kit::game
