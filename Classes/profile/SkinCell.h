#pragma once
// A row of the skin chooser: the skin's preview with its caption inside it,
// drawn as chosen (a blue border and the tick at the preview's top-right
// corner) or not. Made in code; the table owns it. Main thread only.
#include <memory>

#include "ui/Geometry.h"
#include "ui/TableViewCell.h"

namespace kit {
class ImageView;
class Label;
}  // namespace kit

class SkinCell : public kit::TableViewCell {
 public:
  static constexpr double kRowHeight = 95;

  SkinCell(kit::TableViewCellStyle style, std::string reuseIdentifier);

  // YES draws the cell as chosen; NO leaves it as it is.
  void setSelected_animated(bool on, bool animated) override;
  // YES draws the cell as not chosen.
  void setDeSelected(bool on);

  const std::shared_ptr<kit::ImageView>& skinImg() const { return skinImg_; }
  const std::shared_ptr<kit::Label>& nameL() const { return nameL_; }
  const kit::Rect& skinImgFrame() const { return skinImgFrame_; }
  // Null until the cell was first drawn as chosen.
  const std::shared_ptr<kit::ImageView>& arrowImg() const { return arrowImg_; }
  const std::shared_ptr<kit::ImageView>& selectImg();

 private:
  std::shared_ptr<kit::ImageView> skinImg_;
  std::shared_ptr<kit::Label> nameL_;
  kit::Rect skinImgFrame_;
  std::shared_ptr<kit::ImageView> arrowImg_;
  std::shared_ptr<kit::ImageView> selectImg_;
};
