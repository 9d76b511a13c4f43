/*
 * Checks that a key-value store keeps its values through a preferences file, and at which moments
 * that file is written. A set changes memory and posts a save to the main run loop; synchronize, a
 * turn of the loop or a normal process exit brings the change to disk. The tests share the
 * standard store, which restart() drops and loads again, and the log sink, which captureLog()
 * replaces. Many of them look at the file itself as well as the getters, since a getter alone
 * could answer from memory.
 */
#include "foundation/UserDefaults.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/LaunchHold.h"
#include "foundation/Log.h"
#include "foundation/PropertyList.h"
#include "foundation/RunLoop.h"
#include "foundation/Sandbox.h"
#include "testing/AppHarness.h"

using kit::Bytes;
using kit::UserDefaults;
using kit::Value;
namespace fs = std::filesystem;

namespace {

UserDefaults& defaults() { return UserDefaults::standardUserDefaults(); }

// The process ends and starts again: what was not written is gone.
UserDefaults& restart() {
  // Dropping the store forces the next call to load the file again. A reference taken before this
  // belongs to the dropped store, so the tests go on with the one returned here.
  UserDefaults::resetStandardUserDefaultsForTesting();
  return UserDefaults::standardUserDefaults();
}

// Tests read, remove and damage this file directly, so the path has to be the one the store uses.
fs::path preferencesFile() { return kit::Sandbox::preferences() / "com.KT.KTLO.plist"; }

// Binary mode leaves the bytes unchanged, which the corrupt-file test needs for its exact
// comparison. A file that cannot be opened gives an empty string.
std::string readText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Owns its texts, because the sink is handed string views that need not outlive the call.
struct LogLine {
  kit::Log::Level level;
  std::string category;
  std::string message;
};

std::vector<LogLine>& captureLog() {
  // Static, so the sink can use the list without a capture and stays valid after a test returns.
  // Lines gather across calls until a caller clears them.
  static std::vector<LogLine> lines;
  kit::Log::setSink([](kit::Log::Level level, std::string_view category, std::string_view message) {
    lines.push_back({level, std::string(category), std::string(message)});
  });
  return lines;
}

}  // namespace

