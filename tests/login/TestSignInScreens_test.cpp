// The test sign-in screens: the server switch and its custom address, the
// test twin of the sign-in screen (its failure code, fixed button and
// smaller clean-up) and the older password-only screen with request 100.
#include <gtest/gtest.h>

#include "foundation/BuildSettings.h"
#include "foundation/DeviceProfile.h"
#include "login/AutoNewLoginViewController.h"
#include "login/DebugLoginViewController.h"
#include "login/FuWuQiSwitch.h"
#include "login/KLOLogInDataModel.h"
#include "login/LoginAnimationView1.h"
#include "tests/login/SignInSupport.h"
#include "ui/ActionSheet.h"
#include "ui/AlertView.h"
#include "ui/Image.h"

namespace {

using signin::defaults;
using signin::harness;
using signin::Ui;

// A toast counts when its label or its details equal the text exactly; a toast that merely
// contains the text does not match.
bool hasToast(const std::string& text) {
  auto toasts = Ui::toasts();
  return std::any_of(toasts.begin(), toasts.end(), [&](const auto& t) { return t.label == text || t.details == text; });
}

// Lists the titles in button index order, so comparing with a full vector pins the order as well
// as the entries.
std::vector<std::string> titlesOf(const kit::ActionSheet& sheet) {
  std::vector<std::string> out;
  for (long i = 0; i < sheet.numberOfButtons(); ++i) out.push_back(sheet.buttonTitleAtIndex(i));
  return out;
}

// A screen as the window's root, loaded and on screen.
class OnScreen : public ::testing::Test {
 protected:
  // Call it once the defaults the screen should find are stored. The closing pump lets the work
  // queued by showing the window run before the test looks at the screen.
  void show(const std::shared_ptr<kit::ViewController>& screen) {
    window = std::make_shared<kit::Window>(kit::Screen::bounds());
    window->setRootViewController(screen);
    window->makeKeyAndVisible();
    harness().pump();
  }
  // The window is null when a test ends before show(), hence the check.
  void TearDown() override {
    if (window) window->setHidden(true);
  }
  // Uses EXPECT because ASSERT cannot return from a function with a result. With no sheet open it
  // returns null, which callers check; otherwise it takes the last one listed.
  std::shared_ptr<kit::ActionSheet> openSheet(const std::shared_ptr<kit::Button>& button) {
    EXPECT_TRUE(Ui::tap(button));
    auto sheets = Ui::actionSheets();
    return sheets.empty() ? nullptr : sheets.back();
  }
  // A failed ASSERT here leaves this helper, not the calling test, which carries on with its next
  // line. Advancing by the dismissal time lets the sheet go before the next tap on the button.
  void choose(const std::shared_ptr<kit::Button>& button, const std::string& entry) {
    ASSERT_TRUE(openSheet(button));
    ASSERT_TRUE(Ui::answerAlert(entry)) << entry;
    harness().advance(kit::ActionSheet::kDismissDuration);
    harness().pump();
  }
  std::shared_ptr<kit::Window> window;
};

using ServerSwitch = OnScreen;

// Stored addresses that match no entry are put in place first: showing the screen must leave them
// alone, and so must cancelling the sheet.
TEST_F(ServerSwitch, EachEntryWritesItsPairAndTheLabelShowsIt) {
  defaults().setObject_forKey(kit::Value("http://stored-outer"), "serverWai");
  defaults().setObject_forKey(kit::Value("http://stored-inner"), "serverNei");
  auto screen = AutoNewLoginViewController::initWithNibName_bundle(std::string(AutoNewLoginViewController::kNibName),
                                                                   std::nullopt);
  show(screen);
  EXPECT_EQ(screen->fuwuqiLabel()->text(), "正式");
  EXPECT_EQ(defaults().stringForKey("serverWai"), "http://stored-outer");

  auto sheet = openSheet(screen->fuwuqiBtn());
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->title(), "服务器");
  EXPECT_EQ(titlesOf(*sheet), (std::vector<std::string>{"正式", "预发布", "测试", "55", "自定义", "取消"}));
  // The sheet's special buttons are looked up through their indexes, so a shift in the entries
  // that left an index behind would show up here.
  EXPECT_EQ(sheet->buttonTitleAtIndex(sheet->destructiveButtonIndex()), "正式");
  EXPECT_EQ(sheet->buttonTitleAtIndex(sheet->cancelButtonIndex()), "取消");
  ASSERT_TRUE(Ui::answerAlert("取消"));
  harness().advance(kit::ActionSheet::kDismissDuration);
  EXPECT_EQ(defaults().stringForKey("serverWai"), "http://stored-outer");

