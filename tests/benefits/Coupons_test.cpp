// The quarter's coupons against the loopback benefit service: the bound
// account and what is left, the choice of counts and its total, the claim
// with its deal, the limits on the client and on the server, and the
// claim-record page with its fixed sample, reached only by its name.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <memory>
#include <string>

#include "benefits/BenefitViewController.h"
#include "benefits/RecordViewController.h"
#include "core/KTLOChainRequest.h"
#include "foundation/ClassRegistry.h"
#include "foundation/UserDefaults.h"
#include "tests/home/MessageBoxTestSupport.h"
#include "ui/Application.h"
#include "ui/Image.h"
#include "ui/NavigationBar.h"
#include "ui/Window.h"

namespace {

using msgtest::harness;
using msgtest::hasToast;
using msgtest::sent;
using msgtest::waitFor;
using Selection = std::map<std::string, std::string>;

// Prefers the attributed string's plain characters and falls back to the ordinary text, so a check
// on a label holds whichever of the two the screen sets.
std::string text(const std::shared_ptr<kit::Label>& label) {
  return label->attributedText() ? label->attributedText()->string() : label->text();
}

// The helpers press the screen's real row buttons, so a choice in these tests takes the same path
// as a user's tap. Rows are counted from 0 and sit in section 0.
class Coupons : public msgtest::SignedInApp {
 protected:
  // Binds the shopping account on the server as the name binding does.
  void bindOnServer(const std::string& account) {
    // The request must outlive its own start, so it is held in a local until the wait below ends.
    auto request = KTLOChainRequest::initWithDictionary(kit::Value::dictionary(
        {{"baseUrl", server().baseUrl(loopback::ListenerKind::Outer)},
         {"messageName", "boundAccount"},
         {"requestDict", kit::Value::dictionary({{"userName", "zhangsan"}, {"ktAccount", account}, {"paraWantToken", "token"}})}}));
    bool done = false;
    // Both outcomes set the flag, because the helper waits only for an answer. Whether the account
    // is bound shows later, in what the screen displays.
    request->startWithCompletionBlockWithSuccess_failure([&](auto&) { done = true; }, [&](auto&) { done = true; });
    ASSERT_TRUE(waitFor([&] { return done; }));
  }

  // Returns once the screen has either an allowance or something to complain about, so it serves
  // bound and unbound accounts alike.
  std::shared_ptr<BenefitViewController> open() {
    auto screen = kit::ViewController::make<BenefitViewController>();
    pushOnMessagesTab(screen);
    // Any toast ends this wait, even one left from an earlier step. A test that opens the screen a
    // second time has to let old toasts go first.
    EXPECT_TRUE(waitFor([&] { return screen->retainCountStr().has_value() || !kit::testing::UiDriver::toasts().empty(); }));
    EXPECT_TRUE(msgtest::settled());
    return screen;
  }

