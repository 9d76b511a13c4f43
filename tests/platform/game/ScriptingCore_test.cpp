#include <gtest/gtest.h>

#include <thread>

#include "game/StaticMethodRegistry.h"
#include "tests/platform/game/GameFixture.h"

namespace kit::game::testing {
namespace {

class ScriptBridgeTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    StaticMethodRegistry::shared().add("RootViewController", "echo:", [this](const Array& args) {
      ++calls;
      received = args;
      return args.empty() ? Value() : args[0];
    });
  }
  int calls = 0;
  Array received;
};

TEST_F(ScriptBridgeTest, ArgumentsAndResultsCrossInTheirNativeForms) {
  struct Case {
    const char* script;
    Value native;
    const char* backAsJSON;  // the script's view of the echoed value
  };
  const Case cases[] = {
      {"7", Value(7), "7"},
      {"359.7", Value(359.7), "359.7"},
      {"-0.5", Value(-0.5), "-0.5"},
      {"'一楼 A'", Value("一楼 A"), "\"一楼 A\""},
      {"true", Value(true), "true"},
      {"null", Value(Value::null), "null"},
      {"[1, 'b', [false]]", Value::array({1, "b", Value::array({false})}), "[1,\"b\",[false]]"},
      {"({major: 3, name: 'KTMAP-ZB'})", Value::dictionary({{"major", 3}, {"name", "KTMAP-ZB"}}),
       "{\"major\":3,\"name\":\"KTMAP-ZB\"}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    Value back = eval(std::string("JSON.stringify(jsb.reflection.callStaticMethod('RootViewController', 'echo:', ") +
                      c.script + "))");
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0], c.native);
    EXPECT_EQ(back.asString(), c.backAsJSON);
  }
  EXPECT_TRUE(core().scriptErrors().empty());
}

TEST_F(ScriptBridgeTest, NoArgumentsAndANilResultGiveUndefined) {
  EXPECT_EQ(eval("typeof jsb.reflection.callStaticMethod('RootViewController', 'echo:')").asString(), "undefined");
  EXPECT_TRUE(received.empty());
}

TEST_F(ScriptBridgeTest, AnUnregisteredClassOrSelectorThrowsAndChangesNothing) {
  struct Case {
    const char* className;
    const char* selector;
    const char* message;
  };
  const Case cases[] = {
      {"NSFileManager", "echo:", "no class \"NSFileManager\""},
      {"RootViewController", "removeItemAtPath:", "has no method \"removeItemAtPath:\""},
      {"rootviewcontroller", "echo:", "no class"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.className + std::string(" ") + c.selector);
    core().clearScriptErrors();
    std::string script = std::string("var after = 0; jsb.reflection.callStaticMethod('") + c.className + "', '" +
                         c.selector + "', 'x'); after = 1;";
    EXPECT_FALSE(core().evalString(script));
    ASSERT_EQ(core().scriptErrors().size(), 1u);
    EXPECT_NE(core().scriptErrors()[0].find(c.message), std::string::npos) << core().scriptErrors()[0];
    EXPECT_EQ(eval("after").asInteger(), 0) << "the statement after the call did not run";
    // The script can catch it, too.
    std::string caught = std::string("try { jsb.reflection.callStaticMethod('") + c.className + "', '" + c.selector +
                         "'); 'no error' } catch (e) { 'caught' }";
    EXPECT_EQ(eval(caught).asString(), "caught");
  }
  EXPECT_EQ(calls, 0);
}

TEST_F(ScriptBridgeTest, NamesThatAreNotTextsAndCyclicArgumentsAreScriptErrors) {
  for (const char* call : {"jsb.reflection.callStaticMethod(1, 'echo:')",
                           "jsb.reflection.callStaticMethod('RootViewController')",
                           "var o = {}; o.self = o; jsb.reflection.callStaticMethod('RootViewController', 'echo:', o)"}) {
    SCOPED_TRACE(call);
    EXPECT_FALSE(core().evalString(call));
  }
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(core().scriptErrors().size(), 3u);
}

TEST_F(ScriptBridgeTest, ANativeFailureBecomesAScriptError) {
  StaticMethodRegistry::shared().add("RootViewController", "fail", [](const Array&) -> Value {
    throw std::runtime_error("disk full");
  });
  EXPECT_EQ(eval("try { jsb.reflection.callStaticMethod('RootViewController', 'fail') } catch (e) { String(e) }")
                .asString()
                .find("disk full") != std::string::npos,
            true);
}

TEST_F(GameTest, ScriptsRunOnlyOnTheMainThread) {
  eval("var touched = 0;");
  bool ran = true;
  std::thread other([&] { ran = core().evalString("touched = 1;"); });
  other.join();
  EXPECT_FALSE(ran);
  EXPECT_EQ(eval("touched").asInteger(), 0);
}

TEST_F(GameTest, ScriptErrorsAreKeptWithTheirFileAndLine) {
  writeResource("broken.js", "var ok = 1;\nundefinedFunction();\n");
  EXPECT_FALSE(core().runScript("broken.js"));
  ASSERT_EQ(core().scriptErrors().size(), 1u);
  EXPECT_NE(core().scriptErrors()[0].find("broken.js:2"), std::string::npos) << core().scriptErrors()[0];
  EXPECT_NE(core().scriptErrors()[0].find("undefinedFunction"), std::string::npos);
}

TEST_F(GameTest, EveryStartBeginsAFreshGlobalAndDropsTheOldListeners) {
  eval("var count = 0; cc.eventManager.addCustomListener('game_on_hide', function () { count++; });");
  auto& events = Director::getInstance().getEventDispatcher();
  events.dispatchCustomEvent("game_on_hide");
  EXPECT_EQ(eval("count").asInteger(), 1);
  int starts = core().startCount();
  core().start();
  EXPECT_EQ(core().startCount(), starts + 1);
  EXPECT_EQ(eval("typeof count").asString(), "undefined");
  EXPECT_EQ(events.listenerCount("game_on_hide"), 0u);
  events.dispatchCustomEvent("game_on_hide");
  EXPECT_TRUE(core().scriptErrors().empty());
}

TEST_F(GameTest, CustomEventsReachTheScriptWithTheirNameAndData) {
  eval("var seen = []; cc.eventManager.addCustomListener('game_on_hide', function (e) { seen.push(e.name); });"
       "var show = cc.eventManager.addCustomListener('game_on_show', function (e) { seen.push(e.name + ':' + e.data); });");
  auto& events = Director::getInstance().getEventDispatcher();
  events.dispatchCustomEvent("game_on_hide");
  events.dispatchCustomEvent("game_on_show", Value("again"));
  events.dispatchCustomEvent("other");
  EXPECT_EQ(eval("seen.join(',')").asString(), "game_on_hide,game_on_show:again");
  eval("cc.eventManager.removeListener(show)");
  events.dispatchCustomEvent("game_on_show");
  EXPECT_EQ(eval("seen.length").asInteger(), 2);
}

}  // namespace
}  // namespace kit::game::testing
