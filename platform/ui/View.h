#pragma once
// A rectangle in the view tree: frame, bounds and transform, looks (colour,
// alpha, hidden, layer corner and border), subviews, and the touch surface.
// Views are shared (std::shared_ptr); a superview owns its subviews and a
// subview refers to its superview weakly.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/Color.h"
#include "ui/Geometry.h"
#include "ui/Responder.h"

namespace kit {

class Window;
class ViewController;
class GestureRecognizer;
class GraphicsContext;
class Layer;

enum class ContentMode {
  ScaleToFill,
  ScaleAspectFit,
  ScaleAspectFill,
  Redraw,
  Center,
  Top,
  Bottom,
  Left,
  Right,
  TopLeft,
  TopRight,
  BottomLeft,
  BottomRight
};

// Autoresizing mask bits, as the phone's.
enum AutoresizingMask : unsigned {
  AutoresizingNone = 0,
  AutoresizingFlexibleLeftMargin = 1 << 0,
  AutoresizingFlexibleWidth = 1 << 1,
  AutoresizingFlexibleRightMargin = 1 << 2,
  AutoresizingFlexibleTopMargin = 1 << 3,
  AutoresizingFlexibleHeight = 1 << 4,
  AutoresizingFlexibleBottomMargin = 1 << 5,
};

class View : public Responder {
 public:
  View();
  explicit View(const Rect& frame);
  ~View() override;
  View(const View&) = delete;
  View& operator=(const View&) = delete;

  template <class T = View, class... Args>
  static std::shared_ptr<T> make(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
  }

  // ---- geometry
  // The frame is derived from center, bounds size and transform, as on the
  // phone; setting it with a non-identity transform keeps the transform.
  Rect frame() const;
  virtual void setFrame(const Rect& frame);
  const Rect& bounds() const { return bounds_; }
  virtual void setBounds(const Rect& bounds);
  Point center() const { return center_; }
  void setCenter(Point center);
  const AffineTransform& transform() const { return transform_; }
  void setTransform(const AffineTransform& transform);
  unsigned autoresizingMask() const { return autoresizingMask_; }
  void setAutoresizingMask(unsigned mask) { autoresizingMask_ = mask; }
  bool autoresizesSubviews() const { return autoresizesSubviews_; }
  void setAutoresizesSubviews(bool on) { autoresizesSubviews_ = on; }

  Point convertPoint_toView(Point p, const View* to) const;
  Point convertPoint_fromView(Point p, const View* from) const;
  Rect convertRect_toView(const Rect& r, const View* to) const;
  Rect convertRect_fromView(const Rect& r, const View* from) const;

  // ---- looks
  double alpha() const { return alpha_; }
  void setAlpha(double alpha);
  bool isHidden() const { return hidden_; }
  void setHidden(bool hidden);
  const std::optional<Color>& backgroundColor() const { return backgroundColor_; }
  virtual void setBackgroundColor(std::optional<Color> color);
  bool clipsToBounds() const;
  void setClipsToBounds(bool clips);
  ContentMode contentMode() const { return contentMode_; }
  void setContentMode(ContentMode mode) { contentMode_ = mode; setNeedsDisplay(); }
  std::optional<Color> tintColor() const;  // inherited from the superviews when unset
  // Tells this view and the views that inherit its tint (tintColorDidChange).
  void setTintColor(std::optional<Color> color);
  bool isOpaque() const { return opaque_; }
  void setOpaque(bool opaque) { opaque_ = opaque; }
  // A view that floats (a toast) is drawn above every other view of its
  // window, whatever was added after it and wherever in the tree; floating
  // views keep their tree order among themselves. Touches keep the tree's
  // order: a view added later (a placeholder's retry) still takes its taps.
  bool floatsAboveContent() const { return floats_; }
  void setFloatsAboveContent(bool on) { floats_ = on; }
  Layer& layer();
  const Layer& layer() const;

  // ---- identity
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  // Depth-first from this view (itself included), as viewWithTag: searches.
  std::shared_ptr<View> viewWithTag(int tag);
  const std::string& accessibilityIdentifier() const { return accessibilityIdentifier_; }
  void setAccessibilityIdentifier(std::string id) { accessibilityIdentifier_ = std::move(id); }
  const std::string& accessibilityLabel() const { return accessibilityLabel_; }
  void setAccessibilityLabel(std::string label) { accessibilityLabel_ = std::move(label); }

