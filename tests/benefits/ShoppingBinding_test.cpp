// The shopping-account binding through the login client against the
// loopback account service: the sign-in that binds, every answer of the
// service as the user sees it, the captcha row and its refresh, the bind
// button's counters of each screen, and the refusal of empty fields that
// would let the client sign in with an earlier sign-in's credentials.
#include <gtest/gtest.h>

#include "benefits/BinDingKTShoppingViewController.h"
#include "benefits/BindingKTShoppingAccountTableViewController.h"
#include "benefits/BindingShoppingIDViewController.h"
#include "benefits/MyAccountsViewController.h"
#include "core/MD5Encryption.h"
#include "crypto/Digest.h"
#include "foundation/ClassRegistry.h"
#include "login/AccountAndPlaceholderTableViewCell.h"
#include "login/AuthCodeTableViewCell.h"
#include "server/Reply.h"
#include "tests/benefits/AccountsFixture.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/TableViewCell.h"

namespace {

using accountstest::kEquipNo;
using accountstest::kUser;
using loopback::AccountReply;
using loopback::Reply;
using Screen = BindingKTShoppingAccountTableViewController;

constexpr const char* kSignIn = "applogin_v2/2/6";
constexpr const char* kRefresh = "applogin_v2/2/7";

kit::Bytes picture() { return kit::Image::imageWithColor(kit::Color::black(), {4, 2})->pngData(); }

class ShoppingBinding : public accountstest::AccountsTest {
 protected:
  std::shared_ptr<Screen> open() {
    auto screen = kit::ClassRegistry::shared().createAs<Screen>("BindingKTShoppingAccountTableViewController");
    EXPECT_TRUE(screen);
    return push(screen);
  }
  static std::shared_ptr<kit::TableViewCell> row(const std::shared_ptr<Screen>& screen, long r) {
    return screen->tableView()->cellForRowAtIndexPath(kit::IndexPath::indexPathForRow_inSection(r, 0));
  }
  static std::shared_ptr<kit::TextField> field(const std::shared_ptr<Screen>& screen, long r) {
    if (auto cell = std::dynamic_pointer_cast<AuthCodeTableViewCell>(row(screen, r))) return cell->authCodeTextField();
    auto cell = std::dynamic_pointer_cast<AccountAndPlaceholderTableViewCell>(row(screen, r));
    return cell ? cell->AccoutntTextField() : nullptr;
  }
  void type(const std::shared_ptr<Screen>& screen, const std::string& account, const std::string& password) {
    if (!account.empty()) fill(field(screen, 0), account);
    if (!password.empty()) fill(field(screen, 1), password);
  }
  void bind(const std::shared_ptr<Screen>& screen) {
    screen->configBtn()->sendActionsForControlEvents(kit::ControlEventTouchUpInside);
    harness().pump();
  }
  // Waits for the n-th sign-in to be answered and its result shown.
  bool signedIn(std::size_t n) {
    const bool ok = until([&] { return count(kSignIn) >= n; });
    until([] { return !kit::testing::UiDriver::toasts().empty(); });
    settle();
    return ok;
  }
  kit::Value lastSignIn() const { return server->requests().named(kSignIn).back().details["records"]; }
  // Clears the toasts of the last step.
  static void pass() {
    harness().advance(2.5);
    harness().pump();
  }
};

TEST_F(ShoppingBinding, ASignInWithTheTypedAccountBindsItAndTheAccountsPageShowsIt) {
  auto accounts = push(kit::ClassRegistry::shared().createAs<MyAccountsViewController>("MyAccountsViewController"));
  ASSERT_TRUE(answered("getKtaccount", 1));
  ASSERT_TRUE(kit::testing::UiDriver::selectRow(*accounts->MyAccountsTab(), 0, 0));
  settle();
  auto screen = std::dynamic_pointer_cast<Screen>(top());
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->title(), std::optional<std::string>("账号绑定"));
  EXPECT_EQ(screen->tableView()->numberOfRowsInSection(0), 2);
  type(screen, "zs_shop@lanxun.com", "Shop 2026");
  bind(screen);
  ASSERT_TRUE(until([&] { return top() == accounts; })) << "a successful sign-in returns to the accounts page";
  EXPECT_EQ(toastStyle("绑定成功"), 2);
  settle();

