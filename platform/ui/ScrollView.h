#pragma once
// A view whose bounds move over a larger content: the content offset is the
// bounds' origin. A finger drags the content through the scroll view's pan
// recogniser (rubber-banding past the edges when it bounces); letting go
// computes where the content comes to rest (a page boundary when paging),
// tells the delegate that target (which it may change) and glides there on
// kit::Clock. Animated offsets glide the same way. The view named by the
// delegate's viewForZoomingInScrollView zooms between the minimum and
// maximum scales, pinned to the content's origin.
//
// Views are shared (std::shared_ptr); glides hold the scroll view weakly, so
// one made without a shared_ptr jumps to its target at once. The delegate is
// weak. Delegate calls and observers run on the main thread, during the
// touch or on the main run loop's timers for glides.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/RunLoop.h"
#include "ui/View.h"

namespace kit {

class ScrollView;
class PanGestureRecognizer;

// Optional operations, all with empty defaults. Velocities are in points
// per millisecond, positive toward larger offsets.
class ScrollViewDelegate {
 public:
  virtual ~ScrollViewDelegate() = default;
  // Every change of the content offset, the user's, a glide's or the code's.
  virtual void scrollViewDidScroll(ScrollView& scrollView) {}
  virtual void scrollViewWillBeginDragging(ScrollView& scrollView) {}
  // targetContentOffset is where the content will come to rest; the
  // delegate may move it.
  virtual void scrollViewWillEndDragging_withVelocity_targetContentOffset(ScrollView& scrollView, Point velocity,
                                                                          Point& targetContentOffset) {}
  virtual void scrollViewDidEndDragging_willDecelerate(ScrollView& scrollView, bool decelerate) {}
  virtual void scrollViewWillBeginDecelerating(ScrollView& scrollView) {}
  virtual void scrollViewDidEndDecelerating(ScrollView& scrollView) {}
  // After setContentOffset_animated or scrollRectToVisible_animated glided.
  virtual void scrollViewDidEndScrollingAnimation(ScrollView& scrollView) {}
  // The view that zooms; none (the default) means the content does not zoom.
  virtual std::shared_ptr<View> viewForZoomingInScrollView(ScrollView& scrollView) { return nullptr; }
  virtual void scrollViewWillBeginZooming_withView(ScrollView& scrollView, View* view) {}
  virtual void scrollViewDidZoom(ScrollView& scrollView) {}
  virtual void scrollViewDidEndZooming_withView_atScale(ScrollView& scrollView, View* view, double scale) {}
  virtual bool scrollViewShouldScrollToTop(ScrollView& scrollView) { return true; }
  virtual void scrollViewDidScrollToTop(ScrollView& scrollView) {}
};

enum class ScrollViewIndicatorStyle { Default, Black, White };

class ScrollView : public View {
 public:
  static constexpr double kAnimationDuration = 0.3;  // animated offsets, paging, bouncing back
  static constexpr double kDecelerationRateNormal = 0.998;  // per millisecond, as the phone's
  static constexpr double kDecelerationRateFast = 0.99;
  // A release at least this fast (points per millisecond) turns the page
  // even when less than half of it was dragged.
  static constexpr double kPagingFlickVelocity = 0.5;

  // What the views riding on the scroll view (pull-to-refresh) hear, before
  // the delegate for the dragging events.
  enum class Event { DidScroll, ContentSizeChanged, ContentInsetChanged, WillBeginDragging, WillEndDragging, DidEndDragging };
  using Observer = std::function<void(ScrollView& scrollView, Event event)>;
  using ObserverId = std::uint64_t;

  ScrollView();
  explicit ScrollView(const Rect& frame);
  ~ScrollView() override;

