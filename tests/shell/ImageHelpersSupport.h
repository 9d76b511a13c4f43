#pragma once
// Small pictures for the image helper tests.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "ui/Image.h"

namespace imagetest {

inline constexpr kit::Image::RGBA kRed{255, 0, 0, 255};
inline constexpr kit::Image::RGBA kBlue{0, 0, 255, 255};

// Red where red(x, y) holds, blue elsewhere; scale 1.
template <class F>
std::shared_ptr<kit::Image> twoColours(int width, int height, F red) {
  std::vector<std::uint8_t> px;
  px.reserve(static_cast<std::size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const auto c = red(x, y) ? kRed : kBlue;
      px.insert(px.end(), {c.r, c.g, c.b, c.a});
    }
  return kit::Image::make(width, height, std::move(px));
}

// Deterministic noise, which JPEG cannot squeeze much.
inline std::shared_ptr<kit::Image> noise(int width, int height) {
  std::vector<std::uint8_t> px(static_cast<std::size_t>(width) * height * 4);
  std::uint32_t state = 12345;
  for (std::size_t i = 0; i < px.size(); ++i) {
    state = state * 1103515245u + 12345u;
    px[i] = (i % 4 == 3) ? 255 : static_cast<std::uint8_t>(state >> 24);
  }
  return kit::Image::make(width, height, std::move(px));
}

// Whether two images hold the same pixels, a channel apart at most.
inline bool samePixels(const kit::Image& a, const kit::Image& b, int tolerance = 0) {
  if (a.pixelWidth() != b.pixelWidth() || a.pixelHeight() != b.pixelHeight()) return false;
  for (std::size_t i = 0; i < a.pixels().size(); ++i)
    if (std::abs(int(a.pixels()[i]) - int(b.pixels()[i])) > tolerance) return false;
  return true;
}

}  // namespace imagetest
