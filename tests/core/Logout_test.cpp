// Ending a sign-in and the local clean-up: the gesture lock, the session
// keys, the current user, the login screen as root, the function list reset
// to the shipped defaults and the pictures kept in Documents.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <ostream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/KTLOUserBasicInfo.h"
#include "core/PublicMethods.h"
#include "foundation/Bundle.h"
#include "foundation/NotificationCenter.h"
#include "foundation/PropertyList.h"
#include "foundation/Sandbox.h"
#include "foundation/UserDefaults.h"
#include "core/KTLOAppLogicCoreDataStorage.h"
#include "core/KTLOFunctionData.h"
#include "shell/AppDelegate.h"
#include "testing/AppHarness.h"
#include "ui/Application.h"
#include "ui/Image.h"
#include "ui/ViewController.h"
#include "ui/Window.h"

namespace fs = std::filesystem;
using kit::Value;

// Readable failures: a function item by its id and name.
static void PrintTo(const KTLOFunctionData& item, std::ostream* os) {
  *os << "{" << item.appID.toJSON() << " " << item.appName.toJSON() << "}";
}

namespace {

// Looked up at each call, so code that runs after relaunchUserDefaults() gets the reloaded
// defaults.
kit::UserDefaults& defaults() { return kit::UserDefaults::standardUserDefaults(); }

// The keys the app leaves behind while zhangsan is signed in with a gesture.
void signedInWithGesture() {
  auto& d = defaults();
  d.setObject_forKey(Value("zhangsan"), "userName");
  d.setObject_forKey(Value("张三"), "realName");
  d.setObject_forKey(Value("1"), "isAttendance");
  d.setObject_forKey(Value("1111"), "exit");
  d.setObject_forKey(Value(3), "lockCount");
  d.setObject_forKey(Value("1"), "isHaveLocalPsw");
  d.setObject_forKey(Value("salt$digest"), "localPsw");
  d.setBool_forKey(true, "isNeedShouShiLock");
  d.setBool_forKey(true, "touchIDIsChecked");
  d.setBool_forKey(true, "showLockGesure");
  d.setObject_forKey(Value("x"), "hwgkjnwuwrhuxqkq");
  d.setBool_forKey(true, "uploadDeviceTokenOkFirstUpDate");
  d.setBool_forKey(true, "upLoadUserAppInfo");
  d.setBool_forKey(true, "adShowed");
  d.setObject_forKey(Value("[\"101\",\"102\"]"), "AppIDsJsonString");
  // The shared record is filled as well as the defaults, because a sign-out has to deal with both:
  // the record in memory is emptied and the session keys are reset.
  KTLOUserBasicInfo::shareUserInfo().setUSerBasicInfoWithDict(
      Value::dictionary({{"userName", "zhangsan"}, {"realName", "张三"}, {"userType", "1"}}));
  // Set so that the tests can show that the city outlives a sign-out.
  KTLOUserBasicInfo::shareUserInfo().setLocationCity("深圳");
}

// The user defaults as the next launch reads them from disk.
void relaunchUserDefaults() { kit::UserDefaults::resetStandardUserDefaultsForTesting(); }

// Makes 4 x 3 = 12 pixels of four bytes each, 48 bytes in all. The pictures differ in their red
// value, which lets a test tell which one it has read back.
std::shared_ptr<kit::Image> picture(std::uint8_t red) {
  std::vector<std::uint8_t> rgba;
  for (int i = 0; i < 4 * 3; ++i) rgba.insert(rgba.end(), {red, 20, 30, 255});
  return kit::Image::make(4, 3, rgba);
}

// Reads the store anew into an empty vector, so two results can be compared as snapshots, order
// included.
std::vector<KTLOFunctionData> cachedFunctions() {
  std::vector<KTLOFunctionData> items;
  KTLOAppLogicCoreDataStorage::shareStorage()->selectAllFunctionDataInDataArray(items);
  return items;
}

// The function store, holding one function the shipped list does not have.
std::shared_ptr<KTLOAppLogicCoreDataStorage> storeWithAStaleFunction() {
  // Callers check the returned pointer with ASSERT_TRUE, since a missing store gives nullptr and
  // nothing is inserted.
  auto store = KTLOAppLogicCoreDataStorage::shareStorage();
  if (!store) return nullptr;
  KTLOFunctionData stale;
  stale.appID = "stale";
  store->insertFunctionsData(stale);
  return store;
}

// Points into the source tree and not at the app's bundle, so the expected list is read separately
// from the code under test.
fs::path shippedDefaultData() { return fs::path(KTLO_SOURCE_DIR) / "Resources" / "DefaultData.txt"; }

// An entry must hold each of these keys as a string, even when its text is empty.
const char* const kFunctionKeys[] = {"appID",   "appName",     "appSubName",   "appType",   "appAddress",
                                     "appDUrl", "isAppDetail", "isInnerOnly",  "isNativeHead", "photoKey",
                                     "cormarkUrl", "iconHdurl", "appOrder",    "isInstall", "memo"};

// Launches the app with a new AppDelegate, since signing out swaps the root screen of a real
// window. A failed ASSERT in SetUp() keeps the test body from running, so the tests may use app
// without checking it.
class Logout : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kit::Application::shared().launch(std::make_shared<AppDelegate>()));
    app = AppDelegate::shared();
    ASSERT_TRUE(app);
  }
  // Gives "(none)" when the window or its root is missing, so a comparison fails with a readable
  // name and no null pointer is followed.
  std::string rootName() {
    auto window = app->window();
    return window && window->rootViewController() ? window->rootViewController()->className() : "(none)";
  }
  std::shared_ptr<AppDelegate> app;
};

}  // namespace

