/*
 * Checks the facts DeviceProfile reports about the phone it describes, and how long each lasts.
 * The tests work on the one object from current() and call reset() to drop overrides and
 * remembered values, which stands in for a restart. The screen can come from an environment
 * setting and the interface address from the host. The device identifier is stored in a property
 * list in the sandbox, and is followed through restarts, another sandbox, damaged files, a launch
 * hold and a process exit.
 */
#include "foundation/DeviceProfile.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "foundation/FileSystem.h"
#include "foundation/LaunchHold.h"
#include "foundation/Log.h"
#include "foundation/PropertyList.h"
#include "foundation/RunLoop.h"
#include "foundation/Sandbox.h"
#include "testing/AppHarness.h"

using kit::DeviceProfile;
namespace fs = std::filesystem;

namespace {

// The whole text must match: exactly 40 hex digits, lower case.
bool looksLikeIdentifier(const std::string& id) { return std::regex_match(id, std::regex("[0-9a-f]{40}")); }

// Worked out on each call, because a test may switch the sandbox; a stored path would then point
// into the old one.
fs::path identifierFile() { return kit::Sandbox::library() / "DeviceIdentifier.plist"; }

// Hardware addresses of the host's interfaces other than loopback, as the
// kernel lists them, upper case.
std::set<std::string> hostAddresses() {
  std::set<std::string> out;
  std::error_code ec;
  // With the error code passed, a folder that cannot be opened gives an empty walk instead of an
  // exception.
  for (const auto& e : fs::directory_iterator("/sys/class/net", ec)) {
    if (e.path().filename() == "lo") continue;
    std::ifstream in(e.path() / "address");
    std::string address;
    // An interface whose address is empty or cannot be read is left out.
    if (!(in >> address)) continue;
    // The parameter is unsigned char because toupper is undefined for negative values other than
    // EOF.
    std::transform(address.begin(), address.end(), address.begin(), [](unsigned char c) { return std::toupper(c); });
    out.insert(address);
  }
  return out;
}

}  // namespace

TEST(DeviceProfile, DefaultsDescribeTheReferencePhone) {
  const auto& p = DeviceProfile::current();
  EXPECT_EQ(p.model(), "iPhone");
  EXPECT_EQ(p.machine(), "iPhone6,2");
  EXPECT_EQ(p.systemName(), "iOS");
  EXPECT_EQ(p.systemVersion(), "9.3");
  EXPECT_EQ(p.screenWidth(), 320);
  EXPECT_EQ(p.screenHeight(), 568);
  EXPECT_EQ(p.screenScale(), 2);
  EXPECT_EQ(p.carrierName(), "中国移动");
  EXPECT_EQ(p.radioAccessTechnology(), kit::radio::kLTE);
}

// KTLO_SCREEN pretends to be another phone; a malformed setting keeps the
// reference phone's screen.
TEST(DeviceProfile, TheScreenSettingGivesTheScreenSize) {
  // The first two settings are taken as given. The other four fall back to 320 by 568: no numbers,
  // a missing height, a third part, and a size that is well formed but too small.
  const struct {
    const char* setting;
    double width, height;
  } cases[] = {{"375x667", 375, 667}, {"320x480", 320, 480}, {"wide", 320, 568}, {"375x", 320, 568},
               {"375x667x2", 320, 568}, {"10x10", 320, 568}};
  auto& p = DeviceProfile::current();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setting);
    ::setenv("KTLO_SCREEN", c.setting, 1);
    // The variable is set before the reset, so that the profile picks up the new setting.
    p.reset();
    EXPECT_EQ(p.screenWidth(), c.width);
    EXPECT_EQ(p.screenHeight(), c.height);
  }
  ::unsetenv("KTLO_SCREEN");
  // Leaves the shared profile on its default screen for the tests that run after this one.
  p.reset();
  EXPECT_EQ(p.screenHeight(), 568);
}

