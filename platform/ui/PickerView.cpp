/*
 * Turns the data source's counts and the delegate's sizes into wheels_, then places a view for
 * each row in view. A reload fills the counts, measure() the sizes and tile() the views, in that
 * order, since tiling divides by the row height and places columns by their widths. Queries load
 * on first use through ensureLoaded(). Drags and taps both end in selectRowAsUser(), which tells
 * the delegate, while selection from code only moves the wheel.
 */
#include "ui/PickerView.h"

#include <algorithm>
#include <cmath>

#include "ui/GestureRecognizer.h"
#include "ui/Label.h"

namespace kit {

// ---- delegate defaults ------------------------------------------------------------

double PickerViewDelegate::pickerView_rowHeightForComponent(PickerView&, long) { return PickerView::kDefaultRowHeight; }

// Shares the picker's width equally after taking off the gaps: 320 points and 3 components give
// (320 - 10) / 3, about 103.3 each. Counting at least one component keeps the division valid for
// an empty picker.
double PickerViewDelegate::pickerView_widthForComponent(PickerView& picker, long) {
  const long n = std::max(1L, picker.numberOfComponents());
  return (picker.bounds().width() - PickerView::kComponentSpacing * static_cast<double>(n - 1)) / static_cast<double>(n);
}

// A vertical drag in a column turns that wheel; the picker clears owner
// when it goes, since a touch in progress may keep the recogniser longer.
class PickerView::Spin : public GestureRecognizerDelegate {
 public:
  explicit Spin(PickerView* owner) : owner(owner) {}
  bool gestureRecognizerShouldBegin(GestureRecognizer& g) override {
    if (!owner) return false;
    Point t = static_cast<PanGestureRecognizer&>(g).translationInView(owner);
    // A drag begins only if it is at least as vertical as horizontal and lies in a column; in the
    // gap between columns componentAtPoint gives -1 and the drag is refused.
    return std::abs(t.y) >= std::abs(t.x) && owner->componentAtPoint(g.locationInView(owner)) >= 0;
  }
  PickerView* owner;
};

PickerView::PickerView(const Rect& frame) : View(frame) {
  setClipsToBounds(true);
  spinTarget_ = std::make_shared<Spin>(this);
  spin_ = std::make_shared<PanGestureRecognizer>();
  spin_->setDelegate(spinTarget_);
  // The action holds the target weakly, so it does nothing once the target is gone or its owner
  // has been cleared.
  spin_->addTarget_action(nullptr, [spin = std::weak_ptr<Spin>(spinTarget_)](GestureRecognizer& g) {
    if (auto s = spin.lock(); s && s->owner) s->owner->onSpin(g);
  });
  addGestureRecognizer(spin_);
}

PickerView::~PickerView() { spinTarget_->owner = nullptr; }

void PickerView::assignDelegate(std::weak_ptr<PickerViewDelegate> delegate, unsigned ops) {
  delegate_ = std::move(delegate);
  delegateOps_ = ops;
  reloadAllComponents();
}

// ---- data ---------------------------------------------------------------------------

void PickerView::ensureLoaded() {
  if (!loaded_) reloadAllComponents();
}

void PickerView::reloadAllComponents() {
  auto ds = dataSource();
  const long n = ds ? std::max(0L, ds->numberOfComponentsInPickerView(*this)) : 0;
  std::vector<long> keep;
  // Selections are carried over by component index. A wheel that stood on row 7 and now has 5 rows
  // lands on row 4; one without rows, or a new one, gets 0.
  for (auto& w : wheels_) keep.push_back(w.selected);
  for (auto& w : wheels_)
    for (auto& [r, v] : w.shown) v->removeFromSuperview();
  wheels_.assign(n, {});
  loaded_ = true;  // the counts are known from here on (delegate defaults ask them)
  for (long c = 0; c < n; ++c) {
    wheels_[c].rows = std::max(0L, ds->pickerView_numberOfRowsInComponent(*this, c));
    const long previous = c < static_cast<long>(keep.size()) ? keep[c] : 0;
    wheels_[c].selected = std::clamp(previous, 0L, std::max(0L, wheels_[c].rows - 1));
  }
  measure();
  tile();
}

void PickerView::reloadComponent(long component) {
  ensureLoaded();
  if (component < 0 || component >= static_cast<long>(wheels_.size())) return;
  auto ds = dataSource();
  auto& w = wheels_[component];
  for (auto& [r, v] : w.shown) v->removeFromSuperview();
  w.shown.clear();
  w.rows = ds ? std::max(0L, ds->pickerView_numberOfRowsInComponent(*this, component)) : 0;
  w.selected = std::clamp(w.selected, 0L, std::max(0L, w.rows - 1));
  // All columns are measured and tiled, not just this one, because a changed width moves its
  // neighbours too: the columns are centred as a group.
  measure();
  tile();
}

void PickerView::measure() {
  auto d = delegate();
  PickerViewDelegate defaults;
  for (long c = 0; c < static_cast<long>(wheels_.size()); ++c) {
    auto& w = wheels_[c];
    PickerViewDelegate& ask = d ? *d : defaults;
    // The floor of 1 matters because tileWheel and onSpin divide by the row height.
    w.rowHeight = std::max(1.0, ask.pickerView_rowHeightForComponent(*this, c));
    w.width = std::max(0.0, ask.pickerView_widthForComponent(*this, c));
  }
}

long PickerView::numberOfComponents() {
  ensureLoaded();
  return static_cast<long>(wheels_.size());
}

long PickerView::numberOfRowsInComponent(long component) {
  ensureLoaded();
  return component >= 0 && component < static_cast<long>(wheels_.size()) ? wheels_[component].rows : 0;
}

Size PickerView::rowSizeForComponent(long component) {
  ensureLoaded();
  if (component < 0 || component >= static_cast<long>(wheels_.size())) return {};
  return {wheels_[component].width, wheels_[component].rowHeight};
}

// ---- selection ----------------------------------------------------------------------

long PickerView::selectedRowInComponent(long component) {
  ensureLoaded();
  if (component < 0 || component >= static_cast<long>(wheels_.size()) || wheels_[component].rows == 0) return -1;
  return wheels_[component].selected;
}

void PickerView::selectRow_inComponent_animated(long row, long component, bool) {
  ensureLoaded();
  if (component < 0 || component >= static_cast<long>(wheels_.size())) return;
  auto& w = wheels_[component];
  if (w.rows == 0) return;
  // The wheel jumps to the row at once; the animated flag is ignored.
  w.selected = std::clamp(row, 0L, w.rows - 1);
  tileWheel(component);
}

void PickerView::selectRowAsUser(long row, long component) {
  ensureLoaded();
  if (component < 0 || component >= static_cast<long>(wheels_.size()) || wheels_[component].rows == 0) return;
  auto& w = wheels_[component];
  const long target = std::clamp(row, 0L, w.rows - 1);
  // Dragging past the last row while already on it clamps back to the same row, so the delegate
  // hears nothing.
  if (target == w.selected) return;
  w.selected = target;
  tileWheel(component);
  // Comes last, when the selection and the rows already agree. The delegate may reload the picker
  // from here, which would invalidate w, so w must not be used after this call.
  if (auto d = delegate()) d->pickerView_didSelectRow_inComponent(*this, target, component);
}

// ---- what shows ---------------------------------------------------------------------

Rect PickerView::rectForComponent(long component) {
  ensureLoaded();
  if (component < 0 || component >= static_cast<long>(wheels_.size())) return {};
  // Centres the columns with their gaps. In 320 points, widths 100 and 60 total 165, so the first
  // column starts at 77.5 and the second at 182.5. Columns wider than the picker in total overflow
  // both sides equally, with a negative start.
  double total = 0;
  for (auto& w : wheels_) total += w.width;
  total += kComponentSpacing * static_cast<double>(wheels_.size() - 1);
  double x = (bounds().width() - total) / 2;
  for (long c = 0; c < component; ++c) x += wheels_[c].width + kComponentSpacing;
  return {x, 0, wheels_[component].width, bounds().height()};
}

long PickerView::componentAtPoint(Point p) {
  for (long c = 0; c < numberOfComponents(); ++c) {
    Rect r = rectForComponent(c);
    // Only x decides, and the right edge is excluded, so a point in the gap belongs to no column.
    if (p.x >= r.minX() && p.x < r.maxX()) return c;
  }
  return -1;
}

std::vector<long> PickerView::visibleRowsInComponent(long component) {
  ensureLoaded();
  std::vector<long> out;
  if (component < 0 || component >= static_cast<long>(wheels_.size())) return out;
  for (auto& [r, v] : wheels_[component].shown) out.push_back(r);
  return out;
}

std::shared_ptr<View> PickerView::viewForRow_forComponent(long row, long component) {
  ensureLoaded();
  if (component < 0 || component >= static_cast<long>(wheels_.size())) return nullptr;
  auto& shown = wheels_[component].shown;
  auto it = shown.find(row);
  return it == shown.end() ? nullptr : it->second;
}

void PickerView::tile() {
  for (long c = 0; c < static_cast<long>(wheels_.size()); ++c) tileWheel(c);
}

// The selected row in the middle, and the rows around it that meet the bounds.
void PickerView::tileWheel(long component) {
  auto& w = wheels_[component];
  const Rect column = rectForComponent(component);
  const double h = bounds().height();
  const double middleTop = (h - w.rowHeight) / 2;
  std::map<long, std::shared_ptr<View>> keep;
  std::vector<std::shared_ptr<View>> spare;
  if (w.rows > 0 && h > 0) {
    // How many rows to try on each side of the selected one; the extra row is a margin that the
    // test below trims. At height 216 and row height 32 the middle row's top is 92 and reach is 4.
    // Row -4 would end at -4 and is skipped, while row -3 spans -4 to 28 and is kept.
    const long reach = static_cast<long>(std::ceil(middleTop / w.rowHeight)) + 1;
    for (long r = std::max(0L, w.selected - reach); r <= std::min(w.rows - 1, w.selected + reach); ++r) {
      const double top = middleTop + static_cast<double>(r - w.selected) * w.rowHeight;
      if (top + w.rowHeight <= 0 || top >= h) continue;
      // Null marks a row in view that has no view yet. Views already shown are moved in below, so
      // the delegate is asked only for rows that newly come into view.
      keep[r] = nullptr;
    }
  }
  for (auto& [r, v] : w.shown) {
    if (keep.count(r)) keep[r] = v;
    else spare.push_back(v);
  }
  // Spare views leave the picker before they are offered for reuse, so one that the delegate does
  // not return simply disappears.
  for (auto& v : spare) v->removeFromSuperview();
  for (auto& [r, v] : keep) {
    if (!v) {
      std::shared_ptr<View> reusing;
      if (!spare.empty()) {
        reusing = spare.back();
        spare.pop_back();
      }
      v = makeRowView(r, component, reusing);
      addSubview(v);
    }
    const double top = middleTop + static_cast<double>(r - w.selected) * w.rowHeight;
    v->setFrame({column.x(), top, column.width(), w.rowHeight});
    // As on a turning wheel, rows fade as they leave the middle, so the row
    // the edge cuts through shows faint rather than cut off.
    const double away = std::abs(top + w.rowHeight / 2 - h / 2) / (h / 2);
    // The share of the row within the bounds. At height 216, a 32-point row with its top at -4 has
    // 28/32 = 0.875 inside and its centre 0.89 of the way to the edge, giving an alpha of about
    // 0.33; the middle row gets 1.
    const double inside = (std::min(h, top + w.rowHeight) - std::max(0.0, top)) / w.rowHeight;
    v->setAlpha((1 - kEdgeFade * std::min(1.0, away)) * std::clamp(inside, 0.0, 1.0));
  }
  w.shown = std::move(keep);
}

std::shared_ptr<View> PickerView::makeRowView(long row, long component, std::shared_ptr<View> reusing) {
  auto d = delegate();
  if (d) {
    // A view from the delegate wins; null falls back to a new label with the title, left without
    // text when there is no delegate.
    if (auto v = d->pickerView_viewForRow_forComponent_reusingView(*this, row, component, reusing)) return v;
  }
  auto label = std::make_shared<Label>();
  label->setTextAlignment(TextAlignment::Center);
  label->setFont(Font::systemFontOfSize(21));
  if (d) label->setText(d->pickerView_titleForRow_forComponent(*this, row, component));
  return label;
}

void PickerView::layoutSubviews() {
  ensureLoaded();
  // Measured again on each layout because the default component width follows the bounds.
  measure();
  tile();
}

void PickerView::didMoveToWindow() {
  View::didMoveToWindow();
  if (window()) ensureLoaded();
}

std::shared_ptr<View> PickerView::hitTest(Point point) {
  ensureLoaded();
  return View::hitTest(point);
}

// ---- touches ------------------------------------------------------------------------

void PickerView::onSpin(GestureRecognizer& g) {
  if (g.state() == GestureRecognizerState::Began) {
    // The column is fixed where the drag begins, so a finger that strays over another column still
    // turns this one.
    spinComponent_ = componentAtPoint(g.locationInView(this));
    return;
  }
  if (g.state() != GestureRecognizerState::Ended || spinComponent_ < 0) return;
  const long c = spinComponent_;
  spinComponent_ = -1;
  const Point t = spin_->translationInView(this);
  // Dragging up gives a negative y and moves to later rows. With 32-point rows, 70 points up is
  // 2.19 rows and rounds to 2; less than half a row leaves the wheel where it was.
  const long moved = static_cast<long>(std::lround(-t.y / wheels_[c].rowHeight));
  selectRowAsUser(wheels_[c].selected + moved, c);
}

void PickerView::touchesBegan(const std::vector<Touch>& touches) {
  touchDown_.reset();
  if (!touches.empty()) touchDown_ = touches.front().locationInView(this);
}

// A tap on a row in view above or below the middle turns the wheel to it.
void PickerView::touchesEnded(const std::vector<Touch>&) {
  if (!touchDown_) return;
  // The row is picked by where the touch went down, not by where it lifted.
  const Point p = *touchDown_;
  touchDown_.reset();
  const long c = componentAtPoint(p);
  if (c < 0) return;
  for (auto& [r, v] : wheels_[c].shown)
    if (v->frame().contains(p)) {
      // Return straight after this: turning the wheel replaces the map of shown rows that the loop
      // is walking.
      selectRowAsUser(r, c);
      return;
    }
}

}  // namespace kit
