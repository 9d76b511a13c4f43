// The sign-in screen against the loopback server: the SMS step on a new
// device, a confirmed device, wrong password and code, no network, and what
// it stores (and clears) for the signed-in user.
#include <gtest/gtest.h>

#include <algorithm>

#include "benefits/NumberErrorViewController.h"
#include "core/KTLOUserBasicInfo.h"
#include "foundation/DeviceProfile.h"
#include "core/KTLOAppLogicCoreDataStorage.h"
#include "net/Reachability.h"
#include "server/ReplyGate.h"
#include "tests/login/SignInSupport.h"
#include "ui/Application.h"
#include "ui/Image.h"

namespace {

using signin::defaults;
using signin::harness;
using signin::kCode;
using signin::kPassword;
using signin::kUser;
using signin::Ui;

class SignIn : public signin::SignInTest {};

// The pairs of a request's form, in order.
std::vector<std::pair<std::string, std::string>> fieldsOf(const loopback::RecordedRequest& record) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& pair : record.details["fields"].asArray()) out.emplace_back(pair[0].asString(), pair[1].asString());
  return out;
}

TEST_F(SignIn, ANewDeviceSignsInThroughTheSmsStepAndReachesTheTabs) {
  EXPECT_EQ(screen->qingSongBanGongImage()->alpha(), 1);  // faded in
  EXPECT_FALSE(screen->dengluButton()->isEnabled());
  typeCredentials(kUser, kPassword);
  EXPECT_TRUE(screen->dengluButton()->isEnabled());
  tapLogin();
  ASSERT_TRUE(waitForSmsStep()) << Ui::dumpScreen();

  // The password login came back wanting the device confirmed: the code went out under the same key.
  const auto login = server->requests().last("unionLogin1");
  ASSERT_TRUE(login);
  EXPECT_FALSE(login->refused) << login->reason;
  EXPECT_EQ(login->params["password"].asString(), "Demo%402026");  // percent-encoded inside the seal
  const auto code = server->requests().last("getValidateMessge");
  ASSERT_TRUE(code);
  EXPECT_FALSE(code->refused) << code->reason;
  EXPECT_EQ(code->sealedText, login->sealedText);
  // Typed account first, then the request layer's stored name: none yet.
  const auto fields = fieldsOf(*login);
  ASSERT_EQ(fields.size(), 5u);
  EXPECT_EQ(fields[1], (std::pair<std::string, std::string>("userName", kUser)));
  EXPECT_EQ(fields[3], (std::pair<std::string, std::string>("userName", "(null)")));

  EXPECT_TRUE(screen->yanZhengMaUITextField()->isVisible());
  EXPECT_EQ(screen->phoneMsg()->text(), "验证码已发送至尾号8000的手机，请注意查收");
  EXPECT_TRUE(screen->numberErrorBtn()->isVisible());
  EXPECT_FALSE(screen->errorLabel()->isVisible());
  EXPECT_EQ(screen->dengluButton()->frame().y(), 320.0 * 307 / 320);
  EXPECT_EQ(defaults().stringForKey("exit"), std::nullopt);

  const std::string firstKey = screen->keyNumber();
  ASSERT_TRUE(Ui::type(kCode));
  tapLogin();
  ASSERT_TRUE(finishSuccessAnimation()) << Ui::dumpScreen();

  // A fresh key preceded the SMS login, which carried the code.
  EXPECT_EQ(count("getRandomNum"), 2u);
  const auto sms = server->requests().last("unionLogin");
  ASSERT_TRUE(sms);
  EXPECT_FALSE(sms->refused) << sms->reason;
  EXPECT_EQ(sms->params["veriCode"].asString(), kCode);
  EXPECT_NE(screen->keyNumber(), firstKey);
  EXPECT_EQ(defaults().stringForKey("randomNum"), screen->keyNumber());

  EXPECT_EQ(defaults().stringForKey("userName"), kUser);
  EXPECT_EQ(defaults().stringForKey("realName"), "张三");
  EXPECT_EQ(defaults().stringForKey("ktAccount"), "zhangsan_kt");
  EXPECT_EQ(defaults().stringForKey("sex"), "男");
  EXPECT_EQ(defaults().stringForKey("isAttendance"), "1");
  EXPECT_EQ(defaults().stringForKey("exit"), "1111");
  EXPECT_EQ(defaults().stringForKey("openUDIDStr"), PublicMethods::getOpenUDID());
  auto& user = KTLOUserBasicInfo::shareUserInfo();
  EXPECT_EQ(user.userName(), kUser);
  EXPECT_EQ(user.realName(), "张三");
  EXPECT_EQ(user.userType(), "1");
  EXPECT_EQ(user.fromLoginPage(), "1");
  // An employee who clocks in keeps the reminder switch as it was.
  EXPECT_FALSE(defaults().hasObjectForKey("swithOfDakaLocalNotifacation"));
  EXPECT_EQ(screen->qingSongBanGongImage()->alpha(), 0);
  // The disc is gone and the password with it.
  EXPECT_FALSE(screen->circleView());
  EXPECT_TRUE(screen->passwordTextField()->text().empty());
}

