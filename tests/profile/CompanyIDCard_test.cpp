// The work card: its fill from "myIdCard", the portrait rules, its failures
// and how it closes.
#include <gtest/gtest.h>

#include "core/KTLONetworkAgent.h"
#include "core/KTLOUserBasicInfo.h"
#include "core/PublicMethods.h"
#include "foundation/UserDefaults.h"
#include "profile/CompanyIDCard.h"
#include "server/Server.h"
#include "shell/AppDelegate.h"
#include "testing/AppHarness.h"
#include "testing/UiDriver.h"
#include "tests/support/LaunchedApp.h"
#include "ui/Image.h"
#include "ui/Window.h"

namespace {

using Ui = kit::testing::UiDriver;
constexpr const char* kUser = "zhangsan";
// The user and this key go both into the server's session and into the app's defaults, so the two
// sides agree on who is signed in.
constexpr const char* kKey = "CARDKEY1";

kit::testing::AppHarness& harness() { return kit::testing::AppHarness::shared(); }

// A delegate that answers clickWithType:.
class Listener : public kit::Object, public companyCardDelegate {
 public:
  // Claims just the click selector, so the card, which may ask before it calls, finds a delegate
  // that answers.
  bool respondsToSelector(std::string_view selector) const override { return selector == kClickSelector; }
  void clickWithType(int type) override { types.push_back(type); }
  std::vector<int> types;
};

// Starts a server and the app afresh for each test, then signs in by writing the session straight
// into both. Cards are put on the app's real window, which lets taps find their way through normal
// hit testing.
class CompanyIDCardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server = testsupport::startCompanyServer();
    ASSERT_TRUE(server);
    // The launch needs the running server, and the window read at the end of SetUp exists only
    // after the launch, so this order has to stay.
    ASSERT_TRUE(testsupport::launchApp(*server));
    server->seedSession(kUser, kKey);
    auto& d = kit::UserDefaults::standardUserDefaults();
    d.setObject_forKey(kit::Value(server->baseUrl(loopback::ListenerKind::Outer)), "serverWai");
    d.setObject_forKey(kit::Value(kUser), "userName");
    d.setObject_forKey(kit::Value(kKey), "randomNum");
    d.setObject_forKey(kit::Value("UDID-0001"), "openUDIDStr");
    d.setObject_forKey(kit::Value("1111"), "exit");
    // The card shows these values until a reply arrives, and the sex also decides which default
    // portrait is used.
    auto& user = KTLOUserBasicInfo::shareUserInfo();
    user.setUserName(std::string(kUser));
    user.setRealName(std::string("张三"));
    user.setSex(std::string("男"));
    window = AppDelegate::shared()->window();
  }
  void TearDown() override {
    // TearDown still runs when an ASSERT in SetUp has failed, and then there may be no server to
    // stop.
    if (server) server->stop();
  }
  // Adds a new card to the window, sends its request and waits for the outcome. A card opened
  // earlier is not removed, the caller's variable merely lets go of it.
  std::shared_ptr<CompanyIDCard> openCard() {
    auto card = CompanyIDCard::initWithFrame(kit::Screen::bounds());
    window->addSubview(card);
    card->getCompanyInfo();
    // Both halves are needed: the agent's record is also empty before anything is sent, and a
    // request seen by the server may still be waiting for its reply to be handled.
    EXPECT_TRUE(harness().pumpUntil([&] {
      return !server->requests().named("myIdCard").empty() && KTLONetworkAgent::sharedInstance().requestsRecord().empty();
    }));
    return card;
  }
  // Compares the whole text with either part of a toast, so a message that merely contains the
  // wanted one doesn't count.
  bool toastShown(const std::string& text) const {
    for (const auto& t : Ui::toasts())
      if (t.details == text || t.label == text) return true;
    return false;
  }

  std::unique_ptr<loopback::Server> server;
  std::shared_ptr<kit::Window> window;
};

TEST_F(CompanyIDCardTest, TheCardFillsFromTheDemoRecord) {
  // This card never asks the server, so what it shows comes from the signed-in user alone.
  auto card = CompanyIDCard::initWithFrame(kit::Screen::bounds());
  EXPECT_EQ(card->nameLab()->text(), std::optional<std::string>("张三")) << "the current user before the reply";
  EXPECT_EQ(card->erpLab()->text(), std::optional<std::string>(kUser));
  EXPECT_EQ(card->bgView()->frame(), kit::Rect(30, 69, 260, 430));
  EXPECT_EQ(card->headerImg()->frame(), kit::Rect(80, 87, 100, 140));

  card = openCard();
  auto request = server->requests().last("myIdCard");
  ASSERT_TRUE(request);
  EXPECT_EQ(request->params["userName"].asString(), kUser);
  EXPECT_EQ(card->nameLab()->text(), std::optional<std::string>("张三"));
  EXPECT_EQ(card->jobTitleLab()->text(), std::optional<std::string>("岚迅科技有限公司 信息技术部"));
  EXPECT_EQ(card->phoneLab()->text(), std::optional<std::string>("13800138000"));
  EXPECT_EQ(card->emailLab()->text(), std::optional<std::string>("zhangsan@example.com"));
  EXPECT_TRUE(card->isCameraAviable());
  EXPECT_FALSE(card->cameraImg()->isHidden());
  // With no usable portrait the card falls back on the picture for the user's sex, here the male
  // one set in SetUp, and offers the camera.
  EXPECT_EQ(card->headerImg()->image(), kit::Image::imageNamed("gcDefaultPortrait_m.png")) << "no usable headImg";
}

