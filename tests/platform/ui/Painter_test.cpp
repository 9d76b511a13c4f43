// Painting view trees into pictures, checked at pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "foundation/Sandbox.h"
#include "ui/GraphicsContext.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Layer.h"
#include "ui/LayerAnimation.h"
#include "ui/Painter.h"
#include "ui/ShapeLayer.h"

using namespace kit;

namespace {

using RGBA = Image::RGBA;
constexpr RGBA kWhite{255, 255, 255, 255}, kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255};

// Compares channel by channel, so the differences do not add up. The default of 3 takes in
// rounding when colours are blended, such as 127 against 128.
bool near(RGBA a, RGBA b, int tolerance = 3) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
         std::abs(a.a - b.a) <= tolerance;
}

std::string show(RGBA p) {
  return "(" + std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b) + "," + std::to_string(p.a) + ")";
}

// A macro, so that a failure is reported at the caller's line and a further message can be
// streamed after it. The arguments are evaluated again when a check fails, so they should have no
// side effects.
#define EXPECT_PIXEL(image, x, y, colour) \
  EXPECT_TRUE(near((image)->pixelAt(x, y), colour)) << "at " << (x) << "," << (y) << ": " << show((image)->pixelAt(x, y))

std::shared_ptr<View> colored(Rect frame, Color c) {
  auto v = std::make_shared<View>(frame);
  v->setBackgroundColor(c);
  return v;
}

// Dark pixels (text ink) inside r.
int inkIn(const Image& image, Rect r) {
  // Counts pixels whose r, g and b add up to less than 200: black gives 0 and white 765, while a
  // half-covered grey edge at about 383 is left out. Alpha is not looked at, so an unpainted pixel
  // (0, 0, 0, 0) would count as ink and the area needs an opaque light background. Red text, at
  // 255, is not counted.
  int n = 0;
  for (int y = static_cast<int>(r.minY()); y < r.maxY(); ++y)
    for (int x = static_cast<int>(r.minX()); x < r.maxX(); ++x) {
      auto p = image.pixelAt(x, y);
      if (p.r + p.g + p.b < 200) ++n;
    }
  return n;
}

class Disc : public View {
 public:
  using View::View;
  bool drawsItself() const override { return true; }
  void drawRect(GraphicsContext& c, const Rect&) override {
    // The fill comes first so that the line lies over it. In the 40 x 40 view used below the line
    // is 4 wide about y = 20 and covers rows 18 to 21.
    c.setFillColor(Color::redColor());
    c.fillEllipseInRect(bounds());
    c.setStrokeColor(Color::blueColor());
    c.setLineWidth(4);
    c.strokeLineSegment({0, bounds().midY()}, {bounds().maxX(), bounds().midY()});
  }
};

}  // namespace

TEST(Painter, SmallScreenShowsTheLabelTheColouredViewAndTheImage) {
  auto screen = colored({0, 0, 120, 100}, Color::whiteColor());
  screen->addSubview(colored({10, 10, 30, 30}, Color::redColor()));
  auto label = std::make_shared<Label>(Rect(50, 10, 60, 24));
  label->setText("审批");
  label->setFont(Font::boldSystemFontOfSize(18));
  screen->addSubview(label);
  auto picture = std::make_shared<ImageView>(Rect(10, 60, 20, 20));
  picture->setImage(Image::imageWithColor(Color::blueColor(), {20, 20}));
  screen->addSubview(picture);

  auto image = Painter::render(*screen);
  ASSERT_EQ(image->pixelWidth(), 120);
  ASSERT_EQ(image->pixelHeight(), 100);
  EXPECT_PIXEL(image, 25, 25, kRed);
  EXPECT_PIXEL(image, 10, 10, kRed);
  EXPECT_PIXEL(image, 40, 40, kWhite);  // just past the view
  EXPECT_PIXEL(image, 20, 70, kBlue);
  EXPECT_PIXEL(image, 100, 90, kWhite);
  // Two characters of 18 points take about 36, from x = 50 to 86, so the ink falls in the first 40
  // points and the strip from 92 on stays empty.
  EXPECT_GT(inkIn(*image, {50, 10, 40, 24}), 30);  // two bold characters, left aligned
  EXPECT_EQ(inkIn(*image, {92, 10, 18, 24}), 0);
  EXPECT_EQ(inkIn(*image, {50, 40, 60, 15}), 0);

  // Right alignment moves the ink; a hidden label leaves none.
  label->setTextAlignment(TextAlignment::Right);
  auto right = Painter::render(*screen);
  // Aligned right, the same 36 points end at x = 110 and begin near 74, which leaves the first 20
  // points of the label empty.
  EXPECT_GT(inkIn(*right, {72, 10, 38, 24}), 30);
  EXPECT_EQ(inkIn(*right, {50, 10, 20, 24}), 0);
  label->setHidden(true);
  EXPECT_EQ(inkIn(*Painter::render(*screen), {50, 10, 60, 24}), 0);
}

