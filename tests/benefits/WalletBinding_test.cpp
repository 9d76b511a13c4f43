// The wallet's identity check and binding against the loopback benefit
// service: the checks before anything is sent, the server's answers and
// failures with their codes, and the way back to the root after a binding.
#include <gtest/gtest.h>

#include "benefits/BindingAccountViewController.h"
#include "benefits/IdentityAuthenticationViewController.h"
#include "benefits/MyAccountsViewController.h"
#include "foundation/ClassRegistry.h"
#include "server/Reply.h"
#include "tests/benefits/AccountsFixture.h"
#include "ui/Label.h"
#include "ui/TableViewCell.h"

namespace {

using accountstest::kUser;
using accountstest::kWallet;
using accountstest::kWalletPassword;
using loopback::Reply;

// Drives the wallet screens end to end: opens them from the accounts page or directly, types into
// their fields, and compares the toast, the screen on top of the stack and the requests the
// loopback server recorded. accounts() and walletRow() reach and read the wallet row, run()
// performs a step and waits for its toast, and pass() lets that toast expire. Requests and stack
// live on through a test, so counts are taken before a step and the order of the steps matters.
class WalletBinding : public accountstest::AccountsTest {
 protected:
  std::shared_ptr<MyAccountsViewController> accounts() {
    // Counted before the push: its settling may already see the request.
    const std::size_t before = count("getKtaccount");
    auto screen = push(kit::ClassRegistry::shared().createAs<MyAccountsViewController>("MyAccountsViewController"));
    EXPECT_TRUE(answered("getKtaccount", before + 1));
    return screen;
  }
  std::string walletRow(const std::shared_ptr<MyAccountsViewController>& screen) {
    // The wallet sits in section 1, row 0, the row the tests also select. A missing cell reads as
    // an empty string, so the comparison fails instead of a null access.
    auto cell = screen->MyAccountsTab()->cellForRowAtIndexPath(kit::IndexPath::indexPathForRow_inSection(0, 1));
    return cell ? cell->detailTextLabel()->text() : "";
  }
  // Runs the step and waits for what it shows.
  void run(const std::function<void()>& step, const std::string& toast) {
    step();
    // A fatal assertion ends only this helper: when the toast never comes, settle() is skipped but
    // the calling test goes on to its next line.
    ASSERT_TRUE(until([&] { return toastShown(toast); })) << ::testing::PrintToString(toastTexts());
    settle();
  }
  static void pass() {
    // Some steps expect a text that an earlier step has already shown, so the old toast has to be
    // gone or the next wait would end at once.
    harness().advance(3.5);
    harness().pump();
  }
};

TEST_F(WalletBinding, AnUnboundWalletBindsAndTheStackReturnsToItsRoot) {
  auto page = accounts();
  ASSERT_TRUE(kit::testing::UiDriver::selectRow(*page->MyAccountsTab(), 1, 0));
  settle();
  auto screen = std::dynamic_pointer_cast<BindingAccountViewController>(top());
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->title(), std::optional<std::string>("餐劵绑定"));
  EXPECT_EQ(screen->accountTextField()->tag(), 100001);
  EXPECT_TRUE(screen->passwordTextfield()->isSecureTextEntry());

  struct Check {
    std::string account, password, toast;
  } checks[] = {
      {"", "", "账号不能为空"},
      {"   ", "pw", "账号不能为空"},  // before the password is looked at
      {kWallet, "  ", "密码不能为空"},
  };
  for (const auto& c : checks) {
    SCOPED_TRACE(c.account + "/" + c.password);
    screen->accountTextField()->setText(std::string());
    screen->passwordTextfield()->setText(std::string());
    if (!c.account.empty()) fill(screen->accountTextField(), c.account);
    if (!c.password.empty()) fill(screen->passwordTextfield(), c.password);
    screen->bindingAccount();
    settle();
    EXPECT_EQ(toastStyle(c.toast), 1);
    // A binding asks for a token before it sends the password, so a total still at 1 shows that a
    // failed check stopped before either request.
    EXPECT_EQ(count("getRandomToken") + count("kloIdentityBind"), 1u) << "only the accounts page's token";
    pass();
  }