// The checks read the defaults after a relaunch, so they pass only if cleanShoushi() has saved its
// changes. The lock count and the password entries are removed, while isNeedShouShiLock is written
// as false; that is why its presence is checked apart from its value. The "exit" key shows that
// the session keys are left alone.
TEST(CleanShoushi, ForgetsTheGestureAndSavesTheDefaults) {
  signedInWithGesture();
  PublicMethods::cleanShoushi();
  relaunchUserDefaults();
  for (const char* key : {"lockCount", "isHaveLocalPsw", "localPsw"}) EXPECT_FALSE(defaults().hasObjectForKey(key)) << key;
  EXPECT_TRUE(defaults().hasObjectForKey("isNeedShouShiLock"));
  EXPECT_FALSE(defaults().boolForKey("isNeedShouShiLock"));
  EXPECT_EQ(defaults().stringForKey("exit"), "1111");

  PublicMethods::cleanShoushi();  // nothing left to remove
  EXPECT_FALSE(defaults().boolForKey("isNeedShouShiLock"));
}

TEST_F(Logout, QuitResetsTheSessionKeysEmptiesTheUserAndShowsTheLoginScreen) {
  signedInWithGesture();
  // The tab view goes up first; otherwise the login screen could already be the root and its
  // appearance after quitting would prove nothing.
  app->showTabView();
  ASSERT_NE(rootName(), "NewLoginViewController");
  int posted = 0;
  // The observer counts into the local variable posted by reference, so it must be removed before
  // the test ends.
  auto token = kit::NotificationCenter::defaultCenter().addObserver(nullptr, "upAppList", [&](const kit::Notification&) { ++posted; });

  PublicMethods::quitProgram();
  kit::NotificationCenter::defaultCenter().removeObserver(token);

  EXPECT_EQ(posted, 0) << "nothing posted without \"changeItems\"";
  EXPECT_EQ(rootName(), "NewLoginViewController");
  // The delegate's login controller and the window's root have to be the same object, not two
  // screens of one class.
  EXPECT_EQ(app->newLoginVC(), app->window()->rootViewController());

  KTLOUserBasicInfo& user = KTLOUserBasicInfo::shareUserInfo();
  EXPECT_FALSE(user.userName());
  EXPECT_FALSE(user.realName());
  EXPECT_FALSE(user.userType());
  EXPECT_FALSE(user.fromLoginPage());
  EXPECT_EQ(user.locationCity(), "深圳");

  // From here on the values come from disk, so a change that quitProgram() made without saving
  // would be missed and show up as a failure.
  relaunchUserDefaults();
  auto& d = defaults();
  EXPECT_EQ(d.stringForKey("exit"), "9999");
  // These keys must be gone altogether; the flags in the next loop must still exist and hold
  // false.
  for (const char* key : {"lockCount", "isHaveLocalPsw", "localPsw", "hwgkjnwuwrhuxqkq", "AppIDsJsonString"})
    EXPECT_FALSE(d.hasObjectForKey(key)) << key;
  for (const char* key : {"isNeedShouShiLock", "touchIDIsChecked", "showLockGesure", "uploadDeviceTokenOkFirstUpDate",
                          "upLoadUserAppInfo", "adShowed"}) {
    EXPECT_TRUE(d.hasObjectForKey(key)) << key;
    EXPECT_FALSE(d.boolForKey(key)) << key;
  }
  // The account keys are the login screen's to replace.
  EXPECT_EQ(d.stringForKey("userName"), "zhangsan");
}

