// The booking screen against the loopback server: the room and its dial,
// the lock with its countdown (also across time away), the release, the
// commit, and the ways a lock can end.
#include "tests/meetingrooms/BookingScreenSupport.h"

#include "foundation/Strings.h"
#include "server/ReplyGate.h"
#include "ui/AlertView.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"
#include "ui/TextField.h"

namespace roomtest {
namespace {

// Drives one booking screen against the loopback server and compares what the user sees with what
// the server received. A test opens the screen, picks a span on the dial and turns the page, which
// asks the server for a lock. From then on the screen holds an order code and a five-minute
// countdown, and the test ends the lock by commit, release, expiry or leaving. Time moves only
// through the harness, so countdown values can be checked to the second. Several tests end by
// reading the request log, because a request that must not be sent matters as much as one that
// must.
bool contains(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

TEST_F(BookingScreenTest, ShowsTheRoomItsDaysAndTheDayOnTheDial) {
  auto screen = open();
  EXPECT_EQ(screen->name(), "青松厅");
  EXPECT_EQ(screen->datesArray().size(), 7u);
  EXPECT_EQ(screen->busyTimeArray(), (std::vector<std::string>{"9:00-10:00", "13:30-15:30"}));
  EXPECT_EQ(screen->boardBackground()->invailabilityTimeArray(), screen->busyTimeArray());
  // Nothing asked for: the first free span is chosen.
  EXPECT_EQ(screen->boardBackground()->showTimeScope(), "10:00-11:00");
  EXPECT_TRUE(UiDriver::findText("青松厅"));
  EXPECT_TRUE(UiDriver::findText("12人"));
  EXPECT_TRUE(UiDriver::findText("明天"));
  const auto sent = server().requests().last("getMeetRoomInfo");
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->params["code"].asString(), "MR0101");
  EXPECT_EQ(sent->params["date"].asString(), kTomorrow);
  EXPECT_EQ(sent->params["wcode"].asString(), "SZ01");
  EXPECT_EQ(sent->method, "GET");

  // Another day rebuilds the dial only.
  auto tabs = screen->dateSegmentControl();
  // Kept from before the tap so that the checks below can tell the rebuilt dial from the one it
  // replaces.
  const auto dial = screen->board();
  ASSERT_TRUE(tapOn("今天"));
  harness().pump();
  // Passes if the screen has already dropped the old dial or if the dial has left its superview;
  // it fails only when the old dial is still both current and on display.
  EXPECT_FALSE(screen->board() == dial && dial->superview()) << "the old dial goes at once";
  // Both conditions are needed: a non-null board alone could still be the old dial, and a
  // different one alone could be null while the new day's reply is awaited.
  ASSERT_TRUE(waitFor([&] { return screen->board() != nullptr && screen->board() != dial; }));
  EXPECT_EQ(screen->requestDateStr(), server().requests().last("getMeetRoomInfo")->params["date"].asString());
  // The tabs must be the very same object, which shows that changing the day did not rebuild the
  // whole page.
  EXPECT_EQ(screen->dateSegmentControl(), tabs);
}

TEST_F(BookingScreenTest, LockCountDownTimeAwayAndCommitBookTheSpanOnTheServer) {
  auto screen = open();
  ASSERT_TRUE(tapDial(*screen, "11:00", 20));
  EXPECT_EQ(screen->boardBackground()->showTimeScope(), "11:00-12:00");
  ASSERT_TRUE(turnPage(screen));
  const auto lock = server().requests().last("occupyMeetRoom");
  EXPECT_EQ(lock->params["startTime"].asString(), "2026-01-06 11:00:00");
  EXPECT_EQ(lock->params["endTime"].asString(), "2026-01-06 12:00:00");
  EXPECT_EQ(lock->params["ableReserveDays"].asString(), "6");
  // No lock came before this one, so the field is sent empty. When a later lock replaces an
  // earlier one it carries the earlier order code.
  EXPECT_EQ(lock->params["beforeOrderCode"].asString(), "");
  ASSERT_TRUE(screen->lockSource());
  ASSERT_TRUE(screen->mROrderCode());
  // The code kept by the screen must be the one in the server's reply, since the commit and the
  // release both name the lock by it.
  EXPECT_EQ(kit::Value::fromJSON(lock->replyBody)["content"]["meetingOrderCode"].asString(), *screen->mROrderCode());
  EXPECT_EQ(screen->bookingTimeLabel()->text(), "01月06日 11:00-12:00");
  EXPECT_EQ(countdown(*screen), "5:00");
  EXPECT_DOUBLE_EQ(screen->scrollView()->contentOffset().y, screen->pageHeight());

  harness().advance(10);
  EXPECT_EQ(countdown(*screen), "4:50");

  // Three minutes and twenty seconds away: the countdown stops a minute in
  // and catches up on return.
  kit::Application::shared().enterBackground();
  // The lock has 300 seconds. Ten have passed before leaving and 200 pass away, so 300 - 10 - 200
  // = 90 are left and the label must read 1:30. The timer stops during the absence, so that figure
  // cannot come from counting ticks alone.
  harness().advance(200);
  EXPECT_FALSE(screen->timer()) << "stopped a minute into the background";
  kit::Application::shared().enterForeground();
  harness().pump();
  EXPECT_EQ(countdown(*screen), "1:30");
  // Five more seconds show that the timer runs again after the return, and not just that the label
  // was corrected once.
  harness().advance(5);
  EXPECT_EQ(countdown(*screen), "1:25");

  // The defaults allow an immediate commit.
  EXPECT_EQ(screen->meetingTopic(), "张三预定了青松厅会议室");
  EXPECT_EQ(screen->partnersCount(), "10");
  ASSERT_TRUE(UiDriver::tapText("提交预定"));
  ASSERT_TRUE(waitFor([&] { return screen->successfulViewGIF() != nullptr; }));
  const auto booking = server().requests().last("supplyMeetRoom");
  EXPECT_EQ(booking->params["meetingOrderCode"].asString(), *screen->mROrderCode());
  EXPECT_EQ(booking->params["subject"].asString(), "张三预定了青松厅会议室");
  EXPECT_EQ(booking->params["participants"].asString(), "10");
  EXPECT_EQ(booking->params["source"].asString(), "1");
  EXPECT_TRUE(UiDriver::findText("预定成功"));
  EXPECT_FALSE(screen->timer());
  harness().advance(2.5);
  EXPECT_FALSE(onTop(screen)) << "the success toast closes the screen";
  EXPECT_FALSE(UiDriver::findText("预定成功"));
  // Leaving the screen with a lock normally releases it. After a commit the same order code stands
  // for the booking, so a release here would act on the booking itself.
  EXPECT_TRUE(server().requests().named("deleteOccupyMeetRoom").empty()) << "a booked lock is not released";

  // The server holds the booking.
  auto again = open();
  // The second screen fills its busy list from a new request, so the span can only appear there if
  // the server stored the commit.
  EXPECT_TRUE(contains(again->busyTimeArray(), "11:00-12:00"));
}

// The dial still offers 16:00-17:00, because the busy list loaded on opening does not contain it.
// The conflict shows only when the lock is requested, so the server's answer decides and not the
// dial.
TEST_F(BookingScreenTest, ASpanTakenInTheMeantimeIsRefusedAndNothingIsLocked) {
  auto screen = open();
  ASSERT_TRUE(tapDial(*screen, "16:00", 10));
  EXPECT_EQ(screen->boardBackground()->showTimeScope(), "16:00-17:00");
  // A true result does not mean that the lock was granted: here it is true although the server
  // refuses. The state of the lock has to be checked separately, as the lines below do.
  ASSERT_TRUE(turnPage(screen));
  EXPECT_TRUE(hasToast("该时段已被他人预定，请重新选择"));
  EXPECT_FALSE(screen->lockSource());
  EXPECT_FALSE(screen->timer());
  // The page must not turn without a lock, so the offset stays at the top.
  EXPECT_DOUBLE_EQ(screen->scrollView()->contentOffset().y, 0);
}

TEST_F(BookingScreenTest, GoingBackAsksFirstThenReleasesTheLock) {
  auto screen = open();
  ASSERT_TRUE(turnPage(screen));
  ASSERT_TRUE(screen->lockSource());
  screen->back();
  ASSERT_EQ(UiDriver::alerts().size(), 1u);
  EXPECT_EQ(UiDriver::alerts().front()->message(), "返回会议室列表将释放已锁定会议室，是否继续？");
  ASSERT_TRUE(UiDriver::answerAlert("否"));
  // Answering no must leave the lock as it was. The three seconds count against it as usual, 5:00
  // to 4:57, so asking the question gains the user no time.
  harness().advance(3);
  EXPECT_TRUE(onTop(screen));
  EXPECT_EQ(countdown(*screen), "4:57") << "the countdown goes on";
  EXPECT_TRUE(server().requests().named("deleteOccupyMeetRoom").empty());

  screen->back();
  ASSERT_TRUE(UiDriver::answerAlert("是"));
  ASSERT_TRUE(waitFor([&] { return !onTop(screen); }));
  const auto release = server().requests().last("deleteOccupyMeetRoom");
  ASSERT_TRUE(release);
  EXPECT_EQ(release->params["meetingOrderCode"].asString(), *screen->mROrderCode());
  EXPECT_EQ(release->params["userName"].asString(), "zhangsan");
  // Gives the closing screen time to finish leaving. Leaving without the back button also releases
  // a lock, so the count below checks that the two paths together send one release and not two.
  harness().advance(1);
  EXPECT_FALSE(screen->timer());
  EXPECT_EQ(server().requests().named("deleteOccupyMeetRoom").size(), 1u) << "released once";
}

TEST_F(BookingScreenTest, WithNothingLockedBackLeavesAtOnce) {
  auto screen = open();
  screen->back();
  EXPECT_TRUE(UiDriver::alerts().empty());
  harness().advance(1);
  EXPECT_FALSE(onTop(screen));
  EXPECT_TRUE(server().requests().named("deleteOccupyMeetRoom").empty());
}

TEST_F(BookingScreenTest, AFailedReleaseKeepsTheLockAndTheScreen) {
  auto screen = open();
  ASSERT_TRUE(turnPage(screen));
  // The server refuses this release. The screen may close and drop its timer only after a
  // successful answer; otherwise the user would lose sight of a lock that the server still holds.
  server().script("deleteOccupyMeetRoom", loopback::Reply::error("释放太频繁"));
  screen->back();
  ASSERT_TRUE(UiDriver::answerAlert("是"));
  ASSERT_TRUE(waitFor([&] { return hasToast("释放太频繁"); }));
  EXPECT_TRUE(onTop(screen));
  EXPECT_TRUE(screen->timer());
}

TEST_F(BookingScreenTest, TheLockRunsOutAfterFiveMinutes) {
  auto screen = open();
  ASSERT_TRUE(turnPage(screen));
  // One second short of the 300, so the label shows 0:01 and no alert may be up. The next second
  // brings both the zero and the alert.
  harness().advance(299);
  EXPECT_EQ(countdown(*screen), "0:01");
  EXPECT_TRUE(UiDriver::alerts().empty());
  harness().advance(1);
  EXPECT_EQ(countdown(*screen), "0:00");
  ASSERT_EQ(UiDriver::alerts().size(), 1u);
  EXPECT_EQ(UiDriver::alerts().front()->message(), "填写时间已过，该会议室该时段已自动取消");
  ASSERT_TRUE(UiDriver::answerAlert("确定"));
  harness().advance(1);
  EXPECT_FALSE(onTop(screen));
  EXPECT_TRUE(settled());
  // The server has cancelled the lock by itself: nothing is released.
  EXPECT_TRUE(server().requests().named("deleteOccupyMeetRoom").empty());
}

TEST_F(BookingScreenTest, LongerAwayThanTheLockExpiresOnReturn) {
  auto screen = open();
  ASSERT_TRUE(turnPage(screen));
  harness().advance(100);
  kit::Application::shared().enterBackground();
  // 100 seconds before leaving and 240 away make 340, which is 40 more than the lock lasts. The
  // label must stop at 0:00 and not go below zero, and the expiry alert must come up on return
  // without waiting for another tick.
  harness().advance(240);
  kit::Application::shared().enterForeground();
  harness().pump();
  EXPECT_EQ(countdown(*screen), "0:00");
  ASSERT_EQ(UiDriver::alerts().size(), 1u);
  EXPECT_FALSE(screen->timer());
  ASSERT_TRUE(UiDriver::answerAlert("确定"));
  harness().advance(1);
  EXPECT_FALSE(onTop(screen));
  EXPECT_TRUE(settled());
  EXPECT_TRUE(server().requests().named("deleteOccupyMeetRoom").empty());
}

TEST_F(BookingScreenTest, BackSoonFromTheBackgroundTheCountdownRunsOn) {
  auto screen = open();
  ASSERT_TRUE(turnPage(screen));
  kit::Application::shared().enterBackground();
  harness().advance(30);
  kit::Application::shared().enterForeground();
  // 30 seconds away and 40 after make 70, which is past the minute at which the background stop
  // would fire. A stop left pending would have removed the timer by now; the countdown instead
  // shows 300 - 70 = 230 seconds, or 3:50.
  harness().advance(40);
  EXPECT_TRUE(screen->timer()) << "the delayed stop was cancelled";
  EXPECT_EQ(countdown(*screen), "3:50");
}

TEST_F(BookingScreenTest, ALockAnsweredAfterTheUserLeftIsReleased) {
  auto screen = open();
  auto gate = std::make_shared<loopback::ReplyGate>();
  // Holds back the answer to the lock, so the user can leave while the request is still open. The
  // gate is opened only after the screen has gone.
  server().holdNext("occupyMeetRoom", gate);
  ASSERT_TRUE(tapOn("填写会议信息"));
  // The token request shows that the tap has started the lock, so going back now happens in the
  // middle of it and not before it.
  ASSERT_TRUE(waitFor([&] { return !server().requests().named("getRandomToken").empty(); }));
  screen->back();  // nothing locked yet: leaves at once
  harness().advance(1);
  ASSERT_FALSE(onTop(screen));
  // The test gives up its own reference and watches through a weak one, so the screen is free to
  // be destroyed before the answer comes. The release must be sent in either case.
  std::weak_ptr<Screen> gone = screen;
  screen.reset();
  gate->open();
  ASSERT_TRUE(waitFor([&] { return !server().requests().named("deleteOccupyMeetRoom").empty(); }));
  const auto lock = server().requests().last("occupyMeetRoom");
  const auto release = server().requests().last("deleteOccupyMeetRoom");
  // The order code is read from the lock's reply because the screen may no longer exist to be
  // asked for it.
  EXPECT_EQ(release->params["meetingOrderCode"].asString(),
            kit::Value::fromJSON(lock->replyBody)["content"]["meetingOrderCode"].asString());
  // Whether the screen is still alive is left open. If it is, the late answer must not have
  // started a countdown on it.
  if (auto still = gone.lock()) {
    EXPECT_FALSE(still->lockSource()) << "no countdown started";
  }
}

TEST_F(BookingScreenTest, LeavingWithoutTheBackButtonReleasesTheLock) {
  auto screen = open();
  ASSERT_TRUE(turnPage(screen));
  // Pops the screen from the navigation stack without calling back(), so no question is asked. The
  // release has to come from the screen's leaving itself.
  nav_->popViewControllerAnimated(false);  // the edge swipe
  harness().pump();
  ASSERT_TRUE(waitFor([&] { return !server().requests().named("deleteOccupyMeetRoom").empty(); }));
  EXPECT_EQ(server().requests().last("deleteOccupyMeetRoom")->params["meetingOrderCode"].asString(),
            *screen->mROrderCode());
}

// A lock belongs to a day as well as to a span. The text 17:00-18:00 is the same on both days, so
// comparing the span alone would wrongly keep the first day's lock.
TEST_F(BookingScreenTest, TheSameSpanOnAnotherDayIsLockedAnew) {
  auto screen = open();
  ASSERT_TRUE(tapDial(*screen, "17:00", 20));
  ASSERT_TRUE(turnPage(screen));
  const auto first = *screen->mROrderCode();
  // Despite its name, this returns from the form to the dial page.
  screen->pageDown();
  harness().advance(1);
  // Turning the page again with the same span only scrolls.
  ASSERT_TRUE(tapOn("填写会议信息"));
  harness().advance(1);
  EXPECT_EQ(server().requests().named("occupyMeetRoom").size(), 1u);
  screen->pageDown();
  harness().advance(1);
  ASSERT_TRUE(tapOn("1月7日"));
  ASSERT_TRUE(waitFor([&] { return screen->board() != nullptr; }));
  // A new day starts from its first free span again and does not keep the 17:00 choice, so the
  // span has to be tapped once more before locking.
  EXPECT_EQ(screen->boardBackground()->showTimeScope(), "10:00-11:00");
  ASSERT_TRUE(tapDial(*screen, "17:00", 20));
  ASSERT_TRUE(turnPage(screen));
  const auto relock = server().requests().last("occupyMeetRoom");
  EXPECT_EQ(relock->params["startTime"].asString(), "2026-01-07 17:00:00");
  // The new lock names the one it replaces. The new order code must differ from it, and the
  // countdown starts again at the full five minutes.
  EXPECT_EQ(relock->params["beforeOrderCode"].asString(), first);
  EXPECT_NE(*screen->mROrderCode(), first);
  EXPECT_EQ(screen->bookingTimeLabel()->text(), "01月07日 17:00-18:00");
  EXPECT_EQ(countdown(*screen), "5:00");
}

TEST_F(BookingScreenTest, TheFormRefusesTextsBeyondItsLimitsBeforeSending) {
  auto screen = open();
  ASSERT_TRUE(turnPage(screen));
  // The first input holds the subject and the last one the number of participants.
  auto subject = screen->inputsArray().front();
  auto count = screen->inputsArray().back();
  const struct {
    std::string subject, count, toast;
  } cases[] = {
      {"一二三四", "10", "会议主题过短，应为5-20个字符"},
      {"", "10", "会议主题过短，应为5-20个字符"},
      {"一二三四五六七八九十一二三四五六七八九十一", "10", "会议主题过长，应为5-20个字符"},
      {"五个字的会", "", "参与人数不能为空"},
      {"五个字的会", "12345", "参与人数应为1-9999人"},
      {"五个字的会", "0", "参与人数应为1-9999人"},
      {"五个字的会", "1e3", "参与人数应为1-9999人"},
  };
  // The subject is tried with 4, 0 and 21 characters against a range of 5 to 20. The count is
  // tried empty, above 9999, as zero and as "1e3", which a lenient number parser would read as
  // 1000 but which is not made of digits only.
  for (const auto& c : cases) {
    subject->setText(c.subject);
    count->setText(c.count);
    screen->textFieldDidEndEditing(*subject);
    screen->textFieldDidEndEditing(*count);
    // Ending the editing can raise a toast of its own. Waiting two seconds lets it go, so the
    // toast checked next comes from the commit.
    harness().advance(2);
    screen->toCommitBookingRoom();
    EXPECT_TRUE(hasToast(c.toast)) << c.subject << " / " << c.count;
    harness().advance(2);
  }
  harness().pump();
  EXPECT_TRUE(server().requests().named("supplyMeetRoom").empty());
}

TEST_F(BookingScreenTest, ASubjectTypedOrPastedPastTwentyIsKeptAndTheFormSaysItIsTooLong) {
  auto screen = open();
  ASSERT_TRUE(turnPage(screen));
  auto subject = screen->inputsArray().front();
  // Nineteen characters to begin with: the first one typed reaches the limit of 20 and the next
  // one passes it.
  subject->setText(std::string("一二三四五六七八九十一二三四五六七八九"));
  ASSERT_TRUE(UiDriver::typeInto(*subject, "十"));
  harness().pump();
  EXPECT_FALSE(hasToast("会议主题过长，应为5-20个字符")) << "20 characters are allowed";
  ASSERT_TRUE(UiDriver::type("多")) << "a 21st character is typed, not dropped";
  EXPECT_EQ(subject->text(), "一二三四五六七八九十一二三四五六七八九十多");
  subject->resignFirstResponder();
  harness().pump();
  EXPECT_TRUE(hasToast("会议主题过长，应为5-20个字符"));
  // Counts UTF-16 units, one for each of these characters. The byte length of the string would be
  // 63, as each takes three bytes in UTF-8.
  EXPECT_EQ(kit::utf16Length(subject->text()), 21u) << "the text stays for the user to shorten";
  harness().advance(2);

  ASSERT_TRUE(UiDriver::tapText("提交预定"));
  harness().pump();
  EXPECT_TRUE(hasToast("会议主题过长，应为5-20个字符"));
  EXPECT_EQ(kit::utf16Length(subject->text()), 21u);
  harness().advance(2);
  ASSERT_TRUE(settled());
  EXPECT_TRUE(server().requests().named("supplyMeetRoom").empty());

  // Pasted in front of the text, the subject grows the same way and is kept.
  ASSERT_TRUE(UiDriver::tap(*subject));
  // An empty range at position 0 inserts without replacing anything: 2 + 21 = 23 characters, which
  // is the length that the replacement further down covers.
  ASSERT_TRUE(subject->replaceRange_withText({0, 0}, "周会"));
  EXPECT_EQ(subject->text(), "周会一二三四五六七八九十一二三四五六七八九十多");
  subject->resignFirstResponder();
  harness().pump();
  EXPECT_TRUE(hasToast("会议主题过长，应为5-20个字符"));
  harness().advance(2);
  // Shortened to 20, it is sent whole.
  ASSERT_TRUE(UiDriver::tap(*subject));
  ASSERT_TRUE(subject->replaceRange_withText({0, 23}, "一二三四五六七八九十一二三四五六七八九十"));
  subject->resignFirstResponder();
  harness().pump();
  EXPECT_FALSE(hasToast("会议主题过长，应为5-20个字符"));
  ASSERT_TRUE(UiDriver::tapText("提交预定"));
  ASSERT_TRUE(waitFor([&] { return !server().requests().named("supplyMeetRoom").empty(); }));
  EXPECT_EQ(server().requests().last("supplyMeetRoom")->params["subject"].asString(), "一二三四五六七八九十一二三四五六七八九十");
}

// The button applies a looser rule than the commit does. A count of 12345 enables it, although the
// commit then refuses that number with a toast; a short subject or a count that is zero, empty or
// not a number keeps it disabled.
TEST_F(BookingScreenTest, TheButtonFollowsTheTexts) {
  auto screen = open();
  ASSERT_TRUE(turnPage(screen));
  auto subject = screen->inputsArray().front();
  auto count = screen->inputsArray().back();
  const struct {
    std::string subject, count;
    bool enabled;
  } cases[] = {{"一二三四", "10", false}, {"一二三四五", "10", true}, {"一二三四五", "0", false},
               {"一二三四五", "", false}, {"一二三四五", "abc", false}, {"一二三四五", "12345", true}};
  for (const auto& c : cases) {
    subject->setText(c.subject);
    count->setText(c.count);
    screen->textFieldContentChanged();
    EXPECT_EQ(screen->commitBtn()->isEnabled(), c.enabled) << c.subject << " / " << c.count;
  }
}

TEST_F(BookingScreenTest, AFailedCommitKeepsTheLockAndEnablesTheButtonAgain) {
  auto screen = open();
  ASSERT_TRUE(turnPage(screen));
  server().script("supplyMeetRoom", loopback::Reply::error("会议室维护中"));
  ASSERT_TRUE(UiDriver::tapText("提交预定"));
  // Checked straight after the tap, before any answer has come: while a commit is under way the
  // button cannot send a second one.
  EXPECT_FALSE(screen->commitBtn()->isEnabled());
  ASSERT_TRUE(waitFor([&] { return hasToast("会议室维护中"); }));
  EXPECT_TRUE(screen->commitBtn()->isEnabled());
  EXPECT_TRUE(screen->timer());
  EXPECT_FALSE(screen->successfulViewGIF());
}

TEST_F(BookingScreenTest, RoomInformationFailuresShowARetryablePlaceholder) {
  server().script("getMeetRoomInfo", loopback::Reply::error("系统维护"));
  // Built and pushed directly, so that the test can wait for the placeholder where a successful
  // opening would bring the dial.
  auto screen = Screen::initWithDictionary(entry());
  nav_->pushViewController_animated(screen, false);
  ASSERT_TRUE(waitFor([] { return UiDriver::findText("小LO开小差了，请点击重试") != nullptr; }));
  EXPECT_FALSE(screen->board());
  ASSERT_TRUE(tapOn("小LO开小差了，请点击重试"));
  ASSERT_TRUE(waitFor([&] { return screen->board() != nullptr; }));
  EXPECT_FALSE(UiDriver::findText("小LO开小差了，请点击重试"));
  // One failed request and one retry. The scripted error answered only the first, so the retry
  // loads the room.
  EXPECT_EQ(server().requests().named("getMeetRoomInfo").size(), 2u);
}

}  // namespace
}  // namespace roomtest