  const kit::Value records = lastSignIn();
  EXPECT_EQ(records["0x2"]["account"], kit::Value("zs_shop@lanxun.com"));
  const std::string digest = *MD5Encryption::strWithMD5(std::string("Shop 2026"));
  EXPECT_EQ(records["0x2"]["passwordSha256"],
            kit::Value(kit::Digest::hexOf(kit::Digest::Algorithm::Sha256, digest)))
      << "only the password's MD5 digest leaves the screen";
  EXPECT_EQ(records["0x8"]["uuid"], kit::Value(kEquipNo));
  EXPECT_EQ(records["0x8"]["appName"], kit::Value("KTLO_iOS"));

  ASSERT_TRUE(answered("getKtaccount", 2));
  auto cell = accounts->MyAccountsTab()->cellForRowAtIndexPath(kit::IndexPath::indexPathForRow_inSection(0, 0));
  EXPECT_EQ(cell->detailTextLabel()->text(), "zs_shop@lanxun.com");

  // Unbound on the personnel website, the row offers the binding again.
  services.benefits->unbindShoppingAccount(kUser);
  accounts->tokenRequest();
  ASSERT_TRUE(answered("getKtaccount", 3));
  cell = accounts->MyAccountsTab()->cellForRowAtIndexPath(kit::IndexPath::indexPathForRow_inSection(0, 0));
  EXPECT_EQ(cell->detailTextLabel()->text(), "未绑定");
}

TEST_F(ShoppingBinding, EveryAnswerOfTheServiceBecomesOneToastAndTheFormStays) {
  auto screen = open();
  type(screen, "zs_shop", "pw");
  struct Case {
    const char* what;
    AccountReply reply;
    std::string toast;
  } cases[] = {
      {"a wrong password", AccountReply::withStatus(1).error(1, "账号或密码错误"), "账号或密码错误"},
      {"signing in too often", AccountReply::withStatus(8).limitTime(60).error(1, "登录过于频繁"), "登录过于频繁"},
      {"captchas asked too fast", AccountReply::withStatus(18).error(1, "验证码请求过快"), "验证码请求过快"},
      {"a locked account", AccountReply::withStatus(103).welcomeUrl("http://kt.example/find").error(1, "账号已锁定"),
       "账号已锁定"},
      {"a risky account",
       AccountReply::withStatus(130).token(kit::Bytes{'T'}).welcomeUrl("http://kt.example/risk").error(1, "风险"),
       "您的账号存在风险，请登录岚迅主站验证后再绑定"},
      {"an unknown status", AccountReply::withStatus(77).error(1, "未知错误"), "未知错误"},
      {"no reply", AccountReply::faulty(AccountReply::Fault::Dropped),
       "Error Domain=PXLogin_applogin Code=-101 \"网络在开小差，检查后再试吧!\""},
      {"a reply that does not open", AccountReply::faulty(AccountReply::Fault::AnotherKey),
       "Error Domain=PXLogin_applogin Code=-102 \"矮油，程序出错了!\""},
  };
  std::size_t n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    services.accounts->script(2, 6, c.reply);
    bind(screen);
    ASSERT_TRUE(signedIn(++n));
    EXPECT_EQ(toastStyle(c.toast), 4) << ::testing::PrintToString(toastTexts());
    EXPECT_EQ(top(), screen);
    EXPECT_EQ(screen->tableView()->numberOfRowsInSection(0), 2);
    EXPECT_EQ(field(screen, 0)->text(), "zs_shop") << "the typed values are kept";
    pass();
  }
  EXPECT_EQ(count("getKtaccount"), 0u) << "nothing goes to the mobile-office server";
}

