#include "game/StaticMethodRegistry.h"

#include <gtest/gtest.h>

namespace kit::game {
namespace {

TEST(StaticMethodRegistry, AnswersOnlyRegisteredClassesAndSelectors) {
  StaticMethodRegistry registry;
  registry.add("RootViewController", "join:and:", [](const Array& args) {
    return Value(args.at(0).asString() + args.at(1).asString());
  });

  auto joined = registry.call("RootViewController", "join:and:", {Value("a"), Value("b")});
  ASSERT_TRUE(joined.has_value());
  EXPECT_EQ(joined->asString(), "ab");
  EXPECT_TRUE(registry.hasClass("RootViewController"));

  EXPECT_FALSE(registry.call("RootViewController", "join:", {}).has_value());
  EXPECT_FALSE(registry.call("NSFileManager", "join:and:", {}).has_value());
  EXPECT_FALSE(registry.hasClass("NSFileManager"));
}

TEST(StaticMethodRegistry, ALaterRegistrationReplacesTheFirst) {
  StaticMethodRegistry registry;
  registry.add("C", "s", [](const Array&) { return Value(1); });
  registry.add("C", "s", [](const Array&) { return Value(2); });
  EXPECT_EQ(registry.call("C", "s", {})->asInteger(), 2);
}

}  // namespace
}  // namespace kit::game
