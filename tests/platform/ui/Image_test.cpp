// Pictures: decoding and encoding (PNG, JPEG, GIF), named resources with
// "@2x" and skin folders, files in the sandbox, and the derived copies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "foundation/Log.h"
#include "foundation/Sandbox.h"
#include "ui/Image.h"

using namespace kit;
namespace fs = std::filesystem;

namespace {

// A w x h picture whose pixel (x, y) is f(x, y).
template <class F>
std::shared_ptr<Image> picture(int w, int h, F f, double scale = 1) {
  // Rows run from the top down and x moves fastest, four bytes to a pixel in the order r, g, b, a,
  // so pixel (x, y) starts at byte (y * w + x) * 4 and a 3 x 2 picture takes 24 bytes.
  std::vector<std::uint8_t> px;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Image::RGBA p = f(x, y);
      px.insert(px.end(), {p.r, p.g, p.b, p.a});
    }
  return Image::make(w, h, std::move(px), scale);
}

std::shared_ptr<Image> solid(int w, int h, Image::RGBA c) {
  return picture(w, h, [c](int, int) { return c; });
}

void writeBytes(const fs::path& path, const Bytes& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Sum of the four channel differences, from 0 for equal pixels to 4 * 255 = 1020. The bytes widen
// to int before the subtraction, so 10 - 200 gives -190 and does not wrap.
int distance(Image::RGBA a, Image::RGBA b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a);
}

constexpr Image::RGBA kRed{255, 0, 0, 255}, kGreen{0, 200, 0, 255}, kBlue{0, 0, 255, 255}, kClear{0, 0, 0, 0};

}  // namespace

TEST(ImageCodec, PngRoundTripKeepsEveryPixelAndAlpha) {
  auto original = picture(3, 2, [](int x, int y) {
    // x goes to 2 and y to 1, so no product passes 200 and the casts lose nothing. The column with
    // alpha 128 also shows that colour under partial alpha survives: a detour through
    // premultiplied bytes would make the 7 into 7 * 128 / 255 = 3.5 and round it.
    return Image::RGBA{static_cast<std::uint8_t>(x * 100), static_cast<std::uint8_t>(y * 200), 7,
                       static_cast<std::uint8_t>(x == 2 ? 128 : 255)};
  });
  Bytes png = original->pngData();
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png[1], 'P');
  std::string error;
  auto decoded = Image::imageWithData(png, 1, &error);
  ASSERT_TRUE(decoded) << error;
  EXPECT_EQ(decoded->pixelWidth(), 3);
  EXPECT_EQ(decoded->pixelHeight(), 2);
  EXPECT_EQ(decoded->pixels(), original->pixels());
  EXPECT_TRUE(decoded->hasAlpha());
}

// Without the colour-space chunk (as the app's resources are) and with it
// (as pngData writes), the same pixels; a damaged byte in the data is
// caught by its chunk's check either way.
TEST(ImageCodec, PngWithOrWithoutSrgbGivesThePixelsAndDamageIsRefused) {
  auto original = picture(5, 3, [](int x, int y) {
    return Image::RGBA{static_cast<std::uint8_t>(x * 50), static_cast<std::uint8_t>(y * 90), 200,
                       static_cast<std::uint8_t>(255 - x * 40)};
  });
  const Bytes withSrgb = original->pngData();
  // IHDR ends at 33; the sRGB chunk (length, type, one byte, CRC) follows.
  ASSERT_GT(withSrgb.size(), 46u);
  // The signature takes 8 bytes and IHDR 25. The next chunk's length fills bytes 33 to 36, so its
  // type stands at 37 to 40. The cut below relies on this chunk coming first.
  ASSERT_EQ(std::string(withSrgb.begin() + 37, withSrgb.begin() + 41), "sRGB");
  Bytes plain(withSrgb.begin(), withSrgb.begin() + 33);
  // Drops bytes 33 to 45, one whole chunk of 4 + 4 + 1 + 4 = 13 bytes. A PNG checksum covers its
  // own chunk alone, so the chunks left behind stay valid.
  plain.insert(plain.end(), withSrgb.begin() + 46, withSrgb.end());
  for (const Bytes* file : std::initializer_list<const Bytes*>{&withSrgb, &plain}) {
    SCOPED_TRACE(file == &plain ? "plain" : "sRGB");
    std::string error;
    auto decoded = Image::imageWithData(*file, 1, &error);
    ASSERT_TRUE(decoded) << error;
    EXPECT_EQ(decoded->pixels(), original->pixels());
    Bytes damaged = *file;
    // IEND is the last 12 bytes, so the byte at size - 16 is the first of the four checksum bytes
    // that close the chunk before it. One flipped bit there makes the stored checksum differ from
    // the computed one.
    damaged[damaged.size() - 16] ^= 0x01;  // inside the image data, before IEND
    EXPECT_FALSE(Image::imageWithData(damaged, 1, &error));
    EXPECT_EQ(error.rfind("PNG: ", 0), 0u) << error;
  }
}