TEST_F(ShoppingBinding, ACaptchaAddsItsRowAndTheNextSignInCarriesItWithItsKey) {
  auto screen = open();
  type(screen, "zs_shop", "pw");
  services.accounts->script(2, 6, AccountReply::withStatus(6).captcha("KEY-1", picture()).error(1, "请输入验证码"));
  bind(screen);
  ASSERT_TRUE(signedIn(1));
  EXPECT_EQ(toastStyle("请输入验证码"), 4) << "the message and the captcha both show";
  ASSERT_EQ(screen->tableView()->numberOfRowsInSection(0), 3);
  EXPECT_EQ(screen->encryptKey(), std::optional<std::string>("KEY-1"));
  auto captcha = std::dynamic_pointer_cast<AuthCodeTableViewCell>(row(screen, 2));
  ASSERT_TRUE(captcha);
  EXPECT_TRUE(captcha->authImageView()->image());
  EXPECT_EQ(field(screen, 2)->tag(), Screen::kAuthCodeTag);
  pass();

  // A tap on the picture fetches a new one; asked too often, the service says so.
  services.accounts->script(2, 7, AccountReply::withStatus(0).captcha("KEY-2", picture()));
  ASSERT_TRUE(kit::testing::UiDriver::tap(captcha->authImageView()));
  ASSERT_TRUE(until([&] { return screen->encryptKey() == std::optional<std::string>("KEY-2"); }));
  pass();
  services.accounts->script(2, 7, AccountReply::withStatus(17).error(1, "操作太频繁"));
  screen->refreshAuthCodeAction();
  ASSERT_TRUE(until([&] { return toastShown("操作太频繁"); }));
  EXPECT_EQ(screen->encryptKey(), std::optional<std::string>("KEY-2"));
  pass();

  fill(field(screen, 2), "ab12");
  bind(screen);
  ASSERT_TRUE(until([&] { return top() != screen; }));
  const kit::Value records = lastSignIn();
  EXPECT_EQ(records["0x12"]["authCode"], kit::Value("ab12"));
  EXPECT_EQ(records["0x12"]["encryptKey"], kit::Value("KEY-2"));
}

TEST_F(ShoppingBinding, AnEmptyFieldIsRefusedSoNoEarlierCredentialsAreSent) {
  // A first binding leaves its credentials in the login client's keychain.
  auto first = open();
  type(first, "earlier_shop", "earlier");
  bind(first);
  ASSERT_TRUE(until([&] { return top() == root; }));
  pass();

  struct Case {
    std::string account, password, toast;
  } cases[] = {
      {"", "", "账号不能为空"},
      {"", "pw", "账号不能为空"},
      {"zs_shop", "", "密码不能为空"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.account + "/" + c.password);
    auto screen = open();
    type(screen, c.account, c.password);
    bind(screen);
    settle();
    EXPECT_EQ(toastStyle(c.toast), 4) << ::testing::PrintToString(toastTexts());
    EXPECT_EQ(count(kSignIn), 1u) << "nothing signs in";
    nav->popViewControllerAnimated(false);
    pass();
  }
}

TEST_F(ShoppingBinding, EachScreenCountsItsOwnFieldsForTheBindButton) {
  auto first = open();
  EXPECT_TRUE(first->configBtn()->isEnabled()) << "enabled until the first change";
  fill(field(first, 0), "a");
  EXPECT_FALSE(first->configBtn()->isEnabled());
  fill(field(first, 1), "p");
  EXPECT_TRUE(first->configBtn()->isEnabled());
  EXPECT_TRUE(first->configBtn()->isSelected());
  kit::testing::UiDriver::tap(field(first, 1));
  kit::testing::UiDriver::deleteBackward();
  field(first, 1)->resignFirstResponder();
  EXPECT_FALSE(first->configBtn()->isEnabled()) << "an emptied password disables it";

  fill(field(first, 1), "p");
  auto second = open();
  fill(field(second, 0), "b");
  EXPECT_FALSE(second->configBtn()->isEnabled()) << "the first screen's password does not count here";
  EXPECT_TRUE(first->configBtn()->isEnabled());
}