TEST(Painter, TextColourAndLinesArePainted) {
  auto screen = colored({0, 0, 100, 80}, Color::whiteColor());
  auto label = std::make_shared<Label>(Rect(0, 0, 100, 80));
  label->setFont(Font::systemFontOfSize(20));
  label->setTextColor(Color::redColor());
  // 0 lifts the limit on lines. With a limit of one the text could not wrap and the lower half of
  // the label would get no ink.
  label->setNumberOfLines(0);
  label->setText("一二三四五六七八");  // 5 per line in 100 points: two lines
  screen->addSubview(label);
  auto image = Painter::render(*screen);
  int reddish = 0, top = 0, bottom = 0;
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 100; ++x) {
      auto p = image->pixelAt(x, y);
      // Catches the body of the red strokes but not their paler edges, where the white behind
      // lifts green and blue to 120 or more.
      if (p.r > 200 && p.g < 120 && p.b < 120) {
        ++reddish;
        (y < 40 ? top : bottom)++;
      }
    }
  EXPECT_GT(reddish, 50);
  EXPECT_GT(top, 20);
  EXPECT_GT(bottom, 20);
}

TEST(Painter, AlphaHiddenCornersBordersAndClipping) {
  auto screen = colored({0, 0, 100, 100}, Color::whiteColor());
  auto faded = colored({0, 0, 20, 20}, Color::redColor());
  faded->setAlpha(0.5);
  screen->addSubview(faded);
  auto hidden = colored({30, 0, 20, 20}, Color::blueColor());
  hidden->setHidden(true);
  screen->addSubview(hidden);
  auto rounded = colored({40, 40, 40, 40}, Color::blueColor());
  rounded->layer().cornerRadius = 10;
  rounded->layer().masksToBounds = true;
  rounded->layer().borderWidth = 2;
  rounded->layer().borderColor = Color::greenColor();
  // In screen coordinates the child covers x from 20 to 120 and y from 55 to 65, while its parent
  // covers 40 to 80. Pixels 30 and 90 in row 60 would be red without the clipping.
  rounded->addSubview(colored({-20, 15, 100, 10}, Color::redColor()));  // sticks out both sides
  screen->addSubview(rounded);

  auto image = Painter::render(*screen);
  // Half of red over white: green and blue become 255 * 0.5 = 127.5, rounded to 128, and red stays
  // at 255.
  EXPECT_PIXEL(image, 10, 10, (RGBA{255, 128, 128, 255}));
  EXPECT_PIXEL(image, 40, 10, kWhite);
  // The corner's circle has its centre at (50, 50) and radius 10; the middle of this pixel is
  // about 12 away from it.
  EXPECT_PIXEL(image, 41, 41, kWhite);   // outside the rounded corner
  EXPECT_PIXEL(image, 60, 45, kBlue);
  EXPECT_PIXEL(image, 40, 60, kGreen);   // the border, over the clipped child
  EXPECT_PIXEL(image, 60, 60, kRed);
  EXPECT_PIXEL(image, 30, 60, kWhite);   // the child is clipped to its parent
  EXPECT_PIXEL(image, 90, 60, kWhite);
}

