/*
 * Keeps a list of actions, each with a mask of events, and turns touches into calls to them. The
 * touch methods update the tracking, inside and highlight state before they send events, so an
 * action reads current state from its sender. Tracking begins in touchesBegan, and the moved,
 * ended and cancelled handlers send nothing unless it is still on.
 */
#include "ui/Control.h"

#include <algorithm>

namespace kit {

namespace {
// How far outside its bounds a tracked touch still counts as inside.
constexpr double kTrackingSlop = 70;
}  // namespace

Control::Control() = default;

Control::Control(const Rect& frame) : View(frame) {}

void Control::addTarget_action_forControlEvents(const void* target, Action action, unsigned events) {
  if (!action || events == 0) return;
  // Nothing looks for duplicates: adding the same target and action twice runs it twice.
  actions_.push_back({target, std::move(action), events});
}

void Control::removeTarget_action_forControlEvents(const void* target, unsigned events) {
  for (auto& e : actions_)
    if (!target || e.target == target) e.events &= ~events;
  // An entry loses just the named bits: touch-down plus value-changed, less touch-down, stays for
  // value-changed. It goes once no bit is left.
  std::erase_if(actions_, [](const Entry& e) { return e.events == 0; });
}

void Control::sendActionsForControlEvents(unsigned events) {
  auto keep = weak_from_this().lock();  // an action may drop the last owner
  // Actions run from a copy, so one that adds or removes actions changes the list for the next
  // send, not this one.
  auto actions = actions_;
  for (auto& e : actions)
    if (e.events & events) e.action(*this);
}

std::size_t Control::actionCountForControlEvents(unsigned events) const {
  return static_cast<std::size_t>(std::count_if(actions_.begin(), actions_.end(), [&](const Entry& e) { return e.events & events; }));
}

unsigned Control::allControlEvents() const {
  unsigned all = 0;
  for (const auto& e : actions_) all |= e.events;
  return all;
}

void Control::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // Cleared directly, not through setHighlighted, so that stateDidChange runs once.
  if (!on) highlighted_ = false;
  stateDidChange();
  setNeedsDisplay();
}

void Control::setSelected(bool on) {
  if (selected_ == on) return;
  selected_ = on;
  stateDidChange();
  setNeedsDisplay();
}

void Control::setHighlighted(bool on) {
  if (highlighted_ == on) return;
  highlighted_ = on;
  stateDidChange();
  setNeedsDisplay();
}

unsigned Control::state() const {
  unsigned s = ControlStateNormal;
  if (highlighted_) s |= ControlStateHighlighted;
  if (!enabled_) s |= ControlStateDisabled;
  if (selected_) s |= ControlStateSelected;
  return s;
}

std::shared_ptr<View> Control::hitTest(Point p) {
  if (!enabled_) return nullptr;
  return View::hitTest(p);
}

bool Control::isInsideForTracking(const Touch& touch) const {
  // Bounds of 100 by 40 grow to x -70..170 and y -70..110.
  return bounds().insetBy(-kTrackingSlop, -kTrackingSlop).contains(touch.locationInView(this));
}

void Control::touchesBegan(const std::vector<Touch>& touches) {
  if (!enabled_ || touches.empty()) return;
  const Touch& t = touches.front();
  // A false result still highlights and sends touch-down, but later moves and the lift send
  // nothing.
  tracking_ = beginTrackingWithTouch(t);
  touchInside_ = true;
  setHighlighted(true);
  sendActionsForControlEvents(t.tapCount > 1 ? ControlEventTouchDown | ControlEventTouchDownRepeat : ControlEventTouchDown);
}

void Control::touchesMoved(const std::vector<Touch>& touches) {
  if (!enabled_ || touches.empty() || !tracking_) return;
  const Touch& t = touches.front();
  bool inside = isInsideForTracking(t);
  unsigned events = inside ? ControlEventTouchDragInside : ControlEventTouchDragOutside;
  // Needs the old touchInside_, so it comes before the assignment. Both bits go out in one send,
  // so an action registered for both runs once.
  if (inside != touchInside_) events |= inside ? ControlEventTouchDragEnter : ControlEventTouchDragExit;
  touchInside_ = inside;
  setHighlighted(inside);
  tracking_ = continueTrackingWithTouch(t);
  sendActionsForControlEvents(events);
}

void Control::touchesEnded(const std::vector<Touch>& touches) {
  if (touches.empty()) return;
  const bool wasTracking = tracking_;
  tracking_ = false;
  setHighlighted(false);
  if (!enabled_ || !wasTracking) return;
  const Touch& t = touches.front();
  touchInside_ = isInsideForTracking(t);
  endTrackingWithTouch(t);
  sendActionsForControlEvents(touchInside_ ? ControlEventTouchUpInside : ControlEventTouchUpOutside);
  touchInside_ = false;
}

void Control::touchesCancelled(const std::vector<Touch>& touches) {
  const bool wasTracking = tracking_;
  tracking_ = false;
  touchInside_ = false;
  setHighlighted(false);
  if (!wasTracking) return;
  cancelTrackingWithTouch();
  sendActionsForControlEvents(ControlEventTouchCancel);
}

}  // namespace kit
