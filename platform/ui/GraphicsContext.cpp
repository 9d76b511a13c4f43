/*
 * Records drawing calls as a list of Ops instead of painting them. Path, clip and transform calls
 * each append an Op through push(), while the colour, width and cap setters change just state_,
 * which is copied into an Op when a fill or stroke is recorded. The shape and text helpers are
 * built from the smaller calls, so one call may leave several Ops. Order matters: the list is
 * meant to be replayed from front to back, and pointers into it last until the next Op is added.
 */
#include "ui/GraphicsContext.h"

#include <algorithm>

#include "ui/Image.h"

namespace kit {

// The reference points into ops_, so it is good only until the next push(), which may move the
// vector. Fill the Op in before recording another.
GraphicsContext::Op& GraphicsContext::push(Kind kind) {
  Op op;
  op.kind = kind;
  ops_.push_back(std::move(op));
  return ops_.back();
}

// Keeps a copy of the state and records the save, so that the list and saved_ go up and down
// together.
void GraphicsContext::saveGState() {
  saved_.push_back(state_);
  push(Kind::SaveState);
}

void GraphicsContext::restoreGState() {
  if (saved_.empty()) return;  // unbalanced restore: ignored, as the phone logs and ignores it
  // Colours, width and cap go back here; clip and transform live only in the recorded Ops, so the
  // RestoreState Op has to undo those on replay.
  state_ = saved_.back();
  saved_.pop_back();
  push(Kind::RestoreState);
}

void GraphicsContext::clipToRect(const Rect& rect) { push(Kind::ClipToRect).rect = rect; }

void GraphicsContext::concat(const AffineTransform& t) { push(Kind::ConcatTransform).transform = t; }

void GraphicsContext::moveToPoint(Point p) { push(Kind::MoveTo).point = p; }

void GraphicsContext::addLineToPoint(Point p) { push(Kind::LineTo).point = p; }

void GraphicsContext::addArc(Point center, double radius, double startAngle, double endAngle, bool clockwise) {
  Op& op = push(Kind::Arc);
  op.point = center, op.radius = radius, op.startAngle = startAngle, op.endAngle = endAngle, op.clockwise = clockwise;
}

void GraphicsContext::addRect(const Rect& rect) { push(Kind::AddRect).rect = rect; }

void GraphicsContext::addEllipseInRect(const Rect& rect) { push(Kind::AddEllipse).rect = rect; }

void GraphicsContext::addRoundedRect(const Rect& r, double radius) {
  // The radius is held to half the shorter side: on 100 by 40, a radius of 30 becomes 20. Zero or
  // less gives a plain rect.
  double rr = std::max(0.0, std::min(radius, std::min(r.width(), r.height()) / 2));
  if (rr <= 0) {
    addRect(r);
    return;
  }
  const double pi = 3.14159265358979323846;
  // Starts after the top left corner and goes round clockwise. No straight edges are recorded:
  // they rely on an arc being joined to the current point by a line, as Cairo does.
  moveToPoint({r.minX() + rr, r.minY()});
  addArc({r.maxX() - rr, r.minY() + rr}, rr, -pi / 2, 0, true);
  addArc({r.maxX() - rr, r.maxY() - rr}, rr, 0, pi / 2, true);
  addArc({r.minX() + rr, r.maxY() - rr}, rr, pi / 2, pi, true);
  addArc({r.minX() + rr, r.minY() + rr}, rr, pi, 3 * pi / 2, true);
  closePath();
}

void GraphicsContext::closePath() { push(Kind::ClosePath); }

// The colour is copied now, so a later setFillColor leaves this Op alone.
void GraphicsContext::fillPath() { push(Kind::FillPath).color = state_.fill; }

void GraphicsContext::strokePath() {
  Op& op = push(Kind::StrokePath);
  op.color = state_.stroke, op.lineWidth = state_.lineWidth, op.lineCap = state_.cap;
}

void GraphicsContext::fillRect(const Rect& rect) {
  Op& op = push(Kind::FillRect);
  op.rect = rect, op.color = state_.fill;
}

void GraphicsContext::strokeRect(const Rect& rect) {
  Op& op = push(Kind::StrokeRect);
  op.rect = rect, op.color = state_.stroke, op.lineWidth = state_.lineWidth;
}

void GraphicsContext::clearRect(const Rect& rect) { push(Kind::ClearRect).rect = rect; }

void GraphicsContext::fillEllipseInRect(const Rect& rect) {
  addEllipseInRect(rect);
  fillPath();
}

void GraphicsContext::strokeEllipseInRect(const Rect& rect) {
  addEllipseInRect(rect);
  strokePath();
}

void GraphicsContext::strokeLineSegment(Point from, Point to) {
  moveToPoint(from);
  addLineToPoint(to);
  strokePath();
}

void GraphicsContext::drawText_atPoint(const std::string& text, Point point, const Font& font, const Color& color) {
  TextAttributes a;
  a.font = font, a.foregroundColor = color;
  TextBox box;
  box.numberOfLines = 1;
  box.lineBreakMode = LineBreakMode::Clip;
  // The rect has no size and only carries the point.
  drawAttributedText_inRect(AttributedString(text, a), Rect(point, {0, 0}), box);
}

void GraphicsContext::drawText_inRect(const std::string& text, const Rect& rect, const Font& font, const Color& color,
                                      TextAlignment alignment) {
  TextAttributes a;
  a.font = font, a.foregroundColor = color;
  TextBox box;
  box.alignment = alignment;
  drawAttributedText_inRect(AttributedString(text, a), rect, box);
}

void GraphicsContext::drawAttributedText_inRect(const AttributedString& text, const Rect& rect, const TextBox& box) {
  Op& op = push(Kind::Text);
  // Defaults are filled in while recording, so a reader of the Op needs no fallback font or
  // colour.
  op.text = text.withDefaultAttributes(TextMeasure::defaultAttributes());
  op.rect = rect;
  op.textBox = box;
}

void GraphicsContext::drawImage_inRect(std::shared_ptr<const kit::Image> image, const Rect& rect, double alpha) {
  // A null picture records nothing. Otherwise the Op shares ownership and keeps the picture alive
  // as long as the list.
  if (!image) return;
  Op& op = push(Kind::Image);
  op.image = std::move(image);
  op.rect = rect;
  op.alpha = alpha;
}

// The pointers lead into ops_ and go stale when more is recorded or the context goes away.
std::vector<const GraphicsContext::Op*> GraphicsContext::operationsOfKind(Kind kind) const {
  std::vector<const Op*> out;
  for (const auto& op : ops_)
    if (op.kind == kind) out.push_back(&op);
  return out;
}

std::vector<std::string> GraphicsContext::drawnTexts() const {
  std::vector<std::string> out;
  for (const auto& op : ops_)
    if (op.kind == Kind::Text) out.push_back(op.text.string());
  return out;
}

}  // namespace kit
