// The approval time line and its person card, reached from the to-do
// screen's second tab, and the search by applicant with approval from its
// results, against the loopback server's demo applications and requests.
#include <gtest/gtest.h>

#include "approvals/BLSearchListPage.h"
#include "approvals/BLTimeLineViewController.h"
#include "approvals/BackLogListViewController.h"
#include "approvals/BacklogSearchViewController.h"
#include "approvals/BasicReferView.h"
#include "approvals/MyApplyCell.h"
#include "approvals/PublicPersonInfoPage.h"
#include "home/KTLONewHomeViewController.h"
#include "server/ReplyGate.h"
#include "tests/approvals/ApprovalsTestSupport.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/GestureRecognizer.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/MessageComposer.h"
#include "ui/NavigationBar.h"
#include "ui/SearchBar.h"
#include "ui/SegmentedControl.h"

namespace {

using bltest::harness;
using bltest::hasToast;
using kit::testing::UiDriver;

// Screens are opened the way a user reaches them, and each step waits for the server's reply
// before the test reads what the screen shows. The helpers lead from the to-do list to its second
// segment and on to the time line of a chosen row. From there a pending step opens the person
// card, which dials or writes mail. The search runs in its own navigation stack and feeds a result
// list that approves in batches. Reply counts add up over a test, so a later wait names the total
// so far.
class TimeLineAndSearch : public bltest::ApprovalsApp {
 protected:
  // GoogleTest constructs the fixture before it calls SetUp, so the user type is in place by then.
  TimeLineAndSearch() { userType_ = "0"; }

  std::shared_ptr<BackLogListViewController> openToDo() {
    auto screen = BackLogListViewController::initWithNibName_bundle(std::string("BackLogListViewController"),
                                                                    std::nullopt);
    screen->setHidesBottomBarWhenPushed(true);
    pushOnHomeTab(screen);
    waitForReplies("myTaskListSaf", 1);
    return screen;
  }
  // Segment, reply, row, reply: the row can be selected only after the second list has arrived.
  // The checks use EXPECT because GoogleTest's ASSERT macros need a function returning void.
  // Callers therefore have to test the result, which is null when another screen is on top.
  std::shared_ptr<BLTimeLineViewController> openTimeLineOfRow(BackLogListViewController& screen, long row) {
    EXPECT_TRUE(UiDriver::tapText("我的申请")) << "the segment's title is tappable by its text";
    waitForReplies("myApplyListSaf", 1);
    EXPECT_EQ(screen.backLogType(), 1);
    EXPECT_TRUE(kit::testing::ScrollDriver::selectRow(*screen.myBLListPage()->mTableView(), {0, row}));
    harness().advance(1);
    auto line = std::dynamic_pointer_cast<BLTimeLineViewController>(homeNav()->topViewController());
    EXPECT_TRUE(line);
    if (line) waitForReplies("myApproveListSaf", 1);
    return line;
  }
  // Gives null when the row has no cell or the cell is of another type, so callers assert before
  // using it.
  std::shared_ptr<MyApplyCell> stepCell(BLTimeLineViewController& line, long row) {
    return std::dynamic_pointer_cast<MyApplyCell>(line.blTimeLineTab->cellForRowAtIndexPath({0, row}));
  }
};

TEST_F(TimeLineAndSearch, TheTimeLineShowsTheStepsInOrderAndOnlyThePendingOneOpensTheCard) {
  auto screen = openToDo();
  auto line = openTimeLineOfRow(*screen, 1);  // the expense claim: two steps done, two pending
  ASSERT_TRUE(line);
  EXPECT_EQ(line->reqID(), std::optional<std::string>("APP20260104011"));
  EXPECT_EQ(lastParams("myApproveListSaf")["reqId"], kit::Value("APP20260104011"));
  ASSERT_EQ(line->timeLineDataArry().count(), 4u);
  // A name is the step's title with the approver in brackets.
  const std::vector<std::string> names = {"提交申请(张三)", "部门经理审批(王强)", "财务审核(钱七)", "出纳付款(周九)"};
  for (long row = 0; row < 4; ++row) {
    SCOPED_TRACE(row);
    auto cell = stepCell(*line, row);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->nameLabel()->text(), names[row]);
    // The tag carries the row in steps of 100, so the third step has 200.
    EXPECT_EQ(cell->nameLabel()->tag(), row * 100);
    // Rows 0 and 1 are done, rows 2 and 3 wait. Waiting decides three things together: the text in
    // place of a time, the tap recogniser and the styled name.
    const bool pending = row >= 2;
    EXPECT_EQ(cell->timeLabel()->text() == "等待处理", pending);
    EXPECT_EQ(cell->nameLabel()->gestureRecognizers().size(), pending ? 1u : 0u);
    EXPECT_EQ(cell->nameLabel()->attributedText().has_value(), pending);
    EXPECT_EQ(cell->lineImage()->isHidden(), row == 3) << "only the last step hides its line";
  }
  // The styled name underlines the approver only, twice.
  const auto styled = line->nameStr_title("钱七", "财务审核");
  // The approver is the first argument and the title the second, the reverse of their order in the
  // text.
  EXPECT_EQ(styled.string(), "财务审核(钱七)");

