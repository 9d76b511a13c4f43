// The approval detail and sub-detail against the loopback server's demo
// requests: the sections of a request, paging through the opener's list
// with its first and last toasts, approval and rejection from the bottom
// bar (then the pop 1.5 s later), the placeholder and its removal, the
// newest load winning, and the sub-table grid.
#include <gtest/gtest.h>

#include "approvals/AlertviewWithInputTF.h"
#include "approvals/BLDetailViewController.h"
#include "approvals/BLSubDetailPage.h"
#include "server/ReplyGate.h"
#include "shell/VqFormView.h"
#include "tests/approvals/ApprovalsTestSupport.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Layer.h"
#include "ui/LayerAnimation.h"
#include "ui/ScrollView.h"
#include "ui/TableViewCell.h"

namespace {

using bltest::harness;
using bltest::hasToast;
using kit::testing::ScrollDriver;
using kit::testing::SwipeDirection;
using kit::testing::UiDriver;

// Drives the approval detail and its sub-table page by pushes, taps and swipes on the home tab,
// and judges them by the requests the server logged and by what the screen shows. A test first
// takes a page of items from a pushed list; the list is then popped and the log cleared, so the
// detail requests count from one. The items and an index go in before the push, which waits for
// the first reply; after a swipe the test waits itself. Replies are scripted or held before the
// step that asks for them.
class Detail : public bltest::ApprovalsApp {
 protected:
  // The demo employee's first page, as the lists hand it over.
  kit::Value firstPage() {
    auto host = openList();
    kit::Value items = host->list->allBLDataInfo();
    homeNav()->popViewControllerAnimated(false);
    harness().advance(1);
    // Otherwise the list's own request stays in the log, and a later openList, which waits for one
    // myTaskListSaf, finds its count met at once by the old one.
    server().requests().clear();
    return items;
  }
  std::shared_ptr<BLDetailViewController> openDetail(const kit::Value& items, long index) {
    auto screen = BLDetailViewController::initWithNibName_bundle(std::string("BLDetailViewController"), std::nullopt);
    screen->setTempBLArry(items);
    screen->setIndex(index);
    return push(screen);
  }
  std::shared_ptr<BLDetailViewController> push(const std::shared_ptr<BLDetailViewController>& screen) {
    screen->setHidesBottomBarWhenPushed(true);
    const auto before = server().requests().named("getApplicationDetail").size();
    pushOnHomeTab(screen);
    waitForReplies("getApplicationDetail", before + 1);
    harness().advance(0.5);
    return screen;
  }
  std::string askedId() { return lastParams("getApplicationDetail")["reqId"].asString(); }
  // Asks the screen's data source for the cells directly, so rows scrolled out of sight are read
  // too; details picks the detail label over the main one.
  std::vector<std::string> texts(BLDetailViewController& screen, long section, bool details) {
    std::vector<std::string> out;
    auto& table = *screen.backLogTab;
    for (long r = 0; r < table.numberOfRowsInSection(section); ++r) {
      auto cell = screen.tableView_cellForRowAtIndexPath(table, {section, r});
      auto label = details ? cell->detailTextLabel() : cell->textLabel();
      out.push_back(label->text());
    }
    return out;
  }
  // The result says only whether the gesture was delivered, not whether a page was turned: at
  // either end of the list, or with no paging, it is still true.
  bool swipe(BLDetailViewController& screen, SwipeDirection direction) {
    const bool landed = UiDriver::swipe(*screen.view(), direction, 120);
    harness().pump();
    return landed;
  }
};

TEST_F(Detail, ARequestShowsItsBasicAndBusinessSectionsAndItsSubTables) {
  const kit::Value items = firstPage();
  // The request is found by id, so its place in the list does not matter; -1 means not found and
  // is stopped by the assertion before it can serve as an index.
  long expense = -1;
  for (std::size_t i = 0; i < items.count(); ++i)
    if (items[i]["reqId"].asString() == "REQ20260105013") expense = static_cast<long>(i);
  ASSERT_GE(expense, 0);
  auto screen = openDetail(items, expense);
  EXPECT_EQ(askedId(), "REQ20260105013");
  EXPECT_EQ(lastParams("getApplicationDetail")["userName"], kit::Value("zhangsan"));
  EXPECT_EQ(screen->title(), std::optional<std::string>("审批详情"));
  auto& table = *screen->backLogTab;
  ASSERT_EQ(table.numberOfSections(), 3);
  EXPECT_EQ(texts(*screen, 0, false), (std::vector<std::string>{"申请人", "ERP账号", "所属部门", "申请时间"}));
  EXPECT_EQ(texts(*screen, 0, true)[0], "钱七");
  EXPECT_EQ(texts(*screen, 1, false)[1], "报销金额");
  EXPECT_EQ(texts(*screen, 1, true)[1], "2386.50元");
  EXPECT_EQ(texts(*screen, 2, false), std::vector<std::string>{"费用明细（5条）"});
  for (auto [section, title] : {std::pair{0L, "基本信息"}, std::pair{1L, "业务信息"}, std::pair{2L, "业务明细"}}) {
    auto header = screen->tableView_viewForHeaderInSection(table, section);
    ASSERT_EQ(header->subviews().size(), 1u);
    EXPECT_EQ(UiDriver::textOf(*header->subviews()[0]), title);
    EXPECT_EQ(header->frame().height(), 30);
  }
  EXPECT_FALSE(screen->controlBoard->isHidden());
  EXPECT_EQ(screen->controlBoard->frame().height(), 55);
  EXPECT_EQ(screen->controlBoard->frame().maxY(), screen->view()->bounds().height());

  // A leave request has no sub-table: two sections.
  screen->setIndex(0);
  screen->reloadTabWithDeleteRqId(kit::Value());
  waitForReplies("getApplicationDetail", 2);
  EXPECT_EQ(table.numberOfSections(), 2);
  EXPECT_EQ(texts(*screen, 1, true)[0], "年假");
}

TEST(DetailRows, ARowIsItsMeasuredTextPlusForty) {
  EXPECT_EQ(BLDetailViewController::heightForString_fontSize_andWidth(std::nullopt, 14, 320), 40);
  const double one = BLDetailViewController::heightForString_fontSize_andWidth(std::string("回老家探亲"), 14, 320);
  // No text leaves just the 40 points of padding, and one short line adds 10 to 25 points to that.
  // These 272 characters, with two spaces to break at, cannot fit a width of 320, so they must add
  // more than 25 further points.
  const double three = BLDetailViewController::heightForString_fontSize_andWidth(
      std::string(std::string(90, 'x') + " " + std::string(90, 'y') + " " + std::string(90, 'z')), 14, 320);
  EXPECT_GT(one, 50);
  EXPECT_LT(one, 65);
  EXPECT_GT(three, one + 25) << "a long value wraps over several lines";
}

TEST_F(Detail, ASwipePagesThroughTheListAndStopsWithAToastAtEitherEnd) {
  const kit::Value items = firstPage();
  auto screen = openDetail(items, 0);
  ASSERT_TRUE(swipe(*screen, SwipeDirection::Right));
  EXPECT_TRUE(hasToast("当前已经是第一条了"));
  EXPECT_EQ(screen->index(), 0);
  harness().advance(1);
  EXPECT_EQ(server().requests().named("getApplicationDetail").size(), 1u);
  letToastsGo();

  ASSERT_TRUE(swipe(*screen, SwipeDirection::Left));
  waitForReplies("getApplicationDetail", 2);
  EXPECT_EQ(screen->index(), 1);
  EXPECT_EQ(askedId(), items[1]["reqId"].asString());
  // The key names the side the new page comes from, not the way the finger moves: a swipe to the
  // left goes from index 0 to 1 and brings the next page in from the right.
  auto turn = std::dynamic_pointer_cast<kit::TransitionAnimation>(screen->view()->layer().animationForKey("right"));
  ASSERT_TRUE(turn) << "the page turn runs under its key";
  EXPECT_EQ(turn->subtype(), kit::TransitionAnimation::Subtype::FromRight);
  EXPECT_EQ(turn->duration(), 0.7);
  ASSERT_TRUE(swipe(*screen, SwipeDirection::Right));
  waitForReplies("getApplicationDetail", 3);
  EXPECT_EQ(askedId(), items[0]["reqId"].asString());

  screen->setIndex(static_cast<long>(items.count()) - 1);
  ASSERT_TRUE(swipe(*screen, SwipeDirection::Left));
  EXPECT_TRUE(hasToast("当前是最后一条了"));
  EXPECT_EQ(screen->index(), static_cast<long>(items.count()) - 1);
}

TEST_F(Detail, OpenedForOneRequestItHasNoPaging) {
  auto screen = BLDetailViewController::initWithNibName_bundle(std::string("BLDetailViewController"), std::nullopt);
  // Just the id is given, by key, with no list and no index. The screen then reports mesType, and
  // a swipe neither loads anything nor shows an end-of-list toast.
  ASSERT_TRUE(screen->setValue_forKey(kit::Value("REQ20260104007"), "reqID"));
  push(screen);
  EXPECT_TRUE(screen->mesType());
  EXPECT_EQ(askedId(), "REQ20260104007");
  EXPECT_EQ(texts(*screen, 1, true)[1], "18:00-21:00");
  ASSERT_TRUE(swipe(*screen, SwipeDirection::Left));
  harness().advance(1);
  EXPECT_EQ(server().requests().named("getApplicationDetail").size(), 1u);
  EXPECT_FALSE(hasToast("当前是最后一条了"));
}

TEST_F(Detail, ApprovingFromTheDetailRemovesTheItemAndPopsOneAndAHalfSecondsLater) {
  const kit::Value items = firstPage();
  // The last item is chosen because its removal would leave the index past the end. With 10 items
  // the index goes from 9 to 8 as the list shrinks to 9; an item further up would not show this
  // correction.
  auto screen = openDetail(items, static_cast<long>(items.count()) - 1);
  ASSERT_TRUE(UiDriver::tap(screen->passBtn));
  waitForReplies("submitApplication", 1);
  const auto sent = lastParams("submitApplication");
  EXPECT_EQ(sent["reqIds"].asString(), items[items.count() - 1]["reqId"].asString());
  EXPECT_EQ(sent["submitResult"], kit::Value("1"));
  EXPECT_EQ(sent["submitComments"], kit::Value(""));
  EXPECT_TRUE(hasToast("审批成功"));
  EXPECT_EQ(screen->tempBLArry().count(), items.count() - 1);
  EXPECT_EQ(screen->index(), static_cast<long>(items.count()) - 2) << "the last item went: one back";
  // 1.4 s is still short of the 1.5 s delay and 1.4 + 0.2 = 1.6 s is past it; the further second
  // leaves time for the transition before the top screen is read.
  harness().advance(1.4);
  EXPECT_EQ(homeNav()->topViewController(), screen);
  harness().advance(0.2);
  harness().advance(1);
  EXPECT_NE(homeNav()->topViewController(), screen);

  // The server took it: the list no longer has it.
  auto host = openList();
  EXPECT_EQ(host->list->allBLDataInfo().count(), 10u);
  for (const auto& id : reqIds(*host->list)) EXPECT_NE(id, sent["reqIds"].asString());
}

TEST_F(Detail, ARejectionCarriesItsOpinionAndALaterApprovalDoesNot) {
  const kit::Value items = firstPage();
  auto screen = openDetail(items, 1);
  ASSERT_TRUE(UiDriver::tap(screen->refuseBtn));
  auto popup = UiDriver::findAll<AlertviewWithInputTF>().at(0);
  // Three characters and a space make four, one short of the minimum of five, so confirming shows
  // the toast and sends nothing.
  ASSERT_TRUE(UiDriver::typeInto(*popup->contentView(), "不同意 "));
  ASSERT_TRUE(UiDriver::tap(popup->confirmBtn()));
  EXPECT_TRUE(hasToast("审批意见不能少于5个字符"));
  harness().advance(1);
  EXPECT_TRUE(server().requests().named("submitApplication").empty());
  letToastsGo();

  server().script("submitApplication", loopback::Reply::error("流程已变更，请刷新"));
  ASSERT_TRUE(UiDriver::tap(screen->refuseBtn));
  popup = UiDriver::findAll<AlertviewWithInputTF>().at(0);
  ASSERT_TRUE(UiDriver::typeInto(*popup->contentView(), "加班时长与打卡记录不符"));
  ASSERT_TRUE(UiDriver::tap(popup->confirmBtn()));
  waitForReplies("submitApplication", 1);
  EXPECT_EQ(lastParams("submitApplication")["submitResult"], kit::Value("2"));
  EXPECT_EQ(lastParams("submitApplication")["submitComments"], kit::Value("加班时长与打卡记录不符"));
  EXPECT_TRUE(hasToast("流程已变更，请刷新"));
  EXPECT_EQ(screen->refuseReasonStr(), std::optional<std::string>("加班时长与打卡记录不符"));
  // Two seconds exceed the 1.5 s after which an accepted approval pops the screen, so staying on
  // top shows that no pop was scheduled.
  harness().advance(2);
  EXPECT_EQ(homeNav()->topViewController(), screen) << "a refused submission stays";

  // The screen still holds the reason of the failed rejection here, so the empty comment shows
  // that an approval does not pick it up.
  ASSERT_TRUE(UiDriver::tap(screen->passBtn));
  waitForReplies("submitApplication", 2);
  EXPECT_EQ(lastParams("submitApplication")["submitResult"], kit::Value("1"));
  EXPECT_EQ(lastParams("submitApplication")["submitComments"], kit::Value("")) << "the opinion was for the rejection";
}

TEST_F(Detail, AFailedLoadShowsThePlaceholderAndTheNextGoodOneTakesItAway) {
  const kit::Value items = firstPage();
  // Scripted before the screen opens, since the push already sends the request. The loads in this
  // test are items 0 to 3 in turn: a server error, a 503, a JSON reply without fields, then a good
  // one.
  server().script("getApplicationDetail", loopback::Reply::error("该申请不存在或已被删除"));
  auto screen = openDetail(items, 0);
  ASSERT_TRUE(screen->view()->viewWithTag(BLDetailViewController::kPlaceholderTag));
  EXPECT_TRUE(UiDriver::findText("该申请不存在或已被删除"));
  EXPECT_TRUE(screen->controlBoard->isHidden());

  server().script("getApplicationDetail", loopback::Reply::text("busy", "text/plain", 503));
  ASSERT_TRUE(swipe(*screen, SwipeDirection::Left));
  waitForReplies("getApplicationDetail", 2);
  // viewWithTag returns a single match and could not reveal a duplicate, so the direct subviews
  // are counted; each comparison adds 0 or 1.
  std::size_t placeholders = 0;
  for (auto& v : screen->view()->subviews()) placeholders += v->tag() == BLDetailViewController::kPlaceholderTag;
  EXPECT_EQ(placeholders, 1u) << "a failed call adds no second placeholder";
  letToastsGo();

  server().script("getApplicationDetail", loopback::Reply::json(kit::Value::dictionary()));
  ASSERT_TRUE(swipe(*screen, SwipeDirection::Left));
  waitForReplies("getApplicationDetail", 3);
  EXPECT_TRUE(hasToast("请求失败，服务器响应超时,错误1401"));
  EXPECT_TRUE(screen->controlBoard->isHidden());
  letToastsGo();

  ASSERT_TRUE(swipe(*screen, SwipeDirection::Left));
  waitForReplies("getApplicationDetail", 4);
  EXPECT_FALSE(screen->view()->viewWithTag(BLDetailViewController::kPlaceholderTag));
  EXPECT_FALSE(screen->controlBoard->isHidden());
  EXPECT_GE(screen->backLogTab->numberOfSections(), 2);
}

TEST_F(Detail, OnlyTheNewestLoadFillsTheScreen) {
  const kit::Value items = firstPage();
  auto screen = openDetail(items, 0);
  auto gate = std::make_shared<loopback::ReplyGate>();
  // The hold takes effect on the next detail request, so it has to be in place before the swipe
  // whose reply should be late.
  server().holdNext("getApplicationDetail", gate);
  ASSERT_TRUE(swipe(*screen, SwipeDirection::Left));  // item 1, held
  // Item 1's request must have reached the server before the next swipe, or the hold could fall on
  // item 2 instead.
  ASSERT_TRUE(bltest::waitFor([&] { return server().requests().named("getApplicationDetail").size() == 2; }));
  ASSERT_TRUE(swipe(*screen, SwipeDirection::Left));  // item 2
  // Item 2 must be on screen before the gate opens, so that the held reply arrives last. The
  // applicant's name tells the items apart, which needs demo items with different applicants.
  ASSERT_TRUE(bltest::waitFor([&] {
    return server().requests().named("getApplicationDetail").size() == 3 &&
           texts(*screen, 0, true).at(0) == items[2]["reqUserName"].asString();
  }));
  gate->open();
  ASSERT_TRUE(bltest::settled());
  harness().pump();
  EXPECT_EQ(screen->index(), 2);
  EXPECT_EQ(texts(*screen, 0, true).at(0), items[2]["reqUserName"].asString())
      << "item 1's late reply does not cover item 2";
}

TEST_F(Detail, ASubTableOpensAsAGridOfItsRecords) {
  const kit::Value items = firstPage();
  long expense = -1;
  for (std::size_t i = 0; i < items.count(); ++i)
    if (items[i]["reqId"].asString() == "REQ20260105013") expense = static_cast<long>(i);
  auto screen = openDetail(items, expense);
  ASSERT_TRUE(ScrollDriver::selectRow(*screen->backLogTab, {2, 0}));
  harness().advance(1);
  auto page = std::dynamic_pointer_cast<BLSubDetailPage>(homeNav()->topViewController());
  ASSERT_TRUE(page);
  waitForReplies("getApplicationSubDetail", 1);
  const auto asked = lastParams("getApplicationSubDetail");
  EXPECT_EQ(asked["page"], kit::Value("1"));
  EXPECT_EQ(asked["processInstanceId"], kit::Value("REQ20260105013"));
  EXPECT_EQ(asked["subCode"], kit::Value("EXP5013"));
  EXPECT_EQ(page->title(), std::optional<std::string>("费用明细（5条）"));
  EXPECT_EQ(page->tabHeaderArry(), (std::vector<std::string>{"序号", "日期", "类别", "金额", "说明"}));
  ASSERT_EQ(page->tabDetailArry().size(), 5u);
  // Cells match headers by position, so index 4 is the value under the fifth header, 说明.
  EXPECT_EQ(page->tabDetailArry()[0][4], "上海-北京 高铁");
  auto forms = UiDriver::findAll<VqFormView>();
  ASSERT_EQ(forms.size(), 1u);
  EXPECT_EQ(forms[0]->frame().origin, kit::Point(10, 10));
  EXPECT_EQ(forms[0]->frame().width(), 300) << "five columns of 60";
  EXPECT_TRUE(UiDriver::findText("553.00"));
}

TEST_F(Detail, TheGridKeepsTwoHundredRecordsAndGrowsWithThem) {
  struct Case {
    int records;
    std::size_t kept;
    double extra;  // content height beyond the view's
    bool tooMany;
  };
  // Above 12 records the content grows by 30 points a record: 16 give 4 * 30 = 120, and 200 give
  // 188 * 30 = 5640. The last case sends 201 to cross the limit, and its height follows the 200
  // kept. With 12 records the content is just 10 points taller than the frame.
  const Case cases[] = {{12, 12, 10, false}, {16, 16, 120, false}, {201, 200, 30 * 188, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.records);
    kit::Value records = kit::Value::array();
    // A double bar separates the values of a record. There are two values here against three
    // headings, and the row is expected to keep two cells, without padding.
    for (int i = 0; i < c.records; ++i) records.append(kit::Value::dictionary({{"columnsValue", "a||b"}}));
    server().script("getApplicationSubDetail", loopback::Reply::success(records));
    auto page = BLSubDetailPage::initWithNibName_bundle(std::string("BLSubDetailPage"), std::nullopt);
    page->setResIDStr(std::string("R1"));
    page->setSubKeyDic(kit::Value::dictionary(
        {{"subName", "明细"}, {"subColumns", "a,b,c"}, {"subCode", "S1"}, {"subHeadColumns", "甲||乙||丙"}}));
    // The log is not cleared between the cases, so each one waits for one request more than it
    // found.
    const auto before = server().requests().named("getApplicationSubDetail").size();
    pushOnHomeTab(page);
    waitForReplies("getApplicationSubDetail", before + 1);
    EXPECT_EQ(page->tabDetailArry().size(), c.kept);
    EXPECT_EQ(hasToast("子表数目超过200,可前往PC查看更多信息哦"), c.tooMany);
    // Few records keep the height the screen set when it loaded; more grow it from the view's height.
    const double base = c.records < 16 ? page->blSubScrolview()->frame().height() : page->view()->bounds().height();
    EXPECT_EQ(page->blSubScrolview()->contentSize().height, base + c.extra);
    EXPECT_EQ(page->tabDetailArry()[0].size(), 2u);
    homeNav()->popViewControllerAnimated(false);
    letToastsGo();
  }
  // A successful reply without records must still tell the user that there is nothing to show. No
  // id or sub-table is set here, yet the request is sent.
  server().script("getApplicationSubDetail", loopback::Reply::success(kit::Value::array()));
  auto page = BLSubDetailPage::initWithNibName_bundle(std::string("BLSubDetailPage"), std::nullopt);
  const auto before = server().requests().named("getApplicationSubDetail").size();
  pushOnHomeTab(page);
  waitForReplies("getApplicationSubDetail", before + 1);
  EXPECT_TRUE(hasToast("暂无数据,请稍后重试"));
}

}  // namespace
