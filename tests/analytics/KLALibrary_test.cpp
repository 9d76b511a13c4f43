// The library's entry: the start, the input rules, events, page views and
// timed events, read back from the log store. The network is off, so the
// session start stops before any upload.
#include "analytics/KLALibrary.h"

#include <signal.h>

#include "AnalyticsTestSupport.h"
#include "analytics/KLADeviceInfo.h"

namespace {

using analyticstest::harness;
using analyticstest::storedCount;
using analyticstest::storedRows;

constexpr std::int64_t kStartMs = 1767603600000;

class KLALibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kit::Reachability::setNetworkStatus(kit::NetworkStatus::NotReachable);
    KLALibrary::setCrashReportEnabled(false);
  }
  void start(const KLAText& channel = "App Store") {
    KLALibrary::startWithAppkey_accesskey_channelName_reportPolicy(analyticstest::kAppKey, analyticstest::kAccessKey,
                                                                   channel, 2);
    ASSERT_TRUE(analyticstest::waitForSessionCount(1));
  }
  static kit::Value rows() { return storedRows("KLALOG"); }
};

TEST_F(KLALibraryTest, AnAppKeyOfSpacesStartsNothing) {
  KLALibrary::setCrashReportEnabled(true);
  struct sigaction before {};
  sigaction(SIGSEGV, nullptr, &before);  // the system's, or a sanitizer's
  KLALibrary::startWithAppkey_accesskey_channelName_reportPolicy(" \t\n ", analyticstest::kAccessKey, "App Store", 2);
  KLALibrary::event("4_首页");
  KLALibrary::appLaunchEvent();

  EXPECT_FALSE(std::filesystem::exists(kit::Sandbox::applicationSupport() / "KLALOG"));
  struct sigaction action {};
  sigaction(SIGSEGV, nullptr, &action);
  EXPECT_EQ(action.sa_handler, before.sa_handler) << "no crash handler installed";
  EXPECT_FALSE(KLADeviceInfo::getDevice().APP_KEY());
  EXPECT_EQ(storedCount("KLALOG"), 0);
}

TEST_F(KLALibraryTest, NothingIsRecordedBeforeTheStart) {
  KLALibrary::event("4_首页");
  KLALibrary::visitPage_duration("3_首页", 10);
  start();
  EXPECT_EQ(storedCount("KLALOG"), 0);
}

TEST_F(KLALibraryTest, TheStartKeepsTheFactsAndTheFirstUseDate) {
  KLALibrary::setAppVersion("3.2.1");
  KLALibrary::setAppVersion(std::nullopt);
  start();
  auto& device = KLADeviceInfo::getDevice();
  EXPECT_EQ(device.APP_KEY(), analyticstest::kAppKey);
  EXPECT_EQ(device.AccessKey(), analyticstest::kAccessKey);
  EXPECT_EQ(device.APP_VERSION(), "3.2.1");
  EXPECT_EQ(KLAConstants::reportPolicy(), 2);
  EXPECT_EQ(KLAUtil::getFirstUseTime(), "20260105");
  EXPECT_EQ(KLAUtil::getSessionTimes(), 1);
}

TEST_F(KLALibraryTest, ASecondStartKeepsTheFirstAppKey) {
  start();
  KLALibrary::startWithAppkey_accesskey("54321", "ffffffffffffffffffffffffffffffff");
  ASSERT_TRUE(analyticstest::waitForSessionCount(2));
  EXPECT_EQ(KLADeviceInfo::getDevice().APP_KEY(), analyticstest::kAppKey);
  EXPECT_EQ(KLADeviceInfo::getDevice().AccessKey(), "ffffffffffffffffffffffffffffffff");
  EXPECT_EQ(KLAUtil::getFirstUseTime(), "20260105") << "set only while no session was counted";
}

TEST_F(KLALibraryTest, ChannelNamesOf1To20CharactersAreKept) {
  const std::pair<KLAText, std::string> cases[] = {{"企业内部分发", "企业内部分发"},
                                                   {std::string(20, 'c'), std::string(20, 'c')},
                                                   {std::string(21, 'c'), "App Store"},
                                                   {"", "App Store"},
                                                   {std::nullopt, "App Store"}};
  std::int64_t sessions = 0;
  for (const auto& [given, kept] : cases) {
    start(given);  // each start's session start ends before the next
    EXPECT_EQ(KLADeviceInfo::getDevice().CHANNEL_NAME(), kept) << given.value_or("(nil)");
    ASSERT_TRUE(analyticstest::waitForSessionCount(++sessions));
  }
}

