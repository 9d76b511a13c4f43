#pragma once
// The base of gesture recognisers attached to a view. Concrete recognisers
// (tap, long press, pan, swipe) and their state machines live beside it.
#include <functional>
#include <memory>

namespace kit {

class View;

class GestureRecognizer : public std::enable_shared_from_this<GestureRecognizer> {
 public:
  virtual ~GestureRecognizer() = default;
  // The view it is attached to (weak: the view owns its recognisers).
  View* view() const { return view_; }
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool on) { enabled_ = on; }

 private:
  friend class View;
  void setView(View* view) { view_ = view; }
  View* view_ = nullptr;
  bool enabled_ = true;
};

}  // namespace kit
