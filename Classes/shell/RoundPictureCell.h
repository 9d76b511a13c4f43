#pragma once
// A table cell holding a title (16-point system font, clear background) and
// a picture clipped to its rounded corners. Subclasses place the two and
// set the rounding in layoutSubviews. Main thread only; the cell owns its
// views.
#include <memory>
#include <string>

#include "ui/TableViewCell.h"

namespace kit {
class ImageView;
class Label;
}  // namespace kit

class RoundPictureCell : public kit::TableViewCell {
 public:
  const std::shared_ptr<kit::Label>& titleLab() const { return titleLab_; }
  const std::shared_ptr<kit::ImageView>& conImg() const { return conImg_; }

 protected:
  RoundPictureCell(kit::TableViewCellStyle style, std::string reuseIdentifier);

 private:
  std::shared_ptr<kit::Label> titleLab_;
  std::shared_ptr<kit::ImageView> conImg_;
};
