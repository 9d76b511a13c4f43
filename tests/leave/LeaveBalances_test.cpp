// "我的假期" (both pages) and the expiring-leave list: the balances and
// their counters, the request's body, the pages they open, failures, the
// grid's columns and rows, and the explanation's layout.
#include <gtest/gtest.h>

#include <map>

#include "foundation/ClassRegistry.h"
#include "leave/HolidayBankCell.h"
#include "server/ReplyGate.h"
#include "leave/HolidayBankViewController.h"
#include "leave/HolidayTipsViewController.h"
#include "leave/HolidayViewController.h"
#include "leave/NewHolidayBankCell.h"
#include "leave/NewHolidayBankViewController.h"
#include "shell/VqFormViewQuickBuilder.h"
#include "tests/attendance/AttendanceTestSupport.h"
#include "tests/shell/StartUpSupport.h"
#include "ui/Button.h"
#include "ui/CountingLabel.h"
#include "foundation/TextForms.h"
#include "ui/Label.h"

namespace {

using atttest::harness;
using atttest::hasToast;
using atttest::ok;
using kit::testing::UiDriver;
using Value = kit::Value;

// paidLeave is text while the others are numbers, so the pages are tested with both forms a
// balance can take.
Value balances(double annual) {
  return Value::dictionary({{"annualLeave", annual}, {"welfareAnnualLeave", 16}, {"paidLeave", "12.5"}, {"sickLeave", 24}});
}

class BalancesTest : public atttest::AttendanceApp {
 protected:
  template <class T>
  std::shared_ptr<T> open(const char* name) {
    // The page is created by its registered name, as the app would do it, and the cast is null if
    // that name yields another class. Pushing it makes it appear, which sends its request, so a
    // test scripts the reply before calling this.
    auto page = std::dynamic_pointer_cast<T>(kit::ClassRegistry::shared().create(name, "init"));
    EXPECT_TRUE(page);
    pushOnHomeTab(page);
    return page;
  }
  // Each balance has a section of its own with a single row, hence the fixed row 0.
  std::shared_ptr<NewHolidayBankCell> row(const std::shared_ptr<NewHolidayBankViewController>& page, long section) {
    return std::dynamic_pointer_cast<NewHolidayBankCell>(page->holidayBankTab()->cellForRowAtIndexPath({section, 0}));
  }
};

TEST_F(BalancesTest, TheCountersRunUpToTheBalancesInHours) {
  // The gate holds the reply back so that the labels can be seen in their state before any balance
  // has arrived.
  auto gate = std::make_shared<loopback::ReplyGate>();
  server().script("psQuery", ok(balances(5)).heldBy(gate));
  auto page = open<NewHolidayBankViewController>("NewHolidayBankViewController");
  EXPECT_EQ(page->title(), "我的假期");
  ASSERT_TRUE(atttest::waitFor([&] { return sentCount("psQuery") == 1; }));
  for (long s = 0; s < 4; ++s) EXPECT_EQ(row(page, s)->countPercentageLabel()->text(), "0.0") << "before the reply";
  const auto sent = server().requests().last("psQuery");
  EXPECT_EQ(sent->method, "GET");
  EXPECT_EQ(sent->params["userName"], Value("zhangsan"));
  EXPECT_EQ(sent->params["token"].asString(), sent->token) << "the one-time token is a parameter too";

  gate->open();
  ASSERT_TRUE(waitForSent("psQuery", 1));
  // The labels count up over time, so the clock goes just past the animation's length before the
  // final figures are compared.
  harness().advance(kit::CountingLabel::kDefaultDuration + 0.1);
  // In the order of the sections: annual, paid, sick and welfare annual leave, which is not the
  // order of the reply's keys.
  const char* shown[] = {"5.0", "12.5", "24.0", "16.0"};
  for (long s = 0; s < 4; ++s) {
    EXPECT_EQ(row(page, s)->countPercentageLabel()->text(), shown[s]);
    EXPECT_EQ(row(page, s)->unitLab()->text(), "时");
  }

  // An error keeps the balances and says why.
  server().script("psQuery", loopback::Reply::error("假期系统维护中"));
  // Stands in for a return to the page: each appearance asks for the balances again.
  page->viewWillAppear(false);
  ASSERT_TRUE(waitForSent("psQuery", 2));
  EXPECT_TRUE(hasToast("假期系统维护中"));
  // The failed request leaves the earlier balances in place instead of clearing them.
  EXPECT_EQ(page->bankDataDic()["annualLeave"], Value(5));
}

TEST_F(BalancesTest, RowsOpenTheirTypesTipsAndTheButtonTheFormWithTheBalances) {
  server().script("psQuery", ok(balances(40)));
  auto page = open<NewHolidayBankViewController>("NewHolidayBankViewController");
  ASSERT_TRUE(waitForSent("psQuery", 1));
  // Scripted before the row is selected, because the tips page sends this request as soon as it
  // opens.
  server().script("hr/getSurplusVatList", ok(Value::dictionary({{"surplusVatList", Value::array()}})));
  page->tableView_didSelectRowAtIndexPath(*page->holidayBankTab(), {1, 0});
  auto tips = std::dynamic_pointer_cast<HolidayTipsViewController>(top());
  ASSERT_TRUE(tips);
  EXPECT_EQ(tips->holidayTypeStr(), "调休");
  ASSERT_TRUE(waitForSent("hr/getSurplusVatList", 1));
  // The row's leave type doubles as the request's parameter, so a changed title would change what
  // the server is asked.
  EXPECT_EQ(lastParams("hr/getSurplusVatList")["vatType"], Value("调休"));
  home()->popViewControllerAnimated(false);
  ASSERT_TRUE(waitForSent("psQuery", 2)) << "coming back asks again";

  ASSERT_TRUE(UiDriver::tap(page->applyButton()));
  auto form = std::dynamic_pointer_cast<HolidayViewController>(top());
  ASSERT_TRUE(form);
  // Compared as numbers because the balances mix text and numbers: paidLeave is "12.5", the others
  // are numeric.
  for (const char* key : {"annualLeave", "welfareAnnualLeave", "paidLeave", "sickLeave"})
    EXPECT_EQ(kit::doubleOf(form->holidayBankDic()[key]), kit::doubleOf(balances(40)[key])) << key;
  // One request from opening the page and one from coming back to it; the form added none.
  EXPECT_EQ(sentCount("psQuery"), 2u) << "handed-over balances are not asked for again";
}

// The leave form as the older page creates it, keeping what it is handed
// (the form itself puts its balance back to "0" when it appears).
class HandedForm : public HolidayViewController {
 public:
  // Records the value and still passes it on, so the form behaves as usual while the test keeps
  // what was handed over even after the form resets its own copy.
  bool setValue_forKey(const Value& value, const std::string& key) override {
    handed[key] = value;
    return HolidayViewController::setValue_forKey(value, key);
  }
  std::map<std::string, Value> handed;
};

TEST_F(BalancesTest, TheOlderPageShowsAnnualLeaveInDaysAndHandsOverHours) {
  // Puts the recording form under the real form's name, so the page creates it without knowing.
  // This has to happen before a row is selected.
  kit::ClassRegistry::shared().registerClass(
      "HolidayViewController",
      [](const std::string&, const kit::Array&) -> std::shared_ptr<kit::Object> {
        return kit::ViewController::make<HandedForm>();
      });
  server().script("psQuery", ok(balances(5)));
  auto page = open<HolidayBankViewController>("HolidayBankViewController");
  ASSERT_TRUE(waitForSent("psQuery", 1));
  // The older page reads the annual balance as days of 8 hours: 5 is shown as "5 天" and handed
  // over as 5 * 8 = 40, printed with six decimals. The other two are hours already and are handed
  // over unchanged, as text.
  const struct {
    long section;
    const char* title;
    const char* shown;
    const char* handed;
  } rows[] = {{0, "年假", "5 天", "40.000000"}, {1, "调休", "12.5 小时", "12.5"}, {2, "病假", "24 小时", "24"}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.title);
    auto cell = std::dynamic_pointer_cast<HolidayBankCell>(page->holidayBankTab()->cellForRowAtIndexPath({r.section, 0}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->titileLab()->text(), r.title);
    EXPECT_EQ(cell->countLab()->text(), r.shown);
    ASSERT_TRUE(kit::testing::ScrollDriver::selectRow(*page->holidayBankTab(), {r.section, 0}));
    EXPECT_TRUE(hasToast("假期申请功能升级中，敬请期待！"));
    auto form = std::dynamic_pointer_cast<HandedForm>(top());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->handed["avilableRetainTime"], Value(r.handed));
    home()->popViewControllerAnimated(false);
    // Moves the clock on before the next row, whose toast has the same words.
    harness().advance(4);
  }
  // Back on the page it asks again; an empty reply is a failure there.
  ASSERT_TRUE(atttest::settled());
  // The rows above caused requests of their own, so later counts are taken relative to this one,
  // read once everything has settled.
  const auto asked = sentCount("psQuery");
  ASSERT_TRUE(kit::testing::ScrollDriver::selectRow(*page->holidayBankTab(), {1, 0}));
  ASSERT_TRUE(std::dynamic_pointer_cast<HandedForm>(top()));
  ASSERT_TRUE(waitForSent("psQuery", asked + 1)) << "the form asks for its own balances";
  // Scripted only after the form's own request has gone out, so that the empty reply meets the
  // page's next request and not the form's.
  server().script("psQuery", loopback::Reply::json(Value::dictionary()));
  home()->popViewControllerAnimated(false);
  harness().pump();
  ASSERT_TRUE(waitForSent("psQuery", asked + 2));
  EXPECT_TRUE(hasToast("小LO开小差了，请稍后再试.\n（错误码：1107）"));
}

