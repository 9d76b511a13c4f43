/*
 * Shrinks pictures by pixels and by JPEG quality, and checks each result by size, sampled colours
 * or exact bytes. The drawing tests use two-colour pictures, so a wrong scale or origin moves the
 * colour edge past a sampled point. The quality tests compare with the picture's own JPEG encoding
 * at the expected quality, which relies on equal input giving equal bytes.
 */
#include "ImageHelpersSupport.h"
#include "shell/UIImageCompressImage.h"

namespace {

using namespace imagetest;

TEST(UIImageCompressImage, DrawsIntoACanvasFromTheTopLeft) {
  // Wider than the canvas: the height fills it, the right part is cut.
  const auto wide = twoColours(200, 100, [](int x, int) { return x < 50; });
  // The scale is 50 / 100 = 0.5, so the picture is drawn 100 wide and its colour edge falls at x
  // 25, between the two samples.
  const auto a = UIImageCompressImage::compressImageWith_width_height(wide, 50, 50);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->pixelWidth(), 50);
  EXPECT_EQ(a->pixelHeight(), 50);
  EXPECT_EQ(a->pixelAt(10, 25), kRed);   // image x 20
  EXPECT_EQ(a->pixelAt(40, 25), kBlue);  // image x 80

  // Taller: the width fills it, the bottom part is cut.
  const auto tall = twoColours(100, 200, [](int, int y) { return y < 50; });
  const auto b = UIImageCompressImage::compressImageWith_width_height(tall, 50, 50);
  EXPECT_EQ(b->pixelAt(25, 10), kRed);
  EXPECT_EQ(b->pixelAt(25, 40), kBlue);
}

TEST(UIImageCompressImage, ScalesToATargetWidthKeepingTheAspect) {
  const auto wide = twoColours(200, 100, [](int x, int) { return x < 100; });
  // The factor is 80 / 200 = 0.4, which makes the height 40 and puts the colour edge at x 40. A
  // target width of 0 gives null.
  const auto thumb = UIImageCompressImage::imageCompressForWidth_targetWidth(wide, 80);
  ASSERT_TRUE(thumb);
  EXPECT_EQ(thumb->pixelWidth(), 80);
  EXPECT_EQ(thumb->pixelHeight(), 40);
  EXPECT_EQ(thumb->pixelAt(20, 20), kRed);
  EXPECT_EQ(thumb->pixelAt(60, 20), kBlue);
  EXPECT_EQ(UIImageCompressImage::imageCompressForWidth_targetWidth(wide, 0), nullptr);
}

TEST(UIImageCompressImage, CompressedImageIsAtMost640By960) {
  struct Case {
    kit::Size photo, result;
  };
  // The smaller of 640 / width and 960 / height applies to both sides: 640 x 1920 gives 1 and 0.5,
  // hence 320 x 960.
  const Case cases[] = {
      {{1280, 1280}, {640, 640}},
      {{1280, 960}, {640, 480}},
      {{640, 1920}, {320, 960}},
  };
  for (const Case& c : cases) {
    const auto photo = kit::Image::imageWithColor(kit::Color::redColor(), c.photo);
    EXPECT_EQ(UIImageCompressImage::compressedImage(photo)->size(), c.result) << c.photo.width;
  }
  const auto small = kit::Image::imageWithColor(kit::Color::redColor(), {600, 900});
  // A picture within the limits comes back as the same object, not as a copy.
  EXPECT_EQ(UIImageCompressImage::compressedImage(small), small);
}

TEST(UIImageCompressImage, QualityBringsTheJPEGTowards200KB) {
  const auto flat = kit::Image::imageWithColor(kit::Color::redColor(), {100, 100});
  EXPECT_DOUBLE_EQ(UIImageCompressImage::compressionQuality(flat), 1.0);
  EXPECT_EQ(UIImageCompressImage::compressedData(flat), flat->jpegData(1.0));

  const auto photo = noise(600, 600);
  const double full = static_cast<double>(photo->jpegData(1.0).size());
  ASSERT_GT(full, 204800);
  // The quality is the 204800-byte target divided by the size at full quality, so 409600 bytes
  // would give 0.5. It is an estimate from one encoding; the resulting size is not measured again.
  EXPECT_DOUBLE_EQ(UIImageCompressImage::compressionQuality(photo), 204800 / full);
  EXPECT_EQ(UIImageCompressImage::compressedData(photo), photo->jpegData(204800 / full));

  EXPECT_EQ(UIImageCompressImage::compressedDataWithQuality(photo, 0.3), photo->jpegData(0.3));
  EXPECT_EQ(UIImageCompressImage::compressedDataWithLength(photo, full / 2), photo->jpegData(0.5));
  // The ratio would be 2 here, so it is held at 1.0.
  EXPECT_EQ(UIImageCompressImage::compressedDataWithLength(photo, full * 2), photo->jpegData(1.0));
}

TEST(UIImageCompressImageDeathTest, AQualityOutsideZeroToOneStopsTheProgram) {
  // Runs the death test in a newly started process instead of a plain fork, which is sounder when
  // other threads exist.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto flat = kit::Image::imageWithColor(kit::Color::redColor(), {4, 4});
  // The pattern is matched against the error output, so rewording the asserted condition breaks
  // this test.
  EXPECT_DEATH(UIImageCompressImage::compressedData(flat, 1.5), "compressionQuality <= 1.0 && compressionQuality >= 0");
  EXPECT_DEATH(UIImageCompressImage::compressedDataWithQuality(flat, -0.1), "compressionQuality <= 1.0");
}

}  // namespace