bool hasToast(const std::string& text) {
  auto toasts = Ui::toasts();
  return std::any_of(toasts.begin(), toasts.end(), [&](const auto& t) { return t.label == text || t.details == text; });
}

TEST_F(SignIn, AConfirmedDeviceSignsInWithThePasswordAloneAndEmptyValuesKeepTheStoredOnes) {
  signInWithSms();
  logOut();
  EXPECT_EQ(screen->zhanghaoTextField()->text(), kUser);
  EXPECT_TRUE(screen->passwordTextField()->text().empty());
  EXPECT_FALSE(screen->dengluButton()->isEnabled());
  // The same employee, whose reply now lacks a sex and has another name.
  loopback::SignInAccount same = *book->account(kUser);
  same.content.set("sex", "");
  same.content.set("realName", "张三丰");
  book->addAccount(same);

  // The pre-filled account counts as typed once a field is edited.
  ASSERT_TRUE(Ui::tap(screen->passwordTextField()));
  ASSERT_TRUE(Ui::type(kPassword));
  EXPECT_TRUE(screen->dengluButton()->isEnabled());
  tapLogin();
  ASSERT_TRUE(finishSuccessAnimation()) << Ui::dumpScreen();
  EXPECT_EQ(count("getValidateMessge"), 1u);
  EXPECT_EQ(count("unionLogin"), 1u);
  EXPECT_EQ(count("unionLogin1"), 2u);
  EXPECT_EQ(defaults().stringForKey("sex"), "男");
  EXPECT_EQ(defaults().stringForKey("realName"), "张三丰");
  // Second time round the request layer's tail carries the stored name.
  const auto fields = fieldsOf(*server->requests().last("unionLogin1"));
  ASSERT_EQ(fields.size(), 5u);
  EXPECT_EQ(fields[3].second, kUser);
}

TEST_F(SignIn, AWrongPasswordShowsTheServersMessageAndStoresOnlyTheKey) {
  typeCredentials(kUser, "wrong+pass word");
  tapLogin();
  ASSERT_TRUE(waitFor([&] { return screen->errorLabel()->isVisible(); })) << Ui::dumpScreen();
  EXPECT_EQ(screen->errorLabel()->text(), "用户名或密码错误");
  EXPECT_EQ(server->requests().last("unionLogin1")->params["password"].asString(), "wrong%2Bpass%20word");
  EXPECT_FALSE(screen->isOpen());
  EXPECT_FALSE(screen->circleView());
  EXPECT_FALSE(screen->loadingView());
  EXPECT_EQ(defaults().stringForKey("randomNum"), screen->keyNumber());
  EXPECT_FALSE(defaults().stringForKey("exit"));
  EXPECT_FALSE(defaults().stringForKey("userName"));
  EXPECT_EQ(app->window()->rootViewController(), screen);
}

TEST_F(SignIn, ShortAndWrongCodesKeepTheSmsStep) {
  typeCredentials(kUser, kPassword);
  tapLogin();
  ASSERT_TRUE(waitForSmsStep());
  const auto keys = count("getRandomNum");

  ASSERT_TRUE(Ui::type("12345"));
  tapLogin();
  EXPECT_TRUE(hasToast("验证码为6位数字"));
  harness().pump();
  EXPECT_EQ(count("getRandomNum"), keys);
  EXPECT_FALSE(screen->circleView());

  harness().advance(2);  // the toast goes
  harness().pump();
  ASSERT_TRUE(Ui::tap(screen->yanZhengMaUITextField())) << Ui::dumpScreen();
  ASSERT_TRUE(Ui::type("9"));
  tapLogin();
  ASSERT_TRUE(waitFor([&] { return hasToast("验证码错误，请重新输入"); })) << Ui::dumpScreen();
  EXPECT_EQ(count("getRandomNum"), keys + 1);
  EXPECT_EQ(server->requests().last("unionLogin")->params["veriCode"].asString(), "123459");
  EXPECT_TRUE(screen->isOpen());
  EXPECT_FALSE(screen->circleView());
  EXPECT_FALSE(defaults().stringForKey("exit"));
}

