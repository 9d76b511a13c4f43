/*
 * Makes pictures from views, other pictures and bundle files, and checks size, sampled pixels and
 * object identity. Sources have colours placed unevenly, so a shifted or flipped result shows in
 * the samples. Plain one-colour pictures are used where the size or the insets alone matter.
 */
#include "ImageHelpersSupport.h"
#include "shell/UIImageZuAdditions.h"
#include "ui/View.h"

namespace {

using namespace imagetest;

TEST(UIImageZuAdditions, DrawsAViewAtItsSize) {
  auto view = kit::View::make(kit::Rect(100, 100, 40, 30));
  view->setBackgroundColor(kit::Color::redColor());
  auto square = kit::View::make(kit::Rect(10, 10, 10, 10));
  square->setBackgroundColor(kit::Color::blueColor());
  view->addSubview(square);

  // The view's own origin of (100, 100) must not shift the drawing; its corner belongs at pixel
  // (0, 0).
  const auto picture = UIImageZuAdditions::imageWithView(*view);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->pixelWidth(), 40);
  EXPECT_EQ(picture->pixelHeight(), 30);
  EXPECT_EQ(picture->pixelAt(2, 2), kRed);
  EXPECT_EQ(picture->pixelAt(15, 15), kBlue);
}

TEST(UIImageZuAdditions, ScalesToOrFitsInASize) {
  const auto wide = twoColours(100, 50, [](int x, int) { return x < 50; });
  // Each axis is scaled separately, 0.2 across and 0.4 down, so the aspect is lost and the colour
  // edge falls at x 10.
  const auto stretched = UIImageZuAdditions::scaleToSize(wide, {20, 20});
  EXPECT_EQ(stretched->pixelWidth(), 20);
  EXPECT_EQ(stretched->pixelHeight(), 20);
  EXPECT_EQ(stretched->pixelAt(2, 10), kRed);
  EXPECT_EQ(stretched->pixelAt(17, 10), kBlue);

  struct Case {
    kit::Size image, box, fitted;
  };
  // The smaller ratio wins: 60 / 100 = 0.6 and 20 / 50 = 0.4 give 40 x 20 in the last row.
  const Case cases[] = {
      {{100, 50}, {40, 40}, {40, 20}},
      {{50, 100}, {40, 40}, {20, 40}},
      {{100, 50}, {60, 20}, {40, 20}},
  };
  for (const Case& c : cases) {
    const auto image = kit::Image::imageWithColor(kit::Color::redColor(), c.image);
    const auto fitted = UIImageZuAdditions::scaleInSize(image, c.box);
    ASSERT_TRUE(fitted);
    EXPECT_EQ(fitted->size(), c.fitted) << c.box.width << "x" << c.box.height;
  }
}

TEST(UIImageZuAdditions, ClipsPixelsAndStretchesFromTheMiddle) {
  // Red fills the top right quarter alone, so a clip from the wrong corner would be blue.
  const auto quadrants = twoColours(4, 4, [](int x, int y) { return x >= 2 && y < 2; });
  const auto corner = UIImageZuAdditions::clip(quadrants, kit::Rect(2, 0, 2, 2));
  ASSERT_TRUE(corner);
  EXPECT_EQ(corner->pixelWidth(), 2);
  EXPECT_EQ(corner->pixelHeight(), 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) EXPECT_EQ(corner->pixelAt(x, y), kRed);

  const auto stretchy = UIImageZuAdditions::stretch(kit::Image::imageWithColor(kit::Color::redColor(), {40, 60}));
  // Half of each side is fixed before the middle and one less after it (60 = 30 + 1 + 29), leaving
  // a single point to stretch.
  EXPECT_EQ(stretchy->capInsets(), (kit::EdgeInsets{30, 20, 29, 19}));
}

TEST(UIImageZuAdditions, ReadsBundleFilesPastTheCache) {
  const auto first = UIImageZuAdditions::imageFromMainBundleFile("na_fanhui@2x.png");
  const auto second = UIImageZuAdditions::imageFromMainBundleFile("na_fanhui@2x.png");
  ASSERT_TRUE(first && second);
  // Each call builds a new object, so a caller that needs one picture repeatedly should keep it.
  EXPECT_NE(first, second);
  EXPECT_EQ(first->size(), (kit::Size{14, 24}));
  EXPECT_EQ(UIImageZuAdditions::imageFromMainBundleFile("../Resources/na_fanhui@2x.png"), nullptr);
}

}  // namespace
