#include "shell/UIImageAdditions.h"

#include "ui/Image.h"

std::shared_ptr<kit::Image> UIImageAdditions::createImageWithColor(const kit::Color& color) {
  return kit::Image::imageWithColor(color, {1, 1});
}

std::shared_ptr<kit::Image> UIImageAdditions::compressImageToSize(const std::shared_ptr<kit::Image>& image,
                                                                  int kilobytes) {
  if (!image) return nullptr;
  const std::size_t limit = static_cast<std::size_t>(kilobytes < 0 ? 0 : kilobytes) * 1024;
  // Quality in tenths, so the steps land on 0.9, 0.8 ... 0.1 exactly.
  int tenths = 9;
  kit::Bytes data = image->jpegData(tenths / 10.0);
  while (data.size() > limit && tenths > 1) {
    --tenths;
    data = image->jpegData(tenths / 10.0);
  }
  return kit::Image::imageWithData(data);
}
