#pragma once
// Image views built in one call. Main thread.
#include <memory>
#include <string>
#include <vector>

#include "ui/Color.h"

namespace kit {
class ImageView;
}

class UIImageViewZuAdditions {
 public:
  // A table-header picture at (0, 0, 677, 42) showing the bundle file (read
  // past the image cache), taking touches, with one left-aligned label per
  // title at (30 + 550 * index, 3, 185, 36), system 18 in the colour, tag 0.
  static std::shared_ptr<kit::ImageView> imageViewTableViewHeader_withTitle_withTitleColor(
      const std::string& imageFileName, const std::vector<std::string>& titles, const kit::Color& titleColor);
};
