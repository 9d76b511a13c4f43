/*
 * A call that animates first has start() write a Record and return its id, then runs its block, if
 * it has one, and then has scheduleCompletion() post a closure on the main loop that marks that
 * record and calls the completion. No value is interpolated here; only transitions leave something
 * on a layer. The begin/commit form collects its settings on a stack and joins the same path at
 * commit. All of it shares one State with no lock around it.
 */
#include "ui/Animation.h"

#include <deque>

#include "foundation/Clock.h"
#include "foundation/RunLoop.h"
#include "foundation/TestResets.h"
#include "ui/Layer.h"
#include "ui/View.h"

namespace kit {

namespace {

constexpr std::size_t kHistoryLimit = 64;

struct State {
  bool enabled = true;
  std::vector<Animation::Record> history;
  std::deque<std::uint64_t> historyIds;  // parallel to history
  std::uint64_t nextId = 1;
  std::size_t pending = 0;
  // The open beginAnimations blocks, innermost last.
  struct Open {
    std::string name;
    double duration = 0.2;  // the phone's default for this form
    double delay = 0;
    unsigned options = 0;
    Animation::Completion didStop;
  };
  std::vector<Open> open;
};

State& state() {
  static State* s = new State;
  return *s;
}

// Between two tests of one process: animations on, none recorded or
// pending (their completions went with the main loop's timers).
const ResetForTesting kForgottenBetweenTests([] { state() = State(); });

// Both lists are trimmed and extended together, so an index means the same record in each. A call
// adds one record, so testing for equality is enough: the 65th record drops the first and the size
// stays 64.
std::uint64_t remember(Animation::Record record) {
  State& s = state();
  if (s.history.size() == kHistoryLimit) {
    s.history.erase(s.history.begin());
    s.historyIds.pop_front();
  }
  s.history.push_back(std::move(record));
  s.historyIds.push_back(s.nextId);
  return s.nextId++;
}

// A record already dropped from history has no id left here, and the loop then changes nothing.
void markCompleted(std::uint64_t id) {
  State& s = state();
  for (std::size_t i = 0; i < s.historyIds.size(); ++i)
    if (s.historyIds[i] == id) s.history[i].completed = true;
}

// Runs the completion when the clock reaches the end; a repeating
// animation never ends.
void scheduleCompletion(std::uint64_t id, double duration, double delay, unsigned options,
                        Animation::Completion completion) {
  // Returns before pending is raised, since no closure would ever lower it again.
  if (options & AnimationOptionRepeat) return;
  State& s = state();
  ++s.pending;
  // The count is lowered and the record marked before the completion runs, so a completion that
  // reads pendingCount() or history() finds its own animation finished.
  auto done = [id, completion = std::move(completion)] {
    --state().pending;
    markCompleted(id);
    if (completion) completion(true);
  };
  // Negative parts count as 0: delay 0.1 and duration 0.3 give 0.4, delay -1 and duration 0.3 give
  // 0.3. The enabled flag is read here, after the animation block has run. A total of 0 is still
  // posted, so the completion does not run inside the animating call.
  const double total = s.enabled ? std::max(0.0, delay) + std::max(0.0, duration) : 0.0;
  if (total <= 0) RunLoop::main().post(std::move(done));
  else RunLoop::main().postAfter(total, std::move(done));
}

std::uint64_t start(std::string name, double duration, double delay, unsigned options,
                    std::optional<TransitionAnimation::Type> transition = std::nullopt) {
  Animation::Record r;
  r.name = std::move(name);
  r.duration = duration;
  r.delay = delay;
  r.options = options;
  r.startTime = Clock::nowSeconds();
  r.transition = transition;
  return remember(std::move(r));
}

void recordTransition(View& view, TransitionAnimation::Type type, double duration, unsigned options) {
  if (!state().enabled || duration <= 0) return;
  auto t = TransitionAnimation::animation(type);
  t->setDuration(duration);
  t->setTimingFunction(Animation::timingFor(options));
  view.layer().addAnimation_forKey(t, kTransitionKey);
}

}  // namespace

// The curve is a number in bits 16 to 19, not a set of flags: AnimationOptionCurveEaseOut is 2 <<
// 16, so shift and mask give 2. Numbers without a case fall back to EaseInEaseOut.
TimingFunction Animation::timingFor(unsigned options) {
  switch ((options >> 16) & 0xF) {
    case 1: return TimingFunction::EaseIn;
    case 2: return TimingFunction::EaseOut;
    case 3: return TimingFunction::Linear;
    default: return TimingFunction::EaseInEaseOut;
  }
}

// Reads bits 20 to 23 the same way: 5 << 20 gives 5, a cross-dissolve. Nullopt lets the caller
// choose its own fallback.
std::optional<TransitionAnimation::Type> Animation::transitionFor(unsigned options) {
  using T = TransitionAnimation::Type;
  switch ((options >> 20) & 0xF) {
    case 1: return T::FlipFromLeft;
    case 2: return T::FlipFromRight;
    case 3: return T::CurlUp;
    case 4: return T::CurlDown;
    case 5: return T::CrossDissolve;
    case 6: return T::FlipFromLeft;  // top and bottom flips have no own type here
    case 7: return T::FlipFromRight;
    default: return std::nullopt;
  }
}

void Animation::animateWithDuration_animations(double duration, Block animations) {
  animateWithDuration_delay_options_animations_completion(duration, 0, 0, std::move(animations), nullptr);
}

void Animation::animateWithDuration_animations_completion(double duration, Block animations, Completion completion) {
  animateWithDuration_delay_options_animations_completion(duration, 0, 0, std::move(animations), std::move(completion));
}

void Animation::animateWithDuration_delay_options_animations_completion(double duration, double delay,
                                                                        unsigned options, Block animations,
                                                                        Completion completion) {
  auto id = start("", duration, delay, options);
  if (animations) animations();
  scheduleCompletion(id, duration, delay, options, std::move(completion));
}

void Animation::animateWithDuration_delay_usingSpringWithDamping_initialSpringVelocity_options_animations_completion(
    double duration, double delay, double, double, unsigned options, Block animations, Completion completion) {
  animateWithDuration_delay_options_animations_completion(duration, delay, options, std::move(animations),
                                                          std::move(completion));
}

void Animation::transitionWithView_duration_options_animations_completion(const std::shared_ptr<View>& view,
                                                                          double duration, unsigned options,
                                                                          Block animations, Completion completion) {
  auto type = transitionFor(options).value_or(TransitionAnimation::Type::CrossDissolve);
  auto id = start("", duration, 0, options, type);
  if (view) recordTransition(*view, type, duration, options);
  if (animations) animations();
  scheduleCompletion(id, duration, 0, options, std::move(completion));
}

void Animation::transitionFromView_toView_duration_options_completion(const std::shared_ptr<View>& fromView,
                                                                      const std::shared_ptr<View>& toView,
                                                                      double duration, unsigned options,
                                                                      Completion completion) {
  auto type = transitionFor(options).value_or(TransitionAnimation::Type::CrossDissolve);
  auto id = start("", duration, 0, options, type);
  if (fromView && toView) {
    if (auto parent = fromView->sharedSuperview()) {
      recordTransition(*parent, type, duration, options);
      if (options & AnimationOptionShowHideTransitionViews) {
        fromView->setHidden(true);
        toView->setHidden(false);
      } else {
        // toView goes in while fromView still marks the place; with fromView removed first there
        // would be nothing to insert above.
        parent->insertSubview_aboveSubview(toView, fromView.get());
        fromView->removeFromSuperview();
      }
    }
  }
  scheduleCompletion(id, duration, 0, options, std::move(completion));
}

void Animation::beginAnimations_context(const std::string& name) {
  State::Open open;
  open.name = name;
  state().open.push_back(std::move(open));
}

void Animation::setAnimationDuration(double duration) {
  if (!state().open.empty()) state().open.back().duration = duration;
}

void Animation::setAnimationDelay(double delay) {
  if (!state().open.empty()) state().open.back().delay = delay;
}

void Animation::setAnimationCurve(AnimationCurve curve) {
  if (state().open.empty()) return;
  unsigned& o = state().open.back().options;
  // Replaces the four curve bits and keeps the rest. The order of AnimationCurve matches the
  // option numbers: Linear is 3, which becomes 3 << 16 and is what timingFor() reads back.
  o = (o & ~(0xFu << 16)) | (static_cast<unsigned>(curve) << 16);
}

void Animation::setAnimationDidStop(Completion block) {
  if (!state().open.empty()) state().open.back().didStop = std::move(block);
}

void Animation::commitAnimations() {
  State& s = state();
  if (s.open.empty()) return;
  // Popping makes the enclosing block, if there is one, the innermost again. The record is made
  // only now, so its startTime is the commit, not the begin.
  State::Open o = std::move(s.open.back());
  s.open.pop_back();
  auto id = start(o.name, o.duration, o.delay, o.options);
  scheduleCompletion(id, o.duration, o.delay, o.options, std::move(o.didStop));
}

void Animation::setAnimationsEnabled(bool enabled) { state().enabled = enabled; }

bool Animation::areAnimationsEnabled() { return state().enabled; }

// Puts back the former flag rather than true, so nested calls, or a call made while animations are
// already off, leave the setting as they found it.
void Animation::performWithoutAnimation(const Block& block) {
  const bool was = state().enabled;
  state().enabled = false;
  if (block) block();
  state().enabled = was;
}

// The reference is to the live list: starting another animation can move or drop its elements, so
// copy what must outlast that.
const std::vector<Animation::Record>& Animation::history() { return state().history; }

std::size_t Animation::pendingCount() { return state().pending; }

}  // namespace kit
