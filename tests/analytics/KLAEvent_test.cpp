// Rows built from event records, and the report envelope.
#include "analytics/KLAEvent.h"

#include "AnalyticsTestSupport.h"
#include "analytics/KLADeviceInfo.h"
#include "analytics/KLAMessage.h"
#include "foundation/DeviceProfile.h"
#include "ui/Application.h"

namespace {

constexpr std::int64_t kBegin = 1767603600000;  // the test clock's start, in ms

KLAEvent begunEvent(const char* id) {
  KLAEvent event;
  event.eventId = id;
  event.beginTimeSt = kBegin;
  return event;
}

kit::Value attributes(int count) {
  kit::Value dict{kit::Dictionary()};
  for (int i = 0; i < count; ++i) dict.set("k" + std::to_string(i), "v");
  return dict;
}

class KLAEventTest : public ::testing::Test {
 protected:
  void SetUp() override { KLADeviceInfo::getDevice().setAPP_KEY(analyticstest::kAppKey); }
};

TEST_F(KLAEventTest, TheEventRowCarriesItsKeysAsNumbersAndTexts) {
  KLAUtil::setSessionTimes(4);
  KLAEvent event = begunEvent("4_首页-圆盘打卡");
  event.setDuration(1500);
  event.uploadByte = 7;
  event.downloadByte = 9;
  kit::Value row = event.createDict();
  EXPECT_EQ(row.toJSON(),
            "{\"a\":\"4_首页-圆盘打卡\",\"hs\":0,\"dt\":1500,\"ub\":7,\"db\":9,\"ct1\":1767603600000,\"v\":4}");
}

TEST_F(KLAEventTest, HeldInLandscapeTheRowSaysSo) {
  kit::Application::shared().setStatusBarOrientation(kit::InterfaceOrientation::LandscapeLeft);
  EXPECT_EQ(begunEvent("a").createDict()["hs"].asInteger(), 1);
  kit::Application::shared().setStatusBarOrientation(kit::InterfaceOrientation::PortraitUpsideDown);
  EXPECT_EQ(begunEvent("a").createDict()["hs"].asInteger(), 0);
}

TEST_F(KLAEventTest, TheLabelCountsAsAnAttributeAgainstTheLimitOf20) {
  struct Case {
    int attributes;
    std::optional<std::string> label;
    bool stored;
  } cases[] = {{20, std::nullopt, true}, {20, "x", false}, {19, "x", true}, {21, std::nullopt, false}};
  for (const auto& c : cases) {
    KLAEvent event = begunEvent("a");
    event.setAttributes(attributes(c.attributes));
    event.label = c.label;
    EXPECT_EQ(!event.createDict().isNil(), c.stored) << c.attributes << " attributes, label " << c.label.has_value();
  }
}

TEST_F(KLAEventTest, AnEmptyLabelStillGoesIntoTheAttributes) {
  KLAEvent event = begunEvent("a");
  event.label = "";
  EXPECT_EQ(event.createDict()["am"], kit::Value::fromJSON(R"({"label":""})"));
  EXPECT_FALSE(begunEvent("a").createDict().contains("am"));
}

TEST_F(KLAEventTest, NoRowWithoutIdOrBeginTime) {
  KLAEvent noId = begunEvent("a");
  noId.eventId.reset();
  EXPECT_TRUE(noId.createDict().isNil());
  KLAEvent noBegin = begunEvent("a");
  noBegin.beginTimeSt = 0;
  EXPECT_TRUE(noBegin.createDict().isNil());
}

TEST_F(KLAEventTest, DurationsAndEndTimes) {
  KLAEvent event = begunEvent("a");
  event.setDuration(-5);
  EXPECT_EQ(event.duration(), 0);
  event.setEndTimeSt(kBegin - 1);  // the clock was set back
  EXPECT_EQ(event.endTimeSt(), 0);
  EXPECT_EQ(event.duration(), 0);
  event.setEndTimeSt(kBegin);
  EXPECT_EQ(event.duration(), 0);
  event.setEndTimeSt(kBegin + 2500);
  EXPECT_EQ(event.endTimeSt(), kBegin + 2500);
  EXPECT_EQ(event.duration(), 2500);
}

TEST_F(KLAEventTest, AttributesAreCopiedThenMerged) {
  KLAEvent event = begunEvent("a");
  kit::Value given = kit::Value::fromJSON(R"({"x":1,"y":2})");
  event.setAttributes(given);
  given.set("x", 99);
  event.setAttributes(kit::Value::fromJSON(R"({"y":3,"z":4})"));
  event.setAttributes(kit::Value());
  EXPECT_EQ(event.attributes(), kit::Value::fromJSON(R"({"x":1,"y":3,"z":4})"));
}

TEST_F(KLAEventTest, TheLaunchRowCarriesTheUserName) {
  KLAEvent event;
  event.beginTimeSt = kBegin;
  kit::Value signedOut = event.createLaunchLogDict();
  EXPECT_EQ(signedOut["a"].asString(), "");
  EXPECT_EQ(signedOut["e"].asString(), "");
  EXPECT_EQ(signedOut["t"].asInteger(), 1);
  kit::UserDefaults::standardUserDefaults().setObject_forKey("alice", "userName");
  EXPECT_EQ(event.createLaunchLogDict()["e"].asString(), "alice");
}

TEST_F(KLAEventTest, TheVisitPageRowTakesThePageId) {
  KLAEvent event = begunEvent("3_首页");
  kit::Value row = event.createVisitPageLogDict();
  EXPECT_EQ(row["a"].asString(), "3_首页");
  EXPECT_EQ(row["t"].asInteger(), 3);
  EXPECT_FALSE(row.contains("e"));
}

TEST(KLAEventWithoutAppKey, NoRowOfAnyForm) {
  KLAEvent event = begunEvent("a");
  EXPECT_TRUE(event.createDict().isNil());
  EXPECT_TRUE(event.createLaunchLogDict().isNil());
  EXPECT_TRUE(event.createVisitPageLogDict().isNil());
}

TEST(KLAMessage, TheEnvelopeHoldsTheDeviceFacts) {
  auto& profile = kit::DeviceProfile::current();
  profile.setMachine("iPhone7,2");
  profile.setCarrierName("中国联通");
  profile.setDeviceIdentifier(std::string(40, 'a'));
  kit::Reachability::setNetworkStatus(kit::NetworkStatus::ReachableViaWiFi);
  auto& device = KLADeviceInfo::getDevice();
  device.setAPP_KEY(analyticstest::kAppKey);
  device.setCHANNEL_NAME("App Store");
  KLAUtil::setFirstUseTime("20260105");

  KLAMessage message;
  message.setBody(kit::Value::fromJSON(R"([{"a":"x"}])"));
  EXPECT_EQ(message.messageDict(), kit::Value::fromJSON(R"({
    "fs": "20260105", "sc": "App Store", "os": "iOS|9.3", "sr": "568x320", "d": "iPhone7,2",
    "c": "3.2.0", "k": "1.2.3", "app_key": "12345", "n": "WIFI", "mo": 2,
    "u": "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "bodys": [{"a": "x"}]})"));
}

TEST(KLAMessage, MissingFactsLeaveTheirKeysOut) {
  kit::DeviceProfile::current().setCarrierName("Vodafone");
  kit::Reachability::setNetworkStatus(kit::NetworkStatus::ReachableViaWWAN);
  KLAMessage message;
  const kit::Value& dict = message.messageDict();
  EXPECT_FALSE(dict.contains("fs"));
  EXPECT_FALSE(dict.contains("app_key"));
  EXPECT_FALSE(dict.contains("sc"));
  EXPECT_FALSE(dict.contains("bodys"));
  EXPECT_EQ(dict["mo"].asInteger(), -1);
  EXPECT_EQ(dict["n"].asString(), "-1");
}

}  // namespace
