/*
 * Draws an open ring and turns it with a repeating timer. Both factories square the frame, set the
 * colours and radius, and then start the timer. Each tick moves _angleInterval on in changeAngle
 * and asks for a redraw, and drawRect reads that angle together with _show, _drawColor and
 * _radius.
 */
#include "shell/KTLOLoadingView.h"

#include <cmath>
#include <numbers>

#include "foundation/Timer.h"
#include "ui/GraphicsContext.h"
#include "ui/Layer.h"
#include "ui/TextMeasure.h"

KTLOLoadingView::KTLOLoadingView(const kit::Rect& frame) : kit::View(frame) {}

KTLOLoadingView::~KTLOLoadingView() {
  // Stops the timer at once instead of leaving it to find the ring gone on its next tick.
  if (_timer) _timer->invalidate();
}

kit::Rect KTLOLoadingView::squared(const kit::Rect& frame) {
  kit::Rect r = frame;
  // The height wins: a 60 by 40 frame becomes 40 by 40 with its origin unchanged.
  if (std::fabs(r.width() - r.height()) > 0.1) r.size.width = r.height();
  return r;
}

std::shared_ptr<KTLOLoadingView> KTLOLoadingView::initWithFrame_backGroundColor_andShowLoadingWord(
    const kit::Rect& frame, const std::optional<kit::Color>& background, bool showWord) {
  auto ring = std::make_shared<KTLOLoadingView>(squared(frame));
  ring->_show = showWord;
  ring->_drawColor = kit::Color::white(1, 0.9);
  // The radius comes from the squared bounds: a height of 80 gives 40 - 15 = 25. A height of 30 or
  // less leaves no positive radius.
  ring->_radius = ring->bounds().height() * 0.5 - 15;
  ring->setBackgroundColor(background);
  ring->layer().masksToBounds = true;
  // Half the side as corner radius turns the square into a disc.
  ring->layer().cornerRadius = ring->bounds().width() * 0.5;
  ring->startTimer();
  return ring;
}

std::shared_ptr<KTLOLoadingView> KTLOLoadingView::initWithFrame(const kit::Rect& frame) {
  auto ring = std::make_shared<KTLOLoadingView>(squared(frame));
  ring->_show = true;
  ring->_drawColor = kit::Color::white(0.8, 1.0);
  ring->_radius = ring->bounds().height() * 0.5 - 10;
  ring->setBackgroundColor(kit::Color::clear());
  ring->startTimer();
  return ring;
}

// Needs a shared owner for weak_from_this, so the factories call it after make_shared and the
// constructor does not.
void KTLOLoadingView::startTimer() {
  std::weak_ptr<kit::Object> weak = weak_from_this();
  _timer = kit::Timer::scheduled(kTurnInterval, true, [weak](kit::Timer& timer) {
    auto self = std::static_pointer_cast<KTLOLoadingView>(weak.lock());
    if (!self) {
      timer.invalidate();
      return;
    }
    self->changeAngle();
  });
}

void KTLOLoadingView::changeAngle() {
  _angleInterval += kAngleStep;
  // The angle restarts at 0 and drops the overshoot: 28 steps reach 1.96π, the 29th would be
  // 2.03π, so a cycle takes 29 ticks, about 0.87 s.
  if (_angleInterval >= 2 * std::numbers::pi) _angleInterval = 0;
  setNeedsDisplay();
}

void KTLOLoadingView::drawRect(kit::GraphicsContext& context, const kit::Rect&) {
  const kit::Rect b = bounds();
  context.setStrokeColor(_drawColor);
  context.setLineWidth(kLineWidth);
  // From the start angle the long way round to just short of it.
  context.addArc(b.center(), _radius, _angleInterval, _angleInterval - kGap, true);
  context.strokePath();
  if (!_show) return;
  kit::TextAttributes attributes;
  attributes.font = kit::Font::boldSystemFontOfSize(8);
  attributes.foregroundColor = kit::Color::lightGray();
  setCenterProgressText_withAttributes(context, kCentreText, attributes);
}

void KTLOLoadingView::setCenterProgressText_withAttributes(kit::GraphicsContext& context, const std::string& text,
                                                           const kit::TextAttributes& attributes) {
  kit::TextAttributes attrs = attributes;
  // Measuring and drawing use the same string, so the fallback font has to be in place before
  // either.
  if (!attrs.font) attrs.font = kit::Font::systemFontOfSize(kit::Font::systemFontSize());
  const kit::AttributedString string(text, attrs);
  const kit::Size size = kit::TextMeasure::sizeOfText(string, {0, 0});
  const kit::Point c = bounds().center();
  context.drawAttributedText_inRect(string, {c.x - size.width / 2, c.y - size.height / 2, size.width, size.height});
}