// The order inside quitProgram() matters: whoever handles "upAppList" still needs to know whose
// grid it is. The observer therefore notes the user name at the moment of the post, which must be
// zhangsan, and the name must be gone once the call returns.
TEST_F(Logout, WithChangedItemsTheGridOrderIsAskedForBeforeTheUserIsCleared) {
  signedInWithGesture();
  defaults().setObject_forKey(Value("1"), "changeItems");
  std::vector<KTLOUserBasicInfo::Text> userAtPost;
  auto token = kit::NotificationCenter::defaultCenter().addObserver(nullptr, "upAppList", [&](const kit::Notification& n) {
    userAtPost.push_back(KTLOUserBasicInfo::shareUserInfo().userName());
    EXPECT_TRUE(n.object.isNil());
  });
  PublicMethods::quitProgram();
  kit::NotificationCenter::defaultCenter().removeObserver(token);
  // Stops before the index below if nothing was posted, and fails as well if the post came twice.
  ASSERT_EQ(userAtPost.size(), 1u);
  EXPECT_EQ(userAtPost[0], "zhangsan");
  EXPECT_FALSE(KTLOUserBasicInfo::shareUserInfo().userName());
  // Quitting reads the "changeItems" mark but does not remove it.
  EXPECT_EQ(defaults().stringForKey("changeItems"), "1");
}

// Signing out by itself keeps the cached functions and both pictures. They are cleared by separate
// calls, which the account change test further down makes one by one.
TEST_F(Logout, QuitLeavesTheFunctionCacheAndThePicturesAlone) {
  signedInWithGesture();
  KTLOFunctionData mine;
  mine.appID = "103";
  KTLOAppLogicCoreDataStorage::shareStorage()->insertFunctionsData(mine);
  PublicMethods::savePicToLocal_name(picture(200), "pic");
  PublicMethods::savePicToLocal_name(picture(100), "workCard");
  const auto before = cachedFunctions().size();  // the launch's first list and ours

  PublicMethods::quitProgram();
  const auto after = cachedFunctions();
  ASSERT_EQ(after.size(), before);
  // The equal row count alone would not show that the added row is still among them.
  EXPECT_TRUE(std::any_of(after.begin(), after.end(), [](const KTLOFunctionData& f) { return f.appID == "103"; }));
  EXPECT_TRUE(PublicMethods::readLocalPic());
  EXPECT_TRUE(PublicMethods::readLocalPicOfTheName("workCard"));
}

// ---- the default function list --------------------------------------------------------

