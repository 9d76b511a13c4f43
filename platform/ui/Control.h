#pragma once
// The base of controls: enabled, selected and highlighted states, and
// actions run for control events. A control tracks its touch: down
// highlights it, moving away (more than 70 points outside) unhighlights it,
// and lifting inside sends touch-up-inside. A disabled control takes no
// touches: hit-testing passes over it to what lies below.
//
// Actions run on the main thread, in the order added, with the control as
// sender. The target given with an action is identity only, for removal; it
// is not kept alive (nor is it on the phone), so an action that uses its
// screen should capture it weakly.
#include <cstdint>
#include <functional>
#include <vector>

#include "ui/View.h"

namespace kit {

// State bits, as the phone's; Normal is no bit.
enum ControlState : unsigned {
  ControlStateNormal = 0,
  ControlStateHighlighted = 1 << 0,
  ControlStateDisabled = 1 << 1,
  ControlStateSelected = 1 << 2,
};

enum ControlEvents : unsigned {
  ControlEventTouchDown = 1 << 0,
  ControlEventTouchDownRepeat = 1 << 1,
  ControlEventTouchDragInside = 1 << 2,
  ControlEventTouchDragOutside = 1 << 3,
  ControlEventTouchDragEnter = 1 << 4,
  ControlEventTouchDragExit = 1 << 5,
  ControlEventTouchUpInside = 1 << 6,
  ControlEventTouchUpOutside = 1 << 7,
  ControlEventTouchCancel = 1 << 8,
  ControlEventValueChanged = 1 << 12,
  ControlEventEditingDidBegin = 1 << 16,
  ControlEventEditingChanged = 1 << 17,
  ControlEventEditingDidEnd = 1 << 18,
  ControlEventEditingDidEndOnExit = 1 << 19,
  ControlEventAllTouchEvents = 0x00000FFF,
  ControlEventAllEditingEvents = 0x000F0000,
  ControlEventAllEvents = 0xFFFFFFFF,
};

enum class ControlContentHorizontalAlignment { Center, Left, Right, Fill };
enum class ControlContentVerticalAlignment { Center, Top, Bottom, Fill };

class Control : public View {
 public:
  using Action = std::function<void(Control& sender)>;

  Control();
  explicit Control(const Rect& frame);

  // ---- actions
  void addTarget_action_forControlEvents(const void* target, Action action, unsigned events);
  // Removes the target's actions for those events (null target: everyone's).
  void removeTarget_action_forControlEvents(const void* target, unsigned events);
  // Runs the actions registered for any of the events.
  void sendActionsForControlEvents(unsigned events);
  std::size_t actionCountForControlEvents(unsigned events) const;
  // The events some action is registered for.
  unsigned allControlEvents() const;

  // ---- state
  bool isEnabled() const { return enabled_; }
  virtual void setEnabled(bool on);
  bool isSelected() const { return selected_; }
  virtual void setSelected(bool on);
  bool isHighlighted() const { return highlighted_; }
  virtual void setHighlighted(bool on);
  unsigned state() const;
  bool isTracking() const { return tracking_; }
  bool isTouchInside() const { return touchInside_; }

  ControlContentHorizontalAlignment contentHorizontalAlignment() const { return hAlign_; }
  void setContentHorizontalAlignment(ControlContentHorizontalAlignment a) { hAlign_ = a; setNeedsLayout(); }
  ControlContentVerticalAlignment contentVerticalAlignment() const { return vAlign_; }
  void setContentVerticalAlignment(ControlContentVerticalAlignment a) { vAlign_ = a; setNeedsLayout(); }

  // ---- tracking (subclasses extend; the defaults accept the touch)
  virtual bool beginTrackingWithTouch(const Touch& touch) { return true; }
  virtual bool continueTrackingWithTouch(const Touch& touch) { return true; }
  virtual void endTrackingWithTouch(const Touch& touch) {}
  virtual void cancelTrackingWithTouch() {}

  // ---- touches and hit-testing
  std::shared_ptr<View> hitTest(Point p) override;
  void touchesBegan(const std::vector<Touch>& touches) override;
  void touchesMoved(const std::vector<Touch>& touches) override;
  void touchesEnded(const std::vector<Touch>& touches) override;
  void touchesCancelled(const std::vector<Touch>& touches) override;

 protected:
  // Called after enabled, selected or highlighted change.
  virtual void stateDidChange() {}

 private:
  bool isInsideForTracking(const Touch& touch) const;
  struct Entry {
    const void* target;
    Action action;
    unsigned events;
  };
  std::vector<Entry> actions_;
  bool enabled_ = true;
  bool selected_ = false;
  bool highlighted_ = false;
  bool tracking_ = false;
  bool touchInside_ = false;
  ControlContentHorizontalAlignment hAlign_ = ControlContentHorizontalAlignment::Center;
  ControlContentVerticalAlignment vAlign_ = ControlContentVerticalAlignment::Center;
};

}  // namespace kit