TEST_F(CompanyIDCardTest, ThePortraitRulesFollowTheRecord) {
  struct Case {
    kit::Value headImg;
    kit::Value fromRainbow;
    const char* sex;
    bool loads;
    bool camera;
  };
  // A full address with flag "1" loads and hides the camera. A broken address with flag 2, or a
  // null one with no flag, shows the default picture and the camera. Only the address given to the
  // image view is checked, so no picture has to arrive.
  for (const Case& c : {Case{kit::Value("http://127.0.0.1:1/p.png"), kit::Value("1"), "男", true, false},
                        Case{kit::Value("a.pn"), kit::Value(2), "女", false, true},
                        Case{kit::Value(kit::Value::null), kit::Value(), "女", false, true}}) {
    SCOPED_TRACE(c.sex);
    KTLOUserBasicInfo::shareUserInfo().setSex(std::string(c.sex));
    kit::Value record = kit::Value::dictionary({{"realName", kit::Value("王五")}, {"headImg", c.headImg}});
    // A nil flag means the key is left out of the record altogether.
    if (!c.fromRainbow.isNil()) record.set("imgFromRainbow", c.fromRainbow);
    auto card = CompanyIDCard::initWithFrame(kit::Screen::bounds());
    // Hands the record to the card directly, so the rules are tested without a request.
    card->loadCompanyInfoWitDataDic(record);
    EXPECT_EQ(card->isCameraAviable(), c.camera);
    EXPECT_EQ(card->cameraImg()->isHidden(), !c.camera);
    if (c.loads) {
      EXPECT_EQ(card->headerImg()->imageURL(), c.headImg.stringOrNil());
    } else {
      EXPECT_FALSE(card->headerImg()->imageURL());
      EXPECT_EQ(card->headerImg()->image(), kit::Image::imageNamed(std::string(c.sex) == "女"
                                                                      ? "gcDefaultPortrait_w.png"
                                                                      : "gcDefaultPortrait_m.png"));
    }
  }
}

TEST_F(CompanyIDCardTest, ARefusalWithCodeTwoStillFillsTheCard) {
  // The content comes along with the error code, and the check below shows that it is used despite
  // the refusal.
  loopback::Reply reply = loopback::Reply::json(kit::Value::dictionary(
      {{"errorCode", kit::Value("2")}, {"errorMsg", kit::Value("部分信息缺失")},
       {"content", kit::Value::dictionary({{"realName", kit::Value("张三")}, {"organizationName", kit::Value("信息技术部")}})}}));
  server->script("myIdCard", reply);
  auto card = openCard();
  EXPECT_EQ(card->jobTitleLab()->text(), std::optional<std::string>("信息技术部"));
}

TEST_F(CompanyIDCardTest, FailuresKeepTheCardOpenWithTheirToasts) {
  server->script("myIdCard", loopback::Reply::error("无此员工"));
  auto card = openCard();
  EXPECT_TRUE(toastShown("无此员工"));
  EXPECT_EQ(card->superview(), static_cast<kit::View*>(window.get()));

  // A reply that isn't JSON ends with code 1801, while the 503 further down ends with 1800. A
  // refusal, by contrast, shows the server's own words.
  server->script("myIdCard", loopback::Reply::text("<html>", "text/html"));
  card = openCard();
  EXPECT_TRUE(toastShown("请求失败，服务器响应超时,错误码:1801"));

  // Drops the earlier records, which would otherwise already satisfy the first half of the wait in
  // openCard.
  server->requests().clear();
  server->script("myIdCard", loopback::Reply::text("", "text/plain", 503));
  card = openCard();
  EXPECT_TRUE(toastShown("请求失败，服务器响应超时,错误码:1800"));
  EXPECT_EQ(card->nameLab()->text(), std::optional<std::string>("张三"));
  // With no reply there is no phone or mail text, so their icons stay hidden, while the name of
  // the current user remains.
  EXPECT_TRUE(card->phoneImg()->isHidden());
  EXPECT_TRUE(card->emailImg()->isHidden());
  EXPECT_EQ(card->headerImg()->image(), kit::Image::imageNamed("gcDefaultPortrait_m.png"));
}

TEST_F(CompanyIDCardTest, ATapOutsideTheCardClosesItAndThePortraitTellsADelegateThatAnswers) {
  auto card = openCard();
  auto listener = std::make_shared<Listener>();
  card->setDelegate(listener);
  // The portrait is 100 by 140, so (50, 70) is its middle. The conversion turns the point into
  // window coordinates, which the tap expects.
  ASSERT_TRUE(Ui::tapAt(card->headerImg()->convertPoint_toView({50, 70}, nullptr)));
  EXPECT_EQ(listener->types, (std::vector<int>{0}));
  // The card is 260 by 430, so this point lies midway across and 30 above its lower edge, away
  // from the portrait.
  ASSERT_TRUE(Ui::tapAt(card->bgView()->convertPoint_toView({130, 400}, nullptr)));
  harness().advance(1);
  EXPECT_EQ(card->superview(), static_cast<kit::View*>(window.get())) << "a tap inside the card keeps it";
  // The card begins at (30, 69), so (5, 5) falls on the surroundings.
  ASSERT_TRUE(Ui::tapAt({5, 5}));
  harness().advance(1);
  EXPECT_FALSE(card->superview());
}

}  // namespace
