// The car-pool lists (main screen, search, my publications), the entry
// screens and the partner card against the loopback board.
#include <gtest/gtest.h>

#include "carpool/AboutCarsViewController.h"
#include "carpool/CarPoolDetailText.h"
#include "carpool/ChengKeDetailViewController.h"
#include "carpool/CheZhuDetailViewController.h"
#include "carpool/CheZhuTableViewCell.h"
#include "carpool/EditViewController.h"
#include "carpool/KTLOSealedFormExchange.h"
#include "carpool/MyInformationViewController.h"
#include "carpool/SearchCarsViewController.h"
#include "carpool/WoYueTaViewController.h"
#include "carpool/myInformation1ViewController.h"
#include "carpool/myInformation2ViewController.h"
#include "core/PublicMethods.h"
#include "foundation/TextForms.h"
#include "server/ReplyGate.h"
#include "tests/carpool/CarPoolFixture.h"
#include "ui/Label.h"
#include "ui/NavigationBar.h"
#include "ui/RefreshFooterView.h"
#include "ui/RefreshHeaderView.h"
#include "ui/SegmentedControl.h"
#include "ui/TextView.h"

using carpooltest::CarPoolTest;
using kit::testing::UiDriver;
using loopback::Reply;

namespace {

// The screen comes back unshown, so a test can script or hold replies first; the tests see the
// first load only after show().
std::shared_ptr<AboutCarsViewController> mainScreen() {
  return AboutCarsViewController::initWithNibName_bundle(AboutCarsViewController::kNibName, std::nullopt);
}

// As the user's tap on a segment does.
void choose(CarPoolListViewController& screen, int index) {
  // The index has to be set before changeNews runs, because the control is that call's only
  // argument and so carries the new choice. Index 0 is the list of offers and 1 the list of
  // passengers, the same numbers the requests send as publishType.
  screen.segmentedControl()->setSelectedSegmentIndex(index);
  screen.changeNews(*screen.segmentedControl());
}

}  // namespace

// Follows one screen through both pages of the offers, a pull beyond the end, and a switch of
// list. The counts given to answered() and count() are running totals for the whole test, not per
// step.
TEST_F(CarPoolTest, TheListsPageOnePageAtATimeEachRequestWithItsOwnToken) {
  auto screen = show(mainScreen());
  ASSERT_TRUE(answered("listCarInfo", 1));
  auto first = server->requests().last("listCarInfo");
  ASSERT_TRUE(first);
  EXPECT_FALSE(first->refused) << first->reason;
  // Comparing the whole sealed text fixes the order of the parameters and rules out extra ones. It
  // must end in the token recorded for the same request, which ties the sealed part to that
  // request.
  EXPECT_EQ(first->sealedText, "page=1&publishType=0&token=" + first->token);
  EXPECT_EQ(first->userName, carpooltest::kUser);
  EXPECT_EQ(first->equipNo, carpooltest::kEquipNo);
  EXPECT_EQ(screen->luxianArray().size(), 5u);  // eight offers, five a page
  // Eight offers at five a page make two pages, the second one holding three rows.
  EXPECT_EQ(screen->totalpage(), 2);
  EXPECT_TRUE(UiDriver::findText("天通苑北地铁站"));

  // The pull-up asks for page 2, and its three rows are added to the five already there, which
  // gives eight.
  pull(*screen->footer());
  ASSERT_TRUE(answered("listCarInfo", 2));
  EXPECT_EQ(server->requests().last("listCarInfo")->params["page"], kit::Value("2"));
  EXPECT_EQ(screen->luxianArray().size(), 8u);

  // Past the last page nothing is asked for, and the page stays.
  screen->footer()->beginRefreshing();
  EXPECT_TRUE(toastShown("没有数据了，已到最后一页😢")) << ::testing::PrintToString(toastTexts());
  // Settling before the count gives a wrongly started request time to show up. Without it the
  // count of two could pass too early.
  settle();
  EXPECT_EQ(count("listCarInfo"), 2u);
  EXPECT_EQ(screen->page(), 2);

  // Each list has an array of its own, so the switch fills qingqiuArray with its first five rows
  // and leaves the eight offers alone.
  choose(*screen, 1);
  ASSERT_TRUE(answered("listCarInfo", 3));
  EXPECT_EQ(server->requests().last("listCarInfo")->params["publishType"], kit::Value("1"));
  EXPECT_EQ(screen->qingqiuArray().size(), 5u);
  EXPECT_EQ(screen->luxianArray().size(), 8u);  // kept while the other list is shown

  // Six business requests, each after a token of its own, none spent twice.
  const auto tokens = server->requests().named("getRandomToken");
  // Three listCarInfo requests have gone out, pages 1 and 2 of the offers and page 1 of the
  // passengers, so three tokens must have been fetched.
  EXPECT_EQ(tokens.size(), 3u);
  for (const auto& r : server->requests().all()) EXPECT_FALSE(r.refused) << r.messageName << ": " << r.reason;
}

