#include "device/QRCodeReader.h"

#include <zbar.h>

#include "ui/Image.h"

namespace kit {

using namespace zbar;  // its C interface lives in this namespace under C++

std::vector<std::string> QRCodeReader::textsInImage(const Image& image) {
  const int w = image.pixelWidth(), h = image.pixelHeight();
  std::vector<std::string> out;
  if (w <= 0 || h <= 0) return out;
  // zbar reads grey levels; transparent pixels read as white paper.
  std::vector<unsigned char> grey(static_cast<std::size_t>(w) * h);
  const auto& rgba = image.pixels();
  for (std::size_t i = 0; i < grey.size(); ++i) {
    const unsigned r = rgba[i * 4], g = rgba[i * 4 + 1], b = rgba[i * 4 + 2], a = rgba[i * 4 + 3];
    const unsigned luma = (r * 299 + g * 587 + b * 114) / 1000;
    grey[i] = static_cast<unsigned char>((luma * a + 255 * (255 - a)) / 255);
  }
  zbar_image_scanner_t* scanner = zbar_image_scanner_create();
  zbar_image_scanner_set_config(scanner, ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
  zbar_image_scanner_set_config(scanner, ZBAR_QRCODE, ZBAR_CFG_ENABLE, 1);
  // The bytes as written (the app's codes are UTF-8); zbar would otherwise
  // guess a legacy encoding for a code without an encoding mark.
  zbar_image_scanner_set_config(scanner, ZBAR_QRCODE, ZBAR_CFG_BINARY, 1);
  zbar_image_t* frame = zbar_image_create();
  zbar_image_set_format(frame, zbar_fourcc('Y', '8', '0', '0'));
  zbar_image_set_size(frame, static_cast<unsigned>(w), static_cast<unsigned>(h));
  zbar_image_set_data(frame, grey.data(), grey.size(), nullptr);  // ours: zbar must not free it
  if (zbar_scan_image(scanner, frame) > 0) {
    for (const zbar_symbol_t* s = zbar_image_first_symbol(frame); s; s = zbar_symbol_next(s)) {
      if (zbar_symbol_get_type(s) != ZBAR_QRCODE) continue;
      out.emplace_back(zbar_symbol_get_data(s), zbar_symbol_get_data_length(s));
    }
  }
  zbar_image_destroy(frame);
  zbar_image_scanner_destroy(scanner);
  return out;
}

std::vector<std::string> QRCodeReader::textsInFile(const std::filesystem::path& path) {
  auto image = Image::imageWithContentsOfFile(path);
  if (!image) return {};
  return textsInImage(*image);
}

}  // namespace kit
