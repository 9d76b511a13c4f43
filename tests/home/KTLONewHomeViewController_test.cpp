// The home page as a whole: its home request and what a reply does to the
// header, the grid and the cache; the clock-in; the breathing light; the
// reminder-settings migration.
#include <gtest/gtest.h>

#include "device/AudioPlayer.h"
#include "device/AudioSession.h"
#include "device/SoundResource.h"
#include "device/SystemSound.h"
#include "foundation/DeviceProfile.h"
#include "ui/AlertView.h"
#include "ui/Application.h"
#include "tests/home/HomePageSupport.h"
#include "ui/GestureRecognizer.h"
#include "ui/Label.h"
#include "ui/Layer.h"
#include "ui/LayerAnimation.h"

namespace home {
namespace {

// Builds the content of a home reply with numbers sent as strings. A nil list leaves the `appList`
// key out altogether, which differs from passing an empty array;
// AnEmptyOrMissingAppListUpdatesTheHeaderOnly uses both. The 240 minutes are half of the 480 that
// fill the ring.
kit::Value homeContent(kit::Value appList) {
  kit::Value content = kit::Value::dictionary({{"userIcon", kit::Value("http://127.0.0.1:1/head.png")},
                                               {"realName", kit::Value("张三丰")},
                                               {"tipMessage", kit::Value("下午好")},
                                               {"daKaTime", kit::Value("08:41")},
                                               {"workTime", kit::Value("在岗5小时")},
                                               {"isDaka", kit::Value("1")},
                                               {"workTimeMin", kit::Value("240")},
                                               {"todoNum", kit::Value("7")}});
  if (!appList.isNil()) content.set("appList", appList);
  return content;
}

using HomeReplyTest = HomePageTest;

TEST_F(HomeReplyTest, AValidReplyFillsTheHeaderAndRebuildsGridAndCache) {
  server->script("getIndexApplicationList",
                 envelope(homeContent(kit::Value::array({appEntry("201", "员工福利", "2"), appEntry("32", "企业报表", "2"), moreEntry()}))));
  showPage("1");

  auto first = server->requests().named("getIndexApplicationList").front();
  EXPECT_EQ(first.params["isRoadApp"].asString(), "1") << "a new page asks for the function list";
  EXPECT_EQ(first.params["userName"].asString(), kUser);
  // Set to YES by a usable reply and to NO by a refused or unreadable one, or when there is no
  // network.
  EXPECT_EQ(defaults().stringForKey("refreshIndex"), std::optional<std::string>("YES"));

  EXPECT_EQ(page->welcomeLabel()->text(), std::optional<std::string>("下午好"));
  EXPECT_EQ(page->nameLabel()->text(), std::optional<std::string>("张三丰"));
  EXPECT_EQ(page->userImageView()->nameLabel()->text(), std::optional<std::string>("张三丰"));
  EXPECT_EQ(page->userImageView()->userImage()->imageURL(), std::optional<std::string>("http://127.0.0.1:1/head.png"));
  EXPECT_EQ(defaults().stringForKey("userIcon"), std::optional<std::string>("http://127.0.0.1:1/head.png"));
  EXPECT_EQ(page->dakaView()->timeLabel()->text(), std::optional<std::string>("08:41"));
  EXPECT_EQ(page->dakaView()->onJobTimeLabel()->text(), std::optional<std::string>("在岗5小时"));
  // 240 worked minutes out of 480 give 0.5.
  EXPECT_DOUBLE_EQ(page->dakaView()->thinRingView()->hadPassedRate(), 0.5);

  EXPECT_EQ(gridTitles(), (std::vector<std::string>{"员工福利", "企业报表", "更多"}));
  EXPECT_EQ(cachedNames(), (std::vector<std::string>{"员工福利", "企业报表"})) << "the server's more item is not stored";
  // The in-memory copy matches the cache, not the grid: two items, although three are drawn.
  ASSERT_EQ(page->dataCopy().size(), 2u);

  // The next appearance asks for the header only.
  page->viewWillAppear(false);
  // The request log was not cleared, so the count includes the request of `showPage`. The scripted
  // reply served only that one, and this second request gets the server's default answer.
  ASSERT_TRUE(waitForReplies("getIndexApplicationList", 2));
  EXPECT_EQ(lastParams("getIndexApplicationList")["isRoadApp"].asString(), "0");
  EXPECT_EQ(page->welcomeLabel()->text(), std::optional<std::string>("早上好")) << "the server's own header";
  EXPECT_EQ(gridTitles(), (std::vector<std::string>{"员工福利", "企业报表", "更多"})) << "no list, no change";
}

TEST_F(HomeReplyTest, AListThatDoesNotEndWithMoreKeepsItsLastItemInTheCache) {
  server->script("getIndexApplicationList",
                 envelope(homeContent(kit::Value::array({appEntry("201", "员工福利", "2"), appEntry("32", "企业报表", "2")}))));
  showPage("1");
  // Only a closing more item is dropped before storing. Cutting off the last entry blindly would
  // lose a real function here.
  EXPECT_EQ(cachedNames(), (std::vector<std::string>{"员工福利", "企业报表"}));
  // A grid built from a reply shows just what the reply lists; a local more item is added only
  // when drawing from the cache.
  EXPECT_EQ(gridTitles(), (std::vector<std::string>{"员工福利", "企业报表"}));
}

TEST_F(HomeReplyTest, TheServersMoreItemIsDrawnButNeverCached) {
  // Each case gives the list sent, the names expected in the cache, and the titles after the grid
  // is drawn again from that cache.
  struct Case {
    std::vector<kit::Value> list;
    std::vector<std::string> cached;
    std::vector<std::string> redrawn;  // from the cache afterwards
  };
  // The id 999 differs from the 1000 of the locally made more item, so the last grid entry tells
  // which of the two was drawn.
  kit::Value serverMore = appEntry("999", "更多", "0");
  const std::vector<Case> cases = {
      {{appEntry("201", "员工福利", "2"), appEntry("32", "企业报表", "2"), serverMore},
       {"员工福利", "企业报表"},
       {"员工福利", "企业报表", "更多"}},
      {{serverMore}, {}, {"更多"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list.size());
    server->script("getIndexApplicationList", envelope(homeContent(kit::Value(kit::Array(c.list)))));
    showPage("1");
    // Must be fatal: calling `back()` on an empty vector in the next line would be undefined.
    ASSERT_FALSE(page->gridListArray().empty());
    EXPECT_EQ(page->gridListArray().back()->appID, kit::Value("999")) << "the reply's own more item";
    EXPECT_EQ(cachedNames(), c.cached);
    EXPECT_EQ(page->dataCopy().size(), c.cached.size());

    // Redraws from the cache without a request. In the first case two stored items plus a local
    // more item give three titles, the last with id 1000. In the second the cache is empty, the
    // call leaves the grid alone, and 999 stays.
    page->getLocalData();
    EXPECT_EQ(gridTitles(), c.redrawn);
    // An empty cache leaves the reply's grid; otherwise a local more item ends it.
    EXPECT_EQ(page->gridListArray().back()->appID, kit::Value(c.cached.empty() ? "999" : "1000"));
    // The more item carries no delete button, whether it came from the server or was made locally.
    EXPECT_FALSE(page->gridListArray().back()->deleteButton());
    // Counts in the log add up, so each pass starts from an empty one.
    server->requests().clear();
  }
}

TEST_F(HomeReplyTest, APendingOrderUploadGoesFirstAndTheListIsNotAsked) {
  const std::string pending = R"([{"appId":"103","appOrder":"0"},{"appId":"101","appOrder":"1"}])";
  // A stored order together with the `changeItems` flag marks an upload that is still due when the
  // page opens.
  defaults().setObject_forKey(kit::Value(pending), "AppIDsJsonString");
  defaults().setObject_forKey(kit::Value("1"), "changeItems");
  showPage("1");
  ASSERT_TRUE(waitForReplies("uploadInstalledApp", 1));
  // The stored string goes out unchanged, without being parsed and written anew.
  EXPECT_EQ(lastParams("uploadInstalledApp")["installedAppStr"].asString(), pending);
  EXPECT_EQ(lastParams("uploadInstalledApp")["userName"].asString(), kUser);
  EXPECT_EQ(lastParams("getIndexApplicationList")["isRoadApp"].asString(), "0") << "a new page, yet no list";
  EXPECT_EQ(gridTitles(), (std::vector<std::string>{"我的考勤", "待办审批", "会议室预订", "更多"})) << "from the cache";
  // Both keys go once the upload has been answered; if they stayed, the next page would send the
  // same order again.
  EXPECT_FALSE(defaults().hasObjectForKey("AppIDsJsonString"));
  EXPECT_FALSE(defaults().hasObjectForKey("changeItems"));
}

TEST_F(HomeReplyTest, AnEmptyOrMissingAppListUpdatesTheHeaderOnly) {
  for (kit::Value list : {kit::Value::array(), kit::Value()}) {
    SCOPED_TRACE(list.isNil() ? "absent" : "empty");
    // Filled anew in each pass so that the cache expectations do not depend on what the pass
    // before left behind.
    cacheItems({appEntry("101", "我的考勤"), appEntry("102", "待办审批")});
    server->script("getIndexApplicationList", envelope(homeContent(list)));
    showPage("1");
    EXPECT_EQ(page->welcomeLabel()->text(), std::optional<std::string>("下午好"));
    EXPECT_EQ(gridTitles(), (std::vector<std::string>{"我的考勤", "待办审批", "更多"})) << "drawn from the cache";
    EXPECT_EQ(cachedNames(), (std::vector<std::string>{"我的考勤", "待办审批"}));
    server->requests().clear();
  }
}

TEST_F(HomeReplyTest, ARefusedOrBrokenReplyChangesNothing) {
  // Two kinds of failure share one outcome: a well-formed refusal from the server, and a body that
  // cannot be read as a reply at all.
  for (auto reply : {loopback::Reply::error("系统繁忙"), loopback::Reply::text("<html>", "text/html")}) {
    server->script("getIndexApplicationList", reply);
    showPage("1");
    EXPECT_EQ(defaults().stringForKey("refreshIndex"), std::optional<std::string>("NO"));
    EXPECT_FALSE(page->dataModel());
    EXPECT_EQ(gridTitles(), (std::vector<std::string>{"我的考勤", "待办审批", "会议室预订", "更多"}));
    // The failure is silent: the user keeps the cached grid and sees no message.
    EXPECT_TRUE(Ui::toasts().empty());
    server->requests().clear();
  }
}

TEST_F(HomeReplyTest, WithoutNetworkTheGridComesFromTheCacheAndNothingIsSent) {
  // The network status is static and outlives the test, so it is put back at the end. Only
  // non-fatal checks stand in between, which lets the last line run even when one of them fails.
  kit::Reachability::setNetworkStatus(kit::NetworkStatus::NotReachable);
  showPage("1", false);
  harness().pump();
  EXPECT_EQ(gridTitles(), (std::vector<std::string>{"我的考勤", "待办审批", "会议室预订", "更多"}));
  // Id 1000 marks the local more item, which shows that the grid was drawn from the cache.
  EXPECT_EQ(page->gridListArray().back()->appID, kit::Value("1000"));
  EXPECT_EQ(count("getIndexApplicationList"), 0u);
  EXPECT_EQ(defaults().stringForKey("refreshIndex"), std::optional<std::string>("NO"));
  kit::Reachability::setNetworkStatus(kit::NetworkStatus::ReachableViaWiFi);
}

TEST_F(HomeReplyTest, TheBreathingLightStartsAfterAFullDayWithoutClockIn) {
  struct Case {
    const char* minutes;
    const char* isDaka;
    bool light;
    double rate;
  };
  // The light needs both at least 480 minutes and `isDaka` "0". 479 lies just below the limit, and
  // 480 with "1" shows that a clock-in keeps it off. The rate is minutes / 480 and is not capped:
  // 600 gives 1.25.
  for (const Case& c : {Case{"480", "0", true, 1.0}, Case{"480", "1", false, 1.0}, Case{"600", "0", true, 1.25},
                        Case{"479", "0", false, 479 / 480.0}}) {
    SCOPED_TRACE(std::string(c.minutes) + "/" + c.isDaka);
    // Without a list the reply touches only the header, which keeps the grid out of this test.
    kit::Value content = homeContent(kit::Value());
    content.set("workTimeMin", kit::Value(c.minutes));
    content.set("isDaka", kit::Value(c.isDaka));
    server->script("getIndexApplicationList", envelope(content));
    showPage("1");
    auto light = page->dakaView()->thickRingView()->layer().animationForKey("translation2");
    EXPECT_EQ(light != nullptr, c.light);
    if (light) {
      auto basic = std::dynamic_pointer_cast<kit::BasicAnimation>(light);
      ASSERT_TRUE(basic);
      EXPECT_EQ(basic->keyPath(), "opacity");
      EXPECT_TRUE(basic->autoreverses());
      EXPECT_DOUBLE_EQ(basic->duration(), 0.8);
      // An end time that is missing or infinite both count as endless.
      EXPECT_FALSE(basic->endTime() && std::isfinite(*basic->endTime())) << "runs until removed";
    }
    EXPECT_DOUBLE_EQ(page->dakaView()->thinRingView()->hadPassedRate(), c.rate);
    server->requests().clear();
  }
  // A reply without minutes leaves the ring as it was.
  kit::Value content = homeContent(kit::Value());
  content.remove("workTimeMin");
  server->script("getIndexApplicationList", envelope(content));
  // Stays on the page of the last case instead of opening a new one, whose ring would not hold the
  // earlier value. The 479 / 480 expected below is left over from that case.
  page->viewWillAppear(false);
  ASSERT_TRUE(waitForReplies("getIndexApplicationList", 1));
  EXPECT_DOUBLE_EQ(page->dakaView()->thinRingView()->hadPassedRate(), 479 / 480.0);
}

TEST_F(HomeReplyTest, AnEmployeeWhoDoesNotClockInSeesThePendingCount) {
  showPage("0", false);
  // The page's number is not the account's type string: an account of type "0" gives 1 here, so
  // the two must not be compared directly.
  EXPECT_EQ(page->userType(), 1);
  EXPECT_FALSE(page->dakaView());
  ASSERT_TRUE(page->backLogView());
  EXPECT_EQ(page->barButton()->titleForState(kit::ControlStateNormal), std::optional<std::string>("0条待审批"));
  ASSERT_TRUE(waitForReplies("getIndexApplicationList", 1));
  EXPECT_EQ(page->backLogView()->toDoNumLabel()->text(), std::optional<std::string>("25"))
      << "the demo employee's pending approvals";
  EXPECT_EQ(page->barButton()->titleForState(kit::ControlStateNormal), std::optional<std::string>("25条待审批"));

  // The same button that clocks in for other employees opens the pending list here; the final
  // check makes sure no clock-in was sent along the way.
  page->barButton()->sendActionsForControlEvents(kit::ControlEventTouchUpInside);
  // Lets the push transition finish before the navigation stack is read.
  harness().advance(kit::ViewController::kPresentDuration);
  harness().pump();
  ASSERT_EQ(nav->viewControllers().size(), 2u);
  EXPECT_EQ(nav->topViewController()->className(), "BackLogListViewController");
  EXPECT_TRUE(nav->topViewController()->hidesBottomBarWhenPushed());
  EXPECT_EQ(count("daKaLog"), 0u);
}

TEST_F(HomeReplyTest, WithoutPushPermissionTheLoadAsksForIt) {
  struct Case {
    const char* system;
    std::string message;
    std::vector<std::string> buttons;
    const char* answer;
    bool opensSettings;
  };
  // The two 9.3 cases differ only in the answer, and only the accepting one opens the settings. On
  // 7.1 the alert has a single button that acknowledges the text and leads nowhere.
  const std::vector<Case> cases = {
      {"9.3", "开启推送，您可以接收到待办提醒、打卡提醒、系统通知等。是否前往设置开启?", {"取消", "好"}, "好", true},
      {"9.3", "开启推送，您可以接收到待办提醒、打卡提醒、系统通知等。是否前往设置开启?", {"取消", "好"}, "取消", false},
      {"7.1", "如果您需要待办提醒、打卡提醒、系统通知等，前往“设置-岚迅LO-通知-允许通知”开启", {"知道了"}, "知道了", false},
  };
  auto& application = kit::Application::shared();
  // With the permission at zero, registering for alerts and badges still leaves no granted type.
  // The assertion below confirms this before any case relies on it.
  application.setNotificationPermission(0u);
  application.registerUserNotificationSettings({kit::NotificationTypeAlert | kit::NotificationTypeBadge});
  ASSERT_EQ(application.currentUserNotificationSettings().types, kit::NotificationTypeNone);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.system) + " " + c.answer);
    kit::DeviceProfile::current().setSystemVersion(c.system);
    // The list of opened URLs grows over all passes, so each pass compares against the length it
    // started with.
    const std::size_t opened = application.openedURLs().size();
    showPage("1", false);
    auto alerts = Ui::alerts();
    // Fatal because the lines below index the first alert.
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0]->title(), std::optional<std::string>("系统检测到您未开启推送通知"));
    EXPECT_EQ(alerts[0]->message(), std::optional<std::string>(c.message));
    std::vector<std::string> buttons;
    for (long i = 0; i < alerts[0]->numberOfButtons(); ++i) buttons.push_back(alerts[0]->buttonTitleAtIndex(i));
    EXPECT_EQ(buttons, c.buttons);
    // The tag is checked only on the alert that offers a choice.
    if (c.buttons.size() > 1) {
      EXPECT_EQ(alerts[0]->tag(), KTLONewHomeViewController::kPushAlertTag);
    }
    ASSERT_TRUE(Ui::answerAlert(c.answer));
    // The alert must be gone before the next pass, which expects to find exactly one.
    harness().advance(kit::AlertView::kDismissDuration);
    harness().pump();
    ASSERT_EQ(application.openedURLs().size(), opened + (c.opensSettings ? 1 : 0));
    if (c.opensSettings) {
      EXPECT_EQ(application.openedURLs().back(), kit::kApplicationOpenSettingsURLString);
    }
  }
  // The last case leaves 7.1 behind; the remaining part and later tests should not run on it.
  kit::DeviceProfile::current().setSystemVersion("9.3");
  // Granted types ask nothing.
  application.setNotificationPermission(std::nullopt);
  // Alert alone is enough: the page asks only when no type at all is granted, not when some are
  // missing.
  application.registerUserNotificationSettings({kit::NotificationTypeAlert});
  showPage("1", false);
  EXPECT_TRUE(Ui::alerts().empty());
}