  // ---- content
  Point contentOffset() const { return bounds().origin; }
  // Stops a glide in progress; didScroll when the offset changes.
  void setContentOffset(Point offset);
  void setContentOffset_animated(Point offset, bool animated);
  const Size& contentSize() const { return contentSize_; }
  void setContentSize(Size size);
  const EdgeInsets& contentInset() const { return contentInset_; }
  void setContentInset(const EdgeInsets& inset);
  // The smallest move that shows the rectangle (content coordinates).
  void scrollRectToVisible_animated(const Rect& rect, bool animated);
  // The offsets the content rests between: the insets around the content.
  Point minimumContentOffset() const;
  Point maximumContentOffset() const;
  // Whether the finger can move the content along each axis: the content
  // (with its insets) is larger than the bounds, or bouncing is forced.
  bool canScrollHorizontally() const;
  bool canScrollVertically() const;

  // ---- behaviour
  bool isScrollEnabled() const { return scrollEnabled_; }
  void setScrollEnabled(bool on);
  bool isPagingEnabled() const { return pagingEnabled_; }
  void setPagingEnabled(bool on) { pagingEnabled_ = on; }
  bool bounces() const { return bounces_; }
  void setBounces(bool on) { bounces_ = on; }
  bool alwaysBounceVertical() const { return alwaysBounceVertical_; }
  void setAlwaysBounceVertical(bool on) { alwaysBounceVertical_ = on; }
  bool alwaysBounceHorizontal() const { return alwaysBounceHorizontal_; }
  void setAlwaysBounceHorizontal(bool on) { alwaysBounceHorizontal_ = on; }
  double decelerationRate() const { return decelerationRate_; }
  void setDecelerationRate(double rate) { decelerationRate_ = rate; }
  bool scrollsToTop() const { return scrollsToTop_; }
  void setScrollsToTop(bool on) { scrollsToTop_ = on; }
  // The status bar's tap: glides to the top when scrollsToTop and the
  // delegate agree; false when it did not.
  bool scrollToTopFromStatusBar();

  // ---- indicators (looks only)
  bool showsHorizontalScrollIndicator() const { return showsHorizontal_; }
  void setShowsHorizontalScrollIndicator(bool on) { showsHorizontal_ = on; }
  bool showsVerticalScrollIndicator() const { return showsVertical_; }
  void setShowsVerticalScrollIndicator(bool on) { showsVertical_ = on; }
  ScrollViewIndicatorStyle indicatorStyle() const { return indicatorStyle_; }
  void setIndicatorStyle(ScrollViewIndicatorStyle style) { indicatorStyle_ = style; }
  const EdgeInsets& scrollIndicatorInsets() const { return indicatorInsets_; }
  void setScrollIndicatorInsets(const EdgeInsets& insets) { indicatorInsets_ = insets; }

  // ---- state
  // A finger is on the content (from touch down to lift).
  bool isTracking() const { return tracking_; }
  // The finger has moved the content and not lifted yet.
  bool isDragging() const { return dragging_; }
  // Gliding to rest after a drag.
  bool isDecelerating() const { return decelerating_; }
  // Any glide: deceleration, an animated offset, a bounce back.
  bool isGliding() const { return motion_.active; }

  // ---- zooming
  double minimumZoomScale() const { return minimumZoomScale_; }
  void setMinimumZoomScale(double scale);
  double maximumZoomScale() const { return maximumZoomScale_; }
  void setMaximumZoomScale(double scale);
  double zoomScale() const { return zoomScale_; }
  // Clamped to the minimum and maximum; does nothing without a view for
  // zooming. The visible centre stays where it is; didZoom follows.
  void setZoomScale(double scale);
  void setZoomScale_animated(double scale, bool animated);
  // Zooms so that the rectangle (in the zooming view's coordinates) fills
  // the bounds, within the scales.
  void zoomToRect_animated(const Rect& rect, bool animated);
  bool bouncesZoom() const { return bouncesZoom_; }
  void setBouncesZoom(bool on) { bouncesZoom_ = on; }
  bool isZooming() const { return zooming_; }
  // A two-finger pinch by factor about a point in this view's coordinates:
  // will-begin, the zoom, did-end. The touch system carries one finger, so
  // the test driver calls this. False when the content cannot zoom.
  bool pinch_aboutPoint(double factor, Point location);