TEST(DefaultData, TheShippedListHasEveryKeyOfAFunctionAndEachKindOfFunction) {
  const Value list = kit::PropertyList::readFile(shippedDefaultData());
  ASSERT_TRUE(list.isArray());
  // Four kinds of function are required at the end, so fewer than four entries could not be
  // enough.
  ASSERT_GE(list.count(), 4u);
  std::set<std::string> types;
  std::set<std::string> ids;
  for (const Value& entry : list.asArray()) {
    ASSERT_TRUE(entry.isDictionary());
    for (const char* key : kFunctionKeys) {
      // Rejects a number as well as a missing key.
      EXPECT_TRUE(entry[key].isString()) << entry["appName"].asString() << " lacks " << key;
    }
    EXPECT_FALSE(entry["appName"].asString().empty());
    EXPECT_NE(entry["appID"].asString(), "1000") << "the more entry is the home page's own";
    // insert() reports false in second when the id is already in the set, which is how a duplicate
    // is found.
    EXPECT_TRUE(ids.insert(entry["appID"].asString()).second) << "appID twice: " << entry["appID"].asString();
    types.insert(entry["appType"].asString());
    const std::string type = entry["appType"].asString();
    // Kinds 1 and 4 need a class in appAddress, and kind 3 needs appDUrl. Kind 2 has no extra
    // demand here.
    if (type == "1" || type == "4") {
      EXPECT_FALSE(entry["appAddress"].asString().empty()) << "a screen class";
    }
    if (type == "3") {
      EXPECT_FALSE(entry["appDUrl"].asString().empty()) << "a download page";
    }
  }
  // Comparing whole sets fails for a missing kind and for an unknown one alike.
  EXPECT_EQ(types, (std::set<std::string>{"1", "2", "3", "4"}));
}

// The stale row is put in first, so that equality with the shipped list also proves the old
// contents are gone. Comparing the vectors checks the fields and the order of the rows together.
TEST(DefaultData, ResettingReplacesTheCacheWithTheListInFileOrder) {
  auto store = storeWithAStaleFunction();
  ASSERT_TRUE(store);

  PublicMethods::cleanLocalDBANDWriteDatas();

  std::vector<KTLOFunctionData> expected;
  const Value list = kit::PropertyList::readFile(shippedDefaultData());
  for (const Value& entry : list.asArray())
    expected.push_back(KTLOFunctionData::paraMoreFunctionsDataFromDict(entry));
  // Without this, an unreadable list and an empty cache would compare equal and pass.
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(cachedFunctions(), expected);
}

// A block holds the store's queue until the reset has returned. If the reset waited for that
// queue, neither could go on until the block's limit ran out, and releasedByTheReset would be
// false.
TEST(DefaultData, ResettingWaitsForNothingTheStoreIsDoing) {
  auto store = storeWithAStaleFunction();
  ASSERT_TRUE(store);
  // The store's queue is busy until the reset has returned.
  std::promise<void> resetReturned;
  std::shared_future<void> returned = resetReturned.get_future().share();
  // Atomic because the block may write it on another thread. It is captured by reference, so the
  // block has to finish before this test returns.
  std::atomic<bool> releasedByTheReset{false};
  store->scheduleBlock([returned, &releasedByTheReset] {
    // The limit only keeps a broken reset from hanging the run.
    releasedByTheReset = returned.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
  });

  PublicMethods::cleanLocalDBANDWriteDatas();
  // Releases the block before the store is read again, so a read that goes through the queue is
  // not held up.
  resetReturned.set_value();

  const auto rows = cachedFunctions();
  EXPECT_TRUE(releasedByTheReset) << "the reset waited for the store's queue";
  ASSERT_FALSE(rows.empty());
  EXPECT_TRUE(std::none_of(rows.begin(), rows.end(), [](const auto& row) { return row.appID == Value("stale"); }))
      << "the stale row is gone all the same";
}

// The first result serves as the expected value, so a second reset that appended its rows or
// changed their order would fail.
TEST(DefaultData, ResettingTwiceDoesNotDuplicate) {
  PublicMethods::cleanLocalDBANDWriteDatas();
  const auto once = cachedFunctions();
  PublicMethods::cleanLocalDBANDWriteDatas();
  EXPECT_EQ(cachedFunctions(), once);
}

// One unusable list file: name becomes part of the test's name, and content is written to the file
// byte for byte.
struct ListFileCase {
  const char* name;
  const char* content;
};

// Lets GoogleTest print a short name for the parameter.
void PrintTo(const ListFileCase& c, std::ostream* os) { *os << c.name; }

class UnusableDefaultData : public ::testing::TestWithParam<ListFileCase> {};

