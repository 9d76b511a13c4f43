// The lock of the chosen span, its five-minute countdown and its release.
#include "meetingrooms/KLOBookMeetingRoomViewController.h"

#include <cmath>

#include "core/KTLOChainRequest.h"
#include "core/KTLONetworkUtilityHelper.h"
#include "core/KTLOUserBasicInfo.h"
#include "foundation/Clock.h"
#include "foundation/Strings.h"
#include "foundation/TextForms.h"
#include "foundation/Timer.h"
#include "meetingrooms/GraphicTestView.h"
#include "shell/warningColumn.h"
#include "ui/AlertView.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"

namespace {

constexpr const char* kLockFailedTip = "您的网络好像不太给力，请稍后重试";
constexpr const char* kReleaseFailedTip = "哎呀，释放失败啦，亲再试一次~";

kit::Value textOrEmpty(const std::optional<std::string>& text) { return kit::Value(text.value_or("")); }

}  // namespace

// Asks the server to hold the chosen span; only a valid reply leads to the form, through
// lockSucceeded.
void KLOBookMeetingRoomViewController::requestLockRoomResource(const kit::Value& dictionary) {
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(0, std::string("正在锁定会议室该时段资源..."),
                                                                      view(), 0);
  // An earlier lock request still under way is cancelled before its handle is replaced.
  if (lockRoomRequest_) lockRoomRequest_->cancleRequest();
  // What is locked is the span and the day asked for, whatever the dial
  // shows by the time the answer comes.
  const Text span = chosenSpan();
  const Text day = requestDateStr_;
  std::weak_ptr<KLOBookMeetingRoomViewController> weak = selfAs<KLOBookMeetingRoomViewController>();
  // Sent directly rather than through send(), whose handlers are given a live page. This reply
  // matters even when the page has gone, because a granted lock must then be released.
  lockRoomRequest_ = KTLOChainRequest::initWithDictionary(parametersFor("occupyMeetRoom", dictionary));
  lockRoomRequest_->startWithCompletionBlockWithSuccess_failure(
      [weak, span, day](const std::shared_ptr<KTLOBaseRequest>& done) {
        const kit::Value reply = done->responseDataDict();
        auto self = weak.lock();
        if (!self || self->left_) {
          // Nobody is there to fill in the booking: the lock goes back.
          if (kindOf(reply) == ReplyKind::Valid)
            releaseLockQuietly(KTLONetworkUtilityHelper::textOf(reply["content"]["meetingOrderCode"]));
          return;
        }
        self->dismissToasts();
        switch (kindOf(reply)) {
          case ReplyKind::Valid: self->lockSucceeded(reply["content"], day, span); break;
          case ReplyKind::ServerError: self->toast(1, KTLONetworkUtilityHelper::textOf(reply["errorMsg"])); break;
          case ReplyKind::NotDictionary: self->toast(1, std::string(kLockFailedTip)); break;
        }
      },
      [weak](const std::shared_ptr<KTLOBaseRequest>&) {
        // A failed request brings no order code, so there is nothing to release here.
        auto self = weak.lock();
        if (!self) return;
        self->dismissToasts();
        self->toast(1, std::string(kLockFailedTip));
      });
}

void KLOBookMeetingRoomViewController::lockSucceeded(const kit::Value& content, const Text& lockedDay,
                                                     const Text& span) {
  // Span, day and order code are stored together, as they describe one lock; the commit and both
  // kinds of release use the code.
  timeScope_ = span;
  lockedDate_ = lockedDay;
  mROrderCode_ = KTLONetworkUtilityHelper::textOf(content["meetingOrderCode"]);
  scrollToPage(1);
  // The day is expected as year-month-day. Month and day are taken over as written, so "05" and
  // "07" show as "05月07日". Any other shape leaves the label's old text.
  const auto parts = kit::split(lockedDay.value_or(""), "-");
  if (parts.size() == 3 && bookingTimeLabel_)
    bookingTimeLabel_->setText(
        kit::format("%@月%@日 %@", {kit::Value(parts[1]), kit::Value(parts[2]), kit::Value(timeScope_)}));
  startCountingDown();
  // Marks that a lock is held: back() now asks first, the background handlers act and
  // releaseOnLeaving sends a release.
  lockSource_ = true;
  expired_ = false;
}

// The order matters: the old timer is stopped so that two do not tick the same counters, the
// counters are reset, and only then does the first tick fire, showing 5:00 at once.
void KLOBookMeetingRoomViewController::startCountingDown() {
  stopCountingDown();
  countingDownDataInit();
  lockStartedAt_ = kit::Clock::nowSeconds();
  startTicking(true);
}

