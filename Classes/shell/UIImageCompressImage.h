#pragma once
// Shrinking photos and share thumbnails before they leave the device.
// Images are immutable; each call makes a new one (or answers the image
// itself where said). Null in, null out. Any thread.
#include <memory>

#include "foundation/Bytes.h"

namespace kit {
class Image;
}

class UIImageCompressImage {
 public:
  // Full-quality JPEGs up to this many bytes are kept at quality 1.
  static constexpr double kMaxJPEGBytes = 204800;

  // A width x height canvas with the image drawn from its top-left corner,
  // scaled so the side with the smaller ratio fills the canvas.
  static std::shared_ptr<kit::Image> compressImageWith_width_height(const std::shared_ptr<kit::Image>& image,
                                                                    double width, double height);
  // width x (image height x width / image width): the image scaled by the
  // larger ratio and centred on the shorter axis.
  static std::shared_ptr<kit::Image> imageCompressForWidth_targetWidth(const std::shared_ptr<kit::Image>& image,
                                                                       double width);
  // At most 640 x 960: a larger image is scaled by the smaller of 640 /
  // width and 960 / height; any other image is answered as it is.
  static std::shared_ptr<kit::Image> compressedImage(const std::shared_ptr<kit::Image>& image);
  // 1 when the full-quality JPEG is at most kMaxJPEGBytes, else
  // kMaxJPEGBytes / its length.
  static double compressionQuality(const std::shared_ptr<kit::Image>& image);
  // JPEG data at compressionQuality(), at the quality given, or at the
  // quality that brings the full-quality length down to bytes.
  static kit::Bytes compressedData(const std::shared_ptr<kit::Image>& image);
  static kit::Bytes compressedDataWithQuality(const std::shared_ptr<kit::Image>& image, double quality);
  static kit::Bytes compressedDataWithLength(const std::shared_ptr<kit::Image>& image, double bytes);
  // The JPEG data at the quality, which must lie in [0, 1]: any other
  // quality is a programming error and stops the program.
  static kit::Bytes compressedData(const std::shared_ptr<kit::Image>& image, double quality);
};