class TipsTest : public atttest::AttendanceApp {
 protected:
  // Opens the page with the given reply and waits for its request. Since a test may open more than
  // one page, opened_ keeps the running count and the second call waits for the second request.
  std::shared_ptr<HolidayTipsViewController> open(const Value& content, bool presented = false) {
    server().script("hr/getSurplusVatList", ok(content));
    auto tips = std::dynamic_pointer_cast<HolidayTipsViewController>(
        kit::ClassRegistry::shared().create("HolidayTipsViewController", "init"));
    // The type and the presented flag are set before the push, because the page uses them once it
    // appears.
    tips->setHolidayTypeStr(std::string("年假"));
    tips->setIsSpeacial(presented);
    pushOnHomeTab(tips);
    EXPECT_TRUE(waitForSent("hr/getSurplusVatList", ++opened_));
    return tips;
  }
  std::size_t opened_ = 0;
};

TEST_F(TipsTest, TheGridShowsTwoOrThreeColumnsAndTheExplanationBelow) {
  // isDelay comes as a number and as text, and both 1 and "1" read as yes. Its presence in the
  // rows is what brings the third column.
  const Value three = Value::array({Value::dictionary({{"time", "24.0小时"}, {"expiry", "2027-03-31"}, {"isDelay", 1}}),
                                    Value::dictionary({{"time", "16.0小时"}, {"expiry", "2027-12-31"}, {"isDelay", 0}}),
                                    Value::dictionary({{"time", "8.0小时"}, {"expiry", "2028-01-31"}, {"isDelay", "1"}})});
  auto tips = open(Value::dictionary({{"surplusVatList", three}, {"description", "年假可延期至次年"}}));
  EXPECT_EQ(tips->title(), "年假");
  EXPECT_EQ(tips->tabHeaderArry(), (std::vector<std::string>{"假期", "到期时间", "是否已延期"}));
  EXPECT_EQ(tips->tabDetailArry(), (std::vector<std::vector<std::string>>{
                                       {"24.0小时", "2027-03-31", "是"}, {"16.0小时", "2027-12-31", "否"}, {"8.0小时", "2028-01-31", "是"}}));
  // The height counts two lines more than there are rows: three rows make 5 lines of 35, plus 10,
  // so 185.
  EXPECT_EQ(tips->line()->frame().y(), 0 + 5 * 35 + 10) << "more than three lines: 35 a line";
  EXPECT_FALSE(tips->tipsTitleLab()->isHidden());
  // The explanation is indented by three spaces, which stay even when there is no text to follow
  // them.
  EXPECT_EQ(tips->descrTextView()->text(), "   年假可延期至次年");

  home()->popViewControllerAnimated(false);
  // Without isDelay in the row the grid drops to two columns, in the header and the details alike.
  tips = open(Value::dictionary({{"surplusVatList", Value::array({Value::dictionary({{"time", "2.5小时"}, {"expiry", "2027-01-15"}})})}}));
  EXPECT_EQ(tips->tabHeaderArry().size(), 2u);
  EXPECT_EQ(tips->tabDetailArry(), (std::vector<std::vector<std::string>>{{"2.5小时", "2027-01-15"}}));
  // One row makes 3 lines, few enough for the taller 40: 3 * 40 + 10 = 130. The position is set
  // even though the line itself is hidden here.
  EXPECT_EQ(tips->line()->frame().y(), 0 + 3 * 40 + 10);
  EXPECT_TRUE(tips->tipsTitleLab()->isHidden()) << "no explanation, no heading";
  EXPECT_TRUE(tips->line()->isHidden());
  EXPECT_EQ(tips->descrTextView()->text(), "   ");
}

TEST_F(TipsTest, AnEmptyListShowsAZeroRowPushedAndNoGridPresented) {
  auto tips = open(Value::dictionary({{"surplusVatList", Value::array()}}));
  // A pushed page fills an empty list with a placeholder row of zero and no date, so the grid
  // still has something to show.
  EXPECT_EQ(tips->tabDetailArry(), (std::vector<std::vector<std::string>>{{"0", ""}}));
  EXPECT_TRUE(tips->grid());
  EXPECT_FALSE(tips->naTitleLab()->isHidden());

  home()->popViewControllerAnimated(false);
  tips = open(Value::dictionary({{"surplusVatList", Value::array()}}), true);
  // A presented page builds no grid for an empty list, so callers have to expect a null one.
  EXPECT_FALSE(tips->grid());
  EXPECT_TRUE(tips->naTitleLab()->isHidden());
  // Only one line of 40 is counted: 10 + 40 + 60 = 110.
  EXPECT_EQ(tips->line()->frame().y(), 10 + 1 * 40 + 60) << "the presented page's base and margin";
  EXPECT_TRUE(home()->isNavigationBarHidden());
}

}  // namespace
