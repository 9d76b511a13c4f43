#pragma once
// What the analytics tests share: the build settings of the library, the
// log collector on a loopback server, and reading the log store back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analytics/KLAConstants.h"
#include "analytics/KLADataService.h"
#include "analytics/KLAUtil.h"
#include "foundation/BuildSettings.h"
#include "foundation/Sandbox.h"
#include "foundation/UserDefaults.h"
#include "foundation/Value.h"
#include "net/Reachability.h"
#include "server/Server.h"
#include "server/collector/LogCollector.h"
#include "testing/AppHarness.h"

namespace analyticstest {

inline constexpr const char* kAppKey = "12345";
inline constexpr const char* kAccessKey = "0123456789abcdef0123456789abcdef";

inline kit::testing::AppHarness& harness() { return kit::testing::AppHarness::shared(); }

// Every row of a table, oldest first, parsed.
inline kit::Value storedRows(const std::string& table) {
  kit::Value result = KLADataService::getDataService().queryLogFormTable_limit(table, 1000000);
  if (result.isNil()) return kit::Value::array();
  return kit::Value::fromJSON(result["bodys"].asString());
}

inline std::int64_t storedCount(const std::string& table) {
  return KLADataService::getDataService().queryTotalNum(table);
}

// Rows put into the store before the library starts, as a previous run left them.
inline void seedRows(const std::string& table, const std::vector<std::string>& rows) {
  auto& store = KLADataService::getDataService();
  store.createTables({"KLALOG", "KLAERRORLOG"});
  for (const auto& row : rows) store.insertIntoTable_log(table, row);
}

// Waits for the session start that the library's start queued.
inline bool waitForSessionCount(std::int64_t count) {
  return harness().pumpUntil([&] { return KLAUtil::getSessionTimes() >= count; });
}

// The settings a build carries; the collector address is set by the fixture.
inline void useKeySettings() {
  kit::BuildSettings::override(KLAConstants::kAppKeySetting, kAppKey);
  kit::BuildSettings::override(KLAConstants::kAccessKeySetting, kAccessKey);
  kit::BuildSettings::override(KLAConstants::kNetworkHostSetting, "www.example.com");
}

// A started loopback server with the collector; the network is Wi-Fi.
class CollectorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    useKeySettings();
    loopback::ServerOptions options;
    options.https = false;
    options.dataFolder = kit::Sandbox::tmp() / "no-demo-data";
    server = std::make_unique<loopback::Server>(options);
    loopback::LogCollector::install(*server);
    std::string error;
    ASSERT_TRUE(server->start(&error)) << error;
    collectorBase = server->baseUrl(loopback::ListenerKind::Outer) + "/";
    kit::BuildSettings::override(KLAConstants::kCollectorSetting, collectorBase);
    kit::Reachability::setNetworkStatus(kit::NetworkStatus::ReachableViaWiFi);
  }
  void TearDown() override {
    if (server) server->stop();
  }

  // The configuration the next session start receives.
  void scriptConfiguration(const kit::Value& config, loopback::ScriptMode mode = loopback::ScriptMode::Sticky) {
    server->script(loopback::LogCollector::kConfigurationMessage, loopback::Reply::json(config), mode);
  }
  static kit::Value batchConfiguration() {
    return kit::Value::fromJSON(R"({"isvalid":true,"sendlog":{"time":0,"send":"timesend"}})");
  }

  std::vector<loopback::RecordedRequest> waitFor(std::size_t count, const char* message, double realSeconds = 10) {
    return server->requests().waitForNamed(count, message, realSeconds);
  }

  std::unique_ptr<loopback::Server> server;
  std::string collectorBase;
};

}  // namespace analyticstest
