// The push service stand-in: what the application asks of it, and what the
// vendor delivers back through the application object.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/NotificationCenter.h"
#include "sdk/PushService.h"
#include "testing/AppHarness.h"
#include "ui/Application.h"

namespace {

using kit::PushService;

struct Recorder : kit::ApplicationDelegate {
  std::vector<kit::Bytes> tokens;
  // Each push is kept with the application's state at that moment, because the state has moved on
  // by the time a test looks.
  std::vector<std::pair<kit::Value, kit::Application::State>> pushes;
  void application_didRegisterForRemoteNotificationsWithDeviceToken(kit::Application&,
                                                                    const kit::Bytes& token) override {
    tokens.push_back(token);
  }
  void application_didReceiveRemoteNotification_fetchCompletionHandler(
      kit::Application& app, const kit::Value& info, std::function<void(kit::BackgroundFetchResult)> done) override {
    pushes.emplace_back(info, app.applicationState());
    // The completion handler is called within the delegate call itself, so no push is left open.
    done(kit::BackgroundFetchResult::NewData);
  }
};

kit::testing::AppHarness& harness() { return kit::testing::AppHarness::shared(); }

TEST(PushService, RecordsRegistrationSetUpAliasAndBadge) {
  auto app = std::make_shared<Recorder>();
  // Launching makes the recorder the application's delegate, the way by which tokens and pushes
  // reach it.
  ASSERT_TRUE(kit::Application::shared().launch(app));
  EXPECT_FALSE(PushService::registeredTypes());
  EXPECT_FALSE(PushService::isSetUp());

  PushService::registerForRemoteNotificationTypes_categories(7, kit::Value());
  EXPECT_EQ(PushService::registeredTypes(), 7u);
  EXPECT_TRUE(PushService::registeredCategories().isNil());
  // The types can be read back at once, while the application's own registration is checked after
  // a turn of the loop.
  harness().pump();
  EXPECT_TRUE(kit::Application::shared().isRegisteredForRemoteNotifications());

  kit::Value options = kit::Value::dictionary({{"k", kit::Value("v")}});
  PushService::setupWithOption(options);
  EXPECT_TRUE(PushService::isSetUp());
  EXPECT_EQ(PushService::launchOptions(), options);

  std::vector<std::string> heard;
  // The callback writes to heard by reference, so the pump that runs it has to come while heard is
  // still in scope.
  PushService::setAlias_callback("device-1", [&](int code, const std::vector<std::string>& tags,
                                                 const std::optional<std::string>& alias) {
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(tags.empty());
    heard.push_back(alias.value_or("<nil>"));
  });
  EXPECT_EQ(PushService::alias(), "device-1");
  EXPECT_TRUE(heard.empty()) << "the callback comes on a later turn of the main loop";
  harness().pump();
  EXPECT_EQ(heard, std::vector<std::string>{"device-1"});

  // A badge other than 0 is set first, so that the 0 read afterwards can only come from the reset.
  PushService::setServiceBadge(5);
  PushService::resetBadge();
  EXPECT_EQ(PushService::serviceBadge(), 0);
  EXPECT_EQ(PushService::badgeResetCount(), 1);
}

TEST(PushService, DeliversTokenAndPushesThroughTheApplication) {
  auto app = std::make_shared<Recorder>();
  ASSERT_TRUE(kit::Application::shared().launch(app));
  const kit::Bytes token{0x0a, 0xff, 0x10};
  PushService::deliverDeviceToken(token);
  harness().pump();
  ASSERT_EQ(app->tokens.size(), 1u);
  EXPECT_EQ(app->tokens[0], token);

  // Here the application passes the token back to the service. Until then the token had only gone
  // from the service to the application.
  PushService::registerDeviceToken(token);
  EXPECT_EQ(PushService::deviceToken(), token);

  kit::Value payload = kit::Value::dictionary({{"type", kit::Value("01")}});
  // No pump follows the two pushes, so the delegate must hear them within the call. The first
  // comes while the app is active. The second is a tap from the background: it is heard as
  // Inactive, and the application ends up Active.
  PushService::deliverRemoteNotification(payload, false);
  kit::Application::shared().enterBackground();
  PushService::deliverRemoteNotification(payload, true);
  ASSERT_EQ(app->pushes.size(), 2u);
  EXPECT_EQ(app->pushes[0].second, kit::Application::State::Active);
  EXPECT_EQ(app->pushes[1].second, kit::Application::State::Inactive) << "tapped: heard while coming forward";
  EXPECT_EQ(kit::Application::shared().applicationState(), kit::Application::State::Active);

  PushService::handleRemoteNotification(payload);
  // Two pushes were delivered but one was handed back, and only that one counts as handled.
  ASSERT_EQ(PushService::handledNotifications().size(), 1u);
  EXPECT_EQ(PushService::handledNotifications()[0], payload);
}

TEST(PushService, CustomMessagesArePostedOnTheDefaultCentre) {
  std::vector<kit::Value> seen;
  kit::NotificationCenter::defaultCenter().addObserver(
      &seen, kit::kPushServiceDidReceiveMessageNotification,
      [&](const kit::Notification& n) { seen.push_back(n.object); });
  kit::Value message = kit::Value::dictionary({{"content", kit::Value("hello")}});
  PushService::deliverCustomMessage(message);
  harness().pump();
  // The message travels as the notification's object and must arrive exactly once.
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], message);
}

}  // namespace
