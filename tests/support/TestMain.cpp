// The main of every test program: each TEST runs as its own process with a
// fresh sandbox and a manual clock; a run of several in one process ends
// each test with the application terminated, the workers joined and the
// sandbox, defaults, clock and main loop fresh. A
// request for a missing resource, or a view destroyed off the main thread,
// fails the test that made it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "foundation/Log.h"
#include "testing/AppHarness.h"
#include "testing/ScrollDriver.h"
#include "ui/Placeholders.h"
#include "ui/ViewThreadCheck.h"

namespace {

// What every test logs through (a test may put its own sink in front).
void useTheLogOfEveryTest() {
  kit::Log::setPrintLevel(kit::Log::Level::Warning);
  // The sink may be called on any thread; gtest records failures from any.
  kit::Log::setSink([](kit::Log::Level, std::string_view category, std::string_view message) {
    if (category == kit::kLogMissingResource) ADD_FAILURE() << "missing resource: " << message;
    if (category == kit::kLogViewOffMainThread) ADD_FAILURE() << "view destroyed off the main thread: " << message;
  });
}

// A run of several tests in one process: each leaves no application
// launched and no worker running, and the next starts as a new process
// would, logging as every test does.
class EndEachTest final : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override {
    auto& harness = kit::testing::AppHarness::shared();
    harness.endTest();
    harness.startAfresh();
    useTheLogOfEveryTest();
  }
};

#if defined(__SANITIZE_ADDRESS__)
// The leak check runs after every static object is destroyed, as at any
// exit, but before the libraries' own finalizers: those of the GL libraries
// the page engine loads unload their vendor libraries, and what those still
// held was reported as leaked with no frame left to name it by. Registered
// before any static object is made, so it runs after all their destructors.
__attribute__((constructor(101))) void checkLeaksBeforeTheLibrariesFinalize() {
  std::atexit([] { __lsan_do_leak_check(); });
}
#endif

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  kit::testing::AppHarness::shared();
  kit::installPlaceholders();
  kit::testing::ScrollDriver::install();
  useTheLogOfEveryTest();
  ::testing::UnitTest::GetInstance()->listeners().Append(new EndEachTest);
  int result = RUN_ALL_TESTS();
  // Also after a mere listing of the tests, which ctest's discovery runs.
  kit::testing::AppHarness::shared().tearDown();
  return result;
}