namespace {
// A binary list of arrays, each holding the next: 4-byte references and offsets.
std::string binaryArraysNested(std::uint32_t levels) {
  // Appends the low `width` bytes of v, highest byte first: 300 in width 4 becomes 00 00 01 2C.
  auto be = [](std::string& out, std::uint64_t v, int width) {
    for (int i = width - 1; i >= 0; --i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  std::string out = "bplist00";
  // Each pass writes five bytes: the marker of a one-element array and the index of the next
  // object. With two levels, object 0 sits at byte 8 and refers to object 1 at byte 13.
  for (std::uint32_t i = 0; i + 1 < levels; ++i) {
    out += static_cast<char>(0xA1);
    be(out, i + 1, 4);
  }
  // The innermost array is empty and ends the chain. The offset table follows it directly, at byte
  // 14 for two levels.
  out += static_cast<char>(0xA0);
  const std::uint64_t table = out.size();
  for (std::uint32_t i = 0; i < levels; ++i) be(out, 8 + 5ull * i, 4);
  // The 32-byte trailer: six zero bytes, the widths of offsets and references, then object count,
  // root index and table position in eight bytes each. Both widths must match the 4 passed to be()
  // above.
  out += std::string(6, '\0');
  out += "\x04\x04";
  be(out, levels, 8);
  be(out, 0, 8);
  be(out, table, 8);
  return out;
}
}  // namespace

TEST(UserDefaults, EveryTypeSurvivesARestartAfterSynchronize) {
  const Value apps = Value::array({Value::dictionary({{"appID", "101"}, {"sort", 2}}), "二"});
  const Value user = Value::dictionary({{"realName", "张三"}, {"sex", "女"}, {"tags", Value::array({1, 2.5})}});
  const kit::Date when = kit::Date::fromSeconds(1767603600);
  auto& d = defaults();
  d.setObject_forKey("zhangsan", "userName");
  d.setBool_forKey(true, "upLoadUserAppInfo");
  d.setInteger_forKey(-12, "session_times");
  d.setDouble_forKey(3.25, "ADAwakeDuration");
  d.setObject_forKey(when, "upLoadUserAppInfoDate");
  // Zero and values above 127 would be lost or changed if the bytes were handled as text.
  d.setObject_forKey(Bytes{0, 1, 254, 255}, "deviceToken");
  d.setObject_forKey(apps, "AppIDsJsonString");
  d.setObject_forKey(user, "profile");
  ASSERT_TRUE(d.synchronize());
  // Set after the save and followed by no turn of the loop, so this value exists in memory only.
  d.setObject_forKey("not yet saved", "draft");

  auto& r = restart();
  EXPECT_FALSE(r.hasObjectForKey("draft")) << "read back from the file, not kept in memory";
  EXPECT_EQ(r.stringForKey("userName"), "zhangsan");
  EXPECT_TRUE(r.boolForKey("upLoadUserAppInfo"));
  EXPECT_EQ(r.integerForKey("session_times"), -12);
  EXPECT_EQ(r.doubleForKey("ADAwakeDuration"), 3.25);
  EXPECT_EQ(r.objectForKey("upLoadUserAppInfoDate").asDate(), when);
  EXPECT_EQ(r.dataForKey("deviceToken"), (Bytes{0, 1, 254, 255}));
  EXPECT_EQ(r.arrayForKey("AppIDsJsonString"), apps);
  EXPECT_EQ(r.dictionaryForKey("profile"), user);
  EXPECT_TRUE(r.hasObjectForKey("profile"));

  // Stored as the XML list named after the bundle, readable by anyone.
  EXPECT_TRUE(readText(preferencesFile()).starts_with("<?xml"));
  // Reads the file without going through the store, so a fault shared by the store's own reading
  // and writing would still show.
  EXPECT_EQ(kit::PropertyList::readFile(preferencesFile())["userName"].asString(), "zhangsan");
}

TEST(UserDefaults, AbsentKeysAndOtherTypesReadAsNothing) {
  auto& d = defaults();
  // A list has no reading as text, number or truth, which makes it a fair wrong kind for the
  // getters below.
  d.setObject_forKey(Value::array({1}), "list");
  EXPECT_FALSE(d.hasObjectForKey("exit"));
  EXPECT_TRUE(d.objectForKey("exit").isNil());
  EXPECT_FALSE(d.boolForKey("exit"));
  EXPECT_EQ(d.integerForKey("exit"), 0);
  EXPECT_EQ(d.doubleForKey("exit"), 0);
  EXPECT_EQ(d.stringForKey("exit"), std::nullopt);
  EXPECT_TRUE(d.arrayForKey("exit").isNil());
  EXPECT_EQ(d.dataForKey("exit"), std::nullopt);
  // The wrong kind reads as absent for the typed getters.
  EXPECT_EQ(d.stringForKey("list"), std::nullopt);
  EXPECT_TRUE(d.dictionaryForKey("list").isNil());
  EXPECT_FALSE(d.boolForKey("list"));
  EXPECT_EQ(d.integerForKey("list"), 0);
}

TEST(UserDefaults, TextsAndNumbersReadAcrossKindsAsThePhoneReadsThem) {
  // Text gives the integer it starts with, after blanks and a sign, and 0 when there is none: " -7
  // days" reads as -7. Its truth comes from a nonzero leading number or from a yes or true word,
  // so "YES" is true while its integer is 0. A stored 0.5 is likewise true with integer 0.
  struct Case {
    Value stored;
    bool asBool;
    std::int64_t asInteger;
    std::optional<std::string> asString;
  } cases[] = {
      {"1", true, 1, "1"},
      {"YES", true, 0, "YES"},
      {"true", true, 0, "true"},
      {"yes", true, 0, "yes"},
      {"0", false, 0, "0"},
      {"NO", false, 0, "NO"},
      {"false", false, 0, "false"},
      {"", false, 0, ""},
      {"12abc", true, 12, "12abc"},
      {" -7 days", true, -7, " -7 days"},
      {"+3", true, 3, "+3"},
      {"abc", false, 0, "abc"},
      {"1111", true, 1111, "1111"},
      {5, true, 5, "5"},
      {0, false, 0, "0"},
      {true, true, 1, "1"},
      {0.5, true, 0, "0.5"},
  };
  auto& d = defaults();
  for (const auto& c : cases) {
    // One key serves for all cases, so each set also replaces a value that may be of another kind.
    d.setObject_forKey(c.stored, "k");
    EXPECT_EQ(d.boolForKey("k"), c.asBool) << c.stored.toJSON();
    EXPECT_EQ(d.integerForKey("k"), c.asInteger) << c.stored.toJSON();
    EXPECT_EQ(d.stringForKey("k"), c.asString) << c.stored.toJSON();
  }
  // Doubles follow the same leading-number rule, fraction included.
  d.setObject_forKey("2.5kg", "k");
  EXPECT_EQ(d.doubleForKey("k"), 2.5);
}

TEST(UserDefaults, ChangesInOneTurnOfTheLoopAreSavedTogetherWithoutSynchronize) {
  auto& loop = kit::RunLoop::main();
  auto& d = defaults();
  d.setObject_forKey("1111", "exit");
  d.setObject_forKey("zhangsan", "userName");
  d.setBool_forKey(true, "isInnner");
  EXPECT_FALSE(fs::exists(preferencesFile())) << "nothing is written before the loop turns";

  EXPECT_EQ(loop.runPosted(), 1u) << "three sets post one save";
  Value saved = kit::PropertyList::readFile(preferencesFile());
  EXPECT_EQ(saved["exit"].asString(), "1111");
  EXPECT_EQ(saved["userName"].asString(), "zhangsan");
  EXPECT_TRUE(saved["isInnner"].asBool());

  // A removal counts as a change and posts a save just as a set does.
  d.removeObjectForKey("userName");
  EXPECT_EQ(loop.runPosted(), 1u) << "a later change posts a new save";
  EXPECT_FALSE(kit::PropertyList::readFile(preferencesFile()).contains("userName"));
  // Saving posts no further save, so the queue is empty again.
  EXPECT_EQ(loop.runPosted(), 0u);
}

TEST(UserDefaults, ACrashLosesOnlyWhatTheLoopHadNoTurnToSave) {
  auto& h = kit::testing::AppHarness::shared();
  auto& d = defaults();
  d.setObject_forKey("a", "synchronized");
  ASSERT_TRUE(d.synchronize());
  d.setObject_forKey("b", "savedByTheLoop");
  // Gives the loop its turn, which saves "b" without a synchronize.
  h.pump();
  d.setObject_forKey("c", "neverSaved");

  auto& r = restart();
  EXPECT_EQ(r.stringForKey("synchronized"), "a");
  EXPECT_EQ(r.stringForKey("savedByTheLoop"), "b");
  EXPECT_FALSE(r.hasObjectForKey("neverSaved"));
  h.pump();  // the dropped store's pending save does nothing
  EXPECT_FALSE(kit::PropertyList::readFile(preferencesFile()).contains("neverSaved"));
}

TEST(UserDefaults, WhatIsUnsavedAtANormalExitIsWritten) {
  // The child has its own copy of memory, so its value can reach the parent only through the file.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    defaults().setObject_forKey("written at exit", "exit");
    // std::exit runs the exit handlers and static destructors; _exit would skip them, and with
    // them any save made at exit.
    std::exit(0);  // the loop never turns in this process
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // Tells a normal exit from death by a signal, and requires status 0, before the file is trusted
  // as evidence.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(defaults().stringForKey("exit"), "written at exit");
}

TEST(UserDefaults, SynchronizeWithoutChangesWritesNothing) {
  auto& d = defaults();
  d.setObject_forKey("x", "k");
  ASSERT_TRUE(d.synchronize());
  // With the file gone, any further write shows itself by bringing it back.
  fs::remove(preferencesFile());
  EXPECT_TRUE(d.synchronize());
  // Runs the save that the set posted; synchronize has already written the change, so it finds
  // nothing to do.
  kit::testing::AppHarness::shared().pump();
  EXPECT_FALSE(fs::exists(preferencesFile())) << "the save already done is not repeated";
  d.setObject_forKey("y", "k");
  EXPECT_TRUE(d.synchronize());
  EXPECT_TRUE(fs::exists(preferencesFile()));
}

// A value set over the one a key holds: the same value in the same kinds
// is no change; an equal number of another kind is.
struct SameValueCase {
  const char* name;
  Value stored;
  Value setAgain;
  // Whether the second set must post a save and bring the removed file back.
  bool isAChange;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// whole struct.
void PrintTo(const SameValueCase& c, std::ostream* os) { *os << c.name; }

class SettingOverAStoredValue : public ::testing::TestWithParam<SameValueCase> {};

TEST_P(SettingOverAStoredValue, WritesOnlyWhenTheStoredFormChanges) {
  const SameValueCase& c = GetParam();
  auto& loop = kit::RunLoop::main();
  auto& d = defaults();
  d.setObject_forKey(c.stored, "value");
  ASSERT_TRUE(d.synchronize());
  loop.runPosted();  // the set's own save, with nothing left to write
  fs::remove(preferencesFile());

  // True means the value was accepted, not that anything changed, so it holds for the unchanged
  // cases too.
  EXPECT_TRUE(d.setObject_forKey(c.setAgain, "value"));
  EXPECT_EQ(loop.runPosted(), c.isAChange ? 1u : 0u);
  EXPECT_TRUE(d.synchronize());
  ASSERT_EQ(fs::exists(preferencesFile()), c.isAChange);
  if (c.isAChange) {
    const Value saved = kit::PropertyList::readFile(preferencesFile())["value"];
    // Values compare equal across number kinds, 1 with true for example, so equality alone would
    // miss a save that kept the old kind.
    EXPECT_EQ(saved.type(), c.setAgain.type());
    EXPECT_EQ(saved, c.setAgain);
  }
}

// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores. Key order is a change because dictionaries keep insertion order.
INSTANTIATE_TEST_SUITE_P(
    Values, SettingOverAStoredValue,
    ::testing::Values(SameValueCase{"SameText", Value("0"), Value("0"), false},
                      SameValueCase{"OtherText", Value("0"), Value("1"), true},
                      SameValueCase{"SameInteger", Value(1), Value(1), false},
                      SameValueCase{"YesOverOne", Value(1), Value(true), true},
                      SameValueCase{"RealOverInteger", Value(1), Value(1.0), true},
                      SameValueCase{"SameNesting", Value::dictionary({{"a", Value::array({1, "b"})}}),
                                    Value::dictionary({{"a", Value::array({1, "b"})}}), false},
                      SameValueCase{"NestedKindChanged", Value::dictionary({{"a", Value::array({1, "b"})}}),
                                    Value::dictionary({{"a", Value::array({true, "b"})}}), true},
                      SameValueCase{"KeysInAnotherOrder", Value::dictionary({{"a", 1}, {"b", 2}}),
                                    Value::dictionary({{"b", 2}, {"a", 1}}), true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UserDefaults, DuringTheLaunchSynchronizeLeavesTheWriteToTheLoopsFirstTurn) {
  auto& loop = kit::RunLoop::main();
  auto& d = defaults();
  {
    kit::LaunchHold launching;
    d.setObject_forKey("0", "isInnner");
    d.setBool_forKey(true, "firstLaunchFirstUpDate");
    // Under the hold synchronize still answers true, although the write is only put off.
    EXPECT_TRUE(d.synchronize());
    d.setObject_forKey("http://outer", "serverWai");
    EXPECT_TRUE(d.synchronize());
    EXPECT_FALSE(fs::exists(preferencesFile())) << "the launch waits for no write";
  }
  // Letting the hold go writes nothing by itself; the save waits for the loop.
  EXPECT_FALSE(fs::exists(preferencesFile()));
  EXPECT_EQ(loop.runPosted(), 1u) << "one save for the whole launch";
  const Value saved = kit::PropertyList::readFile(preferencesFile());
  EXPECT_EQ(saved["isInnner"].asString(), "0");
  EXPECT_TRUE(saved["firstLaunchFirstUpDate"].asBool());
  EXPECT_EQ(saved["serverWai"].asString(), "http://outer");

  // Once launched, synchronize writes at once again.
  d.setObject_forKey("1", "isInnner");
  EXPECT_TRUE(d.synchronize());
  EXPECT_EQ(kit::PropertyList::readFile(preferencesFile())["isInnner"].asString(), "1");
  // The set posted its save before synchronize wrote the file, so one task still runs here, with
  // nothing left to write.
  EXPECT_EQ(loop.runPosted(), 1u);
  EXPECT_EQ(loop.runPosted(), 0u);
}

TEST(UserDefaults, WhatTheLaunchSynchronizedIsWrittenAtANormalExitBeforeTheLoopTurns) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    {
      // The inner block matters: std::exit does not destroy local objects, so without it the hold
      // would still be in force at exit.
      kit::LaunchHold launching;
      defaults().setObject_forKey("http://outer", "serverWai");
      defaults().synchronize();
    }
    std::exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(defaults().stringForKey("serverWai"), "http://outer");
}

TEST(UserDefaults, ACorruptFileIsSetAsideLoggedAndNeverOverwritten) {
  auto& log = captureLog();
  // A well-formed list to cut from, so that the second case below is damaged only by its missing
  // end.
  const std::string good = *kit::PropertyList::toXML(Value::dictionary({{"userName", "zhangsan"}}));
  const std::string damaged[] = {
      "\x01\x02 not a list",
      good.substr(0, good.size() - 20),                               // cut short by a full disk
      *kit::PropertyList::toXML(Value::array({"a list, not a dictionary"})),
      binaryArraysNested(100000),                                      // once overflowed the stack on every start
  };
  // Files set aside earlier stay in place, so the number in the expected name rises with each
  // case, from 1 to 4.
  int n = 0;
  for (const std::string& bytes : damaged) {
    ++n;
    // The temporary stream closes at the end of this statement, so the bytes are on file before
    // restart() loads them.
    std::ofstream(preferencesFile(), std::ios::binary) << bytes;
    // Cleared so that a warning found below belongs to this case.
    log.clear();
    auto& d = restart();

    fs::path aside = preferencesFile();
    // The += operator extends the file name; /= would name an entry inside a directory.
    aside += ".corrupt-" + std::to_string(n);
    EXPECT_TRUE(fs::exists(aside)) << aside;
    EXPECT_EQ(readText(aside), bytes) << "kept as it was";
    EXPECT_FALSE(fs::exists(preferencesFile()));
    EXPECT_FALSE(d.hasObjectForKey("userName"));
    bool warned = false;
    for (const auto& line : log)
      warned |= line.level == kit::Log::Level::Warning && line.message.find(aside.filename().string()) != std::string::npos;
    EXPECT_TRUE(warned) << "case " << n;

    // After a bad file the store must still save to the usual place. The next case then overwrites
    // this good file with its own damage.
    d.setObject_forKey("lisi", "userName");
    ASSERT_TRUE(d.synchronize());
    EXPECT_EQ(kit::PropertyList::readFile(preferencesFile())["userName"].asString(), "lisi");
  }
  EXPECT_EQ(restart().stringForKey("userName"), "lisi");
}

TEST(UserDefaults, ValuesWithoutAPlistFormAreRefusedAndNilRemoves) {
  auto& log = captureLog();
  auto& d = defaults();
  d.setObject_forKey("keep", "k");
  // A null nested in a dictionary is refused, while a nil given as the value itself, further down,
  // removes the key.
  EXPECT_FALSE(d.setObject_forKey(Value::dictionary({{"content", Value::null}}), "k"));
  // These bytes are not valid UTF-8, so they cannot stand as text in an XML list.
  EXPECT_FALSE(d.setObject_forKey(std::string("\xff\xfe"), "k"));
  EXPECT_EQ(d.stringForKey("k"), "keep");
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back().level, kit::Log::Level::Error);
  EXPECT_EQ(log.back().message.find("\xff"), std::string::npos) << "the value itself is not logged";

  EXPECT_TRUE(d.setObject_forKey(Value(), "k"));
  EXPECT_FALSE(d.hasObjectForKey("k"));
  // Set and removed before any save, so the key must be missing from the file as well as from
  // memory.
  d.setObject_forKey("gone", "removed");
  d.removeObjectForKey("removed");
  ASSERT_TRUE(d.synchronize());
  EXPECT_FALSE(restart().hasObjectForKey("removed"));
}