// ---- clock-in -------------------------------------------------------------------

class ClockInTest : public HomePageTest {
 protected:
  void SetUp() override {
    HomePageTest::SetUp();
    // A failed ASSERT in the base SetUp returns only from that function. Without this check the
    // lines below would go on with a half-built page.
    if (HasFatalFailure()) return;
    // The played lists are static and would otherwise carry sounds over from an earlier test.
    kit::SystemSound::clearPlayed();
    kit::SoundResource::clearPlayed();
    kit::AudioPlayer::clearPlayed();
    showPage("1");
    // Drops the requests made while the page loaded, so counts in the tests start at zero.
    server->requests().clear();
  }
  // The dial's lower part (its "打卡" mark): the navigation bar covers its top.
  void tapDial() {
    // The point is in the dial's own coordinates, 93 by 99, so it lies near the middle and 9
    // points above the lower edge. A failing ASSERT leaves only this helper, and the calling test
    // goes on.
    ASSERT_TRUE(Ui::tapAt(page->dakaView()->convertPoint_toView({46, 90}, nullptr))) << Ui::dumpScreen();
  }
  // Label and details must both match exactly. With the default argument, a toast that has details
  // does not count as found.
  bool hasToast(const std::string& label, const std::string& details = "") {
    for (const auto& t : Ui::toasts())
      if (t.label == label && t.details == details) return true;
    return false;
  }
  // A clock-in is blocked in three separate places; one left disabled would lock the user out
  // after the request ends.
  void expectControlsEnabled() {
    EXPECT_TRUE(page->dakaView()->isUserInteractionEnabled());
    EXPECT_TRUE(page->dakaView()->tapRecognizer()->isEnabled());
    EXPECT_TRUE(page->barButton()->isEnabled());
  }
};