// Both lists share one table, so a scroll offset from a long list could carry over into a shorter
// one. The test scrolls deep into eight rows, switches to five, and expects the table back at its
// top.
TEST_F(CarPoolTest, ASegmentSwitchShowsTheOtherListFromItsTop) {
  auto screen = show(mainScreen());
  ASSERT_TRUE(answered("listCarInfo", 1));
  pull(*screen->footer());
  ASSERT_TRUE(answered("listCarInfo", 2));
  ASSERT_EQ(screen->luxianArray().size(), 8u);
  auto table = screen->theTableView();
  for (int i = 0; i < 3; ++i) {  // to the end of the eight offers
    // Each stroke goes from y 500 up to y 120, 380 points, which moves the table towards its later
    // rows.
    ASSERT_TRUE(UiDriver::fingerAlong({{160, 500}, {160, 120}}, 1));
    harness().advance(2);  // it comes to rest
    settle();
  }
  // Rows are 128 high, so five rows end at 640 and eight at 1024. An offset above 640 less the
  // table's height would show space below the fifth row, so the coming switch has to move the
  // table. Without this check the test could pass on a table that never scrolled far enough.
  ASSERT_GT(table->contentOffset().y, 5 * 128.0 - table->bounds().height());  // past the end of five rows

  // The tap goes through the control on the screen, not through choose(), so the wiring from the
  // segment to the screen is tested as well.
  ASSERT_TRUE(UiDriver::tapSegmentTitled("乘客"));
  ASSERT_TRUE(answered("listCarInfo", 3));
  ASSERT_EQ(screen->qingqiuArray().size(), 5u);
  // The top is the table's minimum offset and not plain zero, since content insets can shift the
  // resting position.
  EXPECT_EQ(table->contentOffset(), table->minimumContentOffset());
  const auto rows = table->indexPathsForVisibleRows();
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.front().row, 0);
  // The name is optional, so it is asserted before the next line dereferences it.
  ASSERT_TRUE(screen->qingqiuArray()[0]->publishName);
  EXPECT_TRUE(UiDriver::findText(*screen->qingqiuArray()[0]->publishName));
}

// Holds back a reply until a newer load has replaced the one it belongs to, first by a switch of
// list and then by a pull-down. In both rounds the late page must change neither list.
TEST_F(CarPoolTest, APageThatComesBackAfterASwitchIsNotAddedToTheNewerList) {
  auto gate = std::make_shared<loopback::ReplyGate>();
  // The hold must be in place before show(), because showing the screen starts the first load. It
  // catches one listCarInfo only, so the passenger request that follows is answered while this one
  // still waits.
  server->holdNext("listCarInfo", gate);
  auto screen = show(mainScreen());
  // The wait is for the request to arrive, not for an answer, as the gate keeps the answer back.
  ASSERT_TRUE(until([&] { return count("listCarInfo") == 1; }));  // the driver page is held
  choose(*screen, 1);  // the passenger list loads now
  ASSERT_TRUE(answered("listCarInfo", 2));
  gate->open();
  // The late driver page gets half a second to reach the screen. The passengers must stay at five,
  // and luxianArray must stay empty, so the page is dropped and not filed under the list it was
  // asked for.
  harness().serveFor(0.5);
  EXPECT_EQ(screen->qingqiuArray().size(), 5u);
  EXPECT_TRUE(screen->luxianArray().empty());

  // A pull-down empties the list: a reply of the earlier load is dropped too.
  auto late = std::make_shared<loopback::ReplyGate>();
  server->holdNext("listCarInfo", late);
  // This pull-up asks for a further page of the passengers, which is held while the pull-down
  // below reloads the first page.
  pull(*screen->footer());
  ASSERT_TRUE(until([&] { return count("listCarInfo") == 3; }));
  pull(*screen->header());
  ASSERT_TRUE(answered("listCarInfo", 4));
  late->open();
  harness().serveFor(0.3);
  // The reload alone gives five rows; the held page, if it were still added, would take the count
  // past five.
  EXPECT_EQ(screen->qingqiuArray().size(), 5u);
}