  // The pending approver's card: the first account of the step.
  auto cell = stepCell(*line, 2);
  ASSERT_TRUE(UiDriver::tap(std::shared_ptr<kit::View>(cell->nameLabel())));
  harness().advance(1);
  auto card = std::dynamic_pointer_cast<PublicPersonInfoPage>(homeNav()->topViewController());
  ASSERT_TRUE(card);
  EXPECT_EQ(card->erpStr(), "qianqi");
  // The card's details come from this reply, so reading them any earlier would find none.
  waitForReplies("getUserErpNoManager", 1);
  EXPECT_EQ(lastParams("getUserErpNoManager")["erpId"], kit::Value("qianqi"));
  EXPECT_EQ(card->detailInfoDic()["realName"], kit::Value("钱七"));
  EXPECT_TRUE(UiDriver::findText("岚迅科技/财务中心"));

  // Call: the telephone address with the digits only; mail: the composer.
  ASSERT_TRUE(kit::testing::ScrollDriver::selectRow(*card->personalDetailInfoTab, {0, 3}));
  ASSERT_FALSE(kit::Application::shared().openedURLs().empty());
  EXPECT_EQ(kit::Application::shared().openedURLs().back(), "telprompt://15800001111");
  // This switch belongs to the mail class, not to one card, so it stays off until it is turned on
  // again below.
  kit::MailComposeViewController::setCanSendMail(false);
  ASSERT_TRUE(kit::testing::ScrollDriver::selectRow(*card->personalDetailInfoTab, {0, 4}));
  EXPECT_TRUE(hasToast("你还没有设置邮箱账号呢~"));
  kit::MailComposeViewController::setCanSendMail(true);
  // The earlier toast is cleared first, so that it is out of the way for the next attempt.
  letToastsGo();
  ASSERT_TRUE(kit::testing::ScrollDriver::selectRow(*card->personalDetailInfoTab, {0, 4}));
  harness().advance(1);
  // The composer may be presented by the card, the navigation controller or the tab controller, so
  // the test looks at them in turn, from the inside out.
  auto shown = card->presentedViewController();
  if (!shown) shown = homeNav()->presentedViewController();
  if (!shown) shown = app->tabVC()->presentedViewController();
  auto composer = std::dynamic_pointer_cast<kit::MailComposeViewController>(shown);
  ASSERT_TRUE(composer);
  EXPECT_EQ(composer->mail().to, std::vector<std::string>{"qianqi@lanxun.example.com"});
  EXPECT_EQ(composer->mail().subject, std::optional<std::string>("报告老板"));
  EXPECT_TRUE(composer->mail().bodyIsHTML);
  composer->finishWithResult(kit::MailComposeResult::Sent);
  harness().advance(1);
  EXPECT_TRUE(hasToast("分享成功"));
  letToastsGo();
}

TEST(PersonCard, PhoneAndMailChecks) {
  struct Case {
    const char* value;
    bool phone;
    bool mail;
  } cases[] = {
      {"13912345678", true, false},   {"12345678901", true, false},  // 11 digits always call
      {"1391234567", false, false},   {"0755-888812", false, false}, {"1380013800a", false, false},
      {"a@b.cn", false, true},
      {"wang@lanxu", false, false},  {"", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(PublicPersonInfoPage::isAPhoneNumber(c.value), c.phone);
    EXPECT_EQ(PublicPersonInfoPage::isValidateEmail(c.value), c.mail);
  }
}

TEST_F(TimeLineAndSearch, TheCardCallsOnlyAnElevenDigitMobileAndDialsItAsItStands) {
  const struct {
    const char* mobile;
    const char* dialled;  // null: no call
  } cases[] = {
      {"12345678901", "telprompt://12345678901"},
      {"13800138000", "telprompt://13800138000"},
      {"1380013800a", nullptr},
      {"138 0013 800", nullptr},
      {"1380013800", nullptr},
      {"138001380001", nullptr},
  };
  // Counts the cards opened so far, because the wait below compares with all replies since the
  // test began.
  std::size_t reply = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mobile);
    // The reply is scripted before the card is pushed, since the card asks for its data on
    // opening.
    server().script("getUserErpNoManager",
                    loopback::Reply::success(kit::Value::array({kit::Value::dictionary(
                        {{"realName", "钱七"}, {"userName", "qianqi"}, {"mobile", c.mobile}})})));
    auto card = PublicPersonInfoPage::initWithNibName_bundle(std::string("PublicPersonInfoPage"), std::nullopt);
    card->setErpStr("qianqi");
    pushOnHomeTab(card);
    waitForReplies("getUserErpNoManager", ++reply);
    ASSERT_EQ(card->detailInfoDic()["mobile"], kit::Value(c.mobile));
    // Opened addresses pile up over the loop, so a call shows as one more entry and a refusal as
    // an unchanged size. Looking at the last entry alone would find the number dialled in an
    // earlier case.
    const auto before = kit::Application::shared().openedURLs().size();
    ASSERT_TRUE(kit::testing::ScrollDriver::selectRow(*card->personalDetailInfoTab, {0, 3}));
    const auto& opened = kit::Application::shared().openedURLs();
    // 138 0013 800 is not squeezed into a number; with its blanks it is refused, as are ten and
    // twelve digits.
    if (c.dialled) {
      ASSERT_EQ(opened.size(), before + 1);
      EXPECT_EQ(opened.back(), c.dialled);
    } else {
      EXPECT_EQ(opened.size(), before) << "nothing is dialled";
    }
    homeNav()->popViewControllerAnimated(false);
    harness().advance(1);
  }
}