TEST_F(ClockInTest, OnCellularDataNothingIsSent) {
  kit::Reachability::setNetworkStatus(kit::NetworkStatus::ReachableVia4G);
  tapDial();
  EXPECT_TRUE(hasToast("请确认当前网络为公司内网哦"));
  expectControlsEnabled();
  // Gives a stray request time to arrive. Counting at once could miss one that was just on its
  // way.
  harness().serveFor(0.3);
  EXPECT_EQ(count("daKaLog"), 0u);
  EXPECT_TRUE(kit::SystemSound::played().empty());
  kit::Reachability::setNetworkStatus(kit::NetworkStatus::ReachableViaWiFi);
}

TEST_F(ClockInTest, OnWiFiOutsideTheCompanyTheFailureShowsTheSameToast) {
  // The phone is on Wi-Fi, so the check for cellular data passes and the request is tried; it
  // fails because nothing listens at the inside address.
  server->stopListener(loopback::ListenerKind::Inner);
  page->barButton()->sendActionsForControlEvents(kit::ControlEventTouchUpInside);
  EXPECT_FALSE(page->barButton()->isEnabled()) << "no second tap while in flight";
  EXPECT_FALSE(page->dakaView()->isUserInteractionEnabled());
  // The toast comes only once the connection has failed, hence the generous limit. The wait ends
  // as soon as the toast appears.
  ASSERT_TRUE(harness().pumpUntil([&] { return hasToast("请确认当前网络为公司内网哦"); }, 15));
  expectControlsEnabled();
  EXPECT_TRUE(kit::SystemSound::played().empty());
  EXPECT_EQ(count("getDakaTime"), 0u);
}

