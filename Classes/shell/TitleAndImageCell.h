#pragma once
// A table cell with a title at the left and a round picture at the right.
// Main thread only; the cell owns its views.
#include <memory>
#include <string>

#include "ui/TableViewCell.h"

namespace kit {
class ImageView;
class Label;
}  // namespace kit

class TitleAndImageCell : public kit::TableViewCell {
 public:
  explicit TitleAndImageCell(kit::TableViewCellStyle style = kit::TableViewCellStyle::Default,
                             std::string reuseIdentifier = "");

  const std::shared_ptr<kit::Label>& titleLab() const { return titleLab_; }
  const std::shared_ptr<kit::ImageView>& conImg() const { return conImg_; }

  // Title at (15, 10, width / 2, height - 20), picture at (width - 90, 5, 60, 60).
  void layoutSubviews() override;

 private:
  std::shared_ptr<kit::Label> titleLab_;
  std::shared_ptr<kit::ImageView> conImg_;
};