// The page number may only move on when a page has arrived. If the failure counted as page 2, the
// next pull-up would meet the end of a two-page list and the last three offers could not be
// reached.
TEST_F(CarPoolTest, AFailedPageIsAskedForAgainByTheNextPullUp) {
  auto screen = show(mainScreen());
  ASSERT_TRUE(answered("listCarInfo", 1));
  // The scripted error answers one request; the repeat further down gets the regular rows again.
  server->script("listCarInfo", Reply::error("系统繁忙"));
  pull(*screen->footer());
  ASSERT_TRUE(answered("listCarInfo", 2));
  EXPECT_TRUE(toastShown("系统繁忙"));
  EXPECT_FALSE(UiDriver::findTag(KTLOSealedFormExchange::kPlaceholderTag));  // rows stay, no placeholder after page 1
  EXPECT_EQ(screen->luxianArray().size(), 5u);
  pull(*screen->footer());
  ASSERT_TRUE(answered("listCarInfo", 3));
  // Page 2 is asked for a second time, and its three rows bring the five to eight.
  EXPECT_EQ(server->requests().last("listCarInfo")->params["page"], kit::Value("2"));
  EXPECT_EQ(screen->luxianArray().size(), 8u);
}

// Runs the ways a first page can fail through one screen, one pull-down each, and then checks that
// a tap on the tip starts a new attempt.
TEST_F(CarPoolTest, FailuresOfTheFirstPageShowTheirMessageAndTheRetryTip) {
  // A case scripts one bad reply and names the toast and whether the retry tip must show. The
  // first two fail at the token, the others at the list itself. The last is a success envelope
  // whose content is an object instead of a list; it gives a toast but no tip.
  struct Case {
    const char* name;
    std::function<void(loopback::Server&)> script;
    std::string toast;
    bool placeholder;
  } cases[] = {
      {"token not JSON", [](auto& s) { s.script("getRandomToken", Reply::text("<html>")); }, coded("0001"), true},
      {"token without one", [](auto& s) { s.script("getRandomToken", Reply::success(kit::Value::dictionary())); },
       coded("0001"), true},
      {"refused", [](auto& s) { s.script("listCarInfo", Reply::error("查询失败")); }, "查询失败", true},
      {"unusable", [](auto& s) { s.script("listCarInfo", Reply::json(kit::Value::dictionary({{"errorCode", "9"}}))); },
       coded("1201"), true},
      {"content not a list",
       [](auto& s) { s.script("listCarInfo", Reply::success(kit::Value::dictionary({{"a", "b"}}))); },
       "数据异常，请稍后重试", false},
  };
  auto screen = show(mainScreen());
  ASSERT_TRUE(answered("listCarInfo", 1));
  // Attempts are counted by their token requests, since the first two cases fail at the token and
  // a count of listCarInfo would not move for them.
  std::size_t tokens = server->requests().named("getRandomToken").size();
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.script(*server);
    pull(*screen->header());
    ASSERT_TRUE(until([&] { return server->requests().named("getRandomToken").size() > tokens; }));
    // The baseline is renewed for each case, so the next wait needs a token request made by its
    // own pull.
    tokens = server->requests().named("getRandomToken").size();
    EXPECT_TRUE(until([&] { return toastShown(c.toast); })) << ::testing::PrintToString(toastTexts());
    settle();
    auto tip = UiDriver::findTag(KTLOSealedFormExchange::kPlaceholderTag);
    // The case before the last leaves a tip on the screen and the last expects none, so this also
    // shows that a new load takes the old tip away.
    EXPECT_EQ(tip != nullptr, c.placeholder);
    if (tip) {
      EXPECT_TRUE(UiDriver::findText("小LO开小差了，请点击重试"));
    }
    // Time moves on between cases because the first two expect the same toast, and one left over
    // from the first could satisfy the check of the second.
    harness().advance(4);
  }
  // A tap on the tip starts over with a new token.
  server->script("listCarInfo", Reply::error("查询失败"));
  pull(*screen->header());
  ASSERT_TRUE(until([&] { return UiDriver::findTag(KTLOSealedFormExchange::kPlaceholderTag) != nullptr; }));
  // Counted after the tip has appeared, so that the one further token request can only come from
  // the tap.
  const std::size_t before = server->requests().named("getRandomToken").size();
  UiDriver::tap(UiDriver::findTag(KTLOSealedFormExchange::kPlaceholderTag));
  ASSERT_TRUE(until([&] { return server->requests().named("getRandomToken").size() == before + 1; }));
}