TEST_F(ClockInTest, ARefusalShowsTheServersMessageThenTheWiFiToast) {
  server->script("daKaLog", loopback::Reply::error("不在打卡时间段内"));
  tapDial();
  ASSERT_TRUE(waitForReplies("daKaLog", 1));
  // Both toasts are expected together: the server's reason and the general network hint, which
  // follows any failed clock-in tested here.
  EXPECT_TRUE(hasToast("不在打卡时间段内"));
  EXPECT_TRUE(hasToast("请确认当前网络为公司内网哦"));
  expectControlsEnabled();
  EXPECT_EQ(page->dakaView()->timeLabel()->text(), std::optional<std::string>("--:--"));
}

TEST_F(ClockInTest, InsideTheCompanyTheClockInSucceedsWithSoundAndVibration) {
  // Started by hand so that its absence after the clock-in proves that success removes it;
  // otherwise the check would pass without any light.
  page->breathingLightAnimation();
  tapDial();
  // The times are asked for only after the clock-in succeeded, so this reply marks the end of the
  // whole chain.
  ASSERT_TRUE(waitForReplies("getDakaTime", 1));
  auto clock = server->requests().last("daKaLog");
  ASSERT_TRUE(clock);
  EXPECT_EQ(clock->listener, loopback::ListenerKind::Inner);
  EXPECT_EQ(clock->params["userName"].asString(), kUser);

  // The clock starts at 09:00 UTC, 17:00 in the company's time zone.
  EXPECT_TRUE(hasToast("打卡成功", "2026-01-05 17:00:00")) << Ui::dumpScreen();
  const auto sounds = kit::SystemSound::played();
  // Guards the `front()` call below. The vibration must come first in the list.
  ASSERT_FALSE(sounds.empty());
  EXPECT_EQ(sounds.front(), kit::SystemSound::kVibrate);
  EXPECT_EQ(kit::SoundResource::played(), (std::vector<std::string>{"complete.mp3"}));
  EXPECT_EQ(kit::AudioPlayer::played(), (std::vector<std::string>{"complete.mp3"}));
  EXPECT_EQ(kit::AudioSession::sharedInstance().category(), kit::AudioSession::kCategorySoloAmbient);
  // The session is released when the player reports its end, which takes one more turn of the
  // loop.
  harness().pump();
  EXPECT_FALSE(kit::AudioSession::sharedInstance().isActive()) << "deactivated once the player finished";
  EXPECT_FALSE(page->dakaView()->thickRingView()->layer().animationForKey("translation2"));

  EXPECT_EQ(page->dakaView()->timeLabel()->text(), std::optional<std::string>("17:00"));
  // The time on duty is counted from the clock-in, and the test clock has hardly moved since then,
  // hence zero hours and zero minutes.
  EXPECT_EQ(page->dakaView()->onJobTimeLabel()->text(), std::optional<std::string>("已在岗\n0小时0分"));
  expectControlsEnabled();

  // The server now reports the clock-in in the header.
  page->viewWillAppear(false);
  // One reply is enough here, because SetUp cleared the log after the page's first home request.
  ASSERT_TRUE(waitForReplies("getIndexApplicationList", 1));
  EXPECT_EQ(page->dataModel()->isDaka, kit::Value("1"));
}