TEST_F(TimeLineAndSearch, SearchByApplicantApprovesFromTheResultsAndDropsAnOlderReply) {
  auto screen = openToDo();
  screen->searchBackLog();
  harness().advance(1);
  // The search is presented over the list in a navigation controller of its own, so it isn't found
  // on the home tab's stack.
  auto nav = std::dynamic_pointer_cast<kit::NavigationController>(screen->presentedViewController());
  ASSERT_TRUE(nav);
  auto search = std::dynamic_pointer_cast<BacklogSearchViewController>(nav->topViewController());
  ASSERT_TRUE(search);
  auto bar = search->backLogSearchBar();

  bar->setText(std::string("   "));
  search->searchBarSearchButtonClicked(*bar);
  EXPECT_TRUE(server().requests().named("queryTaskListSaf").empty()) << "blanks only send nothing";

  // An older search held at the server, a newer one answered first.
  auto gate = std::make_shared<loopback::ReplyGate>();
  // The hold applies to the next request of this name, so it has to be set before the older search
  // is sent.
  server().holdNext("queryTaskListSaf", gate);
  bar->setText(std::string("wangwu"));
  search->searchBarSearchButtonClicked(*bar);
  // The older request must have reached the server before the newer one goes out, or the gate
  // could catch the wrong one.
  ASSERT_TRUE(bltest::waitFor([&] { return server().requests().named("queryTaskListSaf").size() == 1; }));
  bar->setText(std::string(" lisi "));
  search->searchBarSearchButtonClicked(*bar);
  ASSERT_TRUE(bltest::waitFor([&] { return search->searchListPage()->allBLDataInfo().count() == 3u; }));
  // The blanks are looked at just to refuse an empty search; the text itself goes out with them.
  EXPECT_EQ(lastParams("queryTaskListSaf")["queryApplyer"], kit::Value(" lisi ")) << "sent as typed";
  gate->open();
  // The released reply has to arrive and be handled before the list is read again. Otherwise the
  // count of 3 would prove nothing about dropping it.
  ASSERT_TRUE(bltest::settled());
  harness().pump();
  auto list = search->searchListPage();
  ASSERT_EQ(list->allBLDataInfo().count(), 3u) << "the older reply does not replace the newer result";
  for (const auto& item : list->allBLDataInfo().asArray()) EXPECT_EQ(item["reqUserName"], kit::Value("李四"));

  // Tick two rows, approve them in one batch; they leave the list.
  list->checkBtnClick(0);
  list->checkBtnClick(2);
  // The ids are copied now because approval removes both rows and shifts the one between them.
  const std::string first = list->allBLDataInfo()[0]["reqId"].asString();
  const std::string third = list->allBLDataInfo()[2]["reqId"].asString();
  list->blPassBtnClick(nullptr);
  waitForReplies("submitApplication", 1);
  // Both ids travel in a single request, joined by a comma in row order.
  EXPECT_EQ(lastParams("submitApplication")["reqIds"], kit::Value(first + "," + third));
  EXPECT_EQ(lastParams("submitApplication")["submitResult"], kit::Value("1"));
  ASSERT_EQ(list->allBLDataInfo().count(), 1u);
  // Ticks are kept as row positions. Left behind, 0 would mark the wrong application and 2 would
  // lie past the end of a list of one.
  EXPECT_TRUE(list->checkIndexArry().empty());

  // A search without result empties the list and says so.
  letToastsGo();
  bar->setText(std::string("nobody"));
  search->searchBarSearchButtonClicked(*bar);
  // Three replies in total: the held search, the one that overtook it and this one. The search
  // with blanks sent nothing and doesn't count.
  waitForReplies("queryTaskListSaf", 3);
  EXPECT_EQ(list->allBLDataInfo().count(), 0u);
  EXPECT_TRUE(hasToast("亲,暂无此人申请"));
}

}  // namespace