TEST(ImageCodec, JpegRoundTripIsCloseAndQualityTradesSize) {
  // The colours meet at x = 16, a multiple of the 8 and 16 pixel blocks JPEG works in, so no block
  // mixes them, and the samples at 4 and 28 lie well away from the seam.
  auto halves = picture(32, 16, [](int x, int) { return x < 16 ? kRed : kBlue; });
  Bytes best = halves->jpegData(1.0);
  ASSERT_GT(best.size(), 2u);
  EXPECT_EQ(best[0], 0xFF);
  auto decoded = Image::imageWithData(best);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->size(), (Size{32, 16}));
  EXPECT_LT(distance(decoded->pixelAt(4, 8), kRed), 30);
  EXPECT_LT(distance(decoded->pixelAt(28, 8), kBlue), 30);
  EXPECT_FALSE(decoded->hasAlpha());

  // Noise compresses worse at higher quality.
  auto noise = picture(64, 64, [](int x, int y) {
    auto v = static_cast<std::uint8_t>((x * 7919 + y * 104729) % 251);
    return Image::RGBA{v, static_cast<std::uint8_t>(255 - v), static_cast<std::uint8_t>(v * 3), 255};
  });
  EXPECT_LT(noise->jpegData(0.1).size(), noise->jpegData(0.9).size());
  // Out-of-range qualities are cut, not refused.
  EXPECT_EQ(noise->jpegData(7).size(), noise->jpegData(1).size());
  // JPEG has no alpha: clear parts come out black.
  auto clear = Image::imageWithData(solid(8, 8, kClear)->jpegData(1));
  ASSERT_TRUE(clear);
  EXPECT_LT(distance(clear->pixelAt(3, 3), {0, 0, 0, 255}), 10);
}

TEST(ImageCodec, GifFramesAndDelaysRoundTrip) {
  // GIF stores delays in hundredths of a second; these are 10, 25 and 50 of them, so they come
  // back exactly. The few colours fit a palette, which is why the pixels are compared for equality
  // too.
  std::vector<Image::Frame> frames = {
      {solid(4, 3, kRed), 0.1},
      {picture(4, 3, [](int x, int) { return x < 2 ? kGreen : kClear; }), 0.25},
      {solid(4, 3, kBlue), 0.5},
  };
  Bytes gif = Image::gifDataWithFrames(frames);
  ASSERT_GT(gif.size(), 6u);
  EXPECT_EQ(std::string(gif.begin(), gif.begin() + 6), "GIF89a");
  std::string error;
  auto decoded = Image::gifFramesWithData(gif, &error);
  ASSERT_EQ(decoded.size(), 3u) << error;
  EXPECT_DOUBLE_EQ(decoded[0].delay, 0.1);
  EXPECT_DOUBLE_EQ(decoded[1].delay, 0.25);
  EXPECT_DOUBLE_EQ(decoded[2].delay, 0.5);
  EXPECT_EQ(decoded[0].image->pixelAt(1, 1), kRed);
  EXPECT_EQ(decoded[1].image->pixelAt(0, 0), kGreen);
  EXPECT_EQ(decoded[1].image->pixelAt(3, 2).a, 0);  // cleared, not the red of frame 0
  EXPECT_EQ(decoded[2].image->pixelAt(3, 2), kBlue);

  // As one picture: the first frame, with all frames and the total time.
  auto animated = Image::imageWithData(gif);
  ASSERT_TRUE(animated);
  EXPECT_EQ(animated->images().size(), 3u);
  EXPECT_DOUBLE_EQ(animated->duration(), 0.85);
  EXPECT_EQ(animated->pixelAt(0, 0), kRed);
}