  // Expected addresses come from the build settings, so the test follows the configuration instead
  // of repeating it.
  const auto setting = [](const char* name) { return kit::BuildSettings::get(name); };
  const struct {
    const char* entry;
    std::string outer, inner;
  } cases[] = {
      {"测试", setting("ServerTestBase"), setting("ServerTestBase")},
      {"预发布", setting("ServerPreReleaseOuterBase"), setting("ServerInnerBase")},
      {"55", setting("ServerSecondTestBase"), setting("ServerSecondTestBase")},
      {"正式", setting("ServerOuterBase"), setting("ServerInnerBase")},
  };
  // 正式 is run last because the label starts with that title: coming from 55, both the label and
  // the stored pair have to change back.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    choose(screen->fuwuqiBtn(), c.entry);
    EXPECT_EQ(screen->fuwuqiLabel()->text(), c.entry);
    EXPECT_EQ(defaults().stringForKey("serverWai"), c.outer);
    EXPECT_EQ(defaults().stringForKey("serverNei"), c.inner);
  }
  // 预发布 and 正式 share the inner address, so the outer one is what tells them apart. Were the two
  // equal, the cases above could not notice one entry writing the other's pair.
  EXPECT_NE(setting("ServerPreReleaseOuterBase"), setting("ServerOuterBase"));
}

TEST_F(ServerSwitch, ACustomAddressMustBeMoreThanTheSchemeAlone) {
  auto screen =
      DebugLoginViewController::initWithNibName_bundle(std::string(DebugLoginViewController::kNibName), std::nullopt);
  show(screen);
  EXPECT_EQ(screen->fuwuqiLabel()->text(), "正式");
  auto sheet = openSheet(screen->fuwuqiBtn());
  ASSERT_TRUE(sheet);
  // This screen's sheet has no 55 entry, unlike the one in the test above.
  EXPECT_EQ(titlesOf(*sheet), (std::vector<std::string>{"正式", "预发布", "测试", "自定义", "取消"}));
  ASSERT_TRUE(Ui::answerAlert("取消"));
  harness().advance(kit::ActionSheet::kDismissDuration);
  // Known values are stored so that a refused address can be seen to leave both keys untouched.
  defaults().setObject_forKey(kit::Value("http://before"), "serverWai");
  defaults().setObject_forKey(kit::Value("http://before-inner"), "serverNei");

  // Two refused inputs: the prefilled scheme left as it is, and a field emptied completely.
  for (const char* typed : {"http://", ""}) {
    SCOPED_TRACE(typed);
    choose(screen->fuwuqiBtn(), "自定义");
    auto alert = screen->fuWuQiSwitch()->customAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), "自定义服务器地址");
    auto field = alert->textFieldAtIndex(0);
    // On the second round this also shows that the field is filled anew for each alert.
    EXPECT_EQ(field->text(), "http://");
    field->setText(std::string(typed));
    ASSERT_TRUE(Ui::answerAlert("确定"));
    harness().advance(kit::AlertView::kDismissDuration);
    harness().pump();
    EXPECT_TRUE(hasToast("请输入服务器地址"));
    EXPECT_EQ(defaults().stringForKey("serverWai"), "http://before");
    EXPECT_EQ(defaults().stringForKey("serverNei"), "http://before-inner");
    EXPECT_EQ(screen->fuwuqiLabel()->text(), "正式");
    // The toast has to be gone before the next round, or hasToast could be satisfied by the
    // message of the previous one.
    harness().advance(3);
    harness().pump();
  }

  // An accepted address goes to both the outer and the inner key, and the label shows the address
  // itself instead of the entry's title.
  choose(screen->fuwuqiBtn(), "自定义");
  auto alert = screen->fuWuQiSwitch()->customAlert();
  ASSERT_TRUE(alert);
  alert->textFieldAtIndex(0)->setText(std::string("http://10.8.0.12:9090"));
  ASSERT_TRUE(Ui::answerAlert("确定"));
  EXPECT_EQ(defaults().stringForKey("serverWai"), "http://10.8.0.12:9090");
  EXPECT_EQ(defaults().stringForKey("serverNei"), "http://10.8.0.12:9090");
  EXPECT_EQ(screen->fuwuqiLabel()->text(), "http://10.8.0.12:9090");
}