  // Scrolls before asking for the cell, since a table view hands out cells only for rows it
  // currently shows, and pumps once so the scroll takes effect. The result is null if the row has
  // no cell of this type.
  std::shared_ptr<BenefitCell> row(const std::shared_ptr<BenefitViewController>& screen, long r) {
    screen->bebefitTab()->scrollToRowAtIndexPath_atScrollPosition_animated(kit::IndexPath::indexPathForRow_inSection(r, 0),
                                                                          kit::TableViewScrollPosition::Middle, false);
    harness().pump();
    return std::dynamic_pointer_cast<BenefitCell>(screen->bebefitTab()->cellForRowAtIndexPath(kit::IndexPath::indexPathForRow_inSection(r, 0)));
  }
  // Looks the cell up again for each tap, so no tap relies on a cell fetched before the previous
  // one changed the table.
  void plus(const std::shared_ptr<BenefitViewController>& screen, long r, int times = 1) {
    for (int i = 0; i < times; ++i) row(screen, r)->addCountBtn()->sendActionsForControlEvents(kit::ControlEventTouchUpInside);
  }
  void minus(const std::shared_ptr<BenefitViewController>& screen, long r) {
    row(screen, r)->reduceCountBtn()->sendActionsForControlEvents(kit::ControlEventTouchUpInside);
  }
  // The claim button shows its state in two ways, by accepting touches and by having a background
  // image. Both must hold, so a button that only looks enabled, or only reacts, does not count.
  bool claimable(const std::shared_ptr<BenefitViewController>& screen) {
    return screen->getBenefitBtn()->isUserInteractionEnabled() && screen->getBenefitBtn()->currentBackgroundImage();
  }
};

// The face values follow from the cases in this file: row 3 is worth 100 and row 5 is worth 200,
// so 4 × 100 + 1 × 200 = 600. Row 0 is worth 10 and row 7 is worth 500, so 10 + 2 × 500 = 1010.
TEST(CouponTotal, SumsCountsTimesFaceValuesWithoutWrapping) {
  const std::string huge = std::to_string(INT_MAX);
  struct Case {
    Selection selection;
    long long total;
  } cases[] = {
      {{}, 0},
      {{{"3", "4"}, {"5", "1"}}, 600},
      {{{"0", "1"}, {"7", "2"}}, 1010},
      {{{"8", "5"}, {"x", "1"}, {"-1", "3"}, {"2", "1"}}, 50},  // keys that are not a row add nothing
      {{{"7", huge}, {"6", huge}}, 900LL * INT_MAX},            // far above any allowance, never negative
  };
  // The expected total is a long long because 900 × 2147483647 = 1932735282300 is far outside an
  // int. A total that wrapped to a negative number would pass a check against the allowance.
  for (const auto& c : cases) EXPECT_EQ(BenefitViewController::checkBenefitCount(c.selection), c.total);
}

// The type in a deal is the row plus one: row 3 becomes type "4" and row 5 becomes type "6", while
// the count stays as it was chosen.
TEST(CouponDeal, OneObjectPerEntryWithCountAndTypeAsTexts) {
  const kit::Value deal = kit::Value::fromJSON(BenefitViewController::geeRequestStr({{"3", "4"}, {"5", "1"}}));
  ASSERT_TRUE(deal.isArray());
  // Checked before the map is filled, because two entries of the same type would fall together
  // there and go unnoticed.
  ASSERT_EQ(deal.count(), 2u);
  std::map<std::string, std::string> byType;
  // Collecting by type makes the comparison independent of the order in which the entries were
  // written.
  for (std::size_t i = 0; i < deal.count(); ++i) byType[deal[i]["type"].asString()] = deal[i]["quality"].asString();
  EXPECT_EQ(byType, (std::map<std::string, std::string>{{"4", "4"}, {"6", "1"}}));
  EXPECT_NE(BenefitViewController::geeRequestStr({{"3", "4"}}).find('\n'), std::string::npos) << "pretty-printed";
}

TEST_F(Coupons, ShowsWhatIsLeftAndClaimsTheChosenCouponsForTheBoundAccount) {
  // The binding has to be on the server before the screen opens, since the screen asks for the
  // account as it appears.
  bindOnServer("zhangsan_kt");
  auto screen = open();
  EXPECT_EQ(screen->title(), std::optional<std::string>("领取福利券"));
  EXPECT_FALSE(screen->navigationItem()->rightBarButtonItem()) << "no way to the claim records";
  EXPECT_FALSE(kit::testing::UiDriver::findText("领取记录"));
  EXPECT_EQ(text(screen->retainCountLab()), "本季度还剩余可领 ￥600");
  EXPECT_EQ(screen->ktAccountStr(), "zhangsan_kt");
  EXPECT_FALSE(claimable(screen)) << "nothing chosen yet";

  // 4 × 100 plus 200 is exactly the 600 left, so this also shows that a choice equal to the
  // allowance may still be claimed.
  plus(screen, 3, 4);
  plus(screen, 5);
  EXPECT_EQ(text(screen->currentCountLab()), "当前已选中金额 ￥ 600");
  EXPECT_EQ(screen->allTicketListDic(), (Selection{{"3", "4"}, {"5", "1"}}));
  ASSERT_TRUE(claimable(screen));

  // Forgets the requests made while opening, so that what is counted below belongs to the claim.
  server().requests().clear();
  // This only raises the question; the claim itself follows the answer to the alert.
  screen->confirmTickets(nullptr);
  auto alerts = kit::testing::UiDriver::alerts();
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts.front()->title(), std::optional<std::string>("确认操作"));
  EXPECT_EQ(alerts.front()->message(), std::optional<std::string>("领取总金额:￥600"));
  ASSERT_TRUE(kit::testing::UiDriver::answerAlert("确定"));
  ASSERT_TRUE(waitFor([&] { return hasToast("领取成功,剩余金额￥0"); }));

  auto grants = sent(server(), "grantCoupon");
  ASSERT_EQ(grants.size(), 1u);
  EXPECT_EQ(grants[0].params["ktAccount"], kit::Value("zhangsan_kt"));
  // The deal travels as JSON text inside the parameter, not as a nested array, so it is parsed
  // before its two entries are counted.
  EXPECT_EQ(kit::Value::fromJSON(grants[0].params["deal"].asString()).count(), 2u);
  EXPECT_EQ(text(screen->retainCountLab()), "本季度还剩余可领 ￥0");
  EXPECT_TRUE(screen->allTicketListDic().empty());
  // With nothing chosen the label has no space after the ￥, unlike the "￥ 600" of a chosen total.
  // The two texts are compared as they stand.
  EXPECT_EQ(text(screen->currentCountLab()), "当前已选中金额 ￥0");
  EXPECT_EQ(row(screen, 3)->countTF()->text(), "");
  EXPECT_FALSE(claimable(screen));
  // The device keeps no log of the claim.
  EXPECT_FALSE(kit::UserDefaults::standardUserDefaults().objectForKey("benefitClaims").isDictionary());
}