// A broken connection has a code of its own: 1200 here, against 1201 for a reply that arrived but
// could not be used.
TEST_F(CarPoolTest, AListExchangeThatBreaksOffShowsItsCodeAndTheRetryTip) {
  auto gate = std::make_shared<loopback::ReplyGate>();
  server->holdNext("listCarInfo", gate);
  show(mainScreen());
  // The server may stop only once the list request has arrived; stopped earlier, it would cut off
  // the token fetch instead and test another failure.
  ASSERT_TRUE(until([&] { return count("listCarInfo") == 1; }));
  server->stop();  // the held exchange breaks off; so would any repeat
  EXPECT_TRUE(until([&] { return toastShown(coded("1200")); })) << ::testing::PrintToString(toastTexts());
  EXPECT_TRUE(UiDriver::findTag(KTLOSealedFormExchange::kPlaceholderTag));
}

// The retry tip lies in the screen's own view: a screen closed while it
// shows goes all the same, and its tip with it.
TEST_F(CarPoolTest, AListScreenClosedUnderItsRetryTipGoes) {
  server->script("listCarInfo", Reply::error("查询失败"));
  // Weak pointers watch the screen and its tip without keeping them alive, so expired() tells
  // whether anything else still does.
  std::weak_ptr<AboutCarsViewController> closed;
  std::weak_ptr<kit::View> tip;
  {
    // The strong reference lives in this inner block only. After it the navigation stack is the
    // one expected owner, and the pop must free the screen.
    auto screen = show(mainScreen());
    ASSERT_TRUE(until([&] { return UiDriver::findTag(KTLOSealedFormExchange::kPlaceholderTag) != nullptr; }));
    closed = screen;
    tip = UiDriver::findTag(KTLOSealedFormExchange::kPlaceholderTag);
  }
  nav->popViewControllerAnimated(false);
  settle();
  EXPECT_TRUE(closed.expired()) << "the closed screen is still held";
  EXPECT_TRUE(tip.expired());
}

// An empty list is a success and gets its own tip, not the retry tip. The script covers one reply,
// so the pull-down gets the regular five rows and the tip has to go.
TEST_F(CarPoolTest, AnEmptyListShowsTheEmptyTipUntilRowsCome) {
  server->script("listCarInfo", Reply::success(kit::Value::array()));
  auto screen = show(mainScreen());
  ASSERT_TRUE(answered("listCarInfo", 1));
  EXPECT_TRUE(UiDriver::findText("亲，暂无信息记录"));
  pull(*screen->header());
  ASSERT_TRUE(until([&] { return screen->luxianArray().size() == 5; }));
  EXPECT_FALSE(UiDriver::findText("亲，暂无信息记录"));
}