TEST_F(ClockInTest, TheServerRefusesAClockInThatDoesNotComeFromInside) {
  // Points the inside address at the outer listener. Unlike the stopped listener above, the
  // request does arrive, and the server itself turns it down.
  defaults().setObject_forKey(kit::Value(server->baseUrl(loopback::ListenerKind::Outer)), "serverNei");
  tapDial();
  ASSERT_TRUE(waitForReplies("daKaLog", 1));
  EXPECT_TRUE(hasToast("请连接公司内网后打卡"));
  EXPECT_TRUE(hasToast("请确认当前网络为公司内网哦"));
  EXPECT_EQ(count("getDakaTime"), 0u);
  EXPECT_TRUE(kit::SystemSound::played().empty());
}

TEST_F(ClockInTest, ATimesReplyWithoutTimesLeavesTheDialAsItWas) {
  struct Case {
    loopback::Reply reply;
    const char* toast;  // "" for none
  };
  // In all three cases the clock-in itself succeeds and only the times are missing: an empty
  // content, an empty time, and a refusal. Only the refusal has a message to show.
  const std::vector<Case> cases = {{envelope(kit::Value::dictionary()), ""},
                                   {envelope(kit::Value::dictionary({{"dakaTime", kit::Value("")}})), ""},
                                   {loopback::Reply::error("考勤服务维护中"), "考勤服务维护中"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.toast);
    server->script("getDakaTime", c.reply);
    server->requests().clear();
    tapDial();
    ASSERT_TRUE(waitForReplies("getDakaTime", 1));
    EXPECT_EQ(page->dakaView()->timeLabel()->text(), std::optional<std::string>("--:--"));
    EXPECT_EQ(page->dakaView()->onJobTimeLabel()->text(), std::optional<std::string>("未打卡"));
    // Tests the first character, so an empty string means that no toast is expected.
    if (*c.toast) {
      EXPECT_TRUE(hasToast(c.toast));
    }
    harness().advance(3.5);  // the toasts go, uncovering the dial
    harness().pump();
  }
}

