#include "ImageHelpersSupport.h"
#include "shell/UIImageAdditions.h"

namespace {

using namespace imagetest;

TEST(UIImageAdditions, ASwatchIsOnePixelOfTheColour) {
  const auto swatch = UIImageAdditions::createImageWithColor(kit::Color::rgb255(10, 20, 30));
  ASSERT_TRUE(swatch);
  EXPECT_EQ(swatch->pixelWidth(), 1);
  EXPECT_EQ(swatch->pixelHeight(), 1);
  EXPECT_EQ(swatch->pixelAt(0, 0), (kit::Image::RGBA{10, 20, 30, 255}));
}

TEST(UIImageAdditions, CompressingStepsDownToQuality01AtMost) {
  const auto photo = noise(200, 200);
  const auto decoded = [&](double quality) { return kit::Image::imageWithData(photo->jpegData(quality)); };

  // No JPEG of this noise fits 1 KB: the steps stop at 0.1.
  const auto smallest = UIImageAdditions::compressImageToSize(photo, 1);
  ASSERT_TRUE(smallest);
  EXPECT_TRUE(samePixels(*smallest, *decoded(0.1)));
  EXPECT_FALSE(samePixels(*smallest, *decoded(0.2)));

  // A roomy limit keeps the first encoding, at 0.9.
  const auto roomy = UIImageAdditions::compressImageToSize(photo, 1000);
  EXPECT_TRUE(samePixels(*roomy, *decoded(0.9)));

  // A limit that the JPEG at 0.5 fits and the one at 0.6 does not: 0.5.
  const int kilobytes = static_cast<int>((photo->jpegData(0.5).size() + 1023) / 1024);
  ASSERT_GT(photo->jpegData(0.6).size(), static_cast<std::size_t>(kilobytes) * 1024);
  EXPECT_TRUE(samePixels(*UIImageAdditions::compressImageToSize(photo, kilobytes), *decoded(0.5)));
  EXPECT_EQ(UIImageAdditions::compressImageToSize(nullptr, 10), nullptr);
}

}  // namespace
