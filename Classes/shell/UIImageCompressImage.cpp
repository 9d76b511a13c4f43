#include "shell/UIImageCompressImage.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "ui/GraphicsContext.h"
#include "ui/Image.h"
#include "ui/Painter.h"

namespace {

// The image drawn into rect of a canvas of size points, at scale 1.
std::shared_ptr<kit::Image> drawInto(const std::shared_ptr<kit::Image>& image, kit::Size canvas,
                                     const kit::Rect& rect) {
  if (canvas.width <= 0 || canvas.height <= 0) return nullptr;
  return kit::Painter::renderDrawing(canvas, 1, [&](kit::GraphicsContext& context) {
    context.drawImage_inRect(image, rect);
  });
}

bool hasArea(const std::shared_ptr<kit::Image>& image) {
  return image && image->size().width > 0 && image->size().height > 0;
}

}  // namespace

std::shared_ptr<kit::Image> UIImageCompressImage::compressImageWith_width_height(
    const std::shared_ptr<kit::Image>& image, double width, double height) {
  if (!hasArea(image) || width <= 0 || height <= 0) return nullptr;
  const kit::Size own = image->size();
  const double widthRatio = own.width / width;
  const double heightRatio = own.height / height;
  kit::Size drawn{width, height};
  if (widthRatio > heightRatio) {
    drawn.width = own.width / (own.height / height);
  } else {
    drawn.height = own.height / (own.width / width);
  }
  return drawInto(image, {width, height}, kit::Rect({0, 0}, drawn));
}

std::shared_ptr<kit::Image> UIImageCompressImage::imageCompressForWidth_targetWidth(
    const std::shared_ptr<kit::Image>& image, double width) {
  if (!hasArea(image) || width <= 0) return nullptr;
  const kit::Size own = image->size();
  const kit::Size target{width, own.height / (own.width / width)};
  kit::Rect drawn({0, 0}, target);
  if (!(own == target)) {
    const double widthFactor = target.width / own.width;
    const double heightFactor = target.height / own.height;
    const double factor = std::max(widthFactor, heightFactor);
    drawn.size = {own.width * factor, own.height * factor};
    if (widthFactor > heightFactor) drawn.origin.y = (target.height - drawn.size.height) * 0.5;
    else if (widthFactor < heightFactor) drawn.origin.x = (target.width - drawn.size.width) * 0.5;
  }
  return drawInto(image, target, drawn);
}

std::shared_ptr<kit::Image> UIImageCompressImage::compressedImage(const std::shared_ptr<kit::Image>& image) {
  if (!image) return nullptr;
  const kit::Size own = image->size();
  const bool tooLarge = own.width > 640 || own.height > 960;
  if (!tooLarge || own.width == 0 || own.height == 0) return image;
  const double factor = std::min(640 / own.width, 960 / own.height);
  return image->resizedToSize({own.width * factor, own.height * factor});
}

double UIImageCompressImage::compressionQuality(const std::shared_ptr<kit::Image>& image) {
  if (!image) return 1.0;
  const double length = static_cast<double>(image->jpegData(1.0).size());
  return length > kMaxJPEGBytes ? kMaxJPEGBytes / length : 1.0;
}

kit::Bytes UIImageCompressImage::compressedData(const std::shared_ptr<kit::Image>& image) {
  return compressedData(image, compressionQuality(image));
}

kit::Bytes UIImageCompressImage::compressedDataWithQuality(const std::shared_ptr<kit::Image>& image, double quality) {
  return compressedData(image, quality);
}

kit::Bytes UIImageCompressImage::compressedDataWithLength(const std::shared_ptr<kit::Image>& image, double bytes) {
  if (!image) return {};
  const double length = static_cast<double>(image->jpegData(1.0).size());
  return compressedData(image, length > bytes ? bytes / length : 1.0);
}

kit::Bytes UIImageCompressImage::compressedData(const std::shared_ptr<kit::Image>& image, double quality) {
  if (!(quality <= 1.0 && quality >= 0)) {
    std::fputs("compressionQuality <= 1.0 && compressionQuality >= 0\n", stderr);
    std::abort();
  }
  if (!image) return {};
  return image->jpegData(quality);
}
