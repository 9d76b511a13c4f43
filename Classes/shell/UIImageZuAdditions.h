#pragma once
// Pictures of views, resized, fitted, clipped and stretched copies, and
// uncached bundle files. Images are immutable; each call makes a new one.
// Null in, null out. Main thread for imageWithView (it draws the view).
#include <memory>
#include <string>

#include "ui/Geometry.h"

namespace kit {
class Image;
class View;
}  // namespace kit

class UIImageZuAdditions {
 public:
  // The view drawn at its bounds' size, scale 1.
  static std::shared_ptr<kit::Image> imageWithView(kit::View& view);
  // Drawn into the size, aspect not kept (scale 1).
  static std::shared_ptr<kit::Image> scaleToSize(const std::shared_ptr<kit::Image>& image, kit::Size size);
  // The image's aspect fitted inside the size: the side that is
  // proportionally too long is shortened; drawn into that size (scale 1).
  static std::shared_ptr<kit::Image> scaleInSize(const std::shared_ptr<kit::Image>& image, kit::Size size);
  // The file "<resources>/<name>" read past the image cache; null when
  // missing (logged).
  static std::shared_ptr<kit::Image> imageFromMainBundleFile(const std::string& fileName);
  // The pixels inside the rectangle (in pixels, cut to the bitmap).
  static std::shared_ptr<kit::Image> clip(const std::shared_ptr<kit::Image>& image, const kit::Rect& pixelRect);
  // Stretchable with caps of half the width and half the height.
  static std::shared_ptr<kit::Image> stretch(const std::shared_ptr<kit::Image>& image);
};