TEST(Painter, TransformsAndBoundsOriginMoveWhatIsPainted) {
  auto screen = colored({0, 0, 100, 100}, Color::whiteColor());
  auto square = colored({45, 45, 10, 10}, Color::redColor());
  square->setTransform(AffineTransform::scale(3, 3));  // about its centre: 35..65
  screen->addSubview(square);
  auto scrolled = std::make_shared<View>(Rect(0, 80, 100, 20));
  // A child at x = 60 is shown at 60 - 50 = 10, so it covers pixels 10 to 19. Pixel 65 would be
  // blue if the bounds origin were ignored.
  scrolled->setBounds({50, 0, 100, 20});  // content moved left by 50
  scrolled->addSubview(colored({60, 0, 10, 20}, Color::blueColor()));
  screen->addSubview(scrolled);
  auto image = Painter::render(*screen);
  EXPECT_PIXEL(image, 37, 50, kRed);
  EXPECT_PIXEL(image, 63, 63, kRed);
  EXPECT_PIXEL(image, 33, 50, kWhite);
  EXPECT_PIXEL(image, 15, 90, kBlue);
  EXPECT_PIXEL(image, 65, 90, kWhite);
}

TEST(Painter, RecordedDrawingIsReadableAndPainted) {
  auto screen = colored({0, 0, 60, 60}, Color::whiteColor());
  auto disc = std::make_shared<Disc>(Rect(10, 10, 40, 40));
  screen->addSubview(disc);
  // Calls drawRect by hand on a context of its own, so the operations can be checked without
  // looking at pixels. The render below then shows that the painter turns the same drawing into a
  // picture.
  GraphicsContext record(disc->bounds());
  disc->drawRect(record, disc->bounds());
  auto fills = record.operationsOfKind(GraphicsContext::Kind::FillPath);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0]->color, Color::redColor());
  auto strokes = record.operationsOfKind(GraphicsContext::Kind::StrokePath);
  ASSERT_EQ(strokes.size(), 1u);
  EXPECT_EQ(strokes[0]->lineWidth, 4);

  auto image = Painter::render(*screen);
  EXPECT_PIXEL(image, 30, 20, kRed);
  EXPECT_PIXEL(image, 12, 12, kWhite);  // outside the circle
  EXPECT_PIXEL(image, 30, 30, kBlue);   // the stroke crosses the middle
}

TEST(Painter, ArcsTurnTheWayTheyAreAskedAndCodeCanDrawPictures) {
  const double pi = 3.14159265358979323846;
  // A half ring from 0 to pi clockwise covers the lower half on screen.
  auto lower = Painter::renderDrawing({40, 40}, 1, [&](GraphicsContext& c) {
    c.setStrokeColor(Color::blueColor());
    c.setLineWidth(6);
    // y grows downwards, so clockwise from angle 0 passes through (20, 35). The stroke is 6 wide
    // about radius 15 and covers distances 12 to 18 from the centre.
    c.addArc({20, 20}, 15, 0, pi, true);
    c.strokePath();
  });
  EXPECT_PIXEL(lower, 20, 35, kBlue);
  EXPECT_EQ(lower->pixelAt(20, 5).a, 0);
  // The same arc turned the other way, at scale 2. Drawing is in points but pixelAt counts pixels,
  // so point (20, 5) is read at (40, 10) and point (20, 35) at (40, 70).
  auto upper = Painter::renderDrawing({40, 40}, 2, [&](GraphicsContext& c) {
    c.setStrokeColor(Color::blueColor());
    c.setLineWidth(6);
    c.addArc({20, 20}, 15, 0, pi, false);
    c.strokePath();
  });
  EXPECT_EQ(upper->pixelWidth(), 80);
  EXPECT_EQ(upper->scale(), 2);
  EXPECT_PIXEL(upper, 40, 10, kBlue);
  EXPECT_EQ(upper->pixelAt(40, 70).a, 0);
}

