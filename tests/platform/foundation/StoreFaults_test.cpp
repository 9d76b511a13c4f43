// The stores kept in files, behind the fault-injecting door: a full disk, a
// failed rename or a failed fsync is reported, the file keeps what was
// acknowledged before, and what a store acknowledged survives a crash.
#include <gtest/gtest.h>

#include <functional>

#include "foundation/DeviceProfile.h"
#include "foundation/LaunchHold.h"
#include "foundation/PropertyList.h"
#include "foundation/Sandbox.h"
#include "foundation/UserDefaults.h"
#include "testing/AppHarness.h"
#include "testing/FaultyFileSystem.h"

namespace {

using kit::FileSystem;
using kit::UserDefaults;
using kit::Value;
using kit::testing::FaultyFileSystem;

// One way for a save to fail: a label for the failure trace and the call that arms it on the file
// system.
struct Fault {
  const char* what;
  std::function<void(FaultyFileSystem&)> inject;
};

// Each round arms one entry and later calls crash(). The tests never switch a fault off
// themselves; they count on saves working again after the crash, the full disk included.
const Fault kFaults[] = {
    {"full disk", [](FaultyFileSystem& f) { f.setDiskFull(true); }},
    {"failed rename", [](FaultyFileSystem& f) { f.failRenames(1); }},
    {"failed fsync", [](FaultyFileSystem& f) { f.failSyncs(1); }},
};

class StoreFaults : public ::testing::Test {
 protected:
  // Routes the stores' file access through the member below. TearDown has to undo this while the
  // member still exists, or the shared pointer would outlive it.
  void SetUp() override { FileSystem::setShared(&faulty); }
  void TearDown() override { FileSystem::setShared(nullptr); }
  FaultyFileSystem faulty;
};

TEST_F(StoreFaults, PreferencesReportAFailedSaveKeepTheChangeAndSaveItLater) {
  auto& d = UserDefaults::standardUserDefaults();
  d.setObject_forKey(Value("zhangsan"), "userName");
  // The first acknowledged value, which round one must find again after its failed save.
  ASSERT_TRUE(d.synchronize());
  int n = 0;
  for (const Fault& fault : kFaults) {
    SCOPED_TRACE(fault.what);
    // A new name per round tells the saves apart. Round 1 fails to save lisi1 and must reread
    // zhangsan, then saves lisi1; round 2 fails on lisi2 and must reread lisi1.
    const std::string name = "lisi" + std::to_string(++n);
    fault.inject(faulty);
    // The defaults of each round: a reset frees the ones before.
    auto& current = UserDefaults::standardUserDefaults();
    current.setObject_forKey(Value(name), "userName");
    EXPECT_FALSE(current.synchronize()) << "a failed save is not reported as done";
    faulty.crash();
    // Drops the defaults held in memory, so the next read has to come from the file as the crash
    // left it.
    UserDefaults::resetStandardUserDefaultsForTesting();
    auto& reread = UserDefaults::standardUserDefaults();
    EXPECT_EQ(reread.stringForKey("userName"), n == 1 ? "zhangsan" : "lisi" + std::to_string(n - 1))
        << "the last acknowledged value, whole";
    // The same change again, now without a fault, which also sets up the value the next round
    // expects.
    reread.setObject_forKey(Value(name), "userName");
    ASSERT_TRUE(reread.synchronize());
    faulty.crash();
    UserDefaults::resetStandardUserDefaultsForTesting();
    EXPECT_EQ(UserDefaults::standardUserDefaults().stringForKey("userName"), name) << "acknowledged, so kept";
  }
}

// An unreadable file that cannot be set aside leaves a store that cannot be
// saved: synchronize says so during the launch as after it.
TEST_F(StoreFaults, PreferencesThatCannotBeSavedSaySoDuringTheLaunchToo) {
  const auto file = kit::Sandbox::preferences() / "com.KT.KTLO.plist";
  ASSERT_TRUE(faulty.makeFolders(file.parent_path()));
  ASSERT_TRUE(faulty.writeAtomically(file, "not a property list"));
  // Armed after the damaged file is written, as the write may need a rename of its own, and before
  // the reset, so that it hits the attempt to set the file aside when the defaults are next
  // loaded.
  faulty.failRenames(1);
  UserDefaults::resetStandardUserDefaultsForTesting();
  auto& d = UserDefaults::standardUserDefaults();
  {
    // Lives to the end of this block, so the first synchronize runs during the launch and the one
    // after the block runs past it.
    kit::LaunchHold launching;
    d.setObject_forKey(Value("0"), "isInnner");
    EXPECT_FALSE(d.synchronize());
  }
  EXPECT_FALSE(d.synchronize());
  EXPECT_EQ(faulty.read(file), std::optional<std::string>("not a property list")) << "never overwritten";
}

TEST_F(StoreFaults, AListFileIsWrittenWholeOrNotAtAll) {
  const auto file = kit::Sandbox::documents() / "workPlace.plist";
  faulty.makeFolders(file.parent_path());
  const Value before = Value::array({Value::dictionary({{"name", "一号楼"}})});
  ASSERT_TRUE(kit::PropertyList::writeToFile_atomically(before, file.string(), true));
  for (const Fault& fault : kFaults) {
    SCOPED_TRACE(fault.what);
    fault.inject(faulty);
    // Writes a value different from the one on disk, so a write that slipped through, whole or in
    // part, would show in the comparison after the crash.
    EXPECT_FALSE(kit::PropertyList::writeToFile_atomically(Value::array({"二号楼"}), file.string(), true));
    faulty.crash();
    EXPECT_EQ(kit::PropertyList::arrayWithContentsOfFile(file.string()), before);
  }
  const Value after = Value::array({"三号楼"});
  // After three failed rounds a plain write must succeed and outlast a crash, which shows that the
  // failures left nothing behind that blocks the file.
  ASSERT_TRUE(kit::PropertyList::writeToFile_atomically(after, file.string(), true));
  faulty.crash();
  EXPECT_EQ(kit::PropertyList::arrayWithContentsOfFile(file.string()), after);
}

TEST_F(StoreFaults, TheDeviceIdentifierOnceKeptSurvivesACrashAndADamagedOneIsSetAside) {
  auto& profile = kit::DeviceProfile::current();
  const std::string first = profile.deviceIdentifier();
  faulty.crash();
  // Makes the profile forget the identifier it holds; without this the comparison would pass from
  // memory and say nothing about the file.
  profile.reset();
  EXPECT_EQ(profile.deviceIdentifier(), first);

  const auto file = kit::Sandbox::library() / "DeviceIdentifier.plist";
  ASSERT_TRUE(faulty.writeAtomically(file, "bplist00 damaged"));
  // The reset comes after the damage, so the next call meets the damaged file, has to make a new
  // identifier and must keep the old bytes under another name.
  profile.reset();
  const std::string made = profile.deviceIdentifier();
  EXPECT_NE(made, first);
  auto aside = file;
  // Appends to the file name itself, giving DeviceIdentifier.plist.corrupt-1; the / operator would
  // have named a file inside a folder instead.
  aside += ".corrupt-1";
  EXPECT_EQ(faulty.read(aside), "bplist00 damaged");
}

}  // namespace