// SetUp has already launched the application with the normal sign-in screen as root; these tests
// create their own screen afterwards.
class TestScreens : public signin::SignInTest {};

// The stored user differs from the one who signs in, so the clean-up for a change of account has
// to run. Old values and a picture are planted to show what it removes and what it leaves.
TEST_F(TestScreens, TheTestTwinSignsInThroughTheSmsStepAndClearsLess) {
  // A previous employee on the device.
  defaults().setObject_forKey(kit::Value("wangwu"), "userName");
  for (const char* key : {"tipMessage", "sexIndex", "skinType1"}) defaults().setObject_forKey(kit::Value("old"), key);
  PublicMethods::savePicToLocal_name(kit::Image::imageWithColor(kit::Color::redColor(), kit::Size{8, 8}), "pic");

  auto twin = AutoNewLoginViewController::initWithNibName_bundle(std::string(AutoNewLoginViewController::kNibName),
                                                                 std::nullopt);
  app->setWindowRootController(twin);
  harness().advance(AppDelegate::kRootFadeDuration);
  harness().pump();
  // The inherited helpers work on the screen member, so it must point at the twin before
  // typeCredentials, tapLogin or waitForSmsStep is used.
  screen = twin;
  // Centred on the 320-point width: (320 - 260) / 2 = 30.
  EXPECT_EQ(twin->dengluButton()->frame(), kit::Rect(30, 255, 260, 38));

  // An unparsed login reply: the test twin's code.
  server->script("unionLogin1", loopback::Reply::text("<html>"));
  typeCredentials(signin::kUser, signin::kPassword);
  tapLogin();
  ASSERT_TRUE(waitFor([] { return hasToast("小LO开小差了，请稍后再试.\n（错误码：0500）"); })) << Ui::dumpScreen();
  harness().advance(3);
  harness().pump();

  // Nothing is retyped: the failed reply leaves the credentials in the fields and the button
  // usable. This time the server's own handler answers and asks for the device to be confirmed.
  tapLogin();
  ASSERT_TRUE(waitForSmsStep()) << Ui::dumpScreen();
  EXPECT_EQ(twin->dengluButton()->frame(), kit::Rect(30, 307, 260, 38));
  // No field is tapped first, so the SMS step must already have given the code field the focus.
  ASSERT_TRUE(Ui::type(signin::kCode));
  tapLogin();
  // The wait stops as soon as the sign-in is stored, while the animation is still on screen. After
  // finishSuccessAnimation it would be too late to check the type of the circle view.
  ASSERT_TRUE(waitFor([] { return defaults().stringForKey("exit") == std::optional<std::string>("1111"); }));
  EXPECT_TRUE(dynamic_cast<LoginAnimationView1*>(twin->circleView().get()));
  ASSERT_TRUE(finishSuccessAnimation()) << Ui::dumpScreen();

  EXPECT_EQ(defaults().stringForKey("userName"), signin::kUser);
  EXPECT_FALSE(defaults().hasObjectForKey("tipMessage"));
  // What the sign-in screen would clear as well stays here.
  EXPECT_EQ(defaults().stringForKey("sexIndex"), "old");
  EXPECT_TRUE(PublicMethods::readLocalPic());
  // After an SMS login the skin setting is removed (the tabs may write it anew).
  EXPECT_NE(defaults().stringForKey("skinType1"), "old");
}