TEST(ImageCodec, ManyColoursStillEncodeAndZeroDelayReadsAsATenth) {
  // 32 * 32 = 1024 different colours, while a GIF palette holds 256, so the encoder has to merge
  // some. The corner pixel (248, 248, 128) is therefore compared with a tolerance.
  auto gradient = picture(32, 32, [](int x, int y) {
    return Image::RGBA{static_cast<std::uint8_t>(x * 8), static_cast<std::uint8_t>(y * 8), 128, 255};
  });
  auto decoded = Image::gifFramesWithData(Image::gifDataWithFrames({{gradient, 0}}));
  ASSERT_EQ(decoded.size(), 1u);
  EXPECT_DOUBLE_EQ(decoded[0].delay, 0.1);
  EXPECT_LT(distance(decoded[0].image->pixelAt(31, 31), gradient->pixelAt(31, 31)), 80);
}

TEST(ImageCodec, CorruptDataIsRefusedWithAReason) {
  Bytes png = solid(16, 16, kRed)->pngData();
  // Signature, IHDR and IEND alone make 45 bytes, so half of the file still holds the 8-byte
  // signature. The data is recognised as PNG and fails later, hence the name in the message.
  Bytes truncated(png.begin(), png.begin() + static_cast<long>(png.size() / 2));
  std::string error;
  EXPECT_FALSE(Image::imageWithData(truncated, 1, &error));
  EXPECT_NE(error.find("PNG"), std::string::npos);
  error.clear();
  EXPECT_FALSE(Image::imageWithData(bytesOf("hello, not a picture"), 1, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(Image::imageWithData({}));
  Bytes gif = Image::gifDataWithFrames({{solid(4, 4, kRed), 0.1}});
  // Ten bytes hold the 6-byte header and part of the 7-byte screen descriptor that follows.
  // Failure here is an empty list, not a null picture.
  EXPECT_TRUE(Image::gifFramesWithData(Bytes(gif.begin(), gif.begin() + 10)).empty());
  Bytes jpeg = solid(16, 16, kRed)->jpegData(0.8);
  Bytes badJpeg(jpeg.begin(), jpeg.begin() + 20);
  EXPECT_FALSE(Image::imageWithData(badJpeg));
}

TEST(ImageNamed, PrefersTheDoubleScaleFileAndReadsSkinFolders) {
  const fs::path res = Sandbox::tmp() / "Resources";
  // Each TEST runs in its own process, so the main bundle is not made yet.
  ::setenv("KTLO_RESOURCES", res.c_str(), 1);
  writeBytes(res / "icon.png", solid(10, 10, kRed)->pngData());
  // The two icon files differ in colour and size, so the result tells which one was read: blue, 20
  // pixels at scale 2, which is 10 points.
  writeBytes(res / "icon@2x.png", solid(20, 20, kBlue)->pngData());
  writeBytes(res / "plain.png", solid(6, 4, kGreen)->pngData());
  writeBytes(res / "skinSetting" / "default" / "home@2x.png", solid(8, 8, kRed)->pngData());
  writeBytes(res / "skinSetting" / "liuGuangYiCai" / "home@2x.png", solid(8, 8, kBlue)->pngData());

  auto icon = Image::imageNamed("icon");
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->scale(), 2);
  EXPECT_EQ(icon->size(), (Size{10, 10}));
  EXPECT_EQ(icon->pixelAt(0, 0), kBlue);
  // Compares the shared pointers, so a second decode with equal pixels would fail here. The name
  // with and without its extension has to reach one cache entry.
  EXPECT_EQ(Image::imageNamed("icon.png"), icon);  // cached, same picture

  auto plain = Image::imageNamed("plain.png");
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->scale(), 1);
  EXPECT_EQ(plain->size(), (Size{6, 4}));

  // The name carries the suffix itself, and the scale still has to come from it: 8 pixels / 2 = 4
  // points. Both skin folders hold a file of this name, so the folder has to count in the lookup
  // as well.
  auto pink = Image::imageNamed_inDirectory("home@2x", "skinSetting/liuGuangYiCai");
  ASSERT_TRUE(pink);
  EXPECT_EQ(pink->pixelAt(0, 0), kBlue);
  EXPECT_EQ(pink->size(), (Size{4, 4}));
  EXPECT_EQ(Image::imageNamed_inDirectory("home", "skinSetting/default")->pixelAt(0, 0), kRed);
}