TEST_F(ClockInTest, AMissingSoundIsRefusedAndLogged) {
  EXPECT_FALSE(kit::SoundResource::createSystemSoundID("no-such-sound", "mp3"));
  // The page must give up before making a player: no sound is recorded and `player()` stays null.
  page->palyBroundSoundWhenClickDakaBtn_type("no-such-sound", "mp3");
  EXPECT_TRUE(kit::SoundResource::played().empty());
  EXPECT_TRUE(kit::AudioPlayer::played().empty());
  EXPECT_FALSE(page->player());
  EXPECT_FALSE(kit::SoundResource::createSystemSoundID("DefaultData", "txt")) << "not a sound file";
}

// ---- the reminder-settings migration ------------------------------------------

using MigrationTest = HomePageTest;

TEST_F(MigrationTest, ServerWithoutSettingsIsSeededFromTheDeviceSettings) {
  auto& d = defaults();
  // Without this key the page asks the server for its settings when it appears; with THECLOSED it
  // does not.
  d.removeObjectForKey("initSwitch");
  d.setObject_forKey(kit::Value("opened"), "swithOfDakaLocalNotifacation");
  d.setObject_forKey(kit::Value("1"), "repeatStr");
  d.setObject_forKey(kit::Value("08:30"), "shagnbantimeStr");
  // An empty content means that the server holds no settings, which is the one answer that leads
  // to seeding.
  server->script("msgBox/getSetting", envelope(kit::Value::dictionary()));
  server->script("msgBox/initSetting", envelope(kit::Value::dictionary()));
  showPage("1", false);
  ASSERT_TRUE(waitForReplies("msgBox/initSetting", 1));
  const kit::Value body = lastParams("msgBox/initSetting");
  // "opened" becomes "1", the stored 08:30 is passed on, and the repeat value "1" becomes step
  // "02". No end time was set in this test, so 18:00 is the default.
  EXPECT_EQ(body["dakaMsgEnable"].asString(), "1");
  EXPECT_EQ(body["startWorkTime"].asString(), "08:30");
  EXPECT_EQ(body["endWorkTime"].asString(), "18:00");
  EXPECT_EQ(body["dakaMsgStep"].asString(), "02");
  EXPECT_EQ(server->requests().last("msgBox/getSetting")->params.count(), 0u) << "getSetting has no body";
  // Seeding alone is not the end. CLOSED keeps the check alive until the server is seen to hold
  // settings, and only then is THECLOSED written.
  EXPECT_EQ(d.stringForKey("initSwitch"), std::optional<std::string>("CLOSED"));

  // "CLOSED" asks again; settings on the server end the migration.
  server->script("msgBox/getSetting", envelope(kit::Value::dictionary({{"dakaMsgEnable", kit::Value("1")}})));
  page->viewDidAppear(false);
  // Counts from the start of the test: one request from `showPage` and one from this appearance.
  ASSERT_TRUE(waitForReplies("msgBox/getSetting", 2));
  EXPECT_EQ(d.stringForKey("initSwitch"), std::optional<std::string>("THECLOSED"));
  page->viewDidAppear(false);
  // Leaves room for an unwanted third request to show up before counting.
  harness().serveFor(0.3);
  EXPECT_EQ(count("msgBox/getSetting"), 2u) << "THECLOSED stops the check";
  EXPECT_EQ(count("msgBox/initSetting"), 1u);
}

