#pragma once
// Calls the game's native operations the way the script does: by class
// name and selector through the static-method registry.
#include <gtest/gtest.h>

#include <string>

#include "GameScriptBridge.h"
#include "foundation/Value.h"
#include "game/StaticMethodRegistry.h"

namespace gametest {

inline kit::Value call(const std::string& className, const std::string& selector, kit::Array args = {}) {
  auto result = kit::game::StaticMethodRegistry::shared().call(className, selector, args);
  EXPECT_TRUE(result.has_value()) << className << " " << selector << " is not reachable";
  return result.value_or(kit::Value());
}

inline kit::Value root(const std::string& selector, kit::Array args = {}) {
  return call("RootViewController", selector, std::move(args));
}

class BridgeTest : public ::testing::Test {
 protected:
  void SetUp() override { GameScriptBridge::registerClassMethods(); }
};

}  // namespace gametest
