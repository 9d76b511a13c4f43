#pragma once
// The chain that touches, motion events and the keyboard focus travel along:
// a view, then its controller (when it has one), then its superview, up to
// the window and the application.
#include <memory>
#include <vector>

#include "foundation/Object.h"
#include "ui/Geometry.h"

namespace kit {

class View;

struct Touch {
  Point windowLocation;  // in window coordinates
  int tapCount = 1;
  std::weak_ptr<View> view;  // the view the touch began in
  Point locationInView(const View* view) const;
};

enum class MotionEvent { Shake };

class Responder : public Object {
 public:
  // A first responder that goes away leaves no first responder behind.
  ~Responder() override;
  virtual Responder* nextResponder() const { return nullptr; }
  virtual bool canBecomeFirstResponder() const { return false; }
  virtual bool becomeFirstResponder();
  virtual bool resignFirstResponder();
  bool isFirstResponder() const;

  // Default behaviour forwards to the next responder, as on the phone.
  virtual void touchesBegan(const std::vector<Touch>& touches);
  virtual void touchesMoved(const std::vector<Touch>& touches);
  virtual void touchesEnded(const std::vector<Touch>& touches);
  virtual void touchesCancelled(const std::vector<Touch>& touches);
  virtual void motionBegan(MotionEvent motion);
  virtual void motionEnded(MotionEvent motion);

  // The process-wide first responder (the focused text input), if any.
  static Responder* currentFirstResponder();

 protected:
  static void setCurrentFirstResponder(Responder* responder);
};

}  // namespace kit