TEST_F(MigrationTest, TheSeedBodyFollowsTheOlderKeys) {
  struct Case {
    const char* userType;
    std::optional<std::string> swith, repeat;
    const char* enable;
    const char* step;
  };
  // Reminders are enabled only for "opened" and account type "1"; the last case is "opened" with
  // type "0" and yields "0". The step is "01" when the repeat value is missing or "0", and "02"
  // for "2".
  for (const Case& c : {Case{"1", std::nullopt, std::nullopt, "0", "01"}, Case{"1", "opened", "0", "1", "01"},
                        Case{"0", "opened", "2", "0", "02"}}) {
    SCOPED_TRACE(std::string(c.userType) + " " + c.swith.value_or("-") + " " + c.repeat.value_or("-"));
    KTLOUserBasicInfo::shareUserInfo().setUserType(std::string(c.userType));
    auto& d = defaults();
    d.setObject_forKey(kit::Value(c.swith), "swithOfDakaLocalNotifacation");
    d.setObject_forKey(kit::Value(c.repeat), "repeatStr");
    // With no stored start time the body falls back to 08:50.
    d.removeObjectForKey("shagnbantimeStr");
    // A refusal is enough, since the test looks at the body sent and wants to see that
    // `initSwitch` stays as it was.
    server->script("msgBox/initSetting", loopback::Reply::error("busy"));
    showPage(c.userType, false);
    // Called directly because `initSwitch` already holds THECLOSED here, and then an appearance
    // would not start the migration.
    page->initUserNotificationConfigurationInfo();
    ASSERT_TRUE(waitForReplies("msgBox/initSetting", 1));
    const kit::Value body = lastParams("msgBox/initSetting");
    EXPECT_EQ(body["dakaMsgEnable"].asString(), c.enable);
    EXPECT_EQ(body["dakaMsgStep"].asString(), c.step);
    EXPECT_EQ(body["startWorkTime"].asString(), "08:50");
    EXPECT_EQ(d.stringForKey("initSwitch"), std::optional<std::string>("THECLOSED")) << "a refusal changes nothing";
    server->requests().clear();
  }
}

TEST_F(MigrationTest, AFailedCheckIsTriedAgainAtTheNextAppearance) {
  defaults().removeObjectForKey("initSwitch");
  server->script("msgBox/getSetting", loopback::Reply::error("busy"));
  showPage("1", false);
  ASSERT_TRUE(waitForReplies("msgBox/getSetting", 1));
  // The key stays absent after a failure, and that is what makes the next appearance try again.
  EXPECT_FALSE(defaults().hasObjectForKey("initSwitch"));
  // A refusal must not be taken for an empty answer, or the device's values would be sent to a
  // server that may already have settings.
  EXPECT_EQ(count("msgBox/initSetting"), 0u);
  // Any setting ends the migration: here it is the step, in the seeding test it was the enable
  // flag.
  server->script("msgBox/getSetting", envelope(kit::Value::dictionary({{"dakaMsgStep", kit::Value("01")}})));
  page->viewDidAppear(false);
  ASSERT_TRUE(waitForReplies("msgBox/getSetting", 2));
  EXPECT_EQ(defaults().stringForKey("initSwitch"), std::optional<std::string>("THECLOSED"));
}

}  // namespace
}  // namespace home
