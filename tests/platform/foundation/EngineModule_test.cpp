// The engine modules are found by file name in fixed places, or only in
// the folder the setting names, and every way of not getting one is an
// error that says why.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "foundation/BuildSettings.h"
#include "foundation/EngineModule.h"
#include "foundation/Sandbox.h"

namespace {

namespace fs = std::filesystem;

// Points the module search at a folder inside the sandbox, so that modules built on this machine
// cannot be picked up by chance.
class EngineModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::path(kit::Sandbox::tmp().string()) / "modules";
    fs::create_directories(folder);
    kit::BuildSettings::override("EngineModuleFolder", folder.string());
  }
  fs::path folder;
};

TEST_F(EngineModuleTest, TheSettingsFolderIsTheOnlyPlaceLookedIn) {
  EXPECT_EQ(kit::EngineModule::folders(), std::vector<std::string>{folder.string()});
  kit::BuildSettings::override("EngineModuleFolder", "");
  const auto defaults = kit::EngineModule::folders();
  // Only the first two default folders are fixed; more may follow them.
  ASSERT_GE(defaults.size(), 2u);
  // This link leads to the running program whatever the working directory is. For a program at
  // /b/bin/tests the expected folders are /b/bin and then /b/modules.
  const fs::path program = fs::canonical("/proc/self/exe");
  EXPECT_EQ(defaults[0], program.parent_path().string()) << "beside the program first";
  EXPECT_EQ(defaults[1], (program.parent_path().parent_path() / "modules").string()) << "then the build tree's";
}

TEST_F(EngineModuleTest, AMissingModuleNamesItselfAndTheFolder) {
  std::string error;
  // The folder exists and only the file is absent, so the message names the place that was
  // searched.
  EXPECT_EQ(kit::EngineModule::entry("libkit_webkit.so", "ktlo_web_engine", &error), nullptr);
  EXPECT_EQ(error, "the engine module libkit_webkit.so is not in " + folder.string());
}

TEST_F(EngineModuleTest, AFileThatIsNoModuleIsNotLoaded) {
  // The file is found by its name, so the failure comes from loading it and must read differently
  // from a missing module.
  std::ofstream(folder / "libkit_webkit.so") << "not a shared object\n";
  std::string error;
  EXPECT_EQ(kit::EngineModule::entry("libkit_webkit.so", "ktlo_web_engine", &error), nullptr);
  const std::string start = "the engine module " + (folder / "libkit_webkit.so").string() + " could not be loaded: ";
  // Only the beginning is compared, because the rest is the system loader's own wording.
  EXPECT_EQ(error.substr(0, start.size()), start) << error;
  EXPECT_GT(error.size(), start.size()) << "the loader's reason follows";
}

TEST_F(EngineModuleTest, AModuleWithoutTheEntryIsRefusedAndOneWithItAnswers) {
  // Any shared object will do to open: the C library's maths.
  fs::create_symlink("/lib/x86_64-linux-gnu/libm.so.6", folder / "libkit_test.so");
  std::string error;
  EXPECT_EQ(kit::EngineModule::entry("libkit_test.so", "ktlo_no_such_entry", &error), nullptr);
  EXPECT_EQ(error, "the engine module libkit_test.so has no entry ktlo_no_such_entry");
  // Cleared so that the last check cannot see the message of the failed lookup. The same module
  // then answers for cos, so one missing entry does not spoil it.
  error.clear();
  EXPECT_NE(kit::EngineModule::entry("libkit_test.so", "cos", &error), nullptr);
  EXPECT_EQ(error, "");
}

}  // namespace