// The price label compares text and does not read a number: "00" and " 0" would both be zero as
// numbers but show 面议, just as an empty or absent cost does.
TEST_F(CarPoolTest, OnlyTheTextZeroIsFree) {
  struct Case {
    kit::Value cost;
    const char* shown;
  } cases[] = {{kit::Value("0"), "免费"}, {kit::Value("1"), "面议"}, {kit::Value(""), "面议"},
               {kit::Value("00"), "面议"}, {kit::Value(" 0"), "面议"}, {kit::Value(), "面议"}};
  for (auto& c : cases) {
    luxianMode record;
    kit::Value element = kit::Value::dictionary({{"publishName", "李四"}});
    // For the nil case the key is left out altogether, which is how an element without a cost
    // looks.
    if (!c.cost.isNil()) element.set("cost", c.cost);
    // The list names the keys to copy. seatsNum is among them though the element lacks it, so the
    // seats label below must end up empty.
    record.fillFrom(element, {"publishName", "cost", "seatsNum"});
    auto cell = CheZhuTableViewCell::loadFromNib();
    ASSERT_TRUE(cell);
    CheZhuTableViewCell::fill(*cell, record);
    EXPECT_EQ(cell->costLabel()->text(), c.shown) << kit::describe(c.cost);
    EXPECT_EQ(cell->yuzuoLabel()->text(), "");  // no seats in the element
  }
}

// Covers blank input, a search in each list, and the trimming of typed text. The delegate methods
// are called directly, as the search bar would call them.
TEST_F(CarPoolTest, SearchSendsTheKeywordAndNothingForBlanks) {
  auto search = show(SearchCarsViewController::initWithNibName_bundle("SearchCarsViewController", std::nullopt));
  EXPECT_EQ(count("getRandomToken"), 0u);  // nothing loads before a search
  auto bar = search->searBar();
  bar->setText(std::string("   "));
  search->searchBarSearchButtonClicked(*bar);
  // Settling comes before the count, so a token fetch started by the blank search would be seen.
  settle();
  EXPECT_TRUE(toastShown("输入能容不能为空哦"));
  EXPECT_EQ(count("getRandomToken"), 0u);

  bar->setText(std::string("岚迅大厦"));
  search->searchBarSearchButtonClicked(*bar);
  ASSERT_TRUE(answered("listCarInfo", 1));
  auto sent = server->requests().last("listCarInfo");
  // A search adds the keyword between publishType and token; the rest matches the main screen's
  // request.
  EXPECT_EQ(sent->sealedText, "page=1&publishType=0&search=岚迅大厦&token=" + sent->token);
  EXPECT_EQ(search->luxianArray().size(), 5u);
  // The keyword may match either end of the journey, so a row counts when its start or its
  // destination is the searched place.
  for (const auto& row : search->luxianArray())
    EXPECT_TRUE(row->onPosition == std::optional<std::string>("岚迅大厦") ||
                row->offPosition == std::optional<std::string>("岚迅大厦"));

  // A switch only empties the list; the next search asks for the passengers.
  choose(*search, 1);
  settle();
  EXPECT_EQ(count("listCarInfo"), 1u);
  bar->setText(std::string("北京南站"));
  search->searchBarSearchButtonClicked(*bar);
  ASSERT_TRUE(answered("listCarInfo", 2));
  // The choice made on the segment is kept until the next search and sent then as publishType 1,
  // together with the new keyword.
  EXPECT_EQ(server->requests().last("listCarInfo")->params["publishType"], kit::Value("1"));
  EXPECT_EQ(server->requests().last("listCarInfo")->params["search"], kit::Value("北京南站"));
  ASSERT_EQ(search->qingqiuArray().size(), 1u);
  EXPECT_EQ(search->qingqiuArray()[0]->publishName, std::optional<std::string>("陈静"));

  // Blanks around the typed text go while typing; one between words stays.
  search->searchBar_textDidChange(*bar, "  亦庄 桥 ");
  EXPECT_EQ(bar->text(), "亦庄 桥");
}

