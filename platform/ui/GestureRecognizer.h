#pragma once
// Gesture recognisers attached to a view: the base with its states, actions
// and delegate, and the concrete tap, long-press, pan and swipe recognisers.
//
// Touches reach recognisers through TouchDelivery: every recogniser on the
// touched view and its ancestors sees the touch (unless its delegate refuses
// it) before the view does. A recogniser that recognises fails the others
// (unless a delegate lets them recognise together) and, with
// cancelsTouchesInView, cancels the touches of the view.
//
// Actions run on the main thread when the state becomes Began, Changed,
// Ended (Recognized) or Cancelled; they get the recogniser. The view owns its
// recognisers; a recogniser refers to its view and its delegate weakly.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/RunLoop.h"
#include "ui/Geometry.h"
#include "ui/Responder.h"

namespace kit {

class View;
class GestureRecognizer;

enum class GestureRecognizerState { Possible, Began, Changed, Ended, Cancelled, Failed, Recognized = Ended };

// Optional operations; the defaults allow everything and recognise alone.
class GestureRecognizerDelegate {
 public:
  virtual ~GestureRecognizerDelegate() = default;
  virtual bool gestureRecognizerShouldBegin(GestureRecognizer& recognizer) { return true; }
  virtual bool gestureRecognizer_shouldReceiveTouch(GestureRecognizer& recognizer, const Touch& touch) { return true; }
  virtual bool gestureRecognizer_shouldRecognizeSimultaneouslyWithGestureRecognizer(GestureRecognizer& recognizer,
                                                                                    GestureRecognizer& other) {
    return false;
  }
};

class GestureRecognizer : public std::enable_shared_from_this<GestureRecognizer> {
 public:
  using State = GestureRecognizerState;
  using Action = std::function<void(GestureRecognizer& recognizer)>;

  GestureRecognizer() = default;
  explicit GestureRecognizer(Action action);
  virtual ~GestureRecognizer();
  GestureRecognizer(const GestureRecognizer&) = delete;
  GestureRecognizer& operator=(const GestureRecognizer&) = delete;

  template <class T, class... Args>
  static std::shared_ptr<T> make(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
  }

  // The view it is attached to (weak: the view owns its recognisers).
  View* view() const { return view_; }
  bool isEnabled() const { return enabled_; }
  // Disabling cancels a gesture in progress.
  void setEnabled(bool on);
  State state() const { return state_; }

  // target is identity only, for removal (the phone's targets are not
  // retained either): an action capturing its screen should capture it weakly.
  void addTarget_action(const void* target, Action action);
  void removeTarget_action(const void* target);  // null: every action
  std::size_t actionCount() const { return actions_.size(); }

  const std::weak_ptr<GestureRecognizerDelegate>& delegate() const { return delegate_; }
  void setDelegate(std::weak_ptr<GestureRecognizerDelegate> delegate) { delegate_ = std::move(delegate); }

  // With it (the default), recognising cancels the view's own touches.
  bool cancelsTouchesInView() const { return cancelsTouchesInView_; }
  void setCancelsTouchesInView(bool on) { cancelsTouchesInView_ = on; }
  // With it, the view sees a touch begin only after this recogniser failed.
  bool delaysTouchesBegan() const { return delaysTouchesBegan_; }
  void setDelaysTouchesBegan(bool on) { delaysTouchesBegan_ = on; }

  // Where the gesture is (its last touch), in view's coordinates (the
  // window's for null).
  Point locationInView(const View* view) const;
  std::size_t numberOfTouches() const { return touching_ ? 1 : 0; }

  // ---- touch input, from TouchDelivery (the touches are in the window's
  // coordinates). Subclasses drive their state machine from these.
  virtual void touchesBegan(const std::vector<Touch>& touches);
  virtual void touchesMoved(const std::vector<Touch>& touches);
  virtual void touchesEnded(const std::vector<Touch>& touches);
  virtual void touchesCancelled(const std::vector<Touch>& touches);
  // Back to Possible after a gesture ends or fails.
  virtual void reset();

  // Whether this recogniser may recognise together with other (either
  // delegate saying so is enough).
  bool canRecognizeSimultaneouslyWith(GestureRecognizer& other);
  // A recogniser that keeps waiting between touch sequences (a double tap
  // between its taps) answers true.
  virtual bool isWaitingForMoreTouches() const { return false; }

 protected:
  // Moves the state machine: from Possible to Began or Ended the delegate's
  // shouldBegin is asked first (a refusal fails the gesture), and a gesture
  // already won by a recogniser that excludes this one fails it too. The
  // actions run after the move.
  void setState(State state);
  void remember(const Touch& touch);
  Point lastWindowLocation() const { return last_; }

 private:
  friend class View;
  friend class TouchDelivery;
  void setView(View* view) { view_ = view; }
  void fireActions();

