/*
 * Flattens RGBA pixels to one grey byte each and passes them to a decoder function from a
 * separately loaded module, which appends the texts it finds to the result.
 */
#include "device/QRCodeReader.h"

#include "foundation/EngineModule.h"
#include "ui/Image.h"

namespace kit {

namespace {

using ReadEntry = void (*)(const unsigned char* grey, unsigned width, unsigned height, std::vector<std::string>* out);

// The cast checks nothing, so ReadEntry must match the module's exported function exactly. The
// error is written only on failure.
ReadEntry decoder(std::string* error) {
  static auto* entry = new EngineEntry(QRCodeReader::kModule, QRCodeReader::kEntry);
  std::string failure;
  auto read = reinterpret_cast<ReadEntry>(entry->get(&failure));
  if (!read && error) *error = "the QR reader could not be loaded: " + failure;
  return read;
}

}  // namespace

std::vector<std::string> QRCodeReader::textsInImage(const Image& image, std::string* error) {
  const int w = image.pixelWidth(), h = image.pixelHeight();
  std::vector<std::string> out;
  if (w <= 0 || h <= 0) return out;
  const ReadEntry read = decoder(error);
  if (!read) return out;
  // zbar reads grey levels; transparent pixels read as white paper.
  std::vector<unsigned char> grey(static_cast<std::size_t>(w) * h);
  const auto& rgba = image.pixels();
  for (std::size_t i = 0; i < grey.size(); ++i) {
    const unsigned r = rgba[i * 4], g = rgba[i * 4 + 1], b = rgba[i * 4 + 2], a = rgba[i * 4 + 3];
    const unsigned luma = (r * 299 + g * 587 + b * 114) / 1000;
    // Blends over white by alpha: black at alpha 128 gives 255 * 127 / 255 = 127, and alpha 0
    // gives 255 whatever the colour.
    grey[i] = static_cast<unsigned char>((luma * a + 255 * (255 - a)) / 255);
  }
  read(grey.data(), static_cast<unsigned>(w), static_cast<unsigned>(h), &out);
  return out;
}

std::vector<std::string> QRCodeReader::textsInFile(const std::filesystem::path& path, std::string* error) {
  auto image = Image::imageWithContentsOfFile(path);
  // An undecodable file leaves the error untouched, unlike a failed module load.
  if (!image) return {};
  return textsInImage(*image, error);
}

}  // namespace kit