TEST_F(ShoppingBinding, TheVariantShowsEveryAnswerAsTextAndKeepsItsCaptcha) {
  auto screen = BinDingKTShoppingViewController::initWithNibName_bundle(BinDingKTShoppingViewController::kNibName,
                                                                        std::nullopt);
  push(screen);
  screen->configBtn()->sendActionsForControlEvents(kit::ControlEventTouchUpInside);
  settle();
  EXPECT_EQ(toastStyle("账号不能为空"), 2);
  EXPECT_EQ(count(kSignIn), 0u);
  pass();

  fill(screen->accountTextField(), "zs_shop");
  fill(screen->passwordTextfield(), "pw");
  services.accounts->script(2, 6,
                            AccountReply::withStatus(130).captcha("K9", picture()).token(kit::Bytes{'T'}).welcomeUrl("http://w").error(1, "风险账号"));
  screen->configBtn()->sendActionsForControlEvents(kit::ControlEventTouchUpInside);
  ASSERT_TRUE(signedIn(1));
  EXPECT_EQ(toastStyle("风险账号"), 2) << "the service's own message";
  EXPECT_EQ(screen->encryptKey(), std::optional<std::string>("K9"));
  EXPECT_TRUE(screen->yanZhengMaImage()->image());
  pass();

  fill(screen->authCodeTextField(), "c0de");
  screen->configBtn()->sendActionsForControlEvents(kit::ControlEventTouchUpInside);
  ASSERT_TRUE(until([&] { return top() == root; }));
  EXPECT_EQ(lastSignIn()["0x12"]["authCode"], kit::Value("c0de"));
  EXPECT_EQ(toastStyle("绑定成功"), 2);
}

TEST_F(ShoppingBinding, TheNameBindingSendsTheNameAsTypedAndReturnsToTheRoot) {
  auto accounts = push(kit::ClassRegistry::shared().createAs<MyAccountsViewController>("MyAccountsViewController"));
  ASSERT_TRUE(answered("getKtaccount", 1));
  auto screen = push(BindingShoppingIDViewController::initWithNibName_bundle(BindingShoppingIDViewController::kNibName,
                                                                             std::nullopt));
  EXPECT_EQ(screen->title(), std::optional<std::string>("购物账号绑定"));
  fill(screen->accountTextField(), "   ");
  screen->bindingShopID();
  settle();
  EXPECT_EQ(toastStyle("账号不能为空"), 1);
  EXPECT_EQ(count("boundAccount"), 0u);
  pass();

  struct Case {
    const char* what;
    std::function<void()> script;
    std::string toast;
    int style;
  } cases[] = {
      {"a refusal", [&] { server->script("boundAccount", Reply::error("账号不存在")); }, "账号不存在", 4},
      {"no JSON", [&] { server->script("boundAccount", Reply::text("oops")); }, coded("0801"), 4},
  };
  screen->accountTextField()->setText(std::string());
  fill(screen->accountTextField(), " zs kt ");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.script();
    const std::size_t tokens = count("getRandomToken");
    screen->bindingShopID();
    ASSERT_TRUE(answered("getRandomToken", tokens + 1));
    ASSERT_TRUE(until([&] { return toastShown(c.toast); }));
    EXPECT_EQ(toastStyle(c.toast), c.style);
    EXPECT_EQ(top(), screen);
    harness().advance(3.5);
    harness().pump();
  }
  breakingOff("boundAccount", [&] { screen->bindingShopID(); }, coded("0800"));
  harness().advance(3.5);
  breakingOff("getRandomToken", [&] { screen->bindingShopID(); }, coded("0000"));
  EXPECT_EQ(top(), screen);
  harness().advance(3.5);
  harness().pump();
  screen->bindingShopID();
  ASSERT_TRUE(until([&] { return toastShown("绑定KT购物账号为:\n  zs kt "); })) << ::testing::PrintToString(toastTexts());
  EXPECT_EQ(server->requests().named("boundAccount").back().params["ktAccount"], kit::Value(" zs kt "));
  EXPECT_EQ(toastStyle("绑定KT购物账号为:\n  zs kt "), 4);
  harness().advance(1.5);
  harness().pump();
  EXPECT_EQ(top(), screen) << "the screen waits 2 seconds";
  settle();
  EXPECT_EQ(top(), root) << "then the stack returns to its root";
}

}  // namespace