  // ---- delegate and touch
  const std::weak_ptr<ScrollViewDelegate>& delegate() const { return delegate_; }
  void setDelegate(std::weak_ptr<ScrollViewDelegate> delegate) { delegate_ = std::move(delegate); }
  PanGestureRecognizer& panGestureRecognizer() const;

  // Observers are called in the order added; remove one before the object
  // its function refers to goes away.
  ObserverId addObserver(Observer observer);
  void removeObserver(ObserverId id);

  void setFrame(const Rect& frame) override;
  void setBounds(const Rect& bounds) override;
  // The scroll view keeps the touches that reach it (they go no further up
  // the responder chain), as the phone's does.
  void touchesBegan(const std::vector<Touch>& touches) override {}
  void touchesMoved(const std::vector<Touch>& touches) override {}
  void touchesEnded(const std::vector<Touch>& touches) override {}
  void touchesCancelled(const std::vector<Touch>& touches) override {}

 protected:
  // Every change of the bounds (the offset or the size), before didScroll;
  // subclasses lay out the content that moved into view.
  virtual void boundsDidChange(const Rect& oldBounds) {}
  std::shared_ptr<ScrollViewDelegate> lockedDelegate() const { return delegate_.lock(); }
  void notify(Event event);

 private:
  friend class RefreshView;
  class Pan;
  class PanPolicy;
  enum class MotionKind { Animation, Deceleration, Settle, ScrollToTop };
  struct Motion {
    bool active = false;
    MotionKind kind = MotionKind::Animation;
    Point from, to;
    double start = 0, duration = 0;
    unsigned generation = 0;
    std::vector<RunLoop::TimerId> timers;
  };

  void commonInit();
  void moveTo(Point offset);  // changes the bounds' origin, keeps a glide going
  Point clampOffset(Point offset) const;
  void glide(Point to, double duration, MotionKind kind);
  void stopGlide();
  void glideStep(unsigned generation, bool last);
  void finishGlide();
  // Brings content that rests outside the insets back, gliding; no delegate
  // calls beyond didScroll (the refresh views use it).
  void settleIntoRange();

  void panBegan();
  void panChanged();
  void panEnded(bool cancelled);
  bool panShouldBegin() const;
  Point restingTarget(Point velocity) const;
  double axisPage(double offset, double velocity, double page, double startOffset) const;

  std::shared_ptr<View> zoomingView();
  void applyZoom(double scale, Point anchorInBounds);

  Size contentSize_;
  EdgeInsets contentInset_;
  bool scrollEnabled_ = true;
  bool pagingEnabled_ = false;
  bool bounces_ = true;
  bool alwaysBounceVertical_ = false;
  bool alwaysBounceHorizontal_ = false;
  double decelerationRate_ = kDecelerationRateNormal;
  bool scrollsToTop_ = true;
  bool showsHorizontal_ = true;
  bool showsVertical_ = true;
  ScrollViewIndicatorStyle indicatorStyle_ = ScrollViewIndicatorStyle::Default;
  EdgeInsets indicatorInsets_;

  bool tracking_ = false;
  bool dragging_ = false;
  bool decelerating_ = false;
  Point dragStart_;
  Motion motion_;

  double minimumZoomScale_ = 1;
  double maximumZoomScale_ = 1;
  double zoomScale_ = 1;
  bool bouncesZoom_ = true;
  bool zooming_ = false;

  std::weak_ptr<ScrollViewDelegate> delegate_;
  std::shared_ptr<Pan> pan_;
  std::shared_ptr<PanPolicy> panPolicy_;
  std::vector<std::pair<ObserverId, Observer>> observers_;
  ObserverId nextObserver_ = 1;
};

}  // namespace kit