// Pulling down must work as a search in its own right: the keyword is read from the bar even when
// the search button was never pressed.
TEST_F(CarPoolTest, APullBeforeAnySearchSendsTheTypedKeyword) {
  auto search = show(SearchCarsViewController::initWithNibName_bundle("SearchCarsViewController", std::nullopt));
  // The text is typed into the field instead of being set on the bar, so it takes the path a
  // user's typing takes.
  ASSERT_TRUE(UiDriver::typeInto(*search->searBar()->searchField(), "岚迅大厦"));
  pull(*search->header());  // no press of search
  ASSERT_TRUE(answered("listCarInfo", 1));
  auto sent = server->requests().last("listCarInfo");
  EXPECT_EQ(sent->sealedText, "page=1&publishType=0&search=岚迅大厦&token=" + sent->token);
  EXPECT_EQ(search->luxianArray().size(), 5u);
  EXPECT_FALSE(UiDriver::findText("亲，暂无信息记录"));
}

// Goes from the list to the entry, on to its publisher's card and back, checking at each step
// which key the request carries: the entry's id, then the publisher's ERP account.
TEST_F(CarPoolTest, AnEntryOpensWithItsDetailsAndItsPublishersCard) {
  auto screen = show(mainScreen());
  ASSERT_TRUE(answered("listCarInfo", 1));
  UiDriver::selectRow(*screen->theTableView(), 0, 0);
  settle();
  ASSERT_TRUE(answered("getCarInfo", 1));
  auto detail = std::dynamic_pointer_cast<CheZhuDetailViewController>(nav->topViewController());
  ASSERT_TRUE(detail);
  EXPECT_EQ(server->requests().last("getCarInfo")->params["id"], kit::Value("C1015"));
  // The whole text is compared, so the order of the lines, the labels and their spacing are all
  // fixed here. The price line uses the same word for a free ride as the list cell.
  EXPECT_EQ(detail->DeatilInfoTextView()->text(),
            "起点:  天通苑北地铁站\n终点:  岚迅大厦\n发车:  工作日 07:40\n价格:  免费\n余座:  3\n"
            "备注:  每天早上7点40从天通苑北出发，走京承高速，可顺路接人。");
  EXPECT_EQ(detail->nameLabel()->text(), "李四");
  auto style = detail->DeatilInfoTextView()->attributedText()->paragraphStyle();
  ASSERT_TRUE(style);
  EXPECT_EQ(style->headIndent, 44);
  EXPECT_EQ(style->maximumLineHeight, 26);

  UiDriver::tapText("我 约 Ta");
  settle();
  ASSERT_TRUE(answered("getUserByErpList", 1));
  auto card = std::dynamic_pointer_cast<WoYueTaViewController>(nav->topViewController());
  ASSERT_TRUE(card);
  // The account asked for is the publisher's, lisi, and not that of the signed-in user.
  EXPECT_EQ(server->requests().last("getUserByErpList")->params["erpId"], kit::Value("lisi"));
  EXPECT_EQ(card->NameLab()->text(), "李四");
  EXPECT_EQ(card->DeatilInfoTextView()->text(),
            "部门:  市场部\n岗位:  市场经理\nERP:  lisi\n手机:  13800138004\n邮箱:  lisi@example.com");

  // Coming back fetches the entry again.
  nav->popViewControllerAnimated(false);
  settle();
  ASSERT_TRUE(answered("getCarInfo", 2));
}

TEST_F(CarPoolTest, TheCardsNumberAndAddressOpenTheSystemsCallAndMail) {
  auto card = WoYueTaViewController::initWithNibName_bundle("WoYueTaViewController", std::nullopt);
  // The account must be set before the card is shown; a card shown without one sends no request.
  card->setErpCode(std::string("lisi"));
  show(card);
  ASSERT_TRUE(answered("getUserByErpList", 1));
  auto text = card->DeatilInfoTextView();
  const auto links = CarPoolDetailText::detect(text->text());
  // Of the card's five lines only the mobile number and the mail address become links. The account
  // name lisi does not.
  ASSERT_EQ(links.size(), 2u);
  EXPECT_EQ(links[0].url, "tel:13800138004");
  EXPECT_EQ(links[1].url, "mailto:lisi@example.com");
  const double top = text->textRect().origin.y;
  // Lines are 26 high and the number is on the fourth, so the point is 3 * 26 + 10 = 88 below the
  // top of the text, 10 into that line. The same 10 without the offset falls on the first line,
  // which has no link.
  auto mobile = CarPoolDetailText::linkAtPoint(*text, {60, top + 3 * 26 + 10});
  ASSERT_TRUE(mobile);
  EXPECT_EQ(mobile->url, "tel:13800138004");
  EXPECT_FALSE(CarPoolDetailText::linkAtPoint(*text, {60, top + 10}));  // the department line
  // Calls take digits only, whatever the number is written with.
  EXPECT_EQ(CarPoolDetailText::detect("手机:  +86 138-0013-8004")[0].url, "tel:8613800138004");
}

