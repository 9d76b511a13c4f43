#pragma once
// For tests that need the real application delegate (its window, tab bar or
// forced logout) but not its start-up: starts the test's own loopback
// server, launches the app against it and waits out the inner-network probe
// the launch sends, so the server's record and the requests in flight hold
// only what the test did.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "core/KTLONetworkAgent.h"
#include "foundation/BuildSettings.h"
#include "foundation/NotificationCenter.h"
#include "foundation/Sandbox.h"
#include "foundation/UserDefaults.h"
#include "foundation/Value.h"
#include "net/HttpOperation.h"
#include "net/Reachability.h"
#include "server/CompanyServices.h"
#include "server/Server.h"
#include "shell/AppDelegate.h"
#include "testing/AppHarness.h"
#include "ui/Application.h"

namespace testsupport {

// Plain HTTP listeners only, so no certificate is made; the repository's
// demo data unless the test's routes are all its own.
inline loopback::ServerOptions plainHttp() {
  loopback::ServerOptions options;
  options.https = false;
  return options;
}
inline loopback::ServerOptions plainHttpWithoutDemoData() {
  auto options = plainHttp();
  options.dataFolder = kit::Sandbox::tmp() / "no-demo-data";
  return options;
}

// A started server; `prepare` runs before the start (routes, seeded
// sessions). Null, with the test failed, when it could not listen: callers
// ASSERT_TRUE on it.
using ServerSetUp = std::function<void(loopback::Server&)>;
inline std::unique_ptr<loopback::Server> startServer(const loopback::ServerOptions& options,
                                                     const ServerSetUp& prepare = {}) {
  auto server = std::make_unique<loopback::Server>(options);
  if (prepare) prepare(*server);
  std::string error;
  if (!server->start(&error)) {
    ADD_FAILURE() << "the loopback server did not start: " << error;
    return nullptr;
  }
  return server;
}
// The same with every company service installed before `prepare`.
inline std::unique_ptr<loopback::Server> startCompanyServer(const ServerSetUp& prepare = {},
                                                            const loopback::ServerOptions& options = plainHttp()) {
  return startServer(options, [&prepare](loopback::Server& server) {
    loopback::installCompanyServices(server);
    if (prepare) prepare(server);
  });
}

// Call it before the test stores its own defaults: the launch rewrites the
// server addresses and signs out a stored "1111" without a user type. The
// link is fixed first, so that no later change sends the probe again.
inline bool launchApp(loopback::Server& server, kit::NetworkStatus link = kit::NetworkStatus::ReachableViaWiFi) {
  kit::BuildSettings::override("ServerOuterBase", server.baseUrl(loopback::ListenerKind::Outer));
  kit::BuildSettings::override("ServerInnerBase", server.baseUrl(loopback::ListenerKind::Inner));
  kit::Reachability::setNetworkStatus(link);
  bool answered = false;
  auto token = kit::NotificationCenter::defaultCenter().addObserver(
      nullptr, "currentNetIsInner", [&answered](const kit::Notification&) { answered = true; });
  const bool launched = kit::Application::shared().launch(std::make_shared<AppDelegate>());
  // Signed out, the reply check drops the probe's reply unanswered: then it
  // is over once the server has it and it has left the agent's record.
  const auto& running = KTLONetworkAgent::sharedInstance().requestsRecord();
  const bool settled = launched && kit::testing::AppHarness::shared().pumpUntil(
                                       [&] {
                                         return answered ||
                                                (!server.requests().named("isInnerServer").empty() && running.empty());
                                       },
                                       15.0);
  kit::NotificationCenter::defaultCenter().removeObserver(token);
  EXPECT_TRUE(settled) << "the launch's inner-network probe never finished";
  server.requests().clear();
  return launched && settled;
}

// A fixture with a server (no demo data) that knows the user's session,
// the app launched against it and the user stored as signed in on this
// device (what the requests seal with and the reply check reads). A SetUp
// that adds to it calls this one first and stops on a fatal failure.
class SignedInAppTest : public ::testing::Test {
 protected:
  SignedInAppTest(std::string user, std::string sessionKey, std::string equipNo)
      : user_(std::move(user)), sessionKey_(std::move(sessionKey)), equipNo_(std::move(equipNo)) {}

  void SetUp() override {
    server = startServer(plainHttpWithoutDemoData(),
                         [this](loopback::Server& s) { s.seedSession(user_, sessionKey_); });
    ASSERT_TRUE(server);
    ASSERT_TRUE(launchApp(*server));
    auto& defaults = kit::UserDefaults::standardUserDefaults();
    defaults.setObject_forKey(kit::Value(user_), "userName");
    defaults.setObject_forKey(kit::Value(sessionKey_), "randomNum");
    defaults.setObject_forKey(kit::Value(equipNo_), "openUDIDStr");
    defaults.setObject_forKey(kit::Value("1111"), "exit");
  }
  void TearDown() override {
    if (server) server->stop();
  }

  // Waits in real time for the client to finish the operation without
  // serving the main loop, so its result is posted but not yet handled.
  static bool finishedUnhandled(const std::shared_ptr<kit::HttpOperation>& operation) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!operation->isFinished() && std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return operation->isFinished();
  }

  std::unique_ptr<loopback::Server> server;

 private:
  std::string user_, sessionKey_, equipNo_;
};

}  // namespace testsupport
