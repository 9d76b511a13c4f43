#pragma once
// A colour swatch and the JPEG shrink used before uploads and shares.
// Images are immutable; each call makes a new one. Any thread, except where
// a view is drawn.
#include <memory>

#include "ui/Color.h"

namespace kit {
class Image;
}

class UIImageAdditions {
 public:
  // A 1 x 1 image of the colour.
  static std::shared_ptr<kit::Image> createImageWithColor(const kit::Color& color);
  // JPEG at quality 0.9, lowered by 0.1 while the data is longer than
  // kilobytes x 1024 bytes and the quality is above 0.1; the image decoded
  // from the last JPEG data. Null for a null image.
  static std::shared_ptr<kit::Image> compressImageToSize(const std::shared_ptr<kit::Image>& image, int kilobytes);
};