TEST(Painter, ImagesFollowTheContentModeAndStretchByTheirCaps) {
  auto screen = colored({0, 0, 100, 100}, Color::whiteColor());
  auto fit = std::make_shared<ImageView>(Rect(0, 0, 40, 40));
  fit->setImage(Image::imageWithColor(Color::redColor(), {20, 10}));
  // The smaller of 40 / 20 = 2 and 40 / 10 = 4 decides, which leaves white bands above and below.
  fit->setContentMode(ContentMode::ScaleAspectFit);  // 40 x 20, centred: rows 10..30
  screen->addSubview(fit);

  // A 3 x 3 picture: green corners' column, blue middle; stretched by caps of 1.
  std::vector<std::uint8_t> px;
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) {
      RGBA p = (x == 1 && y == 1) ? kBlue : kGreen;
      px.insert(px.end(), {p.r, p.g, p.b, p.a});
    }
  auto caps = Image::make(3, 3, px)->resizableImageWithCapInsets({1, 1, 1, 1}, Image::ResizingMode::Stretch);
  auto stretched = std::make_shared<ImageView>(Rect(50, 50, 40, 40));
  stretched->setImage(caps);
  screen->addSubview(stretched);

  auto image = Painter::render(*screen);
  EXPECT_PIXEL(image, 20, 5, kWhite);
  EXPECT_PIXEL(image, 20, 20, kRed);
  EXPECT_PIXEL(image, 20, 35, kWhite);
  EXPECT_PIXEL(image, 50, 50, kGreen);  // the cap keeps one point
  EXPECT_PIXEL(image, 89, 70, kGreen);
  // The caps stay 1 point wide and the middle grows from 1 to 38, from x = 51 to 89. Scaled
  // evenly, the green column would be 40 / 3 = 13 points wide, so blue at x = 52 is what tells the
  // two apart.
  EXPECT_PIXEL(image, 70, 70, kBlue);   // the middle fills the rest
  EXPECT_PIXEL(image, 52, 70, kBlue);
}

TEST(Painter, WritesAPngOfTheViewAtTheScale) {
  auto screen = colored({0, 0, 32, 16}, Color::redColor());
  const auto path = Sandbox::tmp() / "shot.png";
  ASSERT_TRUE(Painter::writePNG(*screen, path, 2));
  auto back = Image::imageWithContentsOfFile(path);
  ASSERT_TRUE(back);
  // Pixels are checked, not points, so the result does not depend on the scale the loader gives a
  // file whose name has no "@2x".
  EXPECT_EQ(back->pixelWidth(), 64);
  EXPECT_EQ(back->pixelHeight(), 32);
  EXPECT_PIXEL(back, 63, 31, kRed);
  // Nothing painted stays clear; an empty view paints an empty picture.
  auto clear = Painter::render(*std::make_shared<View>(Rect(0, 0, 4, 4)));
  EXPECT_EQ(clear->pixelAt(1, 1).a, 0);
  // A view without a size still gives a picture, one of width 0, and not null.
  EXPECT_EQ(Painter::render(*std::make_shared<View>())->pixelWidth(), 0);
}

// A view's shape sublayers are stroked over its subviews, in their frame,
// with what an animation shows at the moment; a hidden one is not drawn.
TEST(Painter, ShapeLayersStrokeTheirPathOverTheSubviewsAsTheyShowNow) {
  auto root = colored({0, 0, 40, 40}, Color::whiteColor());
  root->addSubview(colored({0, 0, 40, 10}, Color::blueColor()));
  auto line = ShapeLayer::layer();
  // The path runs at x = 5 in the layer's own coordinates, so on screen it is at 10 + 5 = 15 and,
  // 4 wide, covers 13 to 17.
  line->frame = {10, 0, 20, 40};
  line->path.moveToPoint({5, 0});
  line->path.addLineToPoint({5, 40});
  line->strokeColor = Color::redColor();
  line->lineWidth = 4;
  root->layer().addSublayer(line);
  auto hidden = ShapeLayer::layer();
  hidden->path.moveToPoint({30, 0});
  hidden->path.addLineToPoint({30, 40});
  hidden->lineWidth = 4;
  hidden->hidden = true;
  root->layer().addSublayer(hidden);

  auto image = Painter::render(*root);
  EXPECT_PIXEL(image, 15, 5, kRed) << "over the blue subview";
  EXPECT_PIXEL(image, 15, 30, kRed);
  EXPECT_PIXEL(image, 5, 30, kWhite) << "the frame moves the path";
  EXPECT_PIXEL(image, 30, 30, kWhite) << "hidden";

  // A colour animation shows its value of the moment, not the model's.
  auto blink = BasicAnimation::animationWithKeyPath("strokeColor");
  blink->setDuration(1);
  blink->setFromValue(AnimatedValue(Color::greenColor()));
  blink->setToValue(AnimatedValue(Color::greenColor()));
  line->addAnimation_forKey(blink, "blink");
  EXPECT_EQ(line->presentationStrokeColor(), Color::greenColor());
  EXPECT_PIXEL(Painter::render(*root), 15, 30, kGreen);
  line->removeAnimationForKey("blink");
  EXPECT_PIXEL(Painter::render(*root), 15, 30, kRed);
}
