/*
 * Holds a tree of views: geometry, looks, subviews, gesture recognisers, layout and focus.
 * Position is stored as bounds, centre and transform; frame is computed from them, and point
 * conversion climbs to the root and down again one view at a time. Parents own their subviews
 * through shared pointers while superview_ and window_ are plain pointers, so attach,
 * detachSubview and the destructor have to keep both directions in step. Size changes adjust
 * subviews through their autoresizing masks at once, whereas layoutSubviews waits for
 * layoutIfNeeded. Subviews are ordered back to front, and hit-testing relies on that order.
 */
#include "ui/View.h"

#include <algorithm>

#include "foundation/Log.h"
#include "foundation/RunLoop.h"
#include "ui/GestureRecognizer.h"
#include "ui/ViewThreadCheck.h"
#include "ui/Layer.h"

namespace kit {

View::View() : layer_(std::make_unique<Layer>()) {}

// Goes through setFrame so that the bounds and centre are derived in one place.
View::View(const Rect& frame) : View() { setFrame(frame); }

View::~View() {
#ifndef NDEBUG
  // Views belong to the main loop; a worker that drops the last reference
  // to a screen races with everything the main loop does to its views.
  if (!RunLoop::isMainThread()) Log::error(kLogViewOffMainThread, "a view was destroyed off the main thread");
#endif
  if (isFirstResponder()) setCurrentFirstResponder(nullptr);
  // Subviews held elsewhere outlive this view, and their plain back pointer would dangle.
  for (auto& sub : subviews_) sub->superview_ = nullptr;
  // A recogniser kept elsewhere must not point at a view that is gone.
  for (auto& g : gestures_) g->setView(nullptr);
}

// ---- geometry ---------------------------------------------------------------

Rect View::frame() const {
  const double w = bounds_.width(), h = bounds_.height();
  if (transform_.isIdentity()) return {center_.x - w / 2, center_.y - h / 2, w, h};
  // The bounding box of the transformed bounds, about the centre.
  Point corners[4] = {{-w / 2, -h / 2}, {w / 2, -h / 2}, {-w / 2, h / 2}, {w / 2, h / 2}};
  double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
  AffineTransform t = transform_;
  // The translation is left out of the corners and added once at the end. A 100 x 40 view centred
  // at (50, 20) and turned by 90 degrees has the frame (30, -30, 40, 100).
  t.tx = t.ty = 0;
  for (auto c : corners) {
    Point p = t.apply(c);
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  return {center_.x + transform_.tx + x0, center_.y + transform_.ty + y0, x1 - x0, y1 - y0};
}

// Under a transform only the centre moves and the bounds keep their size. A pure move does not ask
// for layout, as nothing inside the view changes.
void View::setFrame(const Rect& f) {
  Size old = bounds_.size;
  if (transform_.isIdentity()) {
    bounds_.size = {f.width(), f.height()};
  }
  center_ = {f.x() + f.width() / 2, f.y() + f.height() / 2};
  if (!(old == bounds_.size)) {
    // Runs after bounds_ has the new size, because resizeSubviews takes the difference from the
    // old one.
    resizeSubviews(old);
    setNeedsLayout();
    setNeedsDisplay();
  }
}

// The centre stays, so a new size grows the frame evenly around it. A changed origin alone shifts
// the subviews' coordinates, as in scrolling, and still asks for layout.
void View::setBounds(const Rect& b) {
  Size old = bounds_.size;
  bounds_ = b;
  if (!(old == b.size)) {
    resizeSubviews(old);
    setNeedsDisplay();
  }
  setNeedsLayout();
}

void View::setCenter(Point c) { center_ = c; }

void View::setTransform(const AffineTransform& t) { transform_ = t; }

// Autoresizing: flexible parts share the change of the superview's size.
void View::resizeSubviews(Size old) {
  if (!autoresizesSubviews_) return;
  const double dw = bounds_.width() - old.width, dh = bounds_.height() - old.height;
  // A change from a size of 0 counts like any other: the shares are added, not scaled.
  if (dw == 0 && dh == 0) return;
  for (auto& sub : subviews_) {
    unsigned m = sub->autoresizingMask_;
    if (m == AutoresizingNone) continue;
    Rect f = sub->frame();
    // Splits the change evenly among the flexible parts of one axis. If the width grows by 30 with
    // a flexible left margin and width, each takes 15; a flexible right margin takes its share
    // simply by nothing being moved for it.
    auto share = [](double delta, bool a, bool b, bool c) {
      int n = a + b + c;
      return n ? delta / n : 0.0;
    };
    double sx = share(dw, m & AutoresizingFlexibleLeftMargin, m & AutoresizingFlexibleWidth, m & AutoresizingFlexibleRightMargin);
    double sy = share(dh, m & AutoresizingFlexibleTopMargin, m & AutoresizingFlexibleHeight, m & AutoresizingFlexibleBottomMargin);
    if (m & AutoresizingFlexibleLeftMargin) f.origin.x += sx;
    if (m & AutoresizingFlexibleWidth) f.size.width += sx;
    if (m & AutoresizingFlexibleTopMargin) f.origin.y += sy;
    if (m & AutoresizingFlexibleHeight) f.size.height += sy;
    sub->setFrame(f);
  }
}

// A point in this view's bounds to its superview's, and back.
static Point toSuper(const View* v, Point p) {
  const Rect& b = v->bounds();
  // Relative to the centre of the bounds, about which the transform acts. With a bounds origin y
  // of 40, height 100 and centre y 50, content at y 60 becomes 60 - 40 - 50 = -30 and appears at y
  // 20 in the superview.
  Point local{p.x - b.x() - b.width() / 2, p.y - b.y() - b.height() / 2};
  Point t = v->transform().apply(local);
  return {t.x + v->center().x, t.y + v->center().y};
}

// Undoes toSuper in reverse order: centre and translation first, then the inverse of the 2 x 2
// part, then the bounds origin.
static Point fromSuper(const View* v, Point p) {
  const AffineTransform& m = v->transform();
  Point q{p.x - v->center().x - m.tx, p.y - v->center().y - m.ty};
  double det = m.a * m.d - m.b * m.c;
  // A transform that flattens the view has no inverse. Dividing by 1 avoids infinities; a scale of
  // 0 maps each point to the centre of the bounds.
  if (det == 0) det = 1;
  Point local{(m.d * q.x - m.c * q.y) / det, (-m.b * q.x + m.a * q.y) / det};
  const Rect& b = v->bounds();
  return {local.x + b.x() + b.width() / 2, local.y + b.y() + b.height() / 2};
}

// To the window's (root) coordinates when target is null.
Point View::convertPoint_toView(Point p, const View* to) const {
  for (const View* v = this; v && v != to; v = v->superview()) {
    if (!v->superview()) {
      // v is the root of this tree; continue from the target's side.
      if (!to) return p;
      // The target was not among the ancestors, so the point, now in root coordinates, is taken
      // down to it from there.
      return to->convertPoint_fromView(p, nullptr);
    }
    p = toSuper(v, p);
  }
  return p;
}

Point View::convertPoint_fromView(Point p, const View* from) const {
  // A null source means p is already in root coordinates.
  Point root = from ? from->convertPoint_toView(p, nullptr) : p;
  std::vector<const View*> chain;
  // The root is left out, since its own centre and transform play no part in root coordinates; the
  // chain is then walked from the top down.
  for (const View* v = this; v && v->superview(); v = v->superview()) chain.push_back(v);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) root = fromSuper(*it, root);
  return root;
}

Rect View::convertRect_toView(const Rect& r, const View* to) const {
  Point a = convertPoint_toView(r.origin, to);
  Point b = convertPoint_toView({r.maxX(), r.maxY()}, to);
  // A mirroring transform swaps the corners; min and abs keep the origin at the smaller corner and
  // the size non-negative.
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

Rect View::convertRect_fromView(const Rect& r, const View* from) const {
  Point a = convertPoint_fromView(r.origin, from);
  Point b = convertPoint_fromView({r.maxX(), r.maxY()}, from);
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// ---- looks ------------------------------------------------------------------

void View::setAlpha(double a) { alpha_ = std::clamp(a, 0.0, 1.0); }

void View::setHidden(bool h) { hidden_ = h; }

void View::setBackgroundColor(std::optional<Color> c) {
  backgroundColor_ = c;
  setNeedsDisplay();
}

// The flag lives in the layer alone, so a change made through layer() shows here as well.
bool View::clipsToBounds() const { return layer_->masksToBounds; }

void View::setClipsToBounds(bool c) { layer_->masksToBounds = c; }

void View::setTintColor(std::optional<Color> color) {
  tintColor_ = color;
  tellTintChanged();
}

// Stops at subviews with a tint of their own: what they and their descendants inherit has not
// changed.
void View::tellTintChanged() {
  tintColorDidChange();
  for (auto& sub : subviews_)
    if (!sub->tintColor_) sub->tellTintChanged();
}

std::optional<Color> View::tintColor() const {
  for (const View* v = this; v; v = v->superview())
    if (v->tintColor_) return v->tintColor_;
  return Color::rgba(0, 122 / 255.0, 1);
}

Layer& View::layer() { return *layer_; }
const Layer& View::layer() const { return *layer_; }

// ---- identity and hierarchy -------------------------------------------------

std::shared_ptr<View> View::viewWithTag(int tag) {
  // The view itself comes first, then each subview with everything below it; the first match wins.
  if (tag_ == tag) return self();
  for (auto& sub : subviews_)
    if (auto found = sub->viewWithTag(tag)) return found;
  return nullptr;
}

std::shared_ptr<View> View::sharedSuperview() const {
  return superview_ ? superview_->self() : nullptr;
}

Window* View::window() const { return window_; }

// Parents hear willMoveToWindow before their subviews and didMoveToWindow after them. A tree
// already in that window is left alone, so moving a view within one window sends neither.
void View::setWindowForTree(Window* w) {
  if (window_ == w) return;
  willMoveToWindow(w);
  window_ = w;
  for (auto& sub : subviews_) sub->setWindowForTree(w);
  didMoveToWindow();
}

// Each insertion passes through here. Within the same parent it only reorders, with no move
// callbacks and no layout request; otherwise the view is taken from its old parent first, so it
// never sits in two lists. An index past the end means the front.
void View::attach(const std::shared_ptr<View>& view, std::size_t index) {
  if (!view || view.get() == this) return;
  auto keep = view;  // survives its removal from the old superview
  if (view->superview_ == this) {
    auto it = std::find(subviews_.begin(), subviews_.end(), view);
    std::size_t from = static_cast<std::size_t>(it - subviews_.begin());
    subviews_.erase(it);
    // The index was counted with the view still in the list. Moving A in [A, B, C] to index 2
    // gives [B, C] after the erase and index 1, so A lands just before C.
    if (index > from) --index;
    subviews_.insert(subviews_.begin() + static_cast<long>(std::min(index, subviews_.size())), view);
    return;
  }
  view->willMoveToSuperview(this);
  if (view->superview_) view->superview_->detachSubview(view.get());
  subviews_.insert(subviews_.begin() + static_cast<long>(std::min(index, subviews_.size())), view);
  view->superview_ = this;
  // Passes straight from the old window to the new one, with no step through null.
  view->setWindowForTree(window_);
  view->didMoveToSuperview();
  if (!view->tintColor_) view->tellTintChanged();
  didAddSubview(view.get());
  setNeedsLayout();
}

// Cuts only the link between parent and child; the window and the move callbacks are left to the
// callers.
void View::detachSubview(View* view) {
  willRemoveSubview(view);
  auto it = std::find_if(subviews_.begin(), subviews_.end(), [&](const auto& s) { return s.get() == view; });
  // May drop the parent's reference, the last one perhaps, and view is still used afterwards, so
  // callers must hold their own.
  if (it != subviews_.end()) subviews_.erase(it);
  view->superview_ = nullptr;
}

void View::addSubview(const std::shared_ptr<View>& view) { attach(view, subviews_.size()); }

void View::insertSubview_atIndex(const std::shared_ptr<View>& view, std::size_t index) { attach(view, index); }

void View::insertSubview_belowSubview(const std::shared_ptr<View>& view, const View* sibling) {
  auto it = std::find_if(subviews_.begin(), subviews_.end(), [&](const auto& s) { return s.get() == sibling; });
  // An unknown sibling puts the view at the front.
  attach(view, it == subviews_.end() ? subviews_.size() : static_cast<std::size_t>(it - subviews_.begin()));
}

void View::insertSubview_aboveSubview(const std::shared_ptr<View>& view, const View* sibling) {
  auto it = std::find_if(subviews_.begin(), subviews_.end(), [&](const auto& s) { return s.get() == sibling; });
  attach(view, it == subviews_.end() ? subviews_.size() : static_cast<std::size_t>(it - subviews_.begin()) + 1);
}

void View::removeFromSuperview() {
  View* parent = superview_;
  if (!parent) return;
  auto keep = self();  // the caller may hold the last other reference
  // A focused input leaving the tree gives up the focus (itself included).
  endEditing(true);
  willMoveToSuperview(nullptr);
  parent->detachSubview(this);
  setWindowForTree(nullptr);
  didMoveToSuperview();
}

void View::bringSubviewToFront(const View* view) {
  auto it = std::find_if(subviews_.begin(), subviews_.end(), [&](const auto& s) { return s.get() == view; });
  if (it == subviews_.end()) return;
  auto v = *it;
  subviews_.erase(it);
  subviews_.push_back(v);
}

void View::sendSubviewToBack(const View* view) {
  auto it = std::find_if(subviews_.begin(), subviews_.end(), [&](const auto& s) { return s.get() == view; });
  if (it == subviews_.end()) return;
  auto v = *it;
  subviews_.erase(it);
  subviews_.insert(subviews_.begin(), v);
}

void View::exchangeSubviewAtIndex_withSubviewAtIndex(std::size_t a, std::size_t b) {
  // An index out of range makes the call do nothing.
  if (a < subviews_.size() && b < subviews_.size()) std::swap(subviews_[a], subviews_[b]);
}

// A view counts as its own descendant, which lets endEditing cover the view itself.
bool View::isDescendantOfView(const View* view) const {
  for (const View* v = this; v; v = v->superview())
    if (v == view) return true;
  return false;
}

// ---- layout -----------------------------------------------------------------

void View::layoutIfNeeded() {
  if (needsLayout_) {
    // Cleared before the call, so that a request made during layoutSubviews survives for the next
    // pass.
    needsLayout_ = false;
    layoutSubviews();
  }
  // A copy, because layout code may add or remove subviews. They are visited even when this view
  // needed no layout, as one deeper down may.
  auto subs = subviews_;
  for (auto& sub : subs) sub->layoutIfNeeded();
}

void View::sizeToFit() {
  Size s = sizeThatFits(bounds_.size);
  Rect f = frame();
  setFrame({f.x(), f.y(), s.width, s.height});
}

// ---- touches ----------------------------------------------------------------

bool View::pointInside(Point p) const { return bounds_.contains(p); }

std::shared_ptr<View> View::hitTest(Point p) {
  // A view ruled out here takes its whole subtree with it.
  if (hidden_ || !userInteractionEnabled_ || alpha_ <= 0.01) return nullptr;
  if (!pointInside(p)) return nullptr;
  // From the front backwards, so the topmost subview wins. Parts of subviews that stick out of
  // this view's bounds are not reached, as the point was already refused above.
  for (auto it = subviews_.rbegin(); it != subviews_.rend(); ++it) {
    auto sub = *it;
    if (auto hit = sub->hitTest(fromSuper(sub.get(), p))) return hit;
  }
  return self();
}

void View::addGestureRecognizer(const std::shared_ptr<GestureRecognizer>& g) {
  if (!g) return;
  // A recogniser serves one view at a time, so adding it here takes it from its former view.
  if (g->view() && g->view() != this) g->view()->removeGestureRecognizer(g.get());
  if (std::find(gestures_.begin(), gestures_.end(), g) == gestures_.end()) gestures_.push_back(g);
  g->setView(this);
}

void View::removeGestureRecognizer(const GestureRecognizer* g) {
  auto it = std::find_if(gestures_.begin(), gestures_.end(), [&](const auto& x) { return x.get() == g; });
  if (it == gestures_.end()) return;
  (*it)->setView(nullptr);
  // Comes after setView, because erasing may release the last reference to the recogniser.
  gestures_.erase(it);
}

// ---- responder chain --------------------------------------------------------

Responder* View::nextResponder() const {
  // A view with a controller passes events to it first, and only otherwise to its superview.
  if (controllerResponder_) return controllerResponder_;
  return superview_;
}

bool View::endEditing(bool force) {
  Responder* first = Responder::currentFirstResponder();
  if (!first) return false;
  auto* firstView = dynamic_cast<View*>(first);
  if (!firstView || !firstView->isDescendantOfView(this)) return false;
  return first->resignFirstResponder() || force;
}

// Needs a window and no hidden or nearly transparent ancestor, with the same alpha limit as
// hitTest; being covered or off screen is not considered.
bool View::isVisible() const {
  if (!window_) return false;
  for (const View* v = this; v; v = v->superview())
    if (v->hidden_ || v->alpha_ <= 0.01) return false;
  return true;
}

}  // namespace kit
