// The rotation rule (portrait everywhere but the landscape web container
// and the video player), the device-token upload and the red-dot picture.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/ClassRegistry.h"
#include "server/HttpRequest.h"
#include "server/RecordedRequest.h"
#include "server/Reply.h"
#include "shell/AppDelegate.h"
#include "shell/AppMain.h"
#include "shell/ThirdH5.h"
#include "testing/AppHarness.h"
#include "tests/shell/StartUpSupport.h"
#include "ui/Image.h"
#include "ui/NavigationController.h"
#include "ui/PlayerViewController.h"
#include "ui/TabBarController.h"
#include "ui/Window.h"

namespace {

kit::testing::AppHarness& harness() { return kit::testing::AppHarness::shared(); }

std::shared_ptr<kit::ViewController> screenNamed(const char* name) {
  auto& registry = kit::ClassRegistry::shared();
  if (!registry.isKnown(name)) registry.declarePending(name, kit::ClassRegistry::Kind::Screen);
  return registry.createAs<kit::ViewController>(name, "init");
}

void expectTurns(const kit::ViewController& c, bool turns) {
  EXPECT_EQ(c.shouldAutorotate(), turns);
  EXPECT_EQ(c.supportedInterfaceOrientations(), turns ? 30u : 2u);
}

class Rotation : public ::testing::Test {
 protected:
  void SetUp() override {
    app = AppMain::launch();
    ASSERT_TRUE(app);
  }
  startup::Servers servers;
  std::shared_ptr<AppDelegate> app;
};

TEST_F(Rotation, OnlyTheLandscapeContainerAndThePlayerTurn) {
  auto plain = std::make_shared<kit::ViewController>();
  auto landscape = screenNamed("PlatformForH5LandscapeViewController");
  auto portraitH5 = screenNamed("PlatformForH5ViewController");
  ASSERT_TRUE(landscape && portraitH5);
  expectTurns(*plain, false);
  expectTurns(*portraitH5, false);
  expectTurns(*landscape, true);

  // Inside a navigation controller and inside the tab bar.
  auto nav = std::make_shared<kit::NavigationController>(plain);
  expectTurns(*nav, false);
  nav->pushViewController_animated(landscape, false);
  harness().pump();
  expectTurns(*nav, true);
  auto tabs = std::make_shared<kit::TabBarController>();
  tabs->setViewControllers({std::make_shared<kit::NavigationController>(std::make_shared<kit::ViewController>()), nav});
  tabs->setSelectedIndex(0);
  expectTurns(*tabs, false);
  tabs->setSelectedIndex(1);
  expectTurns(*tabs, true);
}

TEST_F(Rotation, AVideoPlayerPresentedOverATabTurns) {
  app->showTabView();
  harness().advance(1);
  auto tabs = app->tabVC();
  ASSERT_TRUE(tabs);
  // Without a gesture the home page offers its setup: put that away first.
  tabs->dismissViewControllerAnimated_completion(false);
  harness().pump();
  expectTurns(*tabs, false);
  auto player = screenNamed("AVPlayerViewController");
  auto nav = std::dynamic_pointer_cast<kit::NavigationController>(tabs->selectedViewController());
  nav->topViewController()->presentViewController_animated_completion(player, false, nullptr);
  harness().pump();
  expectTurns(*tabs, true);
  expectTurns(*nav, true);
  player->dismissViewControllerAnimated_completion(false);
  harness().pump();
  expectTurns(*tabs, false);
}

// Any player turns, a subclass of the system's included; a screen that only
// shares a name with none of them does not.
class InlinePlayer : public kit::PlayerViewController {
 public:
  std::string className() const override { return "InlinePlayerViewController"; }
};

TEST_F(Rotation, APlayerOfADerivedClassTurnsToo) {
  auto nav = std::make_shared<kit::NavigationController>(std::make_shared<kit::ViewController>());
  expectTurns(*nav, false);
  nav->pushViewController_animated(std::make_shared<InlinePlayer>(), false);
  harness().pump();
  expectTurns(*nav, true);
  nav->popViewControllerAnimated(false);
  nav->pushViewController_animated(std::make_shared<kit::PlayerViewController>(), false);
  harness().pump();
  expectTurns(*nav, true);
}

TEST_F(Rotation, CurrentScreenIsTheRootWhenNothingElseIsOnTheWindow) {
  auto root = screenNamed("AVPlayerViewController");
  app->window()->setRootViewController(root);
  EXPECT_EQ(ThirdH5::getCurrentVC(), root);
  // A plain screen asks which screen is on view for the player test.
  expectTurns(kit::ViewController(), true);
}

// The upload is a plain (unsealed) request with no method set, so its
// fields travel in the query; the route here answers it as the old service did.
// Replies reach the app only while someone is signed in.
void answerUploads(startup::Servers& servers, const kit::Value& reply, std::vector<std::string>& queries) {
  startup::signIn("1");
  servers->route("GET", "/kloMobile/sendUserRid", [&queries, reply](const loopback::HttpRequest& request,
                                                                    loopback::RecordedRequest& record) {
    queries.push_back(request.query);
    return loopback::Reply::json(reply);
  });
}

TEST_F(Rotation, DeviceTokenUploadSendsTheTokenAndRecordsTheOutcome) {
  auto& d = kit::UserDefaults::standardUserDefaults();
  d.setObject_forKey(kit::Value("zhangsan"), "userName");
  d.setObject_forKey(kit::Value("0aff10bc"), "deviceToken");
  std::vector<std::string> queries;
  answerUploads(servers, kit::Value::dictionary({{"errorCode", kit::Value(0)}}), queries);
  ASSERT_TRUE(app->upLoadDeviceTokenToService());
  ASSERT_TRUE(harness().pumpUntil([&] { return d.boolForKey("uploadDeviceTokenOkFirstUpDate"); }));
  ASSERT_EQ(queries.size(), 1u);
  EXPECT_NE(queries[0].find("userName=zhangsan"), std::string::npos) << queries[0];
  EXPECT_NE(queries[0].find("equipType=2"), std::string::npos);
  EXPECT_NE(queries[0].find("rid=0aff10bc"), std::string::npos);
}

TEST_F(Rotation, ARefusedOrFailedUploadRecordsNo) {
  auto& d = kit::UserDefaults::standardUserDefaults();
  d.setBool_forKey(true, "uploadDeviceTokenOkFirstUpDate");
  std::vector<std::string> queries;
  answerUploads(servers, kit::Value::dictionary({{"errorCode", kit::Value("1")}}), queries);
  ASSERT_TRUE(app->upLoadDeviceTokenToService());
  ASSERT_TRUE(harness().pumpUntil([&] { return !d.boolForKey("uploadDeviceTokenOkFirstUpDate"); }));

  d.setBool_forKey(true, "uploadDeviceTokenOkFirstUpDate");
  servers->stopListener(loopback::ListenerKind::Outer);
  ASSERT_TRUE(app->upLoadDeviceTokenToService());
  ASSERT_TRUE(harness().pumpUntil([&] {
    harness().advance(1);
    return !d.boolForKey("uploadDeviceTokenOkFirstUpDate");
  }, 15));
}

TEST_F(Rotation, WithoutATokenTheUploadCarriesNoBody) {
  std::vector<std::string> queries;
  answerUploads(servers, kit::Value::dictionary({{"errorCode", kit::Value(0)}}), queries);
  ASSERT_TRUE(app->upLoadDeviceTokenToService());
  ASSERT_TRUE(harness().pumpUntil([&] { return !queries.empty(); }));
  EXPECT_EQ(queries[0].find("rid="), std::string::npos) << queries[0];
  EXPECT_EQ(queries[0].find("equipType="), std::string::npos);
}

TEST_F(Rotation, RedDotPictureIs22By21WithARedDotTopRight) {
  auto image = AppDelegate::imageAddRedDot("tab-bar_news.png");
  ASSERT_TRUE(image);
  EXPECT_DOUBLE_EQ(image->size().width, 22);
  EXPECT_DOUBLE_EQ(image->size().height, 21);
  // At the screen's scale, 2 pixels a point: the dot's centre is (17, 4.5).
  const kit::Color red = image->colorAt(34, 9);
  EXPECT_GT(red.r, 0.9);
  EXPECT_LT(red.g, 0.2);
  EXPECT_GT(red.a, 0.9);
}

}  // namespace