TEST(ImageNamed, AMissingNameIsLoggedAndAnswersNull) {
  ::setenv("KTLO_RESOURCES", (Sandbox::tmp() / "Empty").c_str(), 1);
  fs::create_directories(Sandbox::tmp() / "Empty");
  std::vector<std::string> missing;
  // The sink holds a reference to the local vector, so it must be taken off before the test
  // returns. The message is a view; emplace_back copies its text.
  Log::setSink([&](Log::Level, std::string_view category, std::string_view message) {
    if (category == kLogMissingResource) missing.emplace_back(message);
  });
  EXPECT_FALSE(Image::imageNamed("net-error.png"));
  EXPECT_FALSE(Image::imageNamed_inDirectory("home", "skinSetting/default"));
  EXPECT_FALSE(Image::imageNamed_inDirectory("x", "../outside"));
  Log::setSink(nullptr);
  EXPECT_EQ(missing.size(), 3u);
}

// A named picture is sized from its header and decoded when its pixels are
// first read: one whose chunks are whole but whose image data cannot be
// read comes out clear, with the warning at that moment; one whose chunks
// are damaged is refused at once, as before.
TEST(ImageNamed, PixelsAreDecodedWhenFirstReadAndDamageStillShows) {
  const fs::path res = Sandbox::tmp() / "Resources";
  ::setenv("KTLO_RESOURCES", res.c_str(), 1);
  const auto original = picture(6, 3, [](int x, int y) {
    return Image::RGBA{static_cast<std::uint8_t>(x * 40), static_cast<std::uint8_t>(y * 80), 7, 200};
  });
  const Bytes good = original->pngData();
  writeBytes(res / "good.png", good);
  // Every chunk up to the image data, then an empty one (its checksum is
  // that of the type alone), then the end.
  const auto idat = std::search(good.begin(), good.end(), std::begin("IDAT"), std::end("IDAT") - 1);
  ASSERT_NE(idat, good.end());
  // The search stops at the chunk's type, and the 4-byte length stands before that, so the copy
  // ends where the whole chunk begins.
  Bytes hollow(good.begin(), idat - 4);
  const std::uint8_t emptyImageData[] = {0, 0, 0, 0, 'I', 'D', 'A', 'T', 0x35, 0xAF, 0x06, 0x1E};
  hollow.insert(hollow.end(), std::begin(emptyImageData), std::end(emptyImageData));
  hollow.insert(hollow.end(), good.end() - 12, good.end());
  writeBytes(res / "hollow.png", hollow);
  Bytes damaged = good;
  damaged[damaged.size() - 16] ^= 0x01;
  writeBytes(res / "damaged.png", damaged);
  // Makes sure of the premise: if decoding at once could read this file, the checks on late
  // decoding below would prove nothing.
  ASSERT_FALSE(Image::imageWithData(hollow)) << "the hollow file cannot be decoded";

  std::vector<std::string> warnings;
  Log::setSink([&](Log::Level level, std::string_view, std::string_view message) {
    if (level == Log::Level::Warning) warnings.emplace_back(message);
  });
  auto shown = Image::imageNamed("good");
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->size(), (Size{6, 3}));
  EXPECT_EQ(shown->pixels(), original->pixels());
  EXPECT_EQ(shown->pixelAt(5, 2), original->pixelAt(5, 2));

  auto clear = Image::imageNamed("hollow");
  ASSERT_TRUE(clear);
  EXPECT_EQ(clear->size(), (Size{6, 3}));
  // Loading and asking for size() must both get by without decoding. This check has to come before
  // the pixelAt below, which sets the decode off.
  EXPECT_TRUE(warnings.empty()) << "nothing is decoded before the pixels are read";
  EXPECT_EQ(clear->pixelAt(0, 0), kClear);
  EXPECT_EQ(clear->pixels(), std::vector<std::uint8_t>(6 * 3 * 4, 0));
  // There were two reads, pixelAt and pixels, but one warning: a failed decode does not warn again
  // on the next read.
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("unreadable picture hollow"), std::string::npos) << warnings[0];

  EXPECT_FALSE(Image::imageNamed("damaged"));
  Log::setSink(nullptr);
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_NE(warnings[1].find("unreadable picture"), std::string::npos) << warnings[1];
}

