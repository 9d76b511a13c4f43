/*
 * Exercises the bridge calls for device facts, the user record, queued script texts, loading and
 * exit, beacons, heading and web overlays, together with the host screen behind them. Calls go in
 * by selector name, and structured answers come back as JSON text. Some calls only post
 * notifications, which the host observes once its view has loaded. Sensor readings go from the
 * shared location source through the host's location manager to values the script polls, so those
 * tests show the host, push a reading, pump and then ask.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BridgeCalls.h"
#include "RootViewController.h"
#include "device/CentralManager.h"
#include "device/LocationSource.h"
#include "foundation/BuildSettings.h"
#include "foundation/DeviceProfile.h"
#include "foundation/NotificationCenter.h"
#include "testing/AppHarness.h"
#include "ui/NavigationController.h"
#include "ui/View.h"
#include "ui/WebView.h"
#include "ui/Window.h"

using gametest::root;
using kit::Value;
using kit::testing::AppHarness;

namespace {

const char* kUUID = "3F2A9C41-7B5E-4D08-A6C1-52E9D0B47F13";

// The host screen on a navigation stack in a window, as the home page pushes it.
struct ShownHost {
  // Members are initialised in the order they are declared, so home has to stand before the
  // navigation controller built from it.
  std::shared_ptr<kit::Window> window = std::make_shared<kit::Window>();
  std::shared_ptr<kit::ViewController> home = kit::ViewController::make();
  std::shared_ptr<kit::NavigationController> navigation = kit::NavigationController::initWithRootViewController(home);
  std::shared_ptr<RootViewController> host = kit::ViewController::make<RootViewController>();

  ShownHost() {
    // The setting has to be in place before viewDidLoad, where the host sets up the regions it
    // will range.
    kit::BuildSettings::override(RootViewController::kProximityUUIDSetting, kUUID);
    // The size is in points. At density 2 it matches the 640 by 1136 pixels of the device facts,
    // and the overlay frames tested below are worked out from it.
    host->setView(std::make_shared<kit::View>(kit::Rect(0, 0, 320, 568)));
    host->viewDidLoad();
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    navigation->pushViewController_animated(host, false);
    // Lets the appearance finish, since ranging runs only while the host is shown. It also moves
    // the clock on by one second, which the timestamp check for beacons counts in.
    AppHarness::shared().advance(1);
  }
};

// The defaults describe a beacon the host accepts, so a test states only what makes its beacon
// different.
kit::Beacon beacon(int major, int minor, int rssi, double accuracy = 1.5, const char* uuid = kUUID) {
  kit::Beacon b;
  b.proximityUUID = uuid;
  b.major = major;
  b.minor = minor;
  b.rssi = rssi;
  b.accuracy = accuracy;
  return b;
}

// For answers that are JSON text; a nil answer is checked before parsing, not through this.
Value json(const Value& text) { return Value::fromJSON(text.asString()); }

class ScriptBridge : public gametest::BridgeTest {};

}  // namespace

TEST_F(ScriptBridge, DeviceFactsAndTheDrawableSizeComeInPixels) {
  auto& device = kit::DeviceProfile::current();
  device.setMachine("iPhone6,2");
  device.setSystemVersion("9.3");
  device.setSystemBuildVersion("13E233");
  const Value info = json(root("getDeviceInfo"));
  EXPECT_EQ(info["brand"].asString(), "Apple");
  EXPECT_EQ(info["model"].asString(), "iPhone6,2");
  EXPECT_DOUBLE_EQ(info["density"].asDouble(), 2);
  // Pixels, not points: 320 * 2 = 640, and 568 * 2 = 1136 for the height.
  EXPECT_DOUBLE_EQ(info["screenWidth"].asDouble(), 640);
  EXPECT_DOUBLE_EQ(info["screenHeight"].asDouble(), 1136);
  // osVersion carries the build and osVersionNo the version number, so the two must not be
  // swapped.
  EXPECT_EQ(info["osVersion"].asString(), "13E233");
  EXPECT_EQ(info["osVersionNo"].asString(), "9.3");

  // From system 7.0 on, the 20 point status bar is taken off the height: (568 - 20) * 2 = 1096.
  // Under 6.1 the full 568 * 2 = 1136 remains.
  struct Case {
    const char* system;
    double height;
  } cases[] = {{"9.3", 1096}, {"7.0", 1096}, {"6.1", 1136}};
  for (const auto& c : cases) {
    device.setSystemVersion(c.system);
    const Value size = json(root("nativeGetAppSize"));
    EXPECT_DOUBLE_EQ(size["width"].asDouble(), 640) << c.system;
    EXPECT_DOUBLE_EQ(size["height"].asDouble(), c.height) << c.system;
  }
  // Without a known build the key is left out entirely instead of being sent empty.
  device.setSystemBuildVersion(std::nullopt);
  EXPECT_FALSE(json(root("getDeviceInfo")).contains("osVersion"));
}

TEST_F(ScriptBridge, TheUserRecordIsWhatTheEntryHandedOver) {
  // Before the entry hands anything over, the answer is nil and not an empty record.
  EXPECT_TRUE(root("getUserInfo").isNil());
  root("setErpInfo:", {Value::dictionary({{"erpCode", "zhangsan"}, {"userName", "张三"}})});
  const Value user = json(root("getUserInfo"));
  EXPECT_EQ(user["erpCode"].asString(), "zhangsan");
  EXPECT_EQ(user["userName"].asString(), "张三");
  // A field the entry did not supply stays absent from the JSON.
  EXPECT_FALSE(user.contains("userHeadImg"));
}

TEST_F(ScriptBridge, ScriptTextsComeBackOldestFirstAndEveryAppendAnswersOne) {
  EXPECT_TRUE(root("getJsCode").isNil());
  // The empty text is a real entry: it comes back as "" in its turn, while nil is kept for an
  // empty queue.
  for (const char* code : {"a(1)", "", "b({})"}) EXPECT_EQ(root("runJsCode:", {Value(code)}).asInteger(), 1);
  EXPECT_EQ(root("getJsCode").asString(), "a(1)");
  EXPECT_EQ(root("getJsCode").asString(), "");
  EXPECT_EQ(root("getJsCode").asString(), "b({})");
  EXPECT_TRUE(root("getJsCode").isNil());
}

TEST_F(ScriptBridge, LoadingAndExitPostTheirNotificationsInOrder) {
  // The vector collects the names and its address is also the observer's identity, so the
  // observers must be removed before it goes out of scope.
  std::vector<std::string> posted;
  auto& center = kit::NotificationCenter::defaultCenter();
  for (const char* name : {"ktmap-showLoading", "ktmap-hideLoading", "ktmap-exitApp", "ktmap-exitApp2"})
    center.addObserver(&posted, name, [&posted](const kit::Notification& n) { posted.push_back(n.name); });
  struct Case {
    const char* selector;
    std::vector<std::string> names;
  } cases[] = {{"showLoading", {"ktmap-showLoading"}},
               {"hideLoading", {"ktmap-hideLoading"}},
               {"exitApp", {"ktmap-exitApp", "ktmap-exitApp2"}}};
  for (const auto& c : cases) {
    posted.clear();
    EXPECT_TRUE(root(c.selector).isNil());
    // Comparing whole lists checks the order too: exitApp posts "ktmap-exitApp" before
    // "ktmap-exitApp2".
    EXPECT_EQ(posted, c.names) << c.selector;
  }
  center.removeObserver(&posted);
}

TEST_F(ScriptBridge, SetUpObservesTheGameAndAsksForLocationAndBluetooth) {
  // The list of creations is shared between tests, so it is emptied first and the single entry
  // found later belongs to this host.
  kit::CentralManager::clearCreations();
  ShownHost shown;
  auto& center = kit::NotificationCenter::defaultCenter();
  for (const char* name : {"ktmap-exitApp", "ktmap-showLoading", "ktmap-hideLoading", "ktmap-openWebPage"})
    EXPECT_EQ(center.observerCount(name), 1u) << name;
  // The bridge posts this name as well, but the host leaves it alone.
  EXPECT_EQ(center.observerCount("ktmap-exitApp2"), 0u);
  ASSERT_EQ(kit::CentralManager::creations().size(), 1u);
  EXPECT_FALSE(kit::CentralManager::creations()[0].hadDelegate);
  EXPECT_FALSE(kit::CentralManager::creations()[0].hadQueue);
  ASSERT_EQ(kit::LocationSource::shared().authorizationRequests().size(), 1u);
  EXPECT_EQ(kit::LocationSource::shared().authorizationRequests()[0],
            kit::LocationSource::AuthorizationRequest::WhenInUse);
  ASSERT_EQ(shown.host->supportedProximityUUIDs().size(), 1u);
  // The text mapped to the UUID also becomes the region's identifier, and later the "name" in each
  // beacon record.
  EXPECT_EQ(shown.host->supportedProximityUUIDs().at(kUUID), "KTMAP-ZB");
  ASSERT_EQ(shown.host->rangedRegions().size(), 1u);
  EXPECT_EQ(shown.host->rangedRegions().begin()->first.identifier, "KTMAP-ZB");
}

TEST_F(ScriptBridge, AHostObservesOnceAndStopsWhenItGoesAway) {
  auto host = kit::ViewController::make<RootViewController>();
  host->viewDidLoad();
  // Loading the view a second time must not register a second observer, or one exit would be
  // handled twice.
  host->viewDidLoad();
  EXPECT_EQ(kit::NotificationCenter::defaultCenter().observerCount("ktmap-exitApp"), 1u);
  host.reset();
  EXPECT_EQ(kit::NotificationCenter::defaultCenter().observerCount("ktmap-exitApp"), 0u);
  // Posts the exit with the host already destroyed; nothing may still call into it.
  root("exitApp");
}

TEST_F(ScriptBridge, RangedBeaconsReachTheScriptOldestFirstWhileTheGameIsShown) {
  ShownHost shown;
  EXPECT_TRUE(root("getBeaconInfo").isNil());
  // One supported UUID gives one ranged region.
  ASSERT_EQ(shown.host->locationManager()->rangedRegions().size(), 1u);

  AppHarness::shared().advance(2);
  // Unknown strength and a stranger's UUID leave no record; the case of the UUID does not matter.
  kit::LocationSource::shared().pushBeacons({beacon(10012, 1, -60, 1.25), beacon(10012, 2, 0),
                                             beacon(10012, 3, -70, 2, "11111111-2222-3333-4444-555555555555"),
                                             beacon(10012, 5, -80, 4.5, "3f2a9c41-7b5e-4d08-a6c1-52e9d0b47f13")});
  AppHarness::shared().pump();
  const Value first = json(root("getBeaconInfo"));
  EXPECT_EQ(first["name"].asString(), "KTMAP-ZB");
  EXPECT_EQ(first["uuid"].asString(), kUUID);
  EXPECT_EQ(first["major"].asInteger(), 10012);
  EXPECT_EQ(first["minor"].asInteger(), 1);
  EXPECT_EQ(first["rssi"].asInteger(), -60);
  EXPECT_DOUBLE_EQ(first["acc"].asDouble(), 1.25);
  // Milliseconds on the harness clock: one second passed while the host was being shown and two
  // more before the push, so the time is the start plus 3, times 1000.
  EXPECT_EQ(first["received"].asInteger(), static_cast<std::int64_t>((AppHarness::kStartTime + 3) * 1000));
  // The next record is minor 5, because 2 had strength 0 and 3 a foreign UUID. Its lower-case UUID
  // still matched.
  EXPECT_EQ(json(root("getBeaconInfo"))["minor"].asInteger(), 5);
  EXPECT_TRUE(root("getBeaconInfo").isNil());

  // Hidden, the screen ranges no more.
  shown.navigation->popViewControllerAnimated(false);
  AppHarness::shared().advance(1);
  EXPECT_TRUE(shown.host->locationManager()->rangedRegions().empty());
  EXPECT_FALSE(shown.host->locationManager()->isUpdatingHeading());
  kit::LocationSource::shared().pushBeacons({beacon(10012, 1, -60)});
  AppHarness::shared().pump();
  EXPECT_TRUE(root("getBeaconInfo").isNil());
}

TEST_F(ScriptBridge, TheBeaconQueueKeepsTheNewestHundredRecords) {
  ShownHost shown;
  // One more than the queue holds: the 101st record pushes out minor 1, so the oldest left is
  // minor 2.
  for (int minor = 1; minor <= 101; ++minor) kit::LocationSource::shared().pushBeacons({beacon(1, minor, -50)});
  AppHarness::shared().pump();
  EXPECT_EQ(json(root("getBeaconInfo"))["minor"].asInteger(), 2);
  int left = 0;
  while (!root("getBeaconInfo").isNil()) ++left;
  // Minor 2 was taken above, which leaves 3 to 101, that is 99 records.
  EXPECT_EQ(left, 99);
}

TEST_F(ScriptBridge, TheDirectionIsTheLastMagneticHeadingTruncated) {
  // With no reading yet the direction is 0, the same answer as for due north.
  EXPECT_EQ(root("getDirection").asInteger(), 0);
  ShownHost shown;
  // The fraction is cut, not rounded: 359.7 gives 359, where rounding would give 360, outside the
  // range of a compass. The last row also supplies the 181 expected once the host is hidden.
  struct Case {
    double heading;
    int direction;
  } cases[] = {{359.7, 359}, {0.4, 0}, {90, 90}, {181.99, 181}};
  for (const auto& c : cases) {
    kit::LocationSource::shared().pushHeading({c.heading, -1, 5, kit::Date::now()});
    AppHarness::shared().pump();
    EXPECT_EQ(root("getDirection").asInteger(), c.direction) << c.heading;
  }
  // Hidden, the last reading stays.
  shown.navigation->popViewControllerAnimated(false);
  AppHarness::shared().advance(1);
  kit::LocationSource::shared().pushHeading({45, -1, 5, kit::Date::now()});
  AppHarness::shared().pump();
  // The 45 pushed while hidden is ignored, so 181 from the last row of the table remains.
  EXPECT_EQ(root("getDirection").asInteger(), 181);
}

TEST_F(ScriptBridge, TheExitPopsTheShownGameAndNothingElse) {
  ShownHost shown;
  root("exitApp");
  // The exit travels as a notification to the host, which pops itself; advancing lets that finish
  // before the stack is looked at.
  AppHarness::shared().advance(1);
  EXPECT_EQ(shown.navigation->topViewController(), shown.home);
  // Again while the game is not shown: the home page stays.
  root("exitApp");
  AppHarness::shared().advance(1);
  EXPECT_EQ(shown.navigation->viewControllers().size(), 1u);
}

TEST_F(ScriptBridge, APageOverlayLiesBelowTheStatusBarAndCloseRemovesOnlyTheNewest) {
  kit::WebView::setPageEngine(kit::WebView::PageEngine::InProcess);
  ShownHost shown;
  // The top is given in pixels: 88 / 2 = 44 points, plus the 20 of the status bar, puts the
  // overlay at 64 and leaves 568 - 64 = 504 in height.
  root("openWebPage:top:", {Value("http://127.0.0.1:9/a.html"), Value(88.0)});
  // A reference of its own keeps the first overlay reachable after gameWebView has moved on to the
  // second.
  auto first = RootViewController::gameWebView();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->superview(), shown.host->view().get());
  EXPECT_EQ(first->frame(), kit::Rect(0, 64, 320, 504));
  EXPECT_EQ(first->currentURL(), "http://127.0.0.1:9/a.html");

  // The top may also arrive as text. "0" leaves only the status bar, so the frame starts at 20 and
  // is 548 high.
  root("openWebPage:top:", {Value("http://127.0.0.1:9/b.html"), Value("0")});
  auto second = RootViewController::gameWebView();
  ASSERT_NE(first, second);
  EXPECT_EQ(second->frame(), kit::Rect(0, 20, 320, 548));
  root("closeWebPage");
  EXPECT_EQ(second->superview(), nullptr);
  EXPECT_EQ(first->superview(), shown.host->view().get());
}