TEST(DeviceProfile, TheInterfaceAddressIsTheHostsOwn) {
  const auto address = DeviceProfile::current().macAddress();
  auto host = hostAddresses();
  // An all-zero entry is no real address, so it may neither excuse nor prove anything below.
  host.erase("00:00:00:00:00:00");
  if (!address) {
    // Six pairs of digits and five colons make 17 characters. An interface with a longer or
    // shorter address does not count as one the profile should have read.
    EXPECT_TRUE(std::none_of(host.begin(), host.end(), [](const std::string& a) { return a.size() == 17; }))
        << "the host has an interface address but none was read";
    return;
  }
  EXPECT_TRUE(std::regex_match(*address, std::regex("([0-9A-F]{2}:){5}[0-9A-F]{2}"))) << *address;
  EXPECT_EQ(host.count(*address), 1u) << *address << " is not an interface of this host";
}

TEST(DeviceProfile, SettersChangeEachFactAndResetRestoresThem) {
  auto& p = DeviceProfile::current();
  // Taken before the override, as it differs from host to host and may be absent; the end of the
  // test compares against it.
  const auto hostAddress = p.macAddress();
  p.setModel("iPad");
  p.setMachine("iPhone7,2");
  p.setSystemName("iPhone OS");
  p.setSystemVersion("7.1.2");
  p.setScreenSize(320, 480);
  p.setScreenScale(1);
  // Having no carrier is a setting of its own and must not read back as the default name.
  p.setCarrierName(std::nullopt);
  p.setRadioAccessTechnology(kit::radio::kEdge);
  p.setMacAddress("02:00:00:00:00:01");
  p.setDeviceIdentifier("fixed-for-a-test");
  EXPECT_EQ(p.model(), "iPad");
  EXPECT_EQ(p.machine(), "iPhone7,2");
  EXPECT_EQ(p.systemName(), "iPhone OS");
  EXPECT_EQ(p.systemVersion(), "7.1.2");
  EXPECT_EQ(p.screenHeight(), 480);
  EXPECT_EQ(p.screenScale(), 1);
  EXPECT_EQ(p.carrierName(), std::nullopt);
  EXPECT_EQ(p.radioAccessTechnology(), kit::radio::kEdge);
  EXPECT_EQ(p.macAddress(), "02:00:00:00:00:01");
  EXPECT_EQ(p.deviceIdentifier(), "fixed-for-a-test");
  // Were the fixed text stored, the reset below would read it back instead of giving a 40-digit
  // identifier.
  EXPECT_FALSE(fs::exists(identifierFile())) << "a fixed identifier is not stored";

  p.reset();
  EXPECT_EQ(p.model(), "iPhone");
  EXPECT_EQ(p.machine(), "iPhone6,2");
  EXPECT_EQ(p.systemName(), "iOS");
  EXPECT_EQ(p.systemVersion(), "9.3");
  EXPECT_EQ(p.screenWidth(), 320);
  EXPECT_EQ(p.screenHeight(), 568);
  EXPECT_EQ(p.screenScale(), 2);
  EXPECT_EQ(p.carrierName(), "中国移动");
  EXPECT_EQ(p.radioAccessTechnology(), kit::radio::kLTE);
  EXPECT_EQ(p.macAddress(), hostAddress);
  EXPECT_TRUE(looksLikeIdentifier(p.deviceIdentifier()));
}

TEST(DeviceProfile, TheDeviceIdentifierIsKeptPerSandbox) {
  auto& p = DeviceProfile::current();
  const std::string first = p.deviceIdentifier();
  EXPECT_TRUE(looksLikeIdentifier(first)) << first;
  // Outside a launch hold the identifier is already on disk when the first call returns.
  EXPECT_EQ(kit::PropertyList::readFile(identifierFile())["identifier"].asString(), first);

  p.reset();  // a restart reads it back
  EXPECT_EQ(p.deviceIdentifier(), first);

  const fs::path home = kit::Sandbox::root();
  // There is no reset here on purpose of the check: a remembered identifier must not be handed out
  // once the sandbox has changed.
  kit::Sandbox::use(home / "another-installation");
  const std::string other = p.deviceIdentifier();
  EXPECT_TRUE(looksLikeIdentifier(other));
  EXPECT_NE(other, first);

  kit::Sandbox::use(home);
  // Making the second identifier left the first sandbox's own one as it was.
  EXPECT_EQ(p.deviceIdentifier(), first);
}

