/*
 * Keeps a list of segments and one selected index, and turns touches into selection changes.
 * rectForSegmentAtIndex is the single source of geometry: hit testing and drawing both use it, so
 * what is tapped matches what is seen. Edits to the list shift the index so that it stays on the
 * same segment, and they send no event; only a finished touch does. Indexes out of range are
 * clamped on insertion and otherwise ignored or answered with an empty value.
 */
#include "ui/SegmentedControl.h"

#include <algorithm>
#include <cmath>

#include "ui/GraphicsContext.h"
#include "ui/ImageView.h"
#include "ui/NavigationBar.h"
#include "ui/TextMeasure.h"

namespace kit {

SegmentedControl::SegmentedControl() = default;

SegmentedControl::SegmentedControl(const std::vector<std::string>& titles) {
  for (const auto& t : titles) segments_.push_back({t, nullptr, true, 0});
  // Has to follow the loop, because sizeThatFits measures the segments already added. An empty
  // list gives width 0.
  setFrame({0, 0, sizeThatFits({}).width, 29});
}

SegmentedControl::SegmentedControl(const Rect& frame) : Control(frame) {}

void SegmentedControl::setSelectedSegmentIndex(int index) {
  selected_ = valid(index) ? index : kNoSegment;
  setNeedsDisplay();
}

void SegmentedControl::insertSegmentWithTitle_atIndex_animated(const std::string& title, int index, bool) {
  index = std::clamp(index, 0, numberOfSegments());
  segments_.insert(segments_.begin() + index, Segment{title, nullptr, true, 0});
  // Keeps the selection on the same segment: with 1 selected, inserting at 0 moves it to 2.
  // kNoSegment is -1 and index is at least 0 after the clamp, so no selection stays no selection.
  if (selected_ >= index) ++selected_;
  setNeedsDisplay();
}

void SegmentedControl::insertSegmentWithImage_atIndex_animated(std::shared_ptr<Image> image, int index, bool) {
  index = std::clamp(index, 0, numberOfSegments());
  segments_.insert(segments_.begin() + index, Segment{std::nullopt, std::move(image), true, 0});
  if (selected_ >= index) ++selected_;
  setNeedsDisplay();
}

void SegmentedControl::removeSegmentAtIndex_animated(int index, bool) {
  if (!valid(index)) return;
  segments_.erase(segments_.begin() + index);
  // Removing the selected segment leaves none selected instead of passing the selection to a
  // neighbour. With 2 selected, removing 0 makes it 1.
  if (selected_ == index) selected_ = kNoSegment;
  else if (selected_ > index) --selected_;
  setNeedsDisplay();
}

void SegmentedControl::removeAllSegments() {
  segments_.clear();
  selected_ = kNoSegment;
  setNeedsDisplay();
}

void SegmentedControl::setTitle_forSegmentAtIndex(std::optional<std::string> title, int index) {
  if (!valid(index)) return;
  segments_[index].title = std::move(title);
  // A segment shows either a title or a picture, so a new title drops the picture. Clearing the
  // title leaves the picture alone; setImage_forSegmentAtIndex mirrors this.
  if (segments_[index].title) segments_[index].image.reset();
  setNeedsDisplay();
}

std::optional<std::string> SegmentedControl::titleForSegmentAtIndex(int index) const {
  return valid(index) ? segments_[index].title : std::nullopt;
}

void SegmentedControl::setImage_forSegmentAtIndex(std::shared_ptr<Image> image, int index) {
  if (!valid(index)) return;
  segments_[index].image = std::move(image);
  if (segments_[index].image) segments_[index].title.reset();
  setNeedsDisplay();
}

std::shared_ptr<Image> SegmentedControl::imageForSegmentAtIndex(int index) const {
  return valid(index) ? segments_[index].image : nullptr;
}

void SegmentedControl::setEnabled_forSegmentAtIndex(bool enabled, int index) {
  if (valid(index)) segments_[index].enabled = enabled;
  setNeedsDisplay();
}

// False for kNoSegment too, which endTrackingWithTouch relies on when a touch ends over no
// segment.
bool SegmentedControl::isEnabledForSegmentAtIndex(int index) const { return valid(index) && segments_[index].enabled; }

void SegmentedControl::setWidth_forSegmentAtIndex(double width, int index) {
  // A negative width becomes 0, which makes the segment flexible again.
  if (valid(index)) segments_[index].width = std::max(0.0, width);
  setNeedsDisplay();
}

double SegmentedControl::widthForSegmentAtIndex(int index) const { return valid(index) ? segments_[index].width : 0; }

Rect SegmentedControl::rectForSegmentAtIndex(int index) const {
  if (!valid(index)) return {};
  double fixed = 0;
  int flexible = 0;
  for (const auto& s : segments_) {
    if (s.width > 0) fixed += s.width;
    else ++flexible;
  }
  // Flexible segments split what the fixed ones leave. At width 320 with widths {80, 0, 0} the
  // share is 120, so segment 2 starts at 200. If the fixed widths exceed the bounds the share is 0
  // and the row runs past the right edge.
  const double share = flexible ? std::max(0.0, bounds().width() - fixed) / flexible : 0;
  double x = bounds().x();
  for (int i = 0; i < index; ++i) x += segments_[i].width > 0 ? segments_[i].width : share;
  double w = segments_[index].width > 0 ? segments_[index].width : share;
  return {x, bounds().y(), w, bounds().height()};
}

int SegmentedControl::segmentIndexAtPoint(Point p) const {
  for (int i = 0; i < numberOfSegments(); ++i)
    if (rectForSegmentAtIndex(i).contains(p)) return i;
  return kNoSegment;
}

Size SegmentedControl::sizeThatFits(Size) const {
  double widest = 0;
  for (const auto& s : segments_) {
    double w = s.title ? TextMeasure::sizeWithFont(*s.title, font_).width : s.image ? s.image->size().width : 0;
    widest = std::max(widest, w + 20);
  }
  // Every segment gets the room of the widest, 20 of it padding: contents 30 and 50 wide give 2 *
  // 70 = 140. Fixed widths and the offered size play no part.
  return {widest * segments_.size(), 29};
}

void SegmentedControl::endTrackingWithTouch(const Touch& touch) {
  if (!isTouchInside()) return;
  int index = segmentIndexAtPoint(touch.locationInView(this));
  if (!isEnabledForSegmentAtIndex(index)) return;
  if (momentary_) {
    // The index is set only while the actions run, so handlers can read which segment was tapped.
    // It is cleared afterwards, which also discards an index set by a handler.
    selected_ = index;
    sendActionsForControlEvents(ControlEventValueChanged);
    selected_ = kNoSegment;
    return;
  }
  if (index == selected_) return;
  // Stored before the event goes out, so handlers read the new index.
  selected_ = index;
  setNeedsDisplay();
  sendActionsForControlEvents(ControlEventValueChanged);
}

void SegmentedControl::setTitleTextAttributes_forState(const TextAttributes& attributes, unsigned state) {
  (state & ControlStateSelected ? selectedTitleColor_ : normalTitleColor_) = attributes.foregroundColor;
  setNeedsDisplay();
}

Color SegmentedControl::selectedTitleColor() const {
  const Color tint = tintColor().value_or(Color::blueColor());
  // The phone lets what lies behind the control show through the selected
  // segment's title: the nearest colour behind it that is not the fill.
  for (View* behind = superview(); behind; behind = behind->superview()) {
    std::optional<Color> colour = behind->backgroundColor();
    // A navigation bar's bar tint takes precedence over its background colour.
    if (auto* bar = dynamic_cast<NavigationBar*>(behind); bar && bar->barTintColor()) colour = bar->barTintColor();
    // Colours at half opacity or less are passed over. The comparison with the fill ignores alpha,
    // since a fainter version of the tint would still be hard to read on it.
    if (colour && colour->a > 0.5 && !(colour->withAlpha(1) == tint.withAlpha(1))) return colour->withAlpha(1);
  }
  // Nothing known behind it: whichever of dark and white stands out on the fill.
  const double light = 0.299 * tint.r + 0.587 * tint.g + 0.114 * tint.b;
  // A tint with r, g and b all 1 gives 1.0 and takes the dark colour; pure blue (0, 0, 1) gives
  // 0.114 and takes white.
  return light > 0.6 ? Color::rgb255(0x33, 0x33, 0x33) : Color::whiteColor();
}

void SegmentedControl::drawRect(GraphicsContext& context, const Rect&) {
  const Color tint = tintColor().value_or(Color::blueColor());
  // Half the line width, so the outline's 1-wide stroke falls wholly inside the bounds.
  const Rect b = bounds().insetBy(0.5, 0.5);
  for (int i = 0; i < numberOfSegments(); ++i) {
    const Segment& s = segments_[i];
    Rect r = rectForSegmentAtIndex(i);
    const bool on = i == selected_;
    if (on) {
      context.setFillColor(tint);
      context.fillRect(r);
    }
    Color ink = on ? selectedTitleColor_.value_or(selectedTitleColor()) : normalTitleColor_.value_or(tint);
    if (!s.enabled || !isEnabled()) ink = ink.withAlpha(0.4);
    if (s.title) {
      // The vertical inset centres one line of text: in a height of 29, a line height of 17 leaves
      // 6 above and below.
      context.drawText_inRect(*s.title, r.insetBy(4, (r.height() - font_.lineHeight()) / 2), font_, ink,
                              TextAlignment::Center);
    } else if (s.image) {
      context.drawImage_inRect(s.image, ImageView::rectForContentMode(ContentMode::Center, s.image->size(), r));
    }
    // Each divider is its segment's left edge, so the first segment has none.
    if (i > 0) {
      context.setStrokeColor(tint);
      context.setLineWidth(1);
      context.strokeLineSegment({r.x(), r.y()}, {r.x(), r.maxY()});
    }
  }
  // The outline comes last so that the segment fills do not cover it.
  context.setStrokeColor(tint);
  context.setLineWidth(1);
  context.addRoundedRect(b, 4);
  context.strokePath();
}

}  // namespace kit