// The application's resources with another DefaultData.txt.
TEST_P(UnusableDefaultData, LeavesTheCacheEmpty) {
  // Builds a resource directory of its own with the real model file and a small information list,
  // so that DefaultData.txt is what differs from case to case.
  const fs::path root = kit::Sandbox::tmp() / "Resources";
  fs::create_directories(root / "KTLOAppLogic.momd");
  fs::copy_file(fs::path(KTLO_SOURCE_DIR) / "Resources" / "KTLOAppLogic.momd" / "KTLOAppLogic1.mom",
                root / "KTLOAppLogic.momd" / "KTLOAppLogic1.mom");
  ASSERT_TRUE(kit::PropertyList::writeFile(Value::dictionary({{"CFBundleDisplayName", "小LO"}, {"DBVersion", "1"}}),
                                           root / "Info.plist"));
  // The temporary stream closes at the end of this statement, so the content is on disk before
  // anything reads it.
  std::ofstream(root / "DefaultData.txt", std::ios::binary) << GetParam().content;
  ::setenv("KTLO_RESOURCES", root.c_str(), 1);
  // The environment variable must be set before the main bundle is first asked for; this stops the
  // test if the bundle still points elsewhere.
  ASSERT_EQ(kit::Bundle::mainBundle().resourcePath(), root) << "the main bundle was made before the test";

  // One row goes in first, so the empty cache at the end shows that the old rows were cleared even
  // though no new ones could be read.
  KTLOFunctionData mine;
  mine.appID = "103";
  KTLOAppLogicCoreDataStorage::shareStorage()->insertFunctionsData(mine);
  PublicMethods::cleanLocalDBANDWriteDatas();
  EXPECT_TRUE(cachedFunctions().empty());
}

// The cases cover a list that breaks off, one without entries and a property list whose top level
// is a dictionary. The last argument turns each name into a test name, so names must keep to
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, UnusableDefaultData,
    ::testing::Values(ListFileCase{"EmptyFile", ""}, ListFileCase{"Truncated", "<?xml version=\"1.0\"?><plist><array><dict><key>ap"},
                      ListFileCase{"EmptyList", "<?xml version=\"1.0\"?><plist version=\"1.0\"><array/></plist>"},
                      ListFileCase{"NotAList", "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict/></plist>"}),
    [](const ::testing::TestParamInfo<ListFileCase>& info) { return std::string(info.param.name); });

// ---- pictures ------------------------------------------------------------------------

TEST(LocalPictures, SavedPicturesReadBackAndGoWhenRemoved) {
  PublicMethods::savePicToLocal_name(picture(200), "pic");
  PublicMethods::savePicToLocal_name(picture(100), "workCard");
  PublicMethods::savePicToLocal_name(picture(50), "skinPreview");
  EXPECT_TRUE(fs::exists(kit::Sandbox::documents() / "pic.png"));
  // No half-written ".tmp" file may stay beside the finished picture.
  EXPECT_FALSE(fs::exists(kit::Sandbox::documents() / "pic.png.tmp"));

  auto head = PublicMethods::readLocalPic();
  ASSERT_TRUE(head);
  EXPECT_EQ(head->pixelWidth(), 4);
  // The red value 200 identifies the picture saved as "pic", so readLocalPic() reads that name.
  EXPECT_EQ(head->pixelAt(1, 1), (kit::Image::RGBA{200, 20, 30, 255}));
  ASSERT_TRUE(PublicMethods::readLocalPicOfTheName("workCard"));
  EXPECT_EQ(PublicMethods::readLocalPicOfTheName("workCard")->pixelAt(0, 0).r, 100);

  // The two short calls remove "pic" and "workCard"; "skinPreview" has to survive them and needs
  // its name given.
  PublicMethods::delLocalPic();
  PublicMethods::delLocalCardPic();
  EXPECT_FALSE(PublicMethods::readLocalPic());
  EXPECT_FALSE(PublicMethods::readLocalPicOfTheName("workCard"));
  EXPECT_TRUE(PublicMethods::readLocalPicOfTheName("skinPreview"));
  PublicMethods::delLocalPicOfTheName("skinPreview");
  EXPECT_FALSE(PublicMethods::readLocalPicOfTheName("skinPreview"));

  // Removing what is not there does nothing.
  PublicMethods::delLocalPic();
  PublicMethods::delLocalPicOfTheName("never");
}