TEST_F(CarPoolTest, TheCardWithoutAnAccountSendsNothingAndARetryTakesANewToken) {
  auto blank = WoYueTaViewController::initWithNibName_bundle("WoYueTaViewController", std::nullopt);
  // No account was set on this card, so it shows the empty tip at once and does not even fetch a
  // token.
  show(blank);
  EXPECT_TRUE(UiDriver::findText("亲，暂无信息记录"));
  EXPECT_EQ(count("getRandomToken"), 0u);
  nav->popViewControllerAnimated(false);
  settle();

  server->script("getUserByErpList", Reply::error("系统维护中"));
  auto card = WoYueTaViewController::initWithNibName_bundle("WoYueTaViewController", std::nullopt);
  card->setErpCode(std::string("wangwu"));
  show(card);
  ASSERT_TRUE(until([&] { return toastShown("系统维护中"); }));
  ASSERT_TRUE(UiDriver::findTag(KTLOSealedFormExchange::kPlaceholderTag));
  UiDriver::tap(UiDriver::findTag(KTLOSealedFormExchange::kPlaceholderTag));
  ASSERT_TRUE(answered("getUserByErpList", 2));
  // Two tokens for two attempts: the blank card took none, and the retry did not reuse the one
  // sent with the failed request.
  EXPECT_EQ(count("getRandomToken"), 2u);
  const auto asked = server->requests().named("getUserByErpList");
  EXPECT_NE(asked.front().token, asked.back().token);
  EXPECT_FALSE(asked.back().refused) << asked.back().reason;
  EXPECT_EQ(card->NameLab()->text(), "王五");
}

// Own entries of both kinds stand in one list. The test opens the second, a passenger entry, books
// it, and ends on the refreshed list.
TEST_F(CarPoolTest, MyPublicationsListOwnEntriesAndOpenTheOwnEntryScreens) {
  auto mine = show(MyInformationViewController::initWithNibName_bundle("MyInformationViewController", std::nullopt));
  ASSERT_TRUE(answered("listAllSelfCarInfo", 1));
  EXPECT_EQ(server->requests().last("listAllSelfCarInfo")->params["erpCode"], kit::Value("zhangsan"));
  ASSERT_EQ(mine->dataArray().size(), 2u);
  // Each element is a variant whose type tells a driver's entry from a passenger's. The row tapped
  // below is the second, so the passenger's detail screen has to open.
  EXPECT_TRUE(std::holds_alternative<std::shared_ptr<luxianMode>>(mine->dataArray()[0]));
  EXPECT_TRUE(std::holds_alternative<std::shared_ptr<qingqiuMode>>(mine->dataArray()[1]));
  UiDriver::selectRow(*mine->theTableView(), 0, 1);
  settle();
  ASSERT_TRUE(answered("getCarInfo", 1));
  auto own = std::dynamic_pointer_cast<myInformation2ViewController>(nav->topViewController());
  ASSERT_TRUE(own);
  EXPECT_EQ(own->qingqiuDetail()->dateType, std::optional<std::string>("1"));

  // "已 约" reports the entry booked with the user as both partners.
  UiDriver::tapText("已 约");
  settle();
  ASSERT_TRUE(answered("orderCarInfo", 1));
  auto booked = server->requests().last("orderCarInfo");
  // The order of the parameters is part of the sealed text, so a change of order fails here even
  // if the values are right.
  EXPECT_EQ(booked->sealedText, "carInfoid=C2012&passenger=zhangsan&driver=zhangsan&token=" + booked->token);
  ASSERT_TRUE(answered("listAllSelfCarInfo", 2));  // back on the list, fetched again
  EXPECT_EQ(nav->topViewController(), mine);
}

