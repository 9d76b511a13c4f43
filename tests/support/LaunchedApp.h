#pragma once
// For tests that need the real application delegate (its window, tab bar or
// forced logout) but not its start-up: launches it against the test's own
// server and waits out the inner-network probe the launch sends, so the
// server's record and the requests in flight hold only what the test did.
#include <gtest/gtest.h>

#include <memory>

#include "core/KTLONetworkAgent.h"
#include "foundation/BuildSettings.h"
#include "foundation/NotificationCenter.h"
#include "net/Reachability.h"
#include "server/Server.h"
#include "shell/AppDelegate.h"
#include "testing/AppHarness.h"
#include "ui/Application.h"

namespace testsupport {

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

}  // namespace testsupport
