// Sessions: when they start, what each start reports, counts and trims.
#include "analytics/KLASessionHandler.h"

#include "AnalyticsTestSupport.h"
#include "analytics/KLALibrary.h"
#include "data/Database.h"
#include "data/Transaction.h"
#include "foundation/NotificationCenter.h"
#include "ui/Application.h"

namespace {

using analyticstest::CollectorTest;
using analyticstest::harness;
using loopback::LogCollector;

constexpr long long kStartMs = 1767603600000;

class KLASessionTest : public CollectorTest {
 protected:
  void SetUp() override {
    CollectorTest::SetUp();
    KLALibrary::setCrashReportEnabled(false);
    // No uploads: these tests are about the session reports.
    scriptConfiguration(kit::Value::fromJSON(R"({"isvalid":false})"));
  }
  void start() {
    KLALibrary::startWithAppkey_accesskey_channelName_reportPolicy(analyticstest::kAppKey, analyticstest::kAccessKey,
                                                                   "App Store", 2);
  }
  std::size_t sessionReports() { return server->requests().named("kaadata/RealTimeTimeLength").size(); }
};

TEST_F(KLASessionTest, AFirstLaunchSendsNoSessionReportAndStoresTheFirstUseDate) {
  start();
  ASSERT_EQ(waitFor(1, "kaasdkservice/sdkdata/boot/configuration").size(), 1u);
  EXPECT_EQ(sessionReports(), 0u);
  EXPECT_EQ(KLAUtil::getSessionTimes(), 1);
  EXPECT_EQ(KLAUtil::getFirstUseTime(), "20260105");
}

TEST_F(KLASessionTest, TheConfigurationRequestCarriesBothKeys) {
  start();
  auto configs = waitFor(1, "kaasdkservice/sdkdata/boot/configuration");
  ASSERT_EQ(configs.size(), 1u);
  EXPECT_EQ(configs[0].body, std::string(R"({"appkey":"12345","accesskey":")") + analyticstest::kAccessKey + "\"}");
  EXPECT_EQ(configs[0].header("Content-Type"), "application/json");
  EXPECT_TRUE(configs[0].details["accesskeyMatches"].asBool()) << "the collector reads the build's access key";
}

TEST_F(KLASessionTest, ComingBackAfter29MinutesContinuesAfter31StartsASessionThatReportsTheLastOne) {
  kit::UserDefaults::standardUserDefaults().setObject_forKey("alice", "userName");
  auto& app = kit::Application::shared();
  app.becomeActive();
  start();
  ASSERT_EQ(waitFor(1, "kaasdkservice/sdkdata/boot/configuration").size(), 1u);

  harness().advance(60);
  app.enterBackground();  // resigns active: the session so far is written down
  EXPECT_EQ(kit::UserDefaults::standardUserDefaults().stringForKey("KLA_session_begin"), std::to_string(kStartMs));
  EXPECT_EQ(kit::UserDefaults::standardUserDefaults().stringForKey("KLA_session_end"),
            std::to_string(kStartMs + 60000));
  harness().advance(29 * 60);
  app.enterForeground();
  harness().pump();
  EXPECT_EQ(KLAUtil::getSessionTimes(), 1);

  app.enterBackground();  // the end moves to now
  harness().advance(31 * 60);
  app.enterForeground();
  ASSERT_TRUE(analyticstest::waitForSessionCount(2));
  auto reports = waitFor(1, "kaadata/RealTimeTimeLength");
  ASSERT_EQ(reports.size(), 1u);
  const long long end = kStartMs + (60 + 29 * 60) * 1000LL;
  EXPECT_EQ(reports[0].body,
            "appkey=12345&starttime=" + std::to_string(kStartMs) + "&stoptime=" + std::to_string(end) + "&e=alice");
  EXPECT_EQ(reports[0].details["stoptime"].asString(), std::to_string(end));
  EXPECT_EQ(reports[0].path, "/kaadata/RealTimeTimeLength");
  EXPECT_EQ(KLAUtil::getSessionTimes(), 2) << "the return after 29 minutes started none";
}

TEST_F(KLASessionTest, ALaunchAfterARunKilledWhileActiveReportsThePairBeforeItAgain) {
  auto& defaults = kit::UserDefaults::standardUserDefaults();
  defaults.setObject_forKey("1767500000000", "KLA_session_begin");
  defaults.setObject_forKey("1767500600000", "KLA_session_end");
  start();
  auto reports = waitFor(1, "kaadata/RealTimeTimeLength");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].body, "appkey=12345&starttime=1767500000000&stoptime=1767500600000&e=");
  EXPECT_EQ(defaults.stringForKey("KLA_session_begin"), "1767500000000") << "the pair is left in place";
}