  // ---- hierarchy
  const std::vector<std::shared_ptr<View>>& subviews() const { return subviews_; }
  View* superview() const { return superview_; }
  std::shared_ptr<View> sharedSuperview() const;
  Window* window() const;
  void addSubview(const std::shared_ptr<View>& view);
  void insertSubview_atIndex(const std::shared_ptr<View>& view, std::size_t index);
  void insertSubview_belowSubview(const std::shared_ptr<View>& view, const View* sibling);
  void insertSubview_aboveSubview(const std::shared_ptr<View>& view, const View* sibling);
  void removeFromSuperview();
  void bringSubviewToFront(const View* view);
  void sendSubviewToBack(const View* view);
  void exchangeSubviewAtIndex_withSubviewAtIndex(std::size_t a, std::size_t b);
  bool isDescendantOfView(const View* view) const;
  std::shared_ptr<View> self() { return std::static_pointer_cast<View>(shared_from_this()); }

  // Called around hierarchy changes; subclasses extend.
  virtual void willMoveToSuperview(View* newSuperview) {}
  virtual void didMoveToSuperview() {}
  virtual void willMoveToWindow(Window* newWindow) {}
  virtual void didMoveToWindow() {}
  virtual void didAddSubview(View* subview) {}
  // The tint this view shows changed: it was set, or the view moved under
  // another superview. Views that draw in their tint refresh here.
  virtual void tintColorDidChange() {}
  virtual void willRemoveSubview(View* subview) {}

  // ---- layout
  virtual void layoutSubviews() {}
  void setNeedsLayout() { needsLayout_ = true; }
  bool needsLayout() const { return needsLayout_; }
  // Lays out this view when marked, then its subviews.
  void layoutIfNeeded();
  virtual Size sizeThatFits(Size size) const { return bounds_.size; }
  void sizeToFit();

  // ---- drawing
  // A view that draws itself overrides drawRect; its drawing is recorded
  // into the context (tests read the operations, the painter paints them).
  virtual bool drawsItself() const { return false; }
  virtual void drawRect(GraphicsContext& context, const Rect& rect) {}
  void setNeedsDisplay() { ++displayGeneration_; }
  unsigned displayGeneration() const { return displayGeneration_; }

  // ---- touches
  bool isUserInteractionEnabled() const { return userInteractionEnabled_; }
  void setUserInteractionEnabled(bool on) { userInteractionEnabled_ = on; }
  bool isMultipleTouchEnabled() const { return multipleTouchEnabled_; }
  void setMultipleTouchEnabled(bool on) { multipleTouchEnabled_ = on; }
  bool isExclusiveTouch() const { return exclusiveTouch_; }
  void setExclusiveTouch(bool on) { exclusiveTouch_ = on; }
  virtual bool pointInside(Point p) const;
  // The deepest visible, enabled view under p (in this view's coordinates).
  virtual std::shared_ptr<View> hitTest(Point p);
  const std::vector<std::shared_ptr<GestureRecognizer>>& gestureRecognizers() const { return gestures_; }
  void addGestureRecognizer(const std::shared_ptr<GestureRecognizer>& gesture);
  void removeGestureRecognizer(const GestureRecognizer* gesture);

  // ---- responder chain
  Responder* nextResponder() const override;
  // Resigns the first responder found in this view's subtree.
  bool endEditing(bool force);
  // The controller whose root view this is (weak).
  ViewController* viewController() const { return controller_; }
  // Called by the controller that adopts this view as its root; the same
  // object twice, as the controller type is not known here.
  void setViewController(ViewController* controller, Responder* asResponder) {
    controller_ = controller;
    controllerResponder_ = asResponder;
  }

  // Whether the view is on screen: in a window, and it and its ancestors
  // not hidden and with alpha above 0.01.
  bool isVisible() const;

 protected:
  // For the window, which is its own root.
  void setWindowForTree(Window* window);

 private:
  friend class Window;
  void attach(const std::shared_ptr<View>& view, std::size_t index);
  void detachSubview(View* view);
  void resizeSubviews(Size oldSize);

  Rect bounds_;
  Point center_;
  AffineTransform transform_;
  double alpha_ = 1;
  bool hidden_ = false;
  bool opaque_ = true;
  bool floats_ = false;
  std::optional<Color> backgroundColor_;
  void tellTintChanged();
  std::optional<Color> tintColor_;
  ContentMode contentMode_ = ContentMode::ScaleToFill;
  unsigned autoresizingMask_ = AutoresizingNone;
  bool autoresizesSubviews_ = true;
  int tag_ = 0;
  std::string accessibilityIdentifier_;
  std::string accessibilityLabel_;
  std::vector<std::shared_ptr<View>> subviews_;
  View* superview_ = nullptr;
  Window* window_ = nullptr;
  bool needsLayout_ = true;
  unsigned displayGeneration_ = 0;
  bool userInteractionEnabled_ = true;
  bool multipleTouchEnabled_ = false;
  bool exclusiveTouch_ = false;
  std::vector<std::shared_ptr<GestureRecognizer>> gestures_;
  ViewController* controller_ = nullptr;
  Responder* controllerResponder_ = nullptr;
  std::unique_ptr<Layer> layer_;
};

}  // namespace kit