TEST(ImageFile, SandboxPicturesLoadWithTheirSizeAndDoubleScaleFallback) {
  const fs::path folder = Sandbox::documents() / "imageContent" / "default";
  writeBytes(folder / "head.png", solid(12, 8, kGreen)->pngData());
  writeBytes(folder / "bar@2x.png", solid(40, 20, kRed)->pngData());
  writeBytes(folder / "photo.jpg", solid(30, 10, kBlue)->jpegData(0.9));

  auto head = Image::imageWithContentsOfFile(folder / "head.png");
  ASSERT_TRUE(head);
  EXPECT_EQ(head->size(), (Size{12, 8}));
  EXPECT_EQ(head->source(), (folder / "head.png").string());
  auto bar = Image::imageWithContentsOfFile(folder / "bar.png");
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->size(), (Size{20, 10}));
  EXPECT_EQ(Image::imageWithContentsOfFile(folder / "photo.jpg")->size(), (Size{30, 10}));
  EXPECT_FALSE(Image::imageWithContentsOfFile(folder / "pic.png"));
  writeBytes(folder / "broken.png", bytesOf("\x89PNG not really"));
  EXPECT_FALSE(Image::imageWithContentsOfFile(folder / "broken.png"));
}

TEST(ImageCopies, CropResizeGreyAndStretchCaps) {
  auto quad = picture(4, 4, [](int x, int y) { return x < 2 ? (y < 2 ? kRed : kGreen) : (y < 2 ? kBlue : kClear); });
  auto crop = quad->croppedToRect({2, 0, 2, 2});
  ASSERT_TRUE(crop);
  EXPECT_EQ(crop->pixelWidth(), 2);
  EXPECT_EQ(crop->pixelAt(0, 0), kBlue);
  EXPECT_EQ(quad->croppedToRect({3, 3, 10, 10})->pixelWidth(), 1);  // cut to the bitmap
  EXPECT_FALSE(quad->croppedToRect({10, 10, 2, 2}));

  // The square is stretched to the size asked for, without keeping its shape, and the result has
  // scale 1, so 8 x 6 points are 8 x 6 pixels.
  auto big = solid(2, 2, kGreen)->resizedToSize({8, 6});
  ASSERT_TRUE(big);
  EXPECT_EQ(big->pixelWidth(), 8);
  EXPECT_EQ(big->pixelHeight(), 6);
  EXPECT_EQ(big->scale(), 1);
  EXPECT_LT(distance(big->pixelAt(7, 5), kGreen), 4);

  auto grey = quad->greyCopy()->pixelAt(0, 0);
  EXPECT_EQ(grey.r, grey.g);
  EXPECT_EQ(grey.g, grey.b);
  EXPECT_EQ(grey.r, 76);  // 0.299 of red

  // One pixel is left to stretch: the right cap is 21 - 10 - 1 = 10 and the bottom cap 11 - 5 - 1
  // = 5. The insets are listed as top, left, bottom, right.
  auto stretch = solid(21, 11, kRed)->stretchableImageWithLeftCapWidth_topCapHeight(10, 5);
  EXPECT_EQ(stretch->capInsets(), (EdgeInsets{5, 10, 5, 10}));
  EXPECT_EQ(stretch->resizingMode(), Image::ResizingMode::Stretch);
  // Top and bottom caps add up to 50 on a picture 20 high; it still counts as resizable.
  auto caps = solid(20, 20, kRed)->resizableImageWithCapInsets({25, 10, 25, 10}, Image::ResizingMode::Stretch);
  EXPECT_TRUE(caps->isResizable());
  EXPECT_FALSE(solid(20, 20, kRed)->isResizable());

  auto filled = Image::imageWithColor(Color::rgb255(0, 0, 255));
  EXPECT_EQ(filled->size(), (Size{1, 1}));
  EXPECT_EQ(filled->pixelAt(0, 0), kBlue);
}
