// The main of every test program: each TEST runs as its own process with a
// fresh sandbox and a manual clock. A request for a missing resource, or a
// view destroyed off the main thread, fails the test that made it.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <string>

#include "foundation/Log.h"
#include "testing/AppHarness.h"
#include "testing/ScrollDriver.h"
#include "ui/Placeholders.h"
#include "ui/ViewThreadCheck.h"

namespace {

// Views that died off the main thread; one that dies after the last test
// (a worker dropping a screen during the tear-down) fails the program.
std::atomic<int> offMainViews{0};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  kit::testing::AppHarness::shared();
  kit::installPlaceholders();
  kit::testing::ScrollDriver::install();
  kit::Log::setPrintLevel(kit::Log::Level::Warning);
  kit::Log::setSink([](kit::Log::Level level, std::string_view category, std::string_view message) {
    if (category == kit::kLogMissingResource) ADD_FAILURE() << "missing resource: " << message;
    if (category == kit::kLogViewOffMainThread && level == kit::Log::Level::Error) {
      ++offMainViews;
      ADD_FAILURE() << "view destroyed off the main thread: " << message;
    }
  });
  int result = RUN_ALL_TESTS();
  const int offMainDuringTests = offMainViews.load();
  // Also after a mere listing of the tests, which ctest's discovery runs.
  kit::testing::AppHarness::shared().tearDown();
  if (offMainViews.load() != offMainDuringTests) {
    std::fprintf(stderr, "a view was destroyed off the main thread after the last test\n");
    result = 1;
  }
  return result;
}