// Sends a withdrawal that fails, leaves and re-enters the screen, then withdraws again by hand.
// Only a tap may send deleteCarInfo; the fetch on coming back must not bring the failed one along.
TEST_F(CarPoolTest, WithdrawGoesAtOnceAndAFailedOneIsNotSentAgainUnasked) {
  auto own = myInformation1ViewController::initWithNibName_bundle(myInformation1ViewController::kNibName, std::nullopt);
  own->setId(std::string("C1011"));
  show(own);
  ASSERT_TRUE(answered("getCarInfo", 1));

  server->script("deleteCarInfo", Reply::error("网络繁忙"));
  ASSERT_TRUE(UiDriver::tapText("不 约 了"));
  ASSERT_TRUE(answered("deleteCarInfo", 1));
  EXPECT_TRUE(UiDriver::alerts().empty());  // no question first
  EXPECT_EQ(server->requests().last("deleteCarInfo")->params["id"], kit::Value("C1011"));
  EXPECT_TRUE(toastShown("网络繁忙"));
  // After a failure the screen stays open, so the user can try again.
  EXPECT_EQ(nav->topViewController(), own);

  // Back from the photo, the screen fetches; it does not withdraw again.
  own->lookPhoto();
  settle();
  // The photo was put over the screen by lookPhoto(); closing it makes the screen appear again,
  // which triggers the second fetch.
  own->dismissViewControllerAnimated_completion(false);
  settle();
  ASSERT_TRUE(answered("getCarInfo", 2));
  EXPECT_EQ(count("deleteCarInfo"), 1u);

  // No error is scripted this time, so the withdrawal succeeds and the screen leaves the stack.
  ASSERT_TRUE(UiDriver::tapText("不 约 了"));
  ASSERT_TRUE(answered("deleteCarInfo", 2));
  ASSERT_TRUE(until([&] { return nav->topViewController() != own; }));
}

// Holds the reply to an action while the edit form is pushed over the detail. The late success
// must not pop whatever is on top, and coming back must not send the action again.
TEST_F(CarPoolTest, AnActionAnsweredUnderTheEditFormLeavesTheFormAndIsNotSentAgain) {
  struct Case {
    const char* button;
    const char* message;
  };
  for (const Case c : {Case{"已 约", "orderCarInfo"}, Case{"不 约 了", "deleteCarInfo"}}) {
    SCOPED_TRACE(c.button);
    auto own = myInformation2ViewController::initWithNibName_bundle(myInformation2ViewController::kNibName, std::nullopt);
    own->setId(std::string("C2012"));
    show(own);
    const std::size_t fetched = count("getCarInfo");
    // The edit form is opened for a loaded entry, so the test waits for the record before it goes
    // on.
    ASSERT_TRUE(until([&] { return own->qingqiuDetail() != nullptr; }));
    settle();

    auto gate = std::make_shared<loopback::ReplyGate>();
    // Held before the tap, so that the reply cannot come before the form is open.
    server->holdNext(c.message, gate);
    ASSERT_TRUE(UiDriver::tapText(c.button));
    ASSERT_TRUE(until([&] { return count(c.message) == 1; }));  // on its way
    // The edit form, opened meanwhile.
    ASSERT_TRUE(UiDriver::tap(own->navigationItem()->rightBarButtonItem()->barView()));
    settle();
    auto form = std::dynamic_pointer_cast<EditViewController>(nav->topViewController());
    ASSERT_TRUE(form);
    // From here the success arrives while the form, not the detail, is the top screen.
    gate->open();
    ASSERT_TRUE(answered(c.message, 1));
    harness().serveFor(0.5);
    EXPECT_EQ(nav->topViewController(), form) << "the success pops the detail, not the form over it";

    // Back on the detail: it fetches the entry; the action is not sent twice.
    nav->popViewControllerAnimated(false);
    settle();
    ASSERT_TRUE(answered("getCarInfo", fetched + 1));
    EXPECT_EQ(nav->topViewController(), own);
    EXPECT_EQ(count(c.message), 1u);
    // Both cases use the same server and stack. The screens are removed and the request log
    // emptied, because the second case again expects counts that start from zero.
    nav->popToRootViewControllerAnimated(false);
    settle();
    server->requests().clear();
  }
}