TEST_F(SignIn, NoNetworkAtSendStopsTheAnimationAndSendsNothing) {
  typeCredentials(kUser, kPassword);
  kit::Reachability::setNetworkStatus(kit::NetworkStatus::NotReachable);
  tapLogin();
  harness().pump();
  EXPECT_TRUE(hasToast("当前无网络"));
  EXPECT_FALSE(screen->circleView());
  EXPECT_FALSE(screen->loadingView());
  EXPECT_EQ(count("getRandomNum"), 0u);
  // The form takes touches again once the toast is gone.
  harness().advance(2);
  harness().pump();
  EXPECT_TRUE(Ui::tap(screen->zhanghaoTextField())) << Ui::dumpScreen();
}

TEST_F(SignIn, FailedRepliesShowTheirCallSitesCode) {
  struct Case {
    const char* message;
    loopback::Reply reply;
    const char* code;
  };
  const Case cases[] = {
      {"getRandomNum", loopback::Reply::text("not json"), "0100"},
      {"unionLogin1",
       loopback::Reply::json(kit::Value::dictionary({{"errorCode", "1"}, {"errorMsg", "不显示"}, {"content", "x"}})),
       "0501"},
      // Valid JSON of another shape once showed nothing at all.
      {"unionLogin1", loopback::Reply::json(kit::Value::dictionary({{"result", "ok"}})), "0501"},
      {"unionLogin1",
       loopback::Reply::json(kit::Value::dictionary({{"errorCode", "7"}, {"content", kit::Value::dictionary({})}})),
       "0501"},
      {"unionLogin1", loopback::Reply::json(kit::Value::array({1, 2})), "0501"},
      {"getRandomNum", loopback::Reply::dropped(), "0008"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    server->script(c.message, c.reply);
    if (c.reply.dropConnection) server->script(c.message, c.reply);  // the client may retry once
    if (!screen->dengluButton()->isEnabled()) typeCredentials(kUser, kPassword);
    tapLogin();
    const std::string text = std::string("小LO开小差了，请稍后再试.\n（错误码：") + c.code + "）";
    ASSERT_TRUE(waitFor([&] { return hasToast(text); })) << Ui::dumpScreen();
    EXPECT_FALSE(screen->circleView());
    EXPECT_FALSE(screen->errorLabel()->isVisible());
    EXPECT_FALSE(defaults().stringForKey("exit"));
    harness().advance(3);
    harness().pump();
  }
}

TEST_F(SignIn, TheResendCountDownRunsSixtySecondsOnTheClock) {
  typeCredentials(kUser, kPassword);
  tapLogin();
  ASSERT_TRUE(waitForSmsStep());
  auto button = screen->yanzhengBtn();
  EXPECT_EQ(button->currentTitle(), "60秒后重发");
  EXPECT_FALSE(button->isEnabled());
  harness().advance(59);
  EXPECT_EQ(button->currentTitle(), "1秒后重发");
  EXPECT_FALSE(button->isEnabled());
  harness().advance(1);
  EXPECT_EQ(button->currentTitle(), "获取验证码");
  EXPECT_TRUE(button->isEnabled());

  // Asked again, then the account is edited: the step closes and the button is reset at once.
  ASSERT_TRUE(Ui::tap(button));
  EXPECT_EQ(button->currentTitle(), "60秒后重发");
  ASSERT_TRUE(waitFor([&] { return count("getValidateMessge") == 2; }));
  ASSERT_TRUE(waitFor([&] { return Ui::tap(screen->zhanghaoTextField()); }));
  EXPECT_FALSE(screen->isOpen());
  EXPECT_FALSE(screen->isCountingDown());
  EXPECT_EQ(button->currentTitle(), "获取验证码");
  EXPECT_TRUE(button->isEnabled());
  EXPECT_FALSE(screen->yanZhengMaUITextField()->isVisible());
  EXPECT_EQ(screen->dengluButton()->frame().y(), 255);
}

TEST_F(SignIn, ACodeRequestAndTheSmsLoginInFlightTogetherKeepTheirOwnReplies) {
  typeCredentials(kUser, kPassword);
  tapLogin();
  ASSERT_TRUE(waitForSmsStep());
  harness().advance(60);  // the get-code button is free again
  ASSERT_TRUE(Ui::type(kCode));
  // The SMS login is held back on the server while a second code is asked for.
  auto held = std::make_shared<loopback::ReplyGate>();
  server->script("unionLogin", loopback::Reply::success(
                                   kit::Value::dictionary({{"realName", "张三"}, {"isAttendance", "1"}, {"sex", "男"}}))
                                   .heldBy(held));
  server->script("getValidateMessge", loopback::Reply::success(kit::Value::dictionary({{"msg", "第二条短信"}})));
  tapLogin();
  // The code is asked for once the held login is at the server.
  ASSERT_TRUE(waitFor([&] { return count("unionLogin") == 1; }));
  ASSERT_TRUE(Ui::tap(screen->yanzhengBtn()));
  ASSERT_TRUE(waitFor([&] { return screen->phoneMsg()->text() == "第二条短信"; }));
  EXPECT_FALSE(defaults().stringForKey("exit"));  // the SMS login is still on its way
  held->open();
  ASSERT_TRUE(finishSuccessAnimation()) << Ui::dumpScreen();
  EXPECT_EQ(defaults().stringForKey("realName"), "张三");
}

TEST_F(SignIn, AnotherAccountClearsThePreviousUsersKeysPicturesAndFunctions) {
  signInWithSms();
  auto& d = defaults();
  for (const char* key : {"tipMessage", "tipIcon", "userIcon", "skinType1", "sexIndex"})
    d.setObject_forKey(kit::Value("old"), key);
  d.setObject_forKey(kit::Value("2"), "errorLockCount");
  PublicMethods::writeToDocment(kit::Value::dictionary({{"imagePath1", "lanSeZhongXiaYe"}, {"other", "kept"}}));
  auto picture = kit::Image::imageWithColor(kit::Color::redColor(), kit::Size{8, 8});
  PublicMethods::savePicToLocal_name(picture, "pic");
  PublicMethods::savePicToLocal_name(picture, "workCard");
  KTLOFunctionData mine;
  mine.appID = "zhangsan-only";
  KTLOAppLogicCoreDataStorage::shareStorage()->insertFunctionsData(mine);
  KTLOUserBasicInfo::shareUserInfo().setUserImageUrl(std::string("http://pictures/zhangsan.png"));
  logOut();

  // Another employee, on a device that needs no confirming, whose reply has no name and no picture.
  loopback::SignInAccount other;
  other.userName = "lisi";
  other.password = "Li@2026";
  other.confirmsDevices = false;
  other.content = kit::Value::dictionary({{"sex", "女"}, {"isAttendance", "0"}, {"ktAccount", "lisi_kt"}});
  book->addAccount(other);
  // A weekly clock-in reminder of the previous employee.
  kit::LocalNotification reminder;
  reminder.fireDate = kit::Date::fromSeconds(harness().clock().now() + 3600);
  reminder.repeatInterval = kit::LocalNotification::RepeatInterval::Week;
  kit::Application::shared().scheduleLocalNotification(reminder);
  typeCredentials("lisi", "Li@2026");
  tapLogin();
  ASSERT_TRUE(finishSuccessAnimation()) << Ui::dumpScreen();

  for (const char* key : {"realName", "tipMessage", "tipIcon", "userIcon", "sexIndex", "errorLockCount"})
    EXPECT_FALSE(d.hasObjectForKey(key)) << key;
  // The tabs' skin look-up writes the new user's default skin again.
  EXPECT_NE(d.stringForKey("skinType1"), "old");
  EXPECT_EQ(d.stringForKey("userName"), "lisi");
  EXPECT_EQ(d.stringForKey("sex"), "女");
  EXPECT_EQ(d.stringForKey("isAttendance"), "0");
  EXPECT_EQ(d.stringForKey("ktAccount"), "lisi_kt");
  EXPECT_EQ(d.stringForKey("exit"), "1111");
  // A password login of an employee who does not clock in turns the reminders off.
  EXPECT_EQ(d.stringForKey("swithOfDakaLocalNotifacation"), "closed");
  EXPECT_TRUE(kit::Application::shared().scheduledLocalNotifications().empty());
  const kit::Value paths = PublicMethods::readFrameDocment();
  EXPECT_EQ(paths["imagePath1"].asString(), "default");
  EXPECT_EQ(paths["other"].asString(), "kept");
  EXPECT_FALSE(PublicMethods::readLocalPic());
  EXPECT_FALSE(PublicMethods::readLocalPicOfTheName("workCard"));
  std::vector<KTLOFunctionData> functions;
  KTLOAppLogicCoreDataStorage::shareStorage()->selectAllFunctionDataInDataArray(functions);
  EXPECT_FALSE(functions.empty());
  EXPECT_TRUE(std::none_of(functions.begin(), functions.end(),
                           [](const KTLOFunctionData& f) { return f.appID == "zhangsan-only"; }));
  // Nothing of the previous employee stays in the current-user record.
  auto& user = KTLOUserBasicInfo::shareUserInfo();
  EXPECT_EQ(user.userName(), "lisi");
  EXPECT_FALSE(user.realName());
  EXPECT_FALSE(user.userImageUrl());
  EXPECT_EQ(user.userType(), "0");
  EXPECT_EQ(user.sex(), "女");
}

TEST_F(SignIn, TheNumberErrorPageReturnsToTheSmsStepAsItWas) {
  typeCredentials(kUser, kPassword);
  tapLogin();
  ASSERT_TRUE(waitForSmsStep());
  ASSERT_TRUE(Ui::type("2468"));
  const std::string message = screen->phoneMsg()->text();
  harness().advance(10);

  ASSERT_TRUE(Ui::tap(screen->numberErrorBtn()));
  EXPECT_EQ(screen->hiddenYanZhengMaStr(), "YES");
  auto page = std::dynamic_pointer_cast<NumberErrorViewController>(screen->presentedViewController());
  ASSERT_TRUE(page);
  harness().advance(kit::ViewController::kPresentDuration);
  ASSERT_TRUE(waitFor([&] { return page->myWebV()->pageText().find("backToLoginVC") != std::string::npos; }));
  EXPECT_EQ(count("notice.html"), 1u);
  EXPECT_FALSE(page->myWebV()->navigateFromPage("objc://backToLoginVC::/"));
  harness().advance(kit::ViewController::kPresentDuration);
  harness().pump();
  EXPECT_FALSE(screen->presentedViewController());

  EXPECT_TRUE(screen->isOpen());
  EXPECT_EQ(screen->yanZhengMaUITextField()->text(), "2468");
  EXPECT_EQ(screen->phoneMsg()->text(), message);
  EXPECT_FALSE(screen->errorLabel()->isVisible());
  EXPECT_TRUE(screen->isCountingDown());
  EXPECT_EQ(screen->yanzhengBtn()->currentTitle(), "50秒后重发");  // 10.8 s in
  // The typed code still counts: two more digits and the login goes through.
  ASSERT_TRUE(Ui::tap(screen->yanZhengMaUITextField()));
  ASSERT_TRUE(Ui::type("10"));
  tapLogin();
  ASSERT_TRUE(finishSuccessAnimation()) << Ui::dumpScreen();
}

// The same screen on another phone: the window is made for it at launch.
template <int Width, int Height>
class SignInOnScreen : public signin::SignInTest {
 protected:
  void SetUp() override {
    kit::DeviceProfile::current().setScreenSize(Width, Height);
    SignInTest::SetUp();
  }
};
class SignInOnAPlusPhone : public SignInOnScreen<414, 736> {};
class SignInOnASmallPhone : public SignInOnScreen<320, 480> {};

TEST_F(SignInOnAPlusPhone, TheLoginButtonKeepsItsSizeInBothPlaces) {
  const kit::Rect entry(30, 414.0 * 255 / 320, 354, 45);
  EXPECT_EQ(screen->dengluButton()->frame(), entry);
  typeCredentials(kUser, kPassword);
  tapLogin();
  ASSERT_TRUE(waitForSmsStep()) << Ui::dumpScreen();
  EXPECT_EQ(screen->dengluButton()->frame(), kit::Rect(30, 414.0 * 307 / 320, 354, 45));
  ASSERT_TRUE(Ui::tap(screen->zhanghaoTextField()));
  EXPECT_FALSE(screen->isOpen());
  EXPECT_EQ(screen->dengluButton()->frame(), entry);
}

TEST_F(SignInOnASmallPhone, AFieldNearTheKeyboardLiftsTheViewFromItsPlaceNotFurther) {
  // The window keeps the stand-in screen's size; the screen's view takes the small phone's.
  auto root = screen->view();
  root->setFrame(kit::Rect(0, 0, 320, 480));
  // The password field's top (206) + 77 lies 19 points below 480 - 216.
  ASSERT_TRUE(Ui::tap(screen->passwordTextField()));
  EXPECT_EQ(root->frame().y(), -19);
  ASSERT_TRUE(Ui::tap(screen->zhanghaoTextField()));  // high enough: the view stays
  EXPECT_EQ(root->frame().y(), -19);
  ASSERT_TRUE(Ui::tap(screen->passwordTextField()));
  EXPECT_EQ(root->frame().y(), -19);
  ASSERT_TRUE(Ui::pressReturn());
  EXPECT_EQ(root->frame().y(), 0);
}

}  // namespace