// The server's quarter, on China time: January to March, then April on.
TEST_F(Coupons, AClaimCountsAgainstItsOwnQuarter) {
  bindOnServer("zhangsan_kt");
  // Set before the screen opens, so that the allowance shown and the claim below both fall in the
  // first quarter.
  harness().clock().set(1771128000);  // 2026-02-15 12:00 China time
  auto screen = open();
  ASSERT_EQ(text(screen->retainCountLab()), "本季度还剩余可领 ￥600");
  // One coupon of 500 and one of 100 use up the whole 600, which makes the quarter's remainder
  // exactly 0.
  plus(screen, 7);
  plus(screen, 3);
  screen->confirmTickets(nullptr);
  ASSERT_TRUE(kit::testing::UiDriver::answerAlert("确定"));
  ASSERT_TRUE(waitFor([&] { return hasToast("领取成功,剩余金额￥0"); }));
  navAt(2)->popToRootViewControllerAnimated(false);
  // Lets the claim's toast go. open() also returns on a toast, so a leftover one could end its
  // wait before the new allowance has arrived.
  harness().advance(3);

  struct Case {
    const char* when;
    double seconds;
    const char* left;
  };
  // The two moments are 3600 seconds apart, on either side of midnight in China. In UTC both are
  // still March 31, at 15:00 and 16:00, so a quarter reckoned in UTC would fail the second case.
  const Case cases[] = {
      {"2026-03-31 23:00", 1774969200, "本季度还剩余可领 ￥0"},
      {"2026-04-01 00:00", 1774972800, "本季度还剩余可领 ￥600"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.when);
    harness().clock().set(c.seconds);
    auto again = open();
    EXPECT_EQ(text(again->retainCountLab()), c.left);
    navAt(2)->popToRootViewControllerAnimated(false);
    harness().advance(3);
  }
}

TEST_F(Coupons, MinusOnAnEmptyRowShowsNothingChosenAndTypedCountsWaitForATap) {
  bindOnServer("zhangsan_kt");
  auto screen = open();
  // A count of zero does not go below zero, leaves no "0" entry in the choice, and keeps the field
  // blank instead of showing "0".
  minus(screen, 0);
  EXPECT_TRUE(screen->allTicketListDic().empty());
  EXPECT_EQ(row(screen, 0)->countTF()->text(), "");

  row(screen, 2)->countTF()->setText(std::string("5"));
  EXPECT_TRUE(screen->allTicketListDic().empty()) << "typing alone changes no choice";
  // The tap starts from the number in the field, not from the stored choice: the typed 5 plus 1
  // gives 6, and the minus below takes it back to 5.
  plus(screen, 2);
  EXPECT_EQ(screen->allTicketListDic(), (Selection{{"2", "6"}}));
  minus(screen, 2);
  EXPECT_EQ(screen->allTicketListDic(), (Selection{{"2", "5"}}));
}

TEST_F(Coupons, AChoiceAboveWhatIsLeftCannotBeClaimed) {
  bindOnServer("zhangsan_kt");
  auto screen = open();
  plus(screen, 7, 2);  // 1000 of 600
  EXPECT_FALSE(claimable(screen));
  // Calls the action directly, past the disabled button, to show that the action itself also
  // refuses a choice above the allowance.
  screen->confirmTickets(nullptr);
  EXPECT_TRUE(kit::testing::UiDriver::alerts().empty());

  // A count too large for the field's number stays above the allowance.
  row(screen, 7)->countTF()->setText(std::to_string(INT_MAX));
  plus(screen, 7);
  // The count stays at 2147483647 instead of stepping past the largest int, where it would turn
  // negative and slip under the limit.
  EXPECT_EQ(row(screen, 7)->countTF()->text(), std::to_string(INT_MAX));
  EXPECT_FALSE(claimable(screen));
}

