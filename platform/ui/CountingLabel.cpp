/*
 * Runs a count on a repeating timer whose steps work out the value from the clock, not from a
 * tally of steps, so a late step still shows the right number; show() sets value and text
 * together.
 */
#include "ui/CountingLabel.h"

#include <algorithm>
#include <cmath>

#include "foundation/Clock.h"
#include "foundation/TextForms.h"

namespace kit {

CountingLabel::CountingLabel(const Rect& frame) : Label(frame) { show(0); }

CountingLabel::~CountingLabel() { stop(); }

void CountingLabel::setFormat(std::string format) {
  format_ = std::move(format);
  show(current_);
}

void CountingLabel::show(double value) {
  current_ = value;
  setText(kit::format(format_, {value}));
}

void CountingLabel::stop() {
  if (timer_) timer_->invalidate();
  timer_.reset();
}

void CountingLabel::countFrom_to_withDuration(double from, double to, double seconds) {
  stop();
  from_ = from;
  to_ = to;
  duration_ = seconds;
  started_ = Clock::nowSeconds();
  // A zero duration must not reach the timer, whose steps divide by it.
  if (seconds <= 0) {
    show(to);
    return;
  }
  show(from);
  std::weak_ptr<CountingLabel> weak = std::static_pointer_cast<CountingLabel>(self());
  timer_ = Timer::scheduled(kStep, true, [weak](Timer& timer) {
    auto me = weak.lock();
    if (!me) {
      timer.invalidate();
      return;
    }
    const double t = std::clamp((Clock::nowSeconds() - me->started_) / me->duration_, 0.0, 1.0);
    // Ease out: fast at first, settling on the end value.
    const double eased = 1 - std::pow(1 - t, 3);
    // 0 to 100 over 2 s shows 87.5 after 1 s: t is 0.5 and eased 0.875.
    me->show(me->from_ + (me->to_ - me->from_) * eased);
    if (t >= 1) {
      me->show(me->to_);
      me->stop();
    }
  });
}

}  // namespace kit
