// The accounts page against the loopback benefit service: its rows and
// footers follow what the server has bound, each appearance asks again,
// the rows open the right binding screens, and failures keep the rows.
#include <gtest/gtest.h>

#include "benefits/BindingAccountViewController.h"
#include "benefits/BindingKTShoppingAccountTableViewController.h"
#include "benefits/IdentityAuthenticationViewController.h"
#include "benefits/MyAccountsViewController.h"
#include "foundation/ClassRegistry.h"
#include "server/Reply.h"
#include "server/ReplyGate.h"
#include "tests/benefits/AccountsFixture.h"
#include "ui/Label.h"
#include "ui/TableViewCell.h"

namespace {

using accountstest::kEquipNo;
using accountstest::kUser;
using accountstest::kWallet;
using loopback::Reply;

// In these tests section 0 is the shopping account and section 1 is the wallet, each with a single
// row.
class MyAccounts : public accountstest::AccountsTest {
 protected:
  // The page as the me page opens it: by class name, plain initialiser.
  std::shared_ptr<MyAccountsViewController> open() {
    auto screen = kit::ClassRegistry::shared().createAs<MyAccountsViewController>("MyAccountsViewController");
    EXPECT_TRUE(screen);
    // Counted before the push, because appearing is what sends the request. Counting afterwards
    // could already include it and make the wait expect one too many.
    const std::size_t before = count("getKtaccount");
    push(screen);
    EXPECT_TRUE(answered("getKtaccount", before + 1));
    return screen;
  }
  // A missing cell gives a marker text, so the comparison fails with a readable message instead of
  // dereferencing null.
  static std::string detail(const std::shared_ptr<MyAccountsViewController>& screen, long section) {
    auto cell = screen->MyAccountsTab()->cellForRowAtIndexPath(kit::IndexPath::indexPathForRow_inSection(0, section));
    return cell ? cell->detailTextLabel()->text() : "(no row)";
  }
  // An ASSERT in a helper leaves only the helper, so after a missed row the test itself goes on
  // and reports its own failures.
  void tapRow(const std::shared_ptr<MyAccountsViewController>& screen, long section) {
    ASSERT_TRUE(kit::testing::UiDriver::selectRow(*screen->MyAccountsTab(), section, 0));
    settle();
  }
  // Comes back to the page from a screen it opened.
  void comeBack() {
    nav->popViewControllerAnimated(false);
    settle();
  }
};

TEST_F(MyAccounts, RowsAndFootersFollowWhatTheServerHasBoundAtEachAppearance) {
  auto screen = open();
  EXPECT_EQ(screen->title(), std::optional<std::string>("账号"));
  EXPECT_EQ(detail(screen, 0), "未绑定");
  EXPECT_EQ(detail(screen, 1), "未绑定");
  EXPECT_EQ(screen->footerText(0), "绑定岚迅账号后可以享受公司福利");
  EXPECT_EQ(screen->footerText(1), "绑定岚迅钱包账号后可以领取电子餐券");
  EXPECT_TRUE(kit::testing::UiDriver::findText("绑定岚迅账号后可以享受公司福利"));

  // Bound elsewhere while the page was left for a binding screen.
  tapRow(screen, 1);
  // The change is made directly in the service, so the page can learn of it only by asking again.
  // Binding takes kEquipNo, while unbinding further down takes kUser.
  services.benefits->bindShoppingAccount(kEquipNo, "zs_kt");
  comeBack();
  ASSERT_TRUE(answered("getKtaccount", 2)) << "a new exchange at every appearance";
  // Two appearances make two full exchanges, each with a token of its own; none is kept for the
  // second.
  EXPECT_EQ(count("getRandomToken"), 2u);
  // The row shows the account name itself once bound, and the footer changes from the invitation
  // to bind into the instructions for unbinding.
  EXPECT_EQ(detail(screen, 0), "zs_kt");
  EXPECT_EQ(screen->footerText(0),
            "如需解绑，请使用电脑登陆http://ehr.lanxun.com/进入“人事管理 - 员工福利 - "
            "员工福利劵解绑“进行解绑，只有一次申请解绑的机会,请大家慎重使用。");

  // Unbound on the personnel website: the next appearance shows it again.
  services.benefits->unbindShoppingAccount(kUser);
  tapRow(screen, 1);
  comeBack();
  ASSERT_TRUE(answered("getKtaccount", 3));
  EXPECT_EQ(detail(screen, 0), "未绑定");
  EXPECT_EQ(screen->footerText(0), "绑定岚迅账号后可以享受公司福利");
}

TEST_F(MyAccounts, RowTapsOpenTheBindingOfAnUnboundAccountAndGuardABoundWallet) {
  auto screen = open();
  tapRow(screen, 0);
  EXPECT_TRUE(std::dynamic_pointer_cast<BindingKTShoppingAccountTableViewController>(top()));
  comeBack();
  // The reply to this appearance has to be in before the next tap, since a row acts on the state
  // the page has at that moment.
  ASSERT_TRUE(answered("getKtaccount", 2));
  tapRow(screen, 1);
  EXPECT_TRUE(std::dynamic_pointer_cast<BindingAccountViewController>(top())) << "an unbound wallet binds directly";
  // Scripted before the page reappears: its settling may already send.
  server->script("getKtaccount", Reply::success(kit::Value::dictionary({{"ktAccount", "zs_kt"}, {"lxzhAccount", kWallet}})));
  comeBack();
  // Without this wait the taps below could still find both accounts unbound and open the binding
  // screens.
  ASSERT_TRUE(answered("getKtaccount", 3));
  tapRow(screen, 0);
  EXPECT_EQ(top(), screen) << "a bound shopping account opens nothing";
  EXPECT_EQ(toastStyle("绑定KT购物账号为:\n zs_kt"), 4);
  harness().advance(3);  // the toast goes
  tapRow(screen, 1);
  auto check = std::dynamic_pointer_cast<IdentityAuthenticationViewController>(top());
  ASSERT_TRUE(check) << "a bound wallet asks for its password first";
  // The check screen is handed the wallet account that the page already knows, so the user does
  // not have to enter it.
  EXPECT_EQ(check->purseAccount(), std::optional<std::string>(kWallet));
}

TEST_F(MyAccounts, ARowTappedBeforeTheFirstReplyTreatsTheAccountAsUnbound) {
  auto gate = std::make_shared<loopback::ReplyGate>();
  // Holds back the page's first answer, which fixes the order of tap and reply. open() cannot be
  // used here because it waits for that very answer.
  server->holdNext("getKtaccount", gate);
  auto screen = kit::ClassRegistry::shared().createAs<MyAccountsViewController>("MyAccountsViewController");
  push(screen);
  tapRow(screen, 1);
  EXPECT_TRUE(std::dynamic_pointer_cast<BindingAccountViewController>(top()));
  // The reply now arrives while the binding screen covers the page, which has to accept it without
  // being on top.
  gate->open();
  EXPECT_TRUE(answered("getKtaccount", 1));
}

TEST_F(MyAccounts, RepliesUpdateOnlyWhatTheyCarryAndFailuresKeepTheRows) {
  auto screen = open();
  server->script("getKtaccount", Reply::success(kit::Value::dictionary({{"ktAccount", "zs_kt"}, {"lxzhAccount", kWallet}})));
  // Starts the same exchange as an appearance does, without leaving the page first.
  screen->tokenRequest();
  ASSERT_TRUE(answered("getKtaccount", 2));
  ASSERT_EQ(detail(screen, 1), kWallet);

  // The cases run in order and build on each other. The first leaves "zs_kt2", the second turns it
  // into the unbound text, and the failures after it must leave exactly that text and the wallet
  // unchanged. Moving a case changes what the later ones should expect.
  struct Case {
    const char* what;
    std::function<void()> script;
    std::string toast;
    int style;
    std::string shopping, wallet;
  } cases[] = {
      {"a reply without the wallet keeps it",
       [&] { server->script("getKtaccount", Reply::success(kit::Value::dictionary({{"ktAccount", "zs_kt2"}}))); }, "",
       0, "zs_kt2", kWallet},
      {"an empty shopping account shows as unbound",
       [&] { server->script("getKtaccount", Reply::success(kit::Value::dictionary({{"ktAccount", ""}}))); }, "", 0,
       "未绑定", kWallet},
      {"a refusal", [&] { server->script("getKtaccount", Reply::error("查询失败")); }, "查询失败", 1,
       "未绑定", kWallet},
      {"a reply that is no JSON", [&] { server->script("getKtaccount", Reply::text("<html>")); },
       coded("1113"), 4, "未绑定", kWallet},
      {"another error code",
       [&] { server->script("getKtaccount", Reply::json(kit::Value::dictionary({{"errorCode", "9"}}))); },
       coded("1113"), 4, "未绑定", kWallet},
      {"a token reply without a token",
       [&] { server->script("getRandomToken", Reply::success(kit::Value::dictionary())); }, coded("0001"),
       4, "未绑定", kWallet},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.script();
    const std::size_t tokens = count("getRandomToken");
    screen->tokenRequest();
    // Waits on the token request because every case makes it. The last case already goes wrong
    // there, so a wait for the account request would not suit it.
    ASSERT_TRUE(answered("getRandomToken", tokens + 1));
    // An empty toast text marks a case that succeeds, and its style of 0 is then not looked at.
    if (!c.toast.empty()) { EXPECT_EQ(toastStyle(c.toast), c.style) << ::testing::PrintToString(toastTexts()); }
    EXPECT_EQ(detail(screen, 0), c.shopping);
    EXPECT_EQ(detail(screen, 1), c.wallet);
    // Lets the toast go before the next case, since several cases expect the same text and an old
    // one would satisfy them.
    harness().advance(3.5);
    harness().pump();
  }
  // An exchange that breaks off has a code different from that of an unreadable reply: 1112
  // against 1113 for the account step, and 0000 against 0001 for the token step. In both steps the
  // rows stay as they were.
  breakingOff("getKtaccount", [&] { screen->tokenRequest(); }, coded("1112"));
  EXPECT_EQ(toastStyle(coded("1112")), 4);
  EXPECT_EQ(detail(screen, 1), kWallet);
  harness().advance(3.5);
  breakingOff("getRandomToken", [&] { screen->tokenRequest(); }, coded("0000"));
  EXPECT_EQ(detail(screen, 1), kWallet);
}

}  // namespace
