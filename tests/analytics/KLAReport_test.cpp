// Uploads to the collector: the online configuration's policies, chunks of
// five, deletes after acceptance, the interval loop on the clock, and rows
// that cannot be parsed.
#include "analytics/KLAReport.h"

#include <algorithm>

#include "AnalyticsTestSupport.h"
#include "analytics/KLADeviceInfo.h"
#include "analytics/KLALibrary.h"
#include "analytics/KLASessionHandler.h"
#include "foundation/Log.h"
#include "foundation/RunLoop.h"
#include "foundation/Strings.h"
#include "server/ReplyGate.h"

namespace {

using analyticstest::CollectorTest;
using analyticstest::harness;
using analyticstest::seedRows;
using analyticstest::storedCount;
using loopback::LogCollector;
using loopback::Reply;
using loopback::ScriptMode;

std::vector<std::string> numberedRows(int from, int to) {
  std::vector<std::string> rows;
  for (int n = from; n <= to; ++n)
    rows.push_back("{\"a\":\"e" + std::to_string(n) + "\",\"n\":" + std::to_string(n) + "}");
  return rows;
}

// The "n" of every row a chunk carried.
std::vector<std::int64_t> numbersOf(const loopback::RecordedRequest& chunk) {
  std::vector<std::int64_t> numbers;
  for (const auto& row : chunk.details["rows"].asArray()) numbers.push_back(row["n"].asInteger());
  return numbers;
}

class KLAReportTest : public CollectorTest {
 protected:
  void SetUp() override {
    CollectorTest::SetUp();
    KLALibrary::setCrashReportEnabled(false);
  }
  void start(std::int32_t policy = 2) {
    KLALibrary::startWithAppkey_accesskey_channelName_reportPolicy(analyticstest::kAppKey, analyticstest::kAccessKey,
                                                                   "App Store", policy);
  }
  bool waitForEmpty(const char* table) {
    return harness().pumpUntil([table] { return storedCount(table) == 0; }, 10);
  }
  // The interval loop has done its pass and sleeps on the main loop's clock.
  bool waitForLoopAsleep() {
    return harness().pumpUntil([] { return kit::RunLoop::main().nextDueTime().has_value(); }, 10);
  }
};

TEST_F(KLAReportTest, UnderBatchTwelveRowsGoInChunksOfFiveFiveAndTwo) {
  seedRows("KLALOG", numberedRows(1, 12));
  scriptConfiguration(batchConfiguration());
  start();
  auto chunks = waitFor(3, "kaalog/receiveMobileAppLog");
  ASSERT_EQ(chunks.size(), 3u);
  EXPECT_EQ(numbersOf(chunks[0]), (std::vector<std::int64_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(numbersOf(chunks[1]), (std::vector<std::int64_t>{6, 7, 8, 9, 10}));
  EXPECT_EQ(numbersOf(chunks[2]), (std::vector<std::int64_t>{11, 12}));
  ASSERT_TRUE(waitForEmpty("KLALOG"));
  EXPECT_EQ(KLAConstants::reportPolicy(), KLAReportPolicyBatch);
  EXPECT_FALSE(KLAConstants::isIntervalThreadRunning());
  EXPECT_EQ(server->requests().named("kaalog/receiveMobileAppLog").size(), 3u);
  EXPECT_EQ(server->requests().named("kaalog/receiveExceptionLog").size(), 0u);
}

TEST_F(KLAReportTest, AChunkIsAGzipJsonEnvelopeOfTheDeviceFacts) {
  KLAUtil::setSessionTimes(3);
  KLAUtil::setFirstUseTime("20251201");
  seedRows("KLALOG", numberedRows(1, 1));
  scriptConfiguration(batchConfiguration());
  start();
  auto chunks = waitFor(1, "kaalog/receiveMobileAppLog");
  ASSERT_EQ(chunks.size(), 1u);
  const auto& chunk = chunks[0];
  EXPECT_EQ(chunk.header("Content-Type"), "application/json");
  EXPECT_FALSE(loopback::hasHeader(chunk.headers, "Content-Encoding"));
  EXPECT_EQ(static_cast<unsigned char>(chunk.body[0]), 0x1f);
  EXPECT_EQ(static_cast<unsigned char>(chunk.body[1]), 0x8b);
  kit::Value envelope = chunk.details["envelope"];
  kit::Value expected = kit::Value::fromJSON(R"({"fs":"20251201","sc":"App Store","os":"iOS|9.3","sr":"568x320",
      "d":"iPhone6,2","c":"3.2.0","k":"1.2.3","app_key":"12345","n":"WIFI","mo":1,
      "bodys":[{"a":"e1","n":1}]})");
  expected.set("u", KLADeviceInfo::getDevice().UDID());
  for (const auto& [key, value] : expected.asDictionary()) EXPECT_EQ(envelope[key], value) << key;
  EXPECT_EQ(envelope.count(), expected.count());
}

TEST_F(KLAReportTest, ExceptionRowsGoAsTheirArrayToTheConfiguredAddress) {
  seedRows("KLAERRORLOG", numberedRows(1, 7));
  kit::Value config = batchConfiguration();
  config.set("errorLogReceiveUrl", collectorBase + "mirror/kaalog/receiveExceptionLog");
  scriptConfiguration(config);
  start();
  auto chunks = waitFor(2, "kaalog/receiveExceptionLog");
  ASSERT_EQ(chunks.size(), 2u);
  EXPECT_EQ(chunks[0].path, "/mirror/kaalog/receiveExceptionLog");
  EXPECT_EQ(numbersOf(chunks[0]), (std::vector<std::int64_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(numbersOf(chunks[1]), (std::vector<std::int64_t>{6, 7}));
  EXPECT_EQ(LogCollector::gunzip(chunks[0].body), "[" + kit::join(numberedRows(1, 5), ",") + "]");
  EXPECT_TRUE(waitForEmpty("KLAERRORLOG"));
  EXPECT_EQ(KLAConstants::getMessageUrl(), collectorBase + "kaalog/receiveMobileAppLog") << "missing: the default";
}

TEST_F(KLAReportTest, ACollectorAnswering500KeepsTheRowsForTheNextPass) {
  seedRows("KLALOG", numberedRows(1, 3));
  scriptConfiguration(batchConfiguration());
  server->script("kaalog/receiveMobileAppLog", Reply::text("busy", "text/plain", 500));
  start();
  auto refused = waitFor(1, "kaalog/receiveMobileAppLog");
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].replyStatus, 500);
  EXPECT_EQ(storedCount("KLALOG"), 3);

  KLAReport::startBatchReport();
  auto chunks = waitFor(2, "kaalog/receiveMobileAppLog");
  ASSERT_EQ(chunks.size(), 2u);
  EXPECT_EQ(numbersOf(chunks[1]), numbersOf(chunks[0]));
  EXPECT_TRUE(waitForEmpty("KLALOG"));
}

TEST_F(KLAReportTest, ARowThatIsNotJsonIsDroppedAndTheRowsAfterItStillGo) {
  std::vector<std::string> warnings;
  kit::Log::setSink([&](kit::Log::Level level, std::string_view category, std::string_view message) {
    if (level == kit::Log::Level::Warning && category == "analytics") warnings.emplace_back(message);
  });
  std::vector<std::string> rows = numberedRows(1, 2);
  rows.push_back("{\"a\":\"broken");
  for (const auto& row : numberedRows(3, 4)) rows.push_back(row);
  seedRows("KLALOG", rows);
  scriptConfiguration(batchConfiguration());
  start();
  auto chunks = waitFor(2, "kaalog/receiveMobileAppLog");
  ASSERT_EQ(chunks.size(), 2u);
  EXPECT_EQ(numbersOf(chunks[0]), (std::vector<std::int64_t>{1, 2}));
  EXPECT_EQ(numbersOf(chunks[1]), (std::vector<std::int64_t>{3, 4}));
  EXPECT_TRUE(waitForEmpty("KLALOG"));
  kit::Log::setSink(nullptr);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("KLALOG"), std::string::npos);
  EXPECT_EQ(warnings[0].find("broken"), std::string::npos) << "the row's content is not logged";
}

TEST_F(KLAReportTest, TimesendAsksForTheIntervalLoopAtTenTimesTheTime) {
  seedRows("KLALOG", numberedRows(1, 7));
  scriptConfiguration(kit::Value::fromJSON(R"({"isvalid":true,"sendlog":{"time":30,"send":"timesend"}})"));
  start(1);
  auto first = waitFor(1, "kaalog/receiveMobileAppLog");
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(numbersOf(first[0]), (std::vector<std::int64_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(KLAConstants::reportPolicy(), KLAReportPolicyInterval);
  EXPECT_EQ(KLAConstants::sendTimeInterval(), 300);
  ASSERT_TRUE(waitForLoopAsleep());
  EXPECT_TRUE(KLAConstants::isIntervalThreadRunning());

  harness().advance(299);
  EXPECT_TRUE(kit::RunLoop::main().nextDueTime().has_value()) << "still asleep";
  EXPECT_EQ(server->requests().named("kaalog/receiveMobileAppLog").size(), 1u);
  harness().advance(1);
  auto second = waitFor(2, "kaalog/receiveMobileAppLog");
  ASSERT_EQ(second.size(), 2u);
  EXPECT_EQ(numbersOf(second[1]), (std::vector<std::int64_t>{6, 7}));
  EXPECT_GE(second[1].time, analyticstest::harness().kStartTime + 300);
}

TEST_F(KLAReportTest, ABatchPolicyStopsARunningLoopBeforeItsPass) {
  scriptConfiguration(kit::Value::fromJSON(R"({"isvalid":true,"sendlog":{"time":30,"send":"timesend"}})"),
                      ScriptMode::Once);
  start();
  ASSERT_EQ(waitFor(1, "kaasdkservice/sdkdata/boot/configuration").size(), 1u);
  ASSERT_TRUE(waitForLoopAsleep());
  ASSERT_TRUE(KLAConstants::isIntervalThreadRunning());

  // Rows that only the batch pass can send: the loop's next pass is its last.
  for (const auto& row : numberedRows(1, 3)) KLADataService::getDataService().insert(row);
  scriptConfiguration(kit::Value::fromJSON(R"({"isvalid":true,"sendlog":{"time":0,"send":"timesend"}})"));
  auto session = KLASessionHandler::initWithDataservice(KLADataService::getDataService());
  session->lanuchSession();
  ASSERT_TRUE(harness().pumpUntil([] { return KLAConstants::shouldThreadStop(); }, 10));
  EXPECT_EQ(KLAConstants::reportPolicy(), KLAReportPolicyBatch);

  ASSERT_TRUE(harness().pumpUntil(
      [&] {
        if (!server->requests().named("kaalog/receiveMobileAppLog").empty()) return true;
        harness().advance(3);
        return false;
      },
      20));
  auto chunk = server->requests().named("kaalog/receiveMobileAppLog");
  ASSERT_EQ(chunk.size(), 1u);
  EXPECT_FALSE(KLAConstants::isIntervalThreadRunning()) << "the loop ended; the batch pass sent the rows";
  EXPECT_EQ(numbersOf(chunk[0]), (std::vector<std::int64_t>{1, 2, 3}));
  EXPECT_GE(chunk[0].time, harness().kStartTime + 300) << "sent after the loop's sleep ended";
  EXPECT_FALSE(KLAConstants::shouldThreadStop()) << "the loop cleared the request as it ended";
}

TEST_F(KLAReportTest, AnInvalidConfigurationStillReplacesBothAddressesButUploadsNothing) {
  seedRows("KLALOG", numberedRows(1, 2));
  kit::Value config = kit::Value::fromJSON(R"({"isvalid":false})");
  config.set("normalLogReceiveUrl", collectorBase + "other/kaalog/receiveMobileAppLog");
  config.set("errorLogReceiveUrl", collectorBase + "other/kaalog/receiveExceptionLog");
  scriptConfiguration(config);
  start();
  ASSERT_TRUE(harness().pumpUntil(
      [&] { return KLAConstants::getMessageUrl() != collectorBase + "kaalog/receiveMobileAppLog"; }));
  EXPECT_EQ(KLAConstants::getMessageUrl(), collectorBase + "other/kaalog/receiveMobileAppLog");
  EXPECT_EQ(KLAConstants::getErrorMessageUrl(), collectorBase + "other/kaalog/receiveExceptionLog");
  EXPECT_EQ(storedCount("KLALOG"), 2);

  // The next pass uses the new address.
  KLAReport::startBatchReport();
  auto chunks = waitFor(1, "kaalog/receiveMobileAppLog");
  ASSERT_EQ(chunks.size(), 1u);
  EXPECT_EQ(chunks[0].path, "/other/kaalog/receiveMobileAppLog");
}

TEST_F(KLAReportTest, AConfigurationReplyThatIsNotAnObjectStartsNoUpload) {
  seedRows("KLALOG", numberedRows(1, 2));
  KLAConstants::setMessageUrl(collectorBase + "kept/kaalog/receiveMobileAppLog");
  server->script("kaasdkservice/sdkdata/boot/configuration", Reply::text("<html>maintenance</html>", "text/html"),
                 ScriptMode::Sticky);
  start();
  ASSERT_EQ(waitFor(1, "kaasdkservice/sdkdata/boot/configuration").size(), 1u);
  ASSERT_TRUE(analyticstest::waitForSessionCount(1));
  EXPECT_EQ(KLAConstants::getMessageUrl(), collectorBase + "kept/kaalog/receiveMobileAppLog");
  EXPECT_FALSE(KLAConstants::isIntervalThreadRunning());
  EXPECT_EQ(storedCount("KLALOG"), 2);
}

TEST_F(KLAReportTest, AnUnreachableNetworkSkipsALoopPass) {
  seedRows("KLALOG", numberedRows(1, 2));
  kit::Reachability::setNetworkStatus(kit::NetworkStatus::NotReachable);
  KLAReport::startIntervalReport(10);
  ASSERT_TRUE(waitForLoopAsleep());
  kit::Reachability::setNetworkStatus(kit::NetworkStatus::ReachableViaWiFi);
  harness().advance(10);
  auto chunks = waitFor(1, "kaalog/receiveMobileAppLog");
  ASSERT_EQ(chunks.size(), 1u);
  EXPECT_GE(chunks[0].time, harness().kStartTime + 10) << "the first pass found no network and sent nothing";
}

// Both passes once read the same oldest rows: they went out twice and then
// twice as many were deleted, some never sent. The second pass waits for the
// first one's chunk and sends what is left.
TEST_F(KLAReportTest, OverlappingBatchAndIntervalPassesSendEachRowOnce) {
  seedRows("KLALOG", numberedRows(1, 7));
  auto gate = std::make_shared<loopback::ReplyGate>();
  server->holdNext("kaalog/receiveMobileAppLog", gate);
  KLAReport::startBatchReport();
  ASSERT_EQ(waitFor(1, "kaalog/receiveMobileAppLog").size(), 1u) << "the batch pass's first chunk is held";
  KLAReport::startIntervalReport(60);
  // The interval pass has had every chance to send while the first chunk is held.
  harness().holdsFor([&] { return server->requests().named("kaalog/receiveMobileAppLog").size() <= 1; }, 1);
  gate->open();
  ASSERT_TRUE(waitForEmpty("KLALOG"));
  ASSERT_TRUE(harness().pumpUntil(
      [&] { return storedCount("KLALOG") == 0 && kit::RunLoop::main().nextDueTime().has_value(); },
      10));
  std::vector<std::int64_t> sent;
  for (const auto& chunk : server->requests().named("kaalog/receiveMobileAppLog"))
    for (std::int64_t n : numbersOf(chunk)) sent.push_back(n);
  std::sort(sent.begin(), sent.end());
  EXPECT_EQ(sent, (std::vector<std::int64_t>{1, 2, 3, 4, 5, 6, 7}));
}

}  // namespace