// The size is changed after SetUp, so it applies to the twin created below, not to the launch. The
// width is centred, (375 - 260) / 2 = 57.5, while the top scales with the screen: 375 * 255 / 320
// = 298.83.
TEST_F(TestScreens, TheTwinsLoginButtonStaysCentredAtItsFixedSize) {
  kit::DeviceProfile::current().setScreenSize(375, 667);
  auto twin = AutoNewLoginViewController::initWithNibName_bundle(std::string(AutoNewLoginViewController::kNibName),
                                                                 std::nullopt);
  // Asking for the view loads it and lays it out; the twin is never put in a window.
  twin->view();
  EXPECT_EQ(twin->dengluButton()->frame(), kit::Rect(57.5, 375.0 * 255 / 320, 260, 38));
}

// This screen is driven directly through its own fields, as the inherited helpers would still act
// on the launched sign-in screen.
TEST_F(TestScreens, TheOlderScreenSignsInWithRequest100AndShowsTheTabsAtOnce) {
  auto older = LoginViewController::initWithNibName_bundle(std::string(LoginViewController::kNibName), std::nullopt);
  app->setWindowRootController(older);
  harness().advance(AppDelegate::kRootFadeDuration);
  harness().pump();
  ASSERT_TRUE(Ui::tap(older->zhanghaoTextField()));
  ASSERT_TRUE(Ui::type("wangwu"));
  ASSERT_TRUE(Ui::tap(older->passwordTextField()));
  // The password holds the form's own separators. They must arrive as %26 and %3D, or the sealed
  // form would split into extra fields.
  ASSERT_TRUE(Ui::type("a&b=c"));
  server->script("login",
                 loopback::Reply::success(kit::Value::dictionary({{"realName", "王五"}, {"ktAccount", "ww_kt"}})));
  ASSERT_TRUE(Ui::tap(older->dengluButton()));
  ASSERT_TRUE(waitFor([] { return defaults().stringForKey("exit") == std::optional<std::string>("1111"); }));

  const auto login = server->requests().last("login");
  ASSERT_TRUE(login);
  EXPECT_FALSE(login->refused) << login->reason;
  EXPECT_EQ(login->details["form"].asString(), "loginSealed");
  EXPECT_EQ(login->params["password"].asString(), "a%26b%3Dc");
  EXPECT_EQ(defaults().stringForKey("userName"), "wangwu");
  EXPECT_EQ(defaults().stringForKey("realName"), "王五");
  EXPECT_EQ(defaults().stringForKey("ktAccount"), "ww_kt");
  // Just the root fade is waited for. The 1.5 s success animation that finishSuccessAnimation
  // allows for has no place on this screen.
  harness().advance(AppDelegate::kRootFadeDuration);
  harness().pump();
  EXPECT_TRUE(tabsAreRoot());
}

// A value of another type counts as absent: sex is the number 1 here and stays nil, just like the
// missing userIcon. A null value in place of a dictionary still gives a record, with its name
// unset.
TEST(LoginReplyRecord, TakesTheFourTextsAndLeavesOthersNil) {
  auto model = KLOLogInDataModel::paraDataFromDictionary(
      kit::Value::fromJSON(R"({"isAttendance":"0","realName":"李四","sex":1,"other":"x"})"));
  EXPECT_EQ(model->isAttendance, "0");
  EXPECT_EQ(model->realName, "李四");
  EXPECT_FALSE(model->sex);
  EXPECT_FALSE(model->userIcon);
  EXPECT_FALSE(KLOLogInDataModel::paraDataFromDictionary(kit::Value())->realName);
}

}  // namespace
