#pragma once
// Views added to a parent in one call. Main thread; the parent owns what is
// added to it.
#include <memory>
#include <string>
#include <string_view>

#include "ui/Geometry.h"

namespace kit {
class ImageView;
class View;
}  // namespace kit

class KLOUIHelper {
 public:
  // A plain view of the hexadecimal colour, added to the parent.
  static std::shared_ptr<kit::View> addViewWithFrame_backgroundColorStr_onView(const kit::Rect& frame,
                                                                             std::string_view colorText,
                                                                             kit::View& parent);
  // An image view of the bundle picture, added to the parent.
  static std::shared_ptr<kit::ImageView> addImageViewWithFrame_imageName_onView(const kit::Rect& frame,
                                                                              const std::string& imageName,
                                                                              kit::View& parent);
  // Rounds the view's corners to the radius and clips its content to them.
  static void view_setCornerRadius(kit::View& view, double radius);
};