TEST(DeviceProfile, ADamagedIdentifierFileIsReplacedByANewIdentifier) {
  std::vector<std::string> warnings;
  kit::Log::setSink([&](kit::Log::Level level, std::string_view, std::string_view message) {
    if (level == kit::Log::Level::Warning) warnings.emplace_back(message);
  });
  // Two kinds of damage: text that is no property list at all, and a sound list whose identifier
  // has the wrong form.
  for (const std::string& damaged :
       {std::string("garbage"), *kit::PropertyList::toXML(kit::Value::dictionary({{"identifier", "ABC"}}))}) {
    std::ofstream(identifierFile()) << damaged;
    auto& p = DeviceProfile::current();
    // Without this reset the remembered identifier would be returned and the damaged file never
    // read.
    p.reset();
    const std::string made = p.deviceIdentifier();
    EXPECT_TRUE(looksLikeIdentifier(made)) << made;
    p.reset();
    EXPECT_EQ(p.deviceIdentifier(), made) << "the new identifier is kept";
  }
  // One warning for each damaged file; reading the replacement back adds none.
  EXPECT_EQ(warnings.size(), 2u);
}

TEST(DeviceProfile, AnIdentifierMadeDuringTheLaunchIsWrittenOnceWhenTheLoopTurns) {
  int writes = 0;
  kit::FileSystem::observeRealCallsForTesting([&](const kit::FileSystem::SystemCall& call) {
    // A file is put in place by a rename, so counting renames onto this path counts the finished
    // writes.
    if (call.kind == kit::FileSystem::SystemCall::Kind::Rename && call.to == identifierFile()) ++writes;
  });
  auto& p = DeviceProfile::current();
  std::string made;
  {
    // While this object lives the identifier is kept in memory and its write waits. The inner
    // scope ends the hold before the loop is turned.
    kit::LaunchHold launching;
    made = p.deviceIdentifier();
    EXPECT_TRUE(looksLikeIdentifier(made)) << made;
    EXPECT_FALSE(fs::exists(identifierFile())) << "the launch waits for no write";
    EXPECT_EQ(p.deviceIdentifier(), made);
  }
  // Exactly one task was posted, although the identifier was asked for twice during the hold.
  EXPECT_EQ(kit::RunLoop::main().runPosted(), 1u);
  EXPECT_EQ(kit::PropertyList::readFile(identifierFile())["identifier"].asString(), made);

  p.reset();  // a restart reads it back
  EXPECT_EQ(p.deviceIdentifier(), made);
  p.reset();
  EXPECT_EQ(p.deviceIdentifier(), made);
  // Turns the loop once more so that a needless second write would still be counted.
  kit::RunLoop::main().runPosted();
  // The observer refers to a local counter, so it is taken off before the test returns.
  kit::FileSystem::observeRealCallsForTesting({});
  EXPECT_EQ(writes, 1) << "written once, and never again while it stays the same";
}

TEST(DeviceProfile, AnIdentifierMadeDuringTheLaunchSurvivesANormalExitBeforeTheLoopTurns) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  // The child shares the sandbox on disk but not the memory, so the parent learns its identifier
  // through the pipe and compares that with the file.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(fds[0]);
    std::string made;
    {
      kit::LaunchHold launching;
      made = DeviceProfile::current().deviceIdentifier();
    }
    // A failed write ends the child with status 2, which the parent's status check reports.
    if (::write(fds[1], made.data(), made.size()) != static_cast<ssize_t>(made.size())) _exit(2);
    // A normal exit runs the exit handlers and static destructors, which _exit would skip; the
    // waiting identifier has to reach the disk by then.
    std::exit(0);  // the loop never turns in this process
  }
  ::close(fds[1]);
  char buffer[64] = {};
  // The parent has closed its own writing end, so a child that dies without writing gives end of
  // file here rather than a wait without end.
  const ssize_t got = ::read(fds[0], buffer, sizeof buffer);
  ::close(fds[0]);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_GT(got, 0);
  const std::string childs(buffer, static_cast<std::size_t>(got));
  EXPECT_TRUE(looksLikeIdentifier(childs)) << childs;
  auto& p = DeviceProfile::current();
  // Drops whatever the parent remembers, so the answer has to come from the file the child left.
  p.reset();
  EXPECT_EQ(p.deviceIdentifier(), childs);
}