TEST_F(KLASessionTest, NoReportForAPairOutOfOrderOrWithAZero) {
  const std::pair<const char*, const char*> pairs[] = {{"2000", "1000"}, {"1000", "1000"}, {"0", "1000"}};
  auto handler = KLASessionHandler::initWithDataservice(KLADataService::getDataService());
  for (const auto& [begin, end] : pairs) {
    kit::UserDefaults::standardUserDefaults().setObject_forKey(begin, "KLA_session_begin");
    kit::UserDefaults::standardUserDefaults().setObject_forKey(end, "KLA_session_end");
    handler->sendSessionDuration();
  }
  // A good pair last: a report of the pairs before it would have been
  // queued before this one.
  kit::UserDefaults::standardUserDefaults().setObject_forKey("1000", "KLA_session_begin");
  kit::UserDefaults::standardUserDefaults().setObject_forKey("2000", "KLA_session_end");
  handler->sendSessionDuration();
  auto reports = waitFor(1, "kaadata/RealTimeTimeLength");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].details["starttime"].asString(), "1000");
  EXPECT_EQ(sessionReports(), 1u);
}

// The tables as a long earlier run left them, written in one transaction.
void seedManyRows(int events, int errors) {
  const auto folder = kit::Sandbox::applicationSupport();
  std::filesystem::create_directories(folder);
  kit::Database database;
  ASSERT_TRUE(database.open(folder / "KLALOG").ok());
  for (const char* table : {"KLALOG", "KLAERRORLOG"})
    database.exec(std::string("CREATE TABLE ") + table + " (ID INTEGER PRIMARY KEY AUTOINCREMENT,LOG TEXT)");
  kit::Transaction transaction(database);
  for (auto [table, count] : {std::pair{"KLALOG", events}, std::pair{"KLAERRORLOG", errors}}) {
    kit::Statement insert = database.prepare(std::string("INSERT INTO ") + table + " VALUES(NULL,?)");
    for (int n = 1; n <= count; ++n) {
      insert.reset();
      insert.bindText(1, "{\"n\":" + std::to_string(n) + "}");
      ASSERT_TRUE(insert.run().ok());
    }
  }
  ASSERT_TRUE(transaction.commit());
}

TEST_F(KLASessionTest, WithoutNetworkASessionStartStillCountsAndTrims) {
  seedManyRows(10003, 103);
  kit::Reachability::setNetworkStatus(kit::NetworkStatus::NotReachable);
  KLAUtil::setSessionTimes(6);
  start();
  ASSERT_TRUE(analyticstest::waitForSessionCount(7));
  ASSERT_TRUE(harness().pumpUntil([] { return analyticstest::storedCount("KLAERRORLOG") == 100; }));
  EXPECT_EQ(analyticstest::storedCount("KLALOG"), 10000);
  auto& store = KLADataService::getDataService();
  EXPECT_EQ(kit::Value::fromJSON(store.queryLogFormTable_limit("KLALOG", 1)["bodys"].asString())[0]["n"].asInteger(),
            4);
  EXPECT_EQ(
      kit::Value::fromJSON(store.queryLogFormTable_limit("KLAERRORLOG", 1)["bodys"].asString())[0]["n"].asInteger(), 4);
  EXPECT_FALSE(KLAUtil::getFirstUseTime()) << "only a first session stores the first-use date";
  EXPECT_EQ(server->requests().size(), 0u);
}

}  // namespace
