// The stand-alone clock-in page and the clock-in records by day: clocking
// in on and off the company's Wi-Fi, the running clock (past midnight
// too), leaving while the clock-in runs, and the records' list, empty
// state and failures.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string_view>

#include "attendance/DaKaRecordViewController.h"
#include "attendance/DaKaViewController.h"
#include "attendance/daKaCell.h"
#include <atomic>
#include <string_view>

#include "device/AudioPlayer.h"
#include "device/SystemSound.h"
#include "foundation/ClassRegistry.h"
#include "foundation/Log.h"
#include "foundation/RunLoop.h"
#include "net/Reachability.h"
#include "server/ReplyGate.h"
#include "tests/attendance/AttendanceTestSupport.h"
#include "ui/Button.h"
#include "ui/Label.h"

namespace {

using atttest::harness;
using atttest::hasToast;
using atttest::ok;
using kit::testing::UiDriver;
using Page = DaKaViewController;
using Records = DaKaRecordViewController;
using Value = kit::Value;

// Drives the clock-in page and the records list through the loopback server. Each test scripts its
// replies first, then builds the page by class name, pushes it on the home tab and moves time on
// through the harness. A clock-in asks isInnerServer first and sends daKaLog only if that reply
// lets it. After a success the clock-in page opens the records page, which fetches its rows with
// kaoqing. Results are read from labels, toasts and the server's request log, so a test waits for
// a reply's visible effect before it checks anything else.
class DaKaTest : public atttest::AttendanceApp {
 protected:
  // Both replies are scripted before the page is pushed, so they are ready whenever it asks. The
  // default time is one second short of 09:31, so the next tick has to carry into the minutes.
  std::shared_ptr<Page> open(const std::string& serverDate = "2016-08-07 09:30:59") {
    server().script("currentDate", ok(Value::dictionary({{"serverDate", serverDate}})));
    server().script("daKaTime", ok(Value::dictionary({{"sbsj", "08:52:10"}, {"xbsj", ""}})));
    auto page = std::dynamic_pointer_cast<Page>(kit::ClassRegistry::shared().create("DaKaViewController", "init"));
    // ASSERT_TRUE would not compile here, as it returns without a value from a function that has
    // to return one.
    EXPECT_TRUE(page);
    pushOnHomeTab(page);
    // The numbered replies are heard through the page's result lists.
    EXPECT_TRUE(atttest::waitFor([&] { return page->shangBanTime()->text() == "上班时间: 08:52:10"; }));
    return page;
  }
  // The clock-in button's tap; on Wi-Fi it runs through worker threads.
  void clockIn(const std::shared_ptr<Page>& page) {
    // A failed ASSERT ends only this helper; the calling test goes on.
    ASSERT_TRUE(UiDriver::tap(page->dakaBtn()));
    harness().pump();
  }
};

TEST_F(DaKaTest, ShowsTheServersDayAndTheClockRunsOnPastMidnight) {
  auto page = open();
  EXPECT_EQ(page->dataLabel()->text(), "2016年08月07日");
  // open() waits for the second reply, and the clock may tick once meanwhile. The text is kept so
  // that the next check can expect exactly one second more.
  const std::string shown = page->timeLabel()->text();
  EXPECT_TRUE(shown == "09:30:59" || shown == "09:31:00") << shown;
  EXPECT_EQ(page->xingqiLabel()->text(), "星期天");
  EXPECT_EQ(page->shangBanTime()->text(), "上班时间: 08:52:10");
  EXPECT_EQ(page->xiaBanTimeL()->text(), "下班时间:  --:--:--");
  EXPECT_EQ(server().requests().last("daKaTime")->listener, loopback::ListenerKind::Outer);
  harness().advance(1);
  EXPECT_EQ(page->timeLabel()->text(), shown == "09:30:59" ? "09:31:00" : "09:31:01") << "one tick, one second";

  // The first page is popped before another is opened with a new server time, so only one clock
  // page is on the stack.
  home()->popViewControllerAnimated(false);
  harness().pump();
  page = open("2016-08-07 23:59:58");
  EXPECT_EQ(page->dataLabel()->text(), "2016年08月07日");
  // From 23:59:58 midnight is two ticks away, or fewer if some passed inside open(). The loop
  // stops on 00:00:00 itself, so the date and weekday are read at the very moment they change.
  for (int tick = 0; tick < 3 && page->timeLabel()->text() != "00:00:00"; ++tick) harness().advance(1);
  EXPECT_EQ(page->timeLabel()->text(), "00:00:00");
  EXPECT_EQ(page->dataLabel()->text(), "2016年08月08日") << "the date moves at midnight";
  EXPECT_EQ(page->xingqiLabel()->text(), "星期一");
}

TEST_F(DaKaTest, OnCellularOnlyTheInnerNetworkToastShows) {
  auto page = open();
  // The network changes only after open(), so the page already has its times and meets cellular at
  // the tap.
  kit::Reachability::setNetworkStatus(kit::NetworkStatus::ReachableVia4G);
  harness().pump();
  clockIn(page);
  EXPECT_TRUE(hasToast("请确认当前网络为公司内网哦"));
  EXPECT_TRUE(page->dakaBtn()->isEnabled());
  // A zero count proves something only after pending work is done; checked straight after the tap,
  // it could miss a request still on its way.
  ASSERT_TRUE(atttest::settled());
  EXPECT_EQ(sentCount("isInnerServer"), 0u);
  EXPECT_EQ(sentCount("daKaLog"), 0u);
}

TEST_F(DaKaTest, OnTheCompanyWifiItClocksInOnTheInnerServer) {
  auto page = open();
  // The lists of played sounds are static, so they are emptied for the exact comparisons below.
  kit::SystemSound::clearPlayed();
  kit::AudioPlayer::clearPlayed();
  // An isInner of 0 lets the clock-in go on; the next test shows that 1 refuses it.
  server().script("isInnerServer", ok(Value::dictionary({{"isInner", 0}})));
  clockIn(page);
  EXPECT_FALSE(page->dakaBtn()->isEnabled()) << "one attempt at a time";
  // Both conditions are needed. The request is counted when it reaches the server, while the page
  // may still be waiting for the reply; the button coming back marks the end of the attempt.
  ASSERT_TRUE(atttest::waitFor([&] { return sentCount("daKaLog") == 1 && page->dakaBtn()->isEnabled(); }));
  const auto clocked = server().requests().last("daKaLog");
  ASSERT_TRUE(clocked);
  EXPECT_EQ(clocked->listener, loopback::ListenerKind::Inner);
  EXPECT_FALSE(clocked->refused) << clocked->reason;
  EXPECT_EQ(clocked->params, Value::dictionary({{"userName", "zhangsan"}}));
  EXPECT_EQ(clocked->userName, "zhangsan");
  // The expected time is read from the body the server really sent, so the toast must show the
  // server's time and not the device's.
  const std::string at = Value::fromJSON(clocked->replyBody)["content"]["currentDate"].asString();
  EXPECT_TRUE(hasToast("打卡时间为" + at));
  EXPECT_EQ(kit::SystemSound::played(), std::vector<unsigned>{kit::SystemSound::kVibrate});
  ASSERT_EQ(kit::AudioPlayer::played().size(), 1u);
  EXPECT_EQ(kit::AudioPlayer::played().front(), "complete.mp3");
  EXPECT_FALSE(page->searchbutton()->isUserInteractionEnabled());

  harness().advance(3.0);
  harness().pump();
  auto records = std::dynamic_pointer_cast<Records>(top());
  ASSERT_TRUE(records) << "the records open 3 s later";
  EXPECT_EQ(records->title(), "打卡记录");
}

TEST_F(DaKaTest, OutsideTheCompanyTheInnerServerSaysNo) {
  auto page = open();
  const struct {
    // The whole reply is written out because errorCode varies too. A refusal comes from isInner 1
    // or from a non-zero errorCode, while content that is a string instead of a dictionary counts
    // as bad data.
    Value reply;
    const char* toast;
  } cases[] = {
      {Value::dictionary({{"errorCode", "0"}, {"content", Value::dictionary({{"isInner", 1}})}}), "当前功能只能在内网使用"},
      {Value::dictionary({{"errorCode", "1"}, {"content", Value::dictionary()}}), "当前功能只能在内网使用"},
      {Value::dictionary({{"errorCode", "0"}, {"content", "yes"}}), "数据异常，请稍后重试"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.toast);
    server().script("isInnerServer", loopback::Reply::json(c.reply));
    // The count grows with each case, so every pass waits for its own request: one, then two, then
    // three.
    const auto before = sentCount("isInnerServer");
    clockIn(page);
    ASSERT_TRUE(waitForSent("isInnerServer", before + 1));
    // The button has to come back after a refusal, or the next pass could not tap it.
    ASSERT_TRUE(atttest::waitFor([&] { return page->dakaBtn()->isEnabled(); }));
    EXPECT_TRUE(hasToast(c.toast));
    // The first two cases expect the same words, so a toast still standing from the first could
    // satisfy the second.
    harness().advance(2);
  }
  EXPECT_EQ(sentCount("daKaLog"), 0u);
}

TEST_F(DaKaTest, LeavingWhileTheClockInRunsCancelsItQuietly) {
  auto page = open();
  auto gate = std::make_shared<loopback::ReplyGate>();
  server().script("isInnerServer", ok(Value::dictionary({{"isInner", 0}})));
  // The gate holds back the daKaLog reply, which fixes the order: request arrived, page left,
  // reply delivered.
  server().holdNext("daKaLog", gate);
  clockIn(page);
  ASSERT_TRUE(atttest::waitFor([&] { return sentCount("daKaLog") == 1; }));
  home()->popViewControllerAnimated(false);
  harness().pump();
  gate->open();
  harness().advance(1);
  harness().serveFor(1);  // any late report would have come by now
  // The success toast starts with 打卡, so this search catches it whatever time follows. The failure
  // toast lacks those characters and needs its own check.
  for (const auto& toast : UiDriver::toasts()) EXPECT_EQ(toast.label.find("打卡"), std::string::npos) << toast.label;
  EXPECT_FALSE(hasToast("小LO开小差了，请稍后再试.\n（错误码：0702）"));
  EXPECT_TRUE(kit::SystemSound::played().empty());
}

// A view that tells, once it is gone, on which thread it died.
struct DeathProbe : kit::View {
  // Runs on whichever thread drops the last reference. The thread is stored before gone, so a test
  // that sees gone set reads a final onMain.
  ~DeathProbe() override {
    onMain->store(kit::RunLoop::isMainThread());
    gone->store(true);
  }
  // Shared flags, so that a test can hold copies and read them after the probe is destroyed.
  std::shared_ptr<std::atomic<bool>> gone = std::make_shared<std::atomic<bool>>(false);
  std::shared_ptr<std::atomic<bool>> onMain = std::make_shared<std::atomic<bool>>(false);
};

TEST_F(DaKaTest, APageLeftDuringTheClockInIsDestroyedOnTheMainThread) {
  // Kept by the sink, which outlives the test.
  auto offMain = std::make_shared<std::atomic<int>>(0);
  // Takes the place of a sink that would report missing resources, so it still fails the test for
  // those besides counting views destroyed off the main thread.
  kit::Log::setSink([offMain](kit::Log::Level, std::string_view category, std::string_view message) {
    if (category == "ui.view.offMainThread") ++*offMain;
    if (category == kit::kLogMissingResource) ADD_FAILURE() << "missing resource: " << message;
  });
  auto page = open();
  auto probe = std::make_shared<DeathProbe>();
  // The flags are copied while the probe is still at hand; after the reset below the test has no
  // way to reach it.
  const auto gone = probe->gone, onMain = probe->onMain;
  page->view()->addSubview(probe);
  // The test gives up its own reference, leaving the probe to live and die with the page's view.
  probe.reset();
  auto gate = std::make_shared<loopback::ReplyGate>();
  server().script("isInnerServer", ok(Value::dictionary({{"isInner", 0}})));
  server().holdNext("daKaLog", gate);
  clockIn(page);
  ASSERT_TRUE(atttest::waitFor([&] { return sentCount("daKaLog") == 1; }));
  // Dropped before the pop, or this pointer would keep the page alive and the wait below would
  // fail.
  page.reset();
  home()->popViewControllerAnimated(false);
  harness().pump();
  // The page is off the stack by now, so if the running clock-in held the last reference, its end
  // is what destroys the page.
  gate->open();
  ASSERT_TRUE(atttest::waitFor([&] { return gone->load(); })) << "nothing keeps the page once it is left";
  EXPECT_TRUE(onMain->load()) << "the page's views died on a worker";
  EXPECT_EQ(offMain->load(), 0) << "views destroyed off the main thread";
}

class RecordsTest : public atttest::AttendanceApp {
 protected:
  std::shared_ptr<Records> open() {
    auto page = std::dynamic_pointer_cast<Records>(kit::ClassRegistry::shared().create(
        "DaKaRecordViewController", "initWithNibName:bundle:", {Value("DaKaRecordViewController"), Value()}));
    EXPECT_TRUE(page);
    pushOnHomeTab(page);
    return page;
  }
  // Gives null when the row has no cell or one of another class.
  std::shared_ptr<daKaCell> row(const std::shared_ptr<Records>& page, long r) {
    return std::dynamic_pointer_cast<daKaCell>(page->recordTableView()->cellForRowAtIndexPath({0, r}));
  }
};

TEST_F(RecordsTest, ListsTheDaysWithTheirWeekdayAndMark) {
  // The reply carries only dates; the weekdays checked below, Sunday for the 7th and Friday for
  // the 5th, have to be worked out from them.
  server().script("kaoqing", ok(Value::array({Value::dictionary({{"kaoqingTime", "2016-08-07"}, {"returnStauts", "正常"}}),
                                              Value::dictionary({{"kaoqingTime", "2016-08-05"}, {"returnStauts", "迟到"}})})));
  auto page = open();
  ASSERT_TRUE(atttest::waitFor([&] { return page->recordTableView()->numberOfRowsInSection(0) == 2; }));
  const auto sent = server().requests().last("kaoqing");
  EXPECT_EQ(sent->listener, loopback::ListenerKind::Inner);
  EXPECT_EQ(sent->params, Value::dictionary({{"userName", "zhangsan"}}));
  ASSERT_EQ(page->recordTableView()->numberOfRowsInSection(0), 2);
  EXPECT_EQ(row(page, 0)->riqiL()->text(), "2016-08-07");
  EXPECT_EQ(row(page, 0)->xingqiL()->text(), "星期天");
  // 正常 gets the normal mark and 迟到 the abnormality one. The space after the underscore is part of
  // the image name.
  EXPECT_EQ(row(page, 0)->markName(), "icon_ normal.png");
  EXPECT_EQ(row(page, 1)->xingqiL()->text(), "星期五");
  EXPECT_EQ(row(page, 1)->markName(), "icon_ abnormality.png");
}

TEST_F(RecordsTest, AnEmptyListIsAnEmptyStateAndFailuresSaySo) {
  server().script("kaoqing", ok(Value::array()));
  auto page = open();
  ASSERT_TRUE(atttest::waitFor([&] { return UiDriver::findText(Records::kEmptyText) != nullptr; }));
  EXPECT_FALSE(hasToast("小LO开小差了，请稍后再试.\n（错误码：0706）")) << "no error for a list without days";

  server().script("kaoqing", loopback::Reply::error("考勤服务繁忙"));
  // Calling the appearance method by hand makes the page fetch again without being pushed a second
  // time.
  page->viewWillAppear(false);
  ASSERT_TRUE(atttest::waitFor([&] { return hasToast("考勤服务繁忙"); }));
  EXPECT_TRUE(UiDriver::findText("考勤服务繁忙")) << "also as the placeholder";

  server().script("getRandomToken", loopback::Reply::error("令牌已用完"));
  page->viewWillAppear(false);
  ASSERT_TRUE(atttest::waitFor([&] { return hasToast("令牌已用完"); }));
  // Still two, from the empty list and the busy error: when getRandomToken fails, the list request
  // is not sent.
  EXPECT_EQ(sentCount("kaoqing"), 2u);

  kit::Reachability::setNetworkStatus(kit::NetworkStatus::NotReachable);
  harness().pump();
  page->viewWillAppear(false);
  // Checked without waiting, so the placeholder has to be there as soon as viewWillAppear returns.
  EXPECT_TRUE(UiDriver::findText("当前无网络，请检查您的网络连接状态!"));
}

}  // namespace