TEST(LocalPictures, ANameCannotReachOutsideDocuments) {
  // "../escaped" taken from Documents would lead to this path, one level up. Saving must not
  // create the file, deleting must leave a file that is already there, and reading must give
  // nothing.
  const fs::path outside = kit::Sandbox::root() / "escaped.png";
  PublicMethods::savePicToLocal_name(picture(1), "../escaped");
  EXPECT_FALSE(fs::exists(outside));
  std::ofstream(outside) << "x";
  PublicMethods::delLocalPicOfTheName("../escaped");
  EXPECT_TRUE(fs::exists(outside));
  EXPECT_FALSE(PublicMethods::readLocalPicOfTheName("../escaped"));
}

// Repeats the clean-up calls in sequence: both pictures by name, then the function list. At the
// end the cache has as many rows as the shipped list, and the previous user's row is not among
// them.
TEST(LocalPictures, AnAccountChangeLeavesNeitherPictureAndTheDefaultList) {
  // What the sign-in screen clears when another employee signs in.
  PublicMethods::savePicToLocal_name(picture(200), "pic");
  PublicMethods::savePicToLocal_name(picture(100), "workCard");
  KTLOFunctionData previous;
  previous.appID = "previous-user-item";
  KTLOAppLogicCoreDataStorage::shareStorage()->insertFunctionsData(previous);

  PublicMethods::delLocalPicOfTheName("workCard");
  PublicMethods::delLocalPicOfTheName("pic");
  PublicMethods::cleanLocalDBANDWriteDatas();

  EXPECT_FALSE(fs::exists(kit::Sandbox::documents() / "pic.png"));
  EXPECT_FALSE(fs::exists(kit::Sandbox::documents() / "workCard.png"));
  const auto items = cachedFunctions();
  ASSERT_FALSE(items.empty());
  for (const auto& item : items) EXPECT_NE(item.appID, Value("previous-user-item"));
  EXPECT_EQ(items.size(), kit::PropertyList::readFile(shippedDefaultData()).count());
}

TEST(GrayImage, IsAnOpaqueGreyCopyDrawnOverBlackAtThePointSize) {
  // Full red and full blue at scale 1.
  auto colours = kit::Image::make(2, 1, {255, 0, 0, 255, 0, 0, 255, 255});
  auto grey = PublicMethods::getGrayImage(colours);
  ASSERT_TRUE(grey);
  EXPECT_EQ(grey->pixelWidth(), 2);
  EXPECT_EQ(grey->pixelHeight(), 1);
  EXPECT_FALSE(grey->hasAlpha());
  // The weights give 0.299 x 255 = 76.2 for red and 0.114 x 255 = 29.1 for blue; the tolerance of
  // 2 leaves room for rounding. Equal r, g and b are what make the pixel grey.
  const auto red = grey->pixelAt(0, 0), blue = grey->pixelAt(1, 0);
  EXPECT_EQ(red.r, red.g);
  EXPECT_EQ(red.g, red.b);
  EXPECT_NEAR(red.r, 76, 2);  // 0.299 of full red
  EXPECT_NEAR(blue.r, 29, 2);  // 0.114 of full blue

  // Transparent white at scale 2: 2 x 2 pixels are 1 x 1 point, and black.
  auto fromClear = PublicMethods::getGrayImage(kit::Image::make(2, 2, {255, 255, 255, 0, 255, 255, 255, 0,
                                                                       255, 255, 255, 0, 255, 255, 255, 0}, 2));
  ASSERT_TRUE(fromClear);
  // The result is measured in points: 2 pixels at scale 2 become 1. Clear white lets the black
  // ground through, and the alpha of 255 shows that no transparency is left.
  EXPECT_EQ(fromClear->pixelWidth(), 1);
  EXPECT_EQ(fromClear->pixelAt(0, 0), (kit::Image::RGBA{0, 0, 0, 255}));

  EXPECT_FALSE(PublicMethods::getGrayImage(nullptr));
}
