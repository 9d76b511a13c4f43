#pragma once
// An image view of a bundle picture in one call. Main thread.
#include <memory>
#include <string>

#include "ui/Geometry.h"

namespace kit {
class ImageView;
}

class UIImageViewKTLOCustomUIImageView {
 public:
  // That frame, the bundle picture of that name (logged when missing), the
  // tag and touches on or off.
  static std::shared_ptr<kit::ImageView> getImageViewWithframe_imageName_tag_userInteractionEnable(
      const kit::Rect& frame, const std::string& imageName, int tag, bool userInteractionEnabled);
};
