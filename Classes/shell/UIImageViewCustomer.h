#pragma once
// Image views of bundle pictures made in one call. Main thread.
#include <memory>
#include <optional>
#include <string>

#include "ui/Color.h"
#include "ui/Geometry.h"

namespace kit {
class ImageView;
}

class UIImageViewCustomer {
 public:
  // The frame and the bundle picture of that name (logged when missing).
  static std::shared_ptr<kit::ImageView> imageViewWithFrame_imageName(const kit::Rect& frame,
                                                                      const std::string& imageName);
  // The same, clipped to its bounds; the border width is set only above
  // 0.001, the border colour only when given, the corner radius only above
  // 0.001.
  static std::shared_ptr<kit::ImageView> imageViewWithFrame_imageName_borderWidth_BorderColor_AndcornerRadius(
      const kit::Rect& frame, const std::string& imageName, double borderWidth,
      const std::optional<kit::Color>& borderColor, double cornerRadius);
};
