/*
 * Runs one touch from finger down to finger up, offering each step to the gesture recognisers
 * before the view. begin fills the global gSeq with the hit view and the recognisers along its
 * superview chain; move and end feed them, and finishSequence or cancel empties it. Recognisers
 * call back through isExcluded and recognized while they are being fed, which can fail their
 * rivals and cancel the view's touches. Handlers may also end the sequence themselves, so loops
 * run over copies and check gSeq.active again. The time, place and tap count of the last finished
 * touch outlive the sequence, as do recognisers waiting for another tap.
 */
#include "ui/TouchDelivery.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/Clock.h"
#include "ui/Control.h"
#include "ui/GestureRecognizer.h"
#include "ui/View.h"

namespace kit {

namespace {

using State = GestureRecognizerState;

// Measured from the end of one touch to the start of the next, in seconds.
constexpr double kMultiTapInterval = 0.35;
constexpr double kMultiTapDistance = 20;

// The view's side is held in three flags: viewPending means it has not heard of the touch yet,
// viewBegan that it got touchesBegan, and viewCancelled that it must hear nothing more.
struct Sequence {
  bool active = false;
  std::shared_ptr<View> view;
  Touch touch;
  std::vector<std::shared_ptr<GestureRecognizer>> recognizers;
  bool viewBegan = false;
  bool viewCancelled = false;
  bool viewPending = false;  // touchesBegan held back by a delaying recogniser
};

Sequence gSeq;
// Multi-tap recognisers between their taps.
std::vector<std::weak_ptr<GestureRecognizer>> gWaiting;
// Far enough in the past that the first touch does not count as a repeat.
double gLastEndTime = -1e9;
Point gLastEndPoint;
int gLastTapCount = 0;

// Recognisers that have ended, failed or been cancelled get no further moves or ends of this
// touch.
bool isLive(const GestureRecognizer& g) {
  return g.state() == State::Possible || g.state() == State::Began || g.state() == State::Changed;
}

// The phone lets a control's own tap win over a one-tap recogniser above it.
bool controlKeepsTap(const View& hit, const View& owner, const GestureRecognizer& g) {
  auto* tap = dynamic_cast<const TapGestureRecognizer*>(&g);
  if (!tap || tap->numberOfTapsRequired() != 1) return false;
  // A recogniser on the control itself is not held back, only one on another view of the chain.
  return &owner != &hit && dynamic_cast<const Control*>(&hit) != nullptr;
}

std::vector<Touch> touches() { return {gSeq.touch}; }

// Only an undecided recogniser delays the view; once it fails or recognises, the delay is over.
bool delayedByRecognizer() {
  for (auto& g : gSeq.recognizers)
    if (g->delaysTouchesBegan() && g->state() == State::Possible) return true;
  return false;
}

// Delivers a held-back touchesBegan once nothing delays it any more.
void releasePending() {
  if (!gSeq.viewPending || gSeq.viewCancelled || delayedByRecognizer()) return;
  gSeq.viewPending = false;
  gSeq.viewBegan = true;
  gSeq.view->touchesBegan(touches());
}

// Recognisers in the middle of a multi-tap keep their state for the next touch; the rest go back
// to their start.
void finishSequence() {
  for (auto& g : gSeq.recognizers) {
    if (g->isWaitingForMoreTouches()) {
      gWaiting.push_back(g);
      continue;
    }
    g->reset();
  }
  gSeq = Sequence{};
}

// A null target converts up to the top of the tree, so root may itself have a superview.
Point toWindow(View& root, Point p) { return root.convertPoint_toView(p, nullptr); }

}  // namespace

bool TouchDelivery::begin(View& root, Point point) {
  if (gSeq.active) cancel();
  // What the finger lands on is the laid-out screen, as the user sees it.
  root.layoutIfNeeded();
  auto hit = root.hitTest(point);
  if (!hit) return false;
  const Point windowPoint = toWindow(root, point);
  const double now = Clock::nowSeconds();
  const bool repeat = now - gLastEndTime <= kMultiTapInterval &&
                      std::hypot(windowPoint.x - gLastEndPoint.x, windowPoint.y - gLastEndPoint.y) <= kMultiTapDistance;
  Touch touch;
  touch.windowLocation = windowPoint;
  // Three quick touches close together count 1, 2, 3; one that comes too late or lands too far
  // away starts again at 1.
  touch.tapCount = repeat ? gLastTapCount + 1 : 1;
  touch.view = hit;

  Sequence seq;
  seq.active = true;
  seq.view = hit;
  seq.touch = touch;
  // Collects from the hit view outwards, so inner recognisers are fed before those of its
  // ancestors.
  for (View* v = hit.get(); v; v = v->superview()) {
    auto list = v->gestureRecognizers();
    for (auto& g : list) {
      if (!g->isEnabled() || controlKeepsTap(*hit, *v, *g)) continue;
      auto delegate = g->delegate().lock();
      if (delegate && !delegate->gestureRecognizer_shouldReceiveTouch(*g, touch)) continue;
      seq.recognizers.push_back(g);
    }
  }
  // A waiting multi-tap recogniser that this touch does not reach starts over.
  for (auto& w : gWaiting)
    if (auto g = w.lock())
      if (std::find(seq.recognizers.begin(), seq.recognizers.end(), g) == seq.recognizers.end()) g->reset();
  gWaiting.clear();
  gSeq = std::move(seq);

  // A handler may call cancel, which empties gSeq.recognizers; the copy keeps the loop and the
  // recognisers valid.
  auto recognizers = gSeq.recognizers;
  // The state is checked at each turn, since an earlier recogniser may have won and failed this
  // one.
  for (auto& g : recognizers)
    if (gSeq.active && g->state() == State::Possible) g->touchesBegan(touches());
  if (!gSeq.active) return true;
  if (!gSeq.viewCancelled) {
    if (delayedByRecognizer()) {
      gSeq.viewPending = true;
    } else {
      gSeq.viewBegan = true;
      hit->touchesBegan(touches());
    }
  }
  return true;
}

void TouchDelivery::move(View& root, Point point) {
  if (!gSeq.active) return;
  gSeq.touch.windowLocation = toWindow(root, point);
  auto recognizers = gSeq.recognizers;
  for (auto& g : recognizers)
    if (gSeq.active && isLive(*g)) g->touchesMoved(touches());
  if (!gSeq.active || gSeq.viewCancelled) return;
  // A delaying recogniser may just have failed on this move; the view then gets touchesBegan
  // followed directly by touchesMoved.
  releasePending();
  if (gSeq.viewBegan) gSeq.view->touchesMoved(touches());
}

void TouchDelivery::end(View& root, Point point) {
  if (!gSeq.active) return;
  gSeq.touch.windowLocation = toWindow(root, point);
  auto recognizers = gSeq.recognizers;
  for (auto& g : recognizers)
    if (gSeq.active && isLive(*g)) g->touchesEnded(touches());
  if (!gSeq.active) return;
  // Keeps the view alive should its own touchesBegan end the sequence and clear gSeq.
  auto view = gSeq.view;
  if (!gSeq.viewCancelled) {
    if (gSeq.viewPending) {
      // Whatever still delays has failed by now: a gesture that did not
      // begin when the finger lifted never will.
      gSeq.viewPending = false;
      gSeq.viewBegan = true;
      // A quick tap still reaches the view as a complete pair of began and ended.
      view->touchesBegan(touches());
    }
    if (gSeq.viewBegan) view->touchesEnded(touches());
  }
  // Remembered only for touches that end normally; a cancelled one leaves the earlier values in
  // place.
  gLastEndTime = Clock::nowSeconds();
  gLastEndPoint = gSeq.touch.windowLocation;
  gLastTapCount = gSeq.touch.tapCount;
  finishSequence();
}

void TouchDelivery::cancel() {
  if (!gSeq.active) return;
  auto recognizers = gSeq.recognizers;
  for (auto& g : recognizers) g->touchesCancelled(touches());
  // A view that never got touchesBegan, or was already cancelled by a recogniser, is not told
  // again.
  if (gSeq.viewBegan && !gSeq.viewCancelled) gSeq.view->touchesCancelled(touches());
  for (auto& g : recognizers) g->reset();
  gSeq = Sequence{};
}

bool TouchDelivery::tap(View& root, Point point) {
  if (!begin(root, point)) return false;
  end(root, point);
  return true;
}

bool TouchDelivery::drag(View& root, Point from, Point to) {
  if (!begin(root, from)) return false;
  double dx = to.x - from.x, dy = to.y - from.y;
  // A drag of 25 points takes ceil(2.5) = 3 moves, the last exactly at the target; a drag of no
  // length still makes one.
  int steps = std::max(1, static_cast<int>(std::ceil(std::hypot(dx, dy) / 10)));
  for (int i = 1; i <= steps; ++i) move(root, {from.x + dx * i / steps, from.y + dy * i / steps});
  end(root, to);
  return true;
}

bool TouchDelivery::isTracking() { return gSeq.active; }

std::shared_ptr<View> TouchDelivery::touchedView() { return gSeq.active ? gSeq.view : nullptr; }

bool TouchDelivery::isExcluded(GestureRecognizer& recognizer) {
  if (!gSeq.active) return false;
  for (auto& g : gSeq.recognizers) {
    if (g.get() == &recognizer) continue;
    // Ended counts too, so a recogniser that finished earlier in this touch goes on excluding the
    // others.
    bool won = g->state() == State::Began || g->state() == State::Changed || g->state() == State::Ended;
    if (won && !recognizer.canRecognizeSimultaneouslyWith(*g)) return true;
  }
  return false;
}

void TouchDelivery::recognized(GestureRecognizer& recognizer) {
  if (!gSeq.active) return;
  // A recogniser that does not belong to the current touch must not fail its recognisers or cancel
  // its view.
  bool member = false;
  for (auto& g : gSeq.recognizers) member |= g.get() == &recognizer;
  if (!member) return;
  for (auto& g : gSeq.recognizers) {
    if (g.get() == &recognizer || recognizer.canRecognizeSimultaneouslyWith(*g)) continue;
    // Only undecided rivals fail; one that has already begun keeps its state.
    if (g->state() == State::Possible) g->state_ = State::Failed;
  }
  if (recognizer.cancelsTouchesInView() && !gSeq.viewCancelled) {
    // Set before the view is called, so that a nested call does not cancel it twice.
    gSeq.viewCancelled = true;
    if (gSeq.viewBegan) gSeq.view->touchesCancelled(touches());
    // A view still held back never hears of this touch at all.
    gSeq.viewPending = false;
  }
  // Failing the rivals may have removed the last delay, and if the view was not cancelled its
  // touchesBegan is due now.
  releasePending();
}

}  // namespace kit
