// A container set to the page engine whose module cannot be opened shows
// its failure board; nothing falls back to the in-process loader.
#include <filesystem>

#include "H5Support.h"
#include "foundation/BuildSettings.h"
#include "foundation/Sandbox.h"
#include "tests/support/MappedLibraries.h"

namespace {

class WithoutThePageEngine : public h5test::ContainerTest {
 protected:
  WithoutThePageEngine() : ContainerTest(true) {}
};

TEST_F(WithoutThePageEngine, AWebApplicationShowsTheFailureBoard) {
  // A loaded library stays mapped for the whole process, so an earlier test could spoil the checks
  // below. The body therefore runs only in a process of its own.
  if (testsupport::ranAloneInANewProcess()) return;
  const auto folder = kit::Sandbox::tmp() / "no-modules";
  std::filesystem::create_directories(folder);
  // The folder exists but holds no module, and the setting must point to it before the container
  // opens.
  kit::BuildSettings::override("EngineModuleFolder", folder.string());
  auto c = open("201", "PlatformForH5ViewController", false);
  ASSERT_TRUE(c);
  ASSERT_TRUE(harness().pumpUntil(
      [&] { return kit::testing::UiDriver::findTag(PlatformForH5ViewController::kErrorBoardTag) != nullptr; }, 15))
      << kit::testing::UiDriver::dumpScreen();
  EXPECT_TRUE(kit::testing::UiDriver::findText(PlatformForH5ViewController::kRetryTip));
  EXPECT_FALSE(server->requests().last("h5/pages")) << "no page was fetched by another loader";
  // Where the engine is not loaded on first use, its libraries may be mapped from the start, and
  // finding them would say nothing about this container.
  if (testsupport::kPageEngineLoadsOnFirstUse) {
    for (const auto& library : testsupport::kPageEngineLibraries) EXPECT_FALSE(testsupport::libraryMapped(library)) << library;
  }
}

}  // namespace