  // The account field still holds kWallet from the table's last row, so only the password is wrong
  // here.
  fill(screen->passwordTextfield(), "wrong");
  run([&] { screen->bindingAccount(); }, "岚迅钱包账号或密码错误");
  EXPECT_EQ(toastStyle("岚迅钱包账号或密码错误"), 4);
  EXPECT_EQ(top(), screen);
  pass();

  screen->passwordTextfield()->setText(std::string());
  fill(screen->passwordTextfield(), kWalletPassword);
  run([&] { screen->bindingAccount(); }, std::string("绑定餐劵账号为:\n ") + kWallet);
  // The wrong password made the first bind request; back() picks the newest, which is the accepted
  // one.
  const auto sent = server->requests().named("kloIdentityBind").back().params;
  EXPECT_EQ(sent["purseAccount"], kit::Value(kWallet));
  EXPECT_EQ(sent["password"], kit::Value(kWalletPassword));
  // The two checks straddle the delayed return: this half second ends before it, and the next
  // settle() passes it. A longer wait here would make the first check fail.
  harness().advance(0.5);
  harness().pump();
  EXPECT_EQ(top(), screen) << "2 seconds first";
  settle();
  EXPECT_EQ(top(), root) << "back to the root, not to the accounts page";

  auto again = accounts();
  EXPECT_EQ(walletRow(again), kWallet);
}