TEST_F(KLALibraryTest, EventsAreStoredWithTheirLabelAttributesAndDuration) {
  kit::UserDefaults::standardUserDefaults().setObject_forKey("alice", "userName");
  start();
  KLALibrary::event("4_首页-圆盘打卡");
  KLALibrary::event_label("e", "");
  KLALibrary::event_attributes("e", kit::Value::fromJSON(R"({"k":"v"})"));
  KLALibrary::event_duration("e", -5);
  KLALibrary::event_label_duration("e", "l", 300);
  KLALibrary::event_attributies_duration("e", kit::Value::fromJSON(R"({"k":"v"})"), 400);
  KLALibrary::logPageView_duration("3_首页", 500);
  KLALibrary::visitPage_duration("3_首页", 600);
  KLALibrary::appLaunchEvent();
  KLALibrary::event(" ");
  KLALibrary::event(std::nullopt);

  kit::Value stored = rows();
  ASSERT_EQ(stored.count(), 9u);
  EXPECT_EQ(stored[0],
            kit::Value::fromJSON(R"({"a":"4_首页-圆盘打卡","hs":0,"dt":0,"ub":)" +
                                 std::to_string(stored[0]["ub"].asInteger()) + R"(,"db":)" +
                                 std::to_string(stored[0]["db"].asInteger()) + R"(,"ct1":1767603600000,"v":1})"));
  EXPECT_EQ(stored[1]["am"], kit::Value::fromJSON(R"({"label":""})"));
  EXPECT_EQ(stored[2]["am"], kit::Value::fromJSON(R"({"k":"v"})"));
  EXPECT_EQ(stored[3]["dt"].asInteger(), 0);
  EXPECT_EQ(stored[4]["am"], kit::Value::fromJSON(R"({"label":"l"})"));
  EXPECT_EQ(stored[4]["dt"].asInteger(), 300);
  EXPECT_EQ(stored[5]["dt"].asInteger(), 400);
  EXPECT_EQ(stored[6]["a"].asString(), "3_首页");
  EXPECT_EQ(stored[6]["dt"].asInteger(), 500);
  EXPECT_FALSE(stored[6].contains("t"));
  EXPECT_EQ(stored[7]["t"].asInteger(), 3);
  EXPECT_EQ(stored[7]["dt"].asInteger(), 600);
  EXPECT_EQ(stored[8]["t"].asInteger(), 1);
  EXPECT_EQ(stored[8]["e"].asString(), "alice");
}

TEST_F(KLALibraryTest, APageViewLastsFromItsLastBeginToItsEnd) {
  start();
  KLALibrary::endPageView("3_首页");  // never begun
  KLALibrary::beginPageView("3_首页");
  harness().advance(1);
  KLALibrary::beginPageView("3_首页");  // replaces the first
  harness().advance(2.5);
  KLALibrary::endPageView("3_首页");
  KLALibrary::endPageView("3_首页");  // already ended

  kit::Value stored = rows();
  ASSERT_EQ(stored.count(), 1u);
  EXPECT_EQ(stored[0]["a"].asString(), "3_首页");
  EXPECT_EQ(stored[0]["ct1"].asInteger(), kStartMs + 1000);
  EXPECT_EQ(stored[0]["dt"].asInteger(), 2500);
}

TEST_F(KLALibraryTest, TimedEventKeysDoNotMeetAcrossPartBoundaries) {
  start();
  KLALibrary::beginEvent_label("ab", "c");
  KLALibrary::endEvent_label("a", "bc");
  KLALibrary::beginEvent_label("e", std::nullopt);
  KLALibrary::endEvent_label("e", "(null)");
  KLALibrary::beginEvent_label_eventKey("e", "l", "k");
  KLALibrary::endEvent_attributes_eventKey("e", kit::Value(), "k");  // another kind of timed event
  EXPECT_EQ(storedCount("KLALOG"), 0);

  KLALibrary::endEvent_label("ab", "c");
  KLALibrary::endEvent_label("e", std::nullopt);
  KLALibrary::endEvent_label_eventKey("e", std::nullopt, "k");
  EXPECT_EQ(storedCount("KLALOG"), 3);
}

TEST_F(KLALibraryTest, EndingATimedEventAdjustsItsLabelOrAttributes) {
  start();
  KLALibrary::beginEvent_label("e", "begun");
  KLALibrary::beginEvent_label_eventKey("f", "begun", "k1");
  KLALibrary::beginEvent_label_eventKey("g", "begun", "k2");
  KLALibrary::beginEvent_attributes_eventKey("h", kit::Value::fromJSON(R"({"x":1,"y":2})"), "k3");
  KLALibrary::beginEvent("i");
  harness().advance(0.75);
  KLALibrary::endEvent_label("e", "begun");
  KLALibrary::endEvent_label_eventKey("f", std::nullopt, "k1");
  KLALibrary::endEvent_label_eventKey("g", "ended", "k2");
  KLALibrary::endEvent_attributes_eventKey("h", kit::Value::fromJSON(R"({"y":3})"), "k3");
  KLALibrary::endEvent("i");

  kit::Value stored = rows();
  ASSERT_EQ(stored.count(), 5u);
  EXPECT_EQ(stored[0]["am"]["label"].asString(), "begun");
  EXPECT_EQ(stored[1]["am"]["label"].asString(), "begun") << "no label given: the begun one stays";
  EXPECT_EQ(stored[2]["am"]["label"].asString(), "ended");
  EXPECT_EQ(stored[3]["am"], kit::Value::fromJSON(R"({"x":1,"y":3})"));
  EXPECT_FALSE(stored[4].contains("am"));
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(stored[i]["dt"].asInteger(), 750) << i;
}

TEST_F(KLALibraryTest, ATimedEventEndedBeforeItsBeginHasNoDuration) {
  start();
  KLALibrary::beginEvent("e");
  harness().clock().set(harness().clock().now() - 60);
  KLALibrary::endEvent("e");
  kit::Value stored = rows();
  ASSERT_EQ(stored.count(), 1u);
  EXPECT_EQ(stored[0]["dt"].asInteger(), 0);
  EXPECT_EQ(stored[0]["ct1"].asInteger(), kStartMs);
}

TEST_F(KLALibraryTest, InvalidIdsBeginNothing) {
  start();
  KLALibrary::beginEvent(" ");
  KLALibrary::endEvent(" ");
  KLALibrary::beginPageView("\n");
  KLALibrary::endPageView("\n");
  EXPECT_TRUE(KLAUtil::eventContainer().empty());
  EXPECT_EQ(storedCount("KLALOG"), 0);
}

TEST_F(KLALibraryTest, RowsOverTheLengthLimitAreDropped) {
  start();
  kit::Value big{kit::Dictionary()};
  big.set("text", std::string(10300, 'x'));
  KLALibrary::event_attributes("e", big);
  EXPECT_EQ(storedCount("KLALOG"), 0);
}

}  // namespace