TEST_F(Coupons, TheServerRefusesWhatTheQuarterNoLongerHolds) {
  bindOnServer("zhangsan_kt");
  // The screen believes more is left than the server keeps.
  server().script("residualAmount", loopback::Reply::success(kit::Value::dictionary({{"amount", "5000"}})));
  auto screen = open();
  // 2 × 500 = 1000 is within the scripted 5000 but above the 600 the server really keeps, so the
  // client lets the claim through and the server's own check has to stop it.
  plus(screen, 7, 2);
  ASSERT_TRUE(claimable(screen));
  screen->confirmTickets(nullptr);
  ASSERT_TRUE(kit::testing::UiDriver::answerAlert("确定"));
  ASSERT_TRUE(waitFor([&] { return hasToast("领取金额超过本季度剩余可领金额"); }));
  EXPECT_EQ(screen->allTicketListDic(), (Selection{{"7", "2"}})) << "a refused claim keeps the choice";
}

TEST_F(Coupons, AnUnboundAccountOnlyShowsTheServersMessage) {
  server().script("getKtaccount", loopback::Reply::error("您还未绑定岚迅账号"));
  auto screen = open();
  EXPECT_TRUE(hasToast("您还未绑定岚迅账号"));
  // The allowance is asked for only after the account is known, so a refused account lookup ends
  // the chain here.
  EXPECT_TRUE(sent(server(), "residualAmount").empty());
  EXPECT_EQ(text(screen->retainCountLab()), "本季度还剩余可领 ￥0");
  // One coupon of row 0 is worth 10, already more than the 0 left, so even the smallest choice
  // stays unclaimable.
  plus(screen, 0);
  EXPECT_FALSE(claimable(screen));
}

TEST_F(Coupons, TheRecordPageOpensByItsNameWithItsFixedSample) {
  // The class is found by its name as a string, so renaming it without its registration breaks
  // this at run time, not at compile time.
  auto records = kit::ClassRegistry::shared().createAs<RecordViewController>("RecordViewController");
  ASSERT_TRUE(records);
  pushOnMessagesTab(records);
  // The page switches the application's status bar style while it is shown; the end of the test
  // checks that leaving it brings the light style back.
  EXPECT_EQ(kit::Application::shared().statusBarStyle(), kit::Application::StatusBarStyle::Default);
  EXPECT_EQ(records->summaryLab()->attributedText()->string(), "本季度您已领取 580元 岚券");
  auto table = records->skinTab();
  EXPECT_EQ(table->frame(), kit::Rect(30, 70, 300, records->view()->bounds().height() - 50));
  ASSERT_EQ(table->numberOfSections(), 3);
  for (long section = 0; section < 3; ++section) {
    SCOPED_TRACE(section);
    ASSERT_EQ(table->numberOfRowsInSection(section), 1);
    // Asks the data source directly, so every section's cell is checked even if it is scrolled out
    // of view. The text search after the loop then shows that the table really displays them.
    auto cell = std::dynamic_pointer_cast<RecordCell>(
        records->tableView_cellForRowAtIndexPath(*table, kit::IndexPath::indexPathForRow_inSection(0, section)));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->detailImg()->image(), kit::Image::imageNamed("200.png"));
    EXPECT_EQ(cell->deadlineLab()->text(), "有效期至-2014.07.09");
    EXPECT_EQ(cell->countLab()->text(), "x 8");
  }
  EXPECT_TRUE(kit::testing::UiDriver::findText("有效期至-2014.07.09"));
  navAt(2)->popViewControllerAnimated(false);
  harness().advance(1);
  EXPECT_EQ(kit::Application::shared().statusBarStyle(), kit::Application::StatusBarStyle::LightContent);
}

// Each of the two requests has one code for an answer that cannot be used and another for a failed
// one. "[]" is valid JSON but not a dictionary, so it counts as the first kind.
TEST_F(Coupons, FailuresShowTheirCodes) {
  struct Case {
    const char* message;
    loopback::Reply reply;
    const char* code;
  } cases[] = {
      {"getKtaccount", loopback::Reply::text("[]", "application/json"), "0801"},
      {"getKtaccount", loopback::Reply::text("", "text/plain", 500), "0800"},
      {"residualAmount", loopback::Reply::text("[]", "application/json"), "0803"},
      {"residualAmount", loopback::Reply::text("", "text/plain", 500), "0802"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(std::string(c.message) + " " + c.code);
    server().script(c.message, c.reply);
    auto screen = kit::ViewController::make<BenefitViewController>();
    pushOnMessagesTab(screen);
    // Waits for this case's own code instead of using open(), which would accept any toast. A miss
    // is recorded without leaving the loop, so the cleanup below still runs for the next case.
    EXPECT_TRUE(waitFor([&] { return hasToast(std::string("小LO开小差了，请稍后再试.\n（错误码：") + c.code + "）"); }));
    EXPECT_TRUE(msgtest::settled());
    goBack();
    // Gives the toast time to go, so the next case starts from a clear screen.
    harness().advance(4);
    harness().pump();
  }
}

}  // namespace