// minutes_ and seconds_ hold what the next tick will show, not what is on the screen;
// totalSeconds_ counts the ticks done.
void KLOBookMeetingRoomViewController::countingDownDataInit() {
  minutes_ = 5;
  seconds_ = 0;
  totalSeconds_ = 0;
  if (minuteLabel_) minuteLabel_->setText(std::string("5"));
  if (secondLabel_) secondLabel_->setText(std::string("00"));
}

// One tick: show the time, then step down. Tick 0 shows 5:00 and leaves seconds_ at -1; tick 1
// borrows a minute and shows 4:59. Tick 300 shows 0:00, and with a lock of 300 seconds it ends the
// countdown.
void KLOBookMeetingRoomViewController::refreshCountingDown() {
  if (seconds_ < 0) {
    seconds_ = 59;
    minutes_ -= 1;
  }
  if (secondLabel_) secondLabel_->setText(kit::format("%02d", {kit::Value(seconds_)}));
  seconds_ -= 1;
  if (minuteLabel_) minuteLabel_->setText(std::to_string(minutes_));
  if (totalSeconds_ >= kLockSeconds) {
    // The timer repeats, so it must be stopped here or each later tick would raise another alert.
    if (timer_) timer_->invalidate();
    showExpiryAlert();
  }
  totalSeconds_ += 1;
}

void KLOBookMeetingRoomViewController::showExpiryAlert() {
  // The server has cancelled the lock by itself: leaving sends no release.
  expired_ = true;
  released_ = true;
  auto alert = kit::AlertView::initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles(
      std::nullopt, std::string("填写时间已过，该会议室该时段已自动取消"), selfAs<kit::AlertViewDelegate>(),
      std::string("确定"));
  // The tag is how alertView_clickedButtonAtIndex tells this alert from the release question.
  alert->setTag(kExpiryAlertTag);
  alert->show();
}

// Dropping the timer as well as invalidating it makes repeated calls harmless.
void KLOBookMeetingRoomViewController::stopCountingDown() {
  if (timer_ && timer_->isValid()) timer_->invalidate();
  timer_.reset();
}

// A backgroundStop_ of 0 means that no stop is pending.
void KLOBookMeetingRoomViewController::cancelBackgroundStop() {
  if (backgroundStop_) kit::RunLoop::main().cancel(backgroundStop_);
  backgroundStop_ = 0;
}

void KLOBookMeetingRoomViewController::applicationDidEnterBackground() {
  view()->endEditing(true);
  if (!lockSource_) return;
  // Replaces a stop that is still pending, so at most one is scheduled.
  cancelBackgroundStop();
  std::weak_ptr<KLOBookMeetingRoomViewController> weak = selfAs<KLOBookMeetingRoomViewController>();
  backgroundStop_ = kit::RunLoop::main().postAfter(kBackgroundStopDelay, [weak] {
    if (auto self = weak.lock()) {
      // The task has run, so its handle is cleared and cannot be cancelled later.
      self->backgroundStop_ = 0;
      self->stopCountingDown();
    }
  });
}

void KLOBookMeetingRoomViewController::applicationWillEnterForeground() {
  // lockSource_ stays true after booking and expiry, so those two are tested as well; otherwise
  // the countdown would start again on a finished page.
  if (!lockSource_ || booked_ || expired_) return;
  // The pending stop must go first, or it would later halt the countdown that is being resumed.
  cancelBackgroundStop();
  catchUpCountingDown();
}

// The lock runs out five minutes after it was taken, however long the
// application was away: the timer stops a minute into the background and a
// suspended application's timers do not fire at all, so the seconds it did
// not count are taken from the clock.
void KLOBookMeetingRoomViewController::catchUpCountingDown() {
  const bool running = timer_ && timer_->isValid();
  // After the tick of second t, totalSeconds_ is t + 1.
  const int now = static_cast<int>(std::floor(kit::Clock::nowSeconds() - lockStartedAt_));
  // Say ticks 0 to 30 are done, so totalSeconds_ is 31, and 100 seconds have passed: 69 ticks were
  // missed. The counters go from 4 and 29 to 3 and 20, and the tick fired at the end shows 3:20,
  // the 200 seconds left.
  const int missed = now - totalSeconds_;
  // The current second has already been shown, so the counters are right and at most the timer
  // needs restarting.
  if (missed < 0) {
    if (!running) startTicking(false);
    return;
  }
  totalSeconds_ += missed;
  minutes_ -= missed / 60;
  seconds_ -= missed % 60;
  // -1 is a normal value that the next tick borrows for, so only lower values are mended here.
  // From 4 and 5 with 10 ticks missed, seconds_ becomes -5, then 55 with minutes_ at 3.
  while (seconds_ < -1) {
    seconds_ += 60;
    minutes_ -= 1;
  }
  if (totalSeconds_ >= kLockSeconds) {
    stopCountingDown();
    // No further tick will run, so the labels are set to 0:00 by hand.
    if (secondLabel_) secondLabel_->setText(std::string("00"));
    if (minuteLabel_) minuteLabel_->setText(std::string("0"));
    showExpiryAlert();
    return;
  }
  // Started without its own first tick, because the fire below shows the corrected time at once;
  // doing both would count one second twice.
  if (!running) startTicking(false);
  timer_->fire();
}

