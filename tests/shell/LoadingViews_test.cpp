// The hand-drawn loading ring (squaring, turning on the clock, its weak
// timer, what it draws) and the full-screen GIF loading page.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <numbers>

#include "foundation/Bundle.h"
#include "foundation/Timer.h"
#include "shell/KLGIFLoadingView.h"
#include "shell/KTLOLoadingView.h"
#include "testing/AppHarness.h"
#include "ui/GraphicsContext.h"
#include "ui/Image.h"
#include "ui/Layer.h"
#include "ui/WebView.h"

namespace {

using kit::Color;
using kit::GraphicsContext;
using kit::Rect;

// The clock belongs to one shared harness and runs on from test to test, so the checks count time
// from the moment a ring is made and not from zero.
kit::testing::AppHarness& harness() { return kit::testing::AppHarness::shared(); }
constexpr double kPi = std::numbers::pi;

// The width is made equal to the height and the origin stays: 60 x 40 at (10, 20) becomes 40 x 40
// at (10, 20). The two forms differ in their radius, 10 against 5 for the same 40-point side.
TEST(LoadingRing, BothFormsSquareTheFrameAndSetTheirLooks) {
  auto plain = KTLOLoadingView::initWithFrame({10, 20, 60, 40});
  EXPECT_EQ(plain->frame(), Rect(10, 20, 40, 40));
  EXPECT_DOUBLE_EQ(plain->radius(), 10);
  EXPECT_EQ(plain->drawColor(), Color::white(0.8, 1.0));
  EXPECT_EQ(plain->backgroundColor(), Color::clear());
  EXPECT_TRUE(plain->showsWord());

  const Color dim = Color::black().withAlpha(0.5);
  auto disc = KTLOLoadingView::initWithFrame_backGroundColor_andShowLoadingWord({0, 0, 60, 40}, dim, false);
  EXPECT_EQ(disc->frame(), Rect(0, 0, 40, 40));
  EXPECT_DOUBLE_EQ(disc->radius(), 5);
  EXPECT_EQ(disc->drawColor(), Color::white(1, 0.9));
  EXPECT_EQ(disc->backgroundColor(), dim);
  EXPECT_FALSE(disc->showsWord());
  EXPECT_TRUE(disc->layer().masksToBounds);
  // Half of the 40-point side, so together with masksToBounds the background is clipped to a full
  // circle.
  EXPECT_DOUBLE_EQ(disc->layer().cornerRadius, 20);

  // The sides differ by 0.05, which is under the 0.1 tolerance, so the frame is not squared.
  auto nearlySquare = KTLOLoadingView::initWithFrame({0, 0, 40.05, 40});
  EXPECT_DOUBLE_EQ(nearlySquare->frame().width(), 40.05) << "differences up to 0.1 are kept";
  // The height also wins when it is the longer side, so 30 x 50 grows to 50 x 50 where 60 x 40
  // shrank.
  auto tall = KTLOLoadingView::initWithFrame({0, 0, 30, 50});
  EXPECT_EQ(tall->frame(), Rect(0, 0, 50, 50));
}

TEST(LoadingRing, TurnsBy7HundredthsOfPiEvery30MillisecondsAndWrapsAfter29Steps) {
  auto ring = KTLOLoadingView::initWithFrame({0, 0, 40, 40});
  // One millisecond short of the 0.03 second period; the 0.001 below completes it, which pins the
  // first step to that moment.
  harness().advance(0.029);
  EXPECT_EQ(ring->angleInterval(), 0);
  const unsigned drawn = ring->displayGeneration();
  harness().advance(0.001);
  EXPECT_NEAR(ring->angleInterval(), 0.07 * kPi, 1e-12);
  EXPECT_GT(ring->displayGeneration(), drawn) << "each step asks for a redraw";
  // The first step has already happened, so the loop starts at 2 and ends at 28 steps. That is
  // 1.96π, the last angle below a full turn.
  for (int step = 2; step <= 28; ++step) harness().advance(0.03);
  EXPECT_NEAR(ring->angleInterval(), 28 * 0.07 * kPi, 1e-9);
  EXPECT_LT(ring->angleInterval(), 2 * kPi);
  harness().advance(0.03);
  EXPECT_EQ(ring->angleInterval(), 0) << "29 x 0.07π passes a full turn: back to 0, not 0.03π";
  harness().advance(0.03);
  EXPECT_NEAR(ring->angleInterval(), 0.07 * kPi, 1e-12);
}

TEST(LoadingRing, KeepsTurningOffItsSuperviewAndItsTimerDoesNotKeepItAlive) {
  auto host = std::make_shared<kit::View>(Rect(0, 0, 320, 568));
  auto ring = KTLOLoadingView::initWithFrame({0, 0, 40, 40});
  host->addSubview(ring);
  ring->removeFromSuperview();
  // The clock stood still between making the ring and removing it, so both of these steps happen
  // off the superview.
  harness().advance(0.06);
  EXPECT_NEAR(ring->angleInterval(), 2 * 0.07 * kPi, 1e-12) << "removal does not stop the timer";

  // The test holds the timer itself, so that it can still be asked for its state once the ring is
  // gone.
  std::shared_ptr<kit::Timer> timer = ring->timer();
  ASSERT_TRUE(timer && timer->isValid());
  std::weak_ptr<KTLOLoadingView> weak = ring;
  // The host dropped its reference on removal, which makes this the last strong one. A timer
  // holding its target strongly would keep the ring alive here.
  ring.reset();
  EXPECT_TRUE(weak.expired()) << "only the timer refers to the ring, weakly";
  EXPECT_FALSE(timer->isValid()) << "the released ring stops its timer";
  // Ten more periods pass after the release, enough for a late tick to show itself.
  harness().advance(0.3);
}

TEST(LoadingRing, DrawsAnArcWithA27DegreeGapAndLOInTheCentre) {
  auto ring = KTLOLoadingView::initWithFrame({0, 0, 40, 40});
  // Three steps bring the angle to 0.21π. An arc that ignored the current angle and began at 0
  // would then fail the checks below.
  for (int i = 0; i < 3; ++i) harness().advance(0.03);
  const double start = ring->angleInterval();
  ASSERT_GT(start, 0);

  // The context records drawing as a list of operations, so the ring is checked by what it asked
  // to draw and not by pixels.
  GraphicsContext context(ring->bounds());
  ring->drawRect(context, ring->bounds());
  auto arcs = context.operationsOfKind(GraphicsContext::Kind::Arc);
  ASSERT_EQ(arcs.size(), 1u);
  EXPECT_EQ(arcs[0]->point, kit::Point(20, 20));
  EXPECT_DOUBLE_EQ(arcs[0]->radius, 10);
  EXPECT_DOUBLE_EQ(arcs[0]->startAngle, start);
  // From 0.21π this gives 0.06π. The stroke covers the other 1.85π, or 333 degrees, and leaves 27
  // open.
  EXPECT_NEAR(arcs[0]->endAngle, start - 0.15 * kPi, 1e-12);
  EXPECT_TRUE(arcs[0]->clockwise) << "the long way round from start to start - 0.15π";
  auto strokes = context.operationsOfKind(GraphicsContext::Kind::StrokePath);
  ASSERT_EQ(strokes.size(), 1u);
  EXPECT_EQ(strokes[0]->color, Color::white(0.8, 1.0));
  EXPECT_DOUBLE_EQ(strokes[0]->lineWidth, 2);

  auto texts = context.operationsOfKind(GraphicsContext::Kind::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->text.string(), "LO");
  auto attrs = texts[0]->text.attributesAtIndex(0);
  EXPECT_EQ(attrs.font, kit::Font::boldSystemFontOfSize(8));
  EXPECT_EQ(attrs.foregroundColor, Color::lightGray());
  // The middle of the text is checked, not its corner, because its size follows from the font's
  // measurements.
  EXPECT_NEAR(texts[0]->rect.midX(), 20, 1e-9);
  EXPECT_NEAR(texts[0]->rect.midY(), 20, 1e-9);
  EXPECT_GT(texts[0]->rect.width(), 0);

  // Leaving out the word must not take the arc with it, so both are looked at again in this form.
  auto quiet = KTLOLoadingView::initWithFrame_backGroundColor_andShowLoadingWord({0, 0, 40, 40}, Color::clear(), false);
  GraphicsContext noWord(quiet->bounds());
  quiet->drawRect(noWord, quiet->bounds());
  EXPECT_EQ(noWord.operationsOfKind(GraphicsContext::Kind::Arc).size(), 1u);
  EXPECT_TRUE(noWord.drawnTexts().empty());
}

// Reads in binary mode so that no byte is translated on the way. A file that cannot be opened
// gives empty bytes, not an error.
kit::Bytes fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return kit::Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(GifLoadingPage, PlaysThePageLoadingGifInA114PointWebViewOnWhite) {
  auto page = KLGIFLoadingView::initWithGifName("pageLoading");
  harness().pump();
  EXPECT_EQ(page->frame(), Rect(0, 0, 320, 568));
  EXPECT_EQ(page->backgroundColor(), Color::whiteColor());
  auto web = page->webView();
  ASSERT_TRUE(web);
  EXPECT_EQ(web->superview(), page.get());
  // The left edge is (320 - 114) / 2 = 103. The top is set higher than the middle, which would be
  // 227.
  EXPECT_EQ(web->frame(), Rect(103, 170, 114, 114));
  EXPECT_TRUE(web->scalesPageToFit());
  EXPECT_FALSE(web->isUserInteractionEnabled());
  EXPECT_EQ(web->pageMIMEType(), "image/gif");

  auto path = kit::Bundle::mainBundle().pathForResource_ofType("pageLoading", "gif");
  ASSERT_TRUE(path);
  // The web view must hold the file's bytes unchanged, since an image decoded and encoded again
  // could lose its frames.
  EXPECT_EQ(web->pageData(), fileBytes(*path));
  std::string error;
  auto frames = kit::Image::gifFramesWithData(web->pageData(), &error);
  // The count is asserted because frames 0 and 1 are indexed below; on failure the decoder's own
  // message is printed.
  ASSERT_GE(frames.size(), 3u) << error;
  for (const auto& frame : frames) {
    EXPECT_EQ(frame.image->pixelWidth(), 114);
    EXPECT_EQ(frame.image->pixelHeight(), 114);
  }
  EXPECT_NE(frames[0].image->pixels(), frames[1].image->pixels()) << "an animation, not a still";
  // The running dot starts at the top of the ring on a white page.
  EXPECT_EQ(frames[0].image->pixelAt(57, 21), (kit::Image::RGBA{228, 57, 60, 255}));
  // A point near a corner, away from the ring, is opaque white and so merges with the page's white
  // background.
  EXPECT_EQ(frames[0].image->pixelAt(2, 111), (kit::Image::RGBA{255, 255, 255, 255}));
}

}  // namespace