  View* view_ = nullptr;
  bool enabled_ = true;
  State state_ = State::Possible;
  bool cancelsTouchesInView_ = true;
  bool delaysTouchesBegan_ = false;
  bool touching_ = false;
  Point last_;
  std::weak_ptr<GestureRecognizerDelegate> delegate_;
  struct Target {
    const void* target;
    Action action;
  };
  std::vector<Target> actions_;
};

// Recognises numberOfTapsRequired taps, each a touch that moves less than
// 10 points, the next beginning within 0.35 s of the last (kit::Clock).
class TapGestureRecognizer : public GestureRecognizer {
 public:
  using GestureRecognizer::GestureRecognizer;
  static constexpr double kMaximumTapMovement = 10;
  static constexpr double kMaximumTapInterval = 0.35;

  int numberOfTapsRequired() const { return tapsRequired_; }
  void setNumberOfTapsRequired(int n) { tapsRequired_ = n < 1 ? 1 : n; }
  int numberOfTouchesRequired() const { return 1; }

  void touchesBegan(const std::vector<Touch>& touches) override;
  void touchesMoved(const std::vector<Touch>& touches) override;
  void touchesEnded(const std::vector<Touch>& touches) override;
  void touchesCancelled(const std::vector<Touch>& touches) override;
  void reset() override;
  bool isWaitingForMoreTouches() const override { return taps_ > 0 && state() == State::Possible; }

 private:
  void cancelTimer();
  int tapsRequired_ = 1;
  int taps_ = 0;
  Point start_;   // where the first tap went down
  Point downAt_;  // where the current touch went down
  RunLoop::TimerId timer_ = 0;
};

// Begins once the touch has stayed down minimumPressDuration seconds on
// kit::Clock without moving more than allowableMovement; then Changed with
// every move and Ended when the touch lifts.
class LongPressGestureRecognizer : public GestureRecognizer {
 public:
  using GestureRecognizer::GestureRecognizer;
  ~LongPressGestureRecognizer() override;

  double minimumPressDuration() const { return minimumPressDuration_; }
  void setMinimumPressDuration(double seconds) { minimumPressDuration_ = seconds; }
  double allowableMovement() const { return allowableMovement_; }
  void setAllowableMovement(double points) { allowableMovement_ = points; }

  void touchesBegan(const std::vector<Touch>& touches) override;
  void touchesMoved(const std::vector<Touch>& touches) override;
  void touchesEnded(const std::vector<Touch>& touches) override;
  void touchesCancelled(const std::vector<Touch>& touches) override;
  void reset() override;

 private:
  void cancelTimer();
  void pressed();
  double minimumPressDuration_ = 0.5;
  double allowableMovement_ = 10;
  Point start_;
  RunLoop::TimerId timer_ = 0;
};

// Begins when the touch has moved 10 points; Changed with every move, Ended
// when it lifts. Translation is measured from where the touch went down.
class PanGestureRecognizer : public GestureRecognizer {
 public:
  using GestureRecognizer::GestureRecognizer;
  static constexpr double kHysteresis = 10;

  // In view's coordinate system (the window's for null): the distance moved
  // since the touch went down, or since the last setTranslation_inView.
  Point translationInView(const View* view) const;
  void setTranslation_inView(Point translation, const View* view);
  // Points per second over the last move, on kit::Clock (0 when no time passed).
  Point velocityInView(const View* view) const;

  void touchesBegan(const std::vector<Touch>& touches) override;
  void touchesMoved(const std::vector<Touch>& touches) override;
  void touchesEnded(const std::vector<Touch>& touches) override;
  void touchesCancelled(const std::vector<Touch>& touches) override;
  void reset() override;

 private:
  Point origin_;  // window coordinates the translation is measured from
  Point previous_;
  double previousTime_ = 0, lastTime_ = 0;
  Point lastVelocity_;
};

enum SwipeGestureRecognizerDirection : unsigned {
  SwipeGestureRecognizerDirectionRight = 1 << 0,
  SwipeGestureRecognizerDirectionLeft = 1 << 1,
  SwipeGestureRecognizerDirectionUp = 1 << 2,
  SwipeGestureRecognizerDirectionDown = 1 << 3,
};

// Recognises (discretely) a move of 50 points in one of its directions,
// mostly straight (the cross movement under half the main one), within
// 0.5 s on kit::Clock.
class SwipeGestureRecognizer : public GestureRecognizer {
 public:
  using GestureRecognizer::GestureRecognizer;
  static constexpr double kMinimumDistance = 50;
  static constexpr double kMaximumDuration = 0.5;

  unsigned direction() const { return direction_; }
  void setDirection(unsigned direction) { direction_ = direction; }
  // The direction the last recognised swipe went (kept until the next touch).
  unsigned recognizedDirection() const { return recognized_; }

  void touchesBegan(const std::vector<Touch>& touches) override;
  void touchesMoved(const std::vector<Touch>& touches) override;
  void touchesEnded(const std::vector<Touch>& touches) override;
  void touchesCancelled(const std::vector<Touch>& touches) override;

 private:
  void evaluate(Point p, bool final);
  unsigned direction_ = SwipeGestureRecognizerDirectionRight;
  unsigned recognized_ = 0;
  Point start_;
  double startTime_ = 0;
};

}  // namespace kit
