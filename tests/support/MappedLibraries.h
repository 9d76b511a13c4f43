#pragma once
// What this process has loaded: whether a shared library of a given file
// name (up to its version) is mapped, as /proc/self/maps lists it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace testsupport {

// A library once mapped stays so: in a process that has run other tests
// before, what is mapped says nothing of what this test loads. Such a test
// starts with this: when the process runs more tests than this one, the
// test is run again alone in a new process of this program, its result
// becomes this one's and the answer is true (the test ends here); in a
// process of its own the answer is false and the test goes on.
inline bool ranAloneInANewProcess() {
  constexpr const char* kAlone = "KTLO_TEST_ALONE";
  if (std::getenv(kAlone) || ::testing::UnitTest::GetInstance()->test_to_run_count() == 1) return false;
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string name = std::string(test->test_suite_name()) + "." + test->name();
  const std::string command = std::string(kAlone) + "=1 '" + std::filesystem::read_symlink("/proc/self/exe").string() +
                              "' --gtest_filter='" + name + "' 2>&1";
  std::string output;
  FILE* child = ::popen(command.c_str(), "r");
  if (!child) {
    ADD_FAILURE() << "could not run " << command;
    return true;
  }
  char buffer[4096];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, child)) output.append(buffer, n);
  const int status = ::pclose(child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << name << " alone in a new process:\n" << output;
  EXPECT_NE(output.find("[  PASSED  ] 1 test."), std::string::npos) << output;
  return true;
}

inline bool libraryMapped(const std::string& fileName) {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line)) {
    const auto slash = line.rfind('/');
    if (slash == std::string::npos) continue;
    const std::string file = line.substr(slash + 1);
    if (file == fileName || file.rfind(fileName + ".", 0) == 0) return true;
  }
  return false;
}

// A sanitizer build loads the page engine's libraries at start (see the
// top CMakeLists.txt), so there what is mapped says nothing of loading on
// first use.
#ifdef __SANITIZE_ADDRESS__
inline constexpr bool kPageEngineLoadsOnFirstUse = false;
#else
inline constexpr bool kPageEngineLoadsOnFirstUse = true;
#endif

// The page engine's libraries and the game's script engine's.
inline const std::vector<std::string> kPageEngineLibraries{"libwebkit2gtk-4.1.so", "libjavascriptcoregtk-4.1.so",
                                                           "libgtk-3.so", "libsoup-3.0.so"};
inline const std::string kScriptEngineLibrary = "libmozjs-102.so";

}  // namespace testsupport