TEST_F(WalletBinding, TheBindingsFailuresShowTheirCodesAndKeepTheInput) {
  auto screen = push(BindingAccountViewController::initWithNibName_bundle("BindingAccountViewController",
                                                                          std::nullopt));
  fill(screen->accountTextField(), kWallet);
  fill(screen->passwordTextfield(), kWalletPassword);
  // Each script replaces one reply only: the token is scripted in the first two rounds, yet the
  // third gets an ordinary one and reaches the bind request. bindSent tells whether that request
  // follows, which needs a usable token.
  struct Case {
    const char* what;
    std::function<void()> script;
    std::string toast;
    int style;
    bool bindSent;
  } cases[] = {
      {"a refused token", [&] { server->script("getRandomToken", Reply::error("令牌已用完")); }, "令牌已用完", 1, false},
      {"a token reply without a token",
       [&] { server->script("getRandomToken", Reply::success(kit::Value::dictionary())); }, coded("0001"), 4, false},
      {"no JSON", [&] { server->script("kloIdentityBind", Reply::text("<html>")); }, coded("1117"), 4, true},
      {"another error code",
       [&] { server->script("kloIdentityBind", Reply::json(kit::Value::dictionary({{"errorCode", "3"}}))); },
       coded("1116"), 4, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.script();
    const std::size_t binds = count("kloIdentityBind");
    run([&] { screen->bindingAccount(); }, c.toast);
    EXPECT_EQ(toastStyle(c.toast), c.style);
    EXPECT_EQ(count("kloIdentityBind") > binds, c.bindSent);
    EXPECT_EQ(screen->accountTextField()->text(), kWallet);
    EXPECT_EQ(top(), screen);
    pass();
  }
  // A bind request broken off shares code 1116 with an unknown error code, while a reply that is
  // not JSON has 1117 of its own.
  breakingOff("kloIdentityBind", [&] { screen->bindingAccount(); }, coded("1116"));
  pass();
  const std::size_t binds = count("kloIdentityBind");
  breakingOff("getRandomToken", [&] { screen->bindingAccount(); }, coded("0000"));
  EXPECT_EQ(count("kloIdentityBind"), binds);
  EXPECT_EQ(screen->accountTextField()->text(), kWallet);
}

TEST_F(WalletBinding, ABoundWalletIsCheckedBeforeANewBindingOpensOnTop) {
  auto page = accounts();
  ASSERT_TRUE(kit::testing::UiDriver::selectRow(*page->MyAccountsTab(), 1, 0));
  settle();
  auto binding = std::dynamic_pointer_cast<BindingAccountViewController>(top());
  ASSERT_TRUE(binding);
  fill(binding->accountTextField(), kWallet);
  fill(binding->passwordTextfield(), kWalletPassword);
  binding->bindingAccount();
  ASSERT_TRUE(answered("kloIdentityBind", 1));
  // Two settles, because the return to the root comes two seconds after the success.
  settle();
  settle();
  ASSERT_EQ(top(), root);

  page = accounts();
  ASSERT_EQ(walletRow(page), kWallet);
  ASSERT_TRUE(kit::testing::UiDriver::selectRow(*page->MyAccountsTab(), 1, 0));
  settle();
  auto check = std::dynamic_pointer_cast<IdentityAuthenticationViewController>(top());
  ASSERT_TRUE(check);
  EXPECT_EQ(check->title(), std::optional<std::string>("验证"));
  EXPECT_TRUE(check->passwordTextField()->isSecureTextEntry());

  fill(check->passwordTextField(), "   ");
  check->checkID();
  settle();
  EXPECT_EQ(toastStyle("密码不能为空或空格"), 1);
  EXPECT_EQ(count("kloIdentityVerify"), 0u);
  pass();

  // The empty script leaves the verdict on "nope" to the server itself. Unlike in the binding, a
  // reply that is not JSON and an unknown error code share one code here, 1121, and the broken
  // connection has its own, 1120.
  struct Case {
    const char* what;
    std::function<void()> script;
    std::string password, toast;
  } cases[] = {
      {"a wrong password", [] {}, "nope", "岚迅钱包账号或密码错误"},
      {"no JSON", [&] { server->script("kloIdentityVerify", Reply::text("?")); }, "x", coded("1121")},
      {"another error code",
       [&] { server->script("kloIdentityVerify", Reply::json(kit::Value::dictionary({{"errorCode", 2}}))); }, "x",
       coded("1121")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.script();
    check->passwordTextField()->setText(std::string());
    fill(check->passwordTextField(), c.password);
    run([&] { check->checkID(); }, c.toast);
    EXPECT_EQ(toastStyle(c.toast), 4);
    EXPECT_EQ(top(), check);
    pass();
  }
  breakingOff("kloIdentityVerify", [&] { check->checkID(); }, coded("1120"));
  EXPECT_EQ(top(), check);
  pass();

  // Spaces around the password are sent with it.
  server->script("kloIdentityVerify", Reply::success(kit::Value::dictionary()));
  check->passwordTextField()->setText(std::string());
  fill(check->passwordTextField(), " pw ");
  check->checkID();
  ASSERT_TRUE(until([&] { return std::dynamic_pointer_cast<BindingAccountViewController>(top()) != nullptr; }));
  const auto sent = server->requests().named("kloIdentityVerify").back().params;
  // The test typed no account on this screen: the check supplies the bound wallet itself.
  EXPECT_EQ(sent["purseAccount"], kit::Value(kWallet));
  EXPECT_EQ(sent["password"], kit::Value(" pw "));
  settle();
  // The check stays on the stack under the binding, so the return after the rebinding has to drop
  // three screens.
  ASSERT_EQ(nav->viewControllers().size(), 4u) << "root, accounts page, check, binding";

  // A new wallet in place of the old one.
  auto rebinding = std::dynamic_pointer_cast<BindingAccountViewController>(top());
  fill(rebinding->accountTextField(), "13800138000");
  fill(rebinding->passwordTextfield(), kWalletPassword);
  run([&] { rebinding->bindingAccount(); }, "绑定餐劵账号为:\n 13800138000");
  settle();
  ASSERT_EQ(top(), root);
  page = accounts();
  EXPECT_EQ(walletRow(page), "13800138000");

  // Unbound on the personnel website, the row offers the binding again.
  services.benefits->unbindWallet(kUser);
  const std::size_t before = count("getKtaccount");
  // The unbinding happened on the server alone; the page keeps its old row until this call fetches
  // the accounts again.
  page->tokenRequest();
  ASSERT_TRUE(answered("getKtaccount", before + 1));
  EXPECT_EQ(walletRow(page), "未绑定");
}

}  // namespace