void KLOBookMeetingRoomViewController::startTicking(bool fireNow) {
  std::weak_ptr<KLOBookMeetingRoomViewController> weak = selfAs<KLOBookMeetingRoomViewController>();
  // The timer holds the page weakly, so a running countdown does not keep it alive.
  timer_ = kit::Timer::scheduled(1, true, [weak](kit::Timer&) {
    if (auto self = weak.lock()) self->refreshCountingDown();
  });
  if (fireNow) timer_->fire();
}

// Leaves at once when there is no lock to give back; otherwise the user is asked, and the page
// stays until the answer.
void KLOBookMeetingRoomViewController::back() {
  if (!lockSource_ || released_ || booked_) {
    if (auto* nav = navigationController()) nav->popViewControllerAnimated(true);
    return;
  }
  auto alert = kit::AlertView::initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles(
      std::nullopt, std::string("返回会议室列表将释放已锁定会议室，是否继续？"), selfAs<kit::AlertViewDelegate>(),
      std::string("否"), {"是"});
  alert->setTag(kReleaseAlertTag);
  alert->show();
}

void KLOBookMeetingRoomViewController::alertView_clickedButtonAtIndex(kit::AlertView& alert, long buttonIndex) {
  if (alert.tag() == kReleaseAlertTag) {
    // Index 1 is "是", the first button after the cancel button; "否" is 0 and keeps both the page
    // and the lock.
    if (buttonIndex == 1)
      requestCancleLockRoomResource(kit::Value::dictionary({
          {"userName", textOrEmpty(KTLOUserBasicInfo::shareUserInfo().userName())},
          {"meetingOrderCode", textOrEmpty(mROrderCode_)},
      }));
    return;
  }
  // The expiry alert has nothing to choose, so its button just leaves the page.
  if (auto* nav = navigationController()) nav->popViewControllerAnimated(true);
}

// The release the user agreed to. The page closes only once the server confirms it; after a
// failure it stays open and the user can try again.
void KLOBookMeetingRoomViewController::requestCancleLockRoomResource(const kit::Value& dictionary) {
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(0, std::string("正在释放您锁定的会议室资源..."),
                                                                      view(), 0);
  if (unlockRoomRequest_) unlockRoomRequest_->cancleRequest();
  unlockRoomRequest_ = send(
      "deleteOccupyMeetRoom", dictionary,
      [](KLOBookMeetingRoomViewController& self, const kit::Value& reply) {
        self.dismissToasts();
        switch (kindOf(reply)) {
          case ReplyKind::Valid:
            // Set before the pop, so that releaseOnLeaving does not send a second release for the
            // same lock.
            self.released_ = true;
            if (auto* nav = self.navigationController()) nav->popViewControllerAnimated(true);
            break;
          case ReplyKind::ServerError: self.toast(1, KTLONetworkUtilityHelper::textOf(reply["errorMsg"])); break;
          case ReplyKind::NotDictionary: self.toast(1, std::string(kReleaseFailedTip)); break;
        }
      },
      [](KLOBookMeetingRoomViewController& self) {
        self.dismissToasts();
        self.toast(1, std::string(kReleaseFailedTip));
      });
}

void KLOBookMeetingRoomViewController::releaseOnLeaving() {
  if (!lockSource_ || released_ || booked_) return;
  // Marked before sending, so a repeated call sends nothing more.
  released_ = true;
  releaseLockQuietly(mROrderCode_);
}

// Works without a page, showing no notice and ignoring the outcome, so it also serves a lock
// granted after the user has left. Without an order code there is no lock to name, and nothing is
// sent.
void KLOBookMeetingRoomViewController::releaseLockQuietly(const Text& orderCode) {
  if (!orderCode || orderCode->empty()) return;
  auto request = KTLOChainRequest::initWithDictionary(parametersFor(
      "deleteOccupyMeetRoom", kit::Value::dictionary({
                                  {"userName", textOrEmpty(KTLOUserBasicInfo::shareUserInfo().userName())},
                                  {"meetingOrderCode", kit::Value(*orderCode)},
                              })));
  request->startWithCompletionBlockWithSuccess_failure([](const std::shared_ptr<KTLOBaseRequest>&) {},
                                                       [](const std::shared_ptr<KTLOBaseRequest>&) {});
}
