#pragma once
// A table cell with a round head picture at the left and a title beside it.
// Main thread only; the cell owns its views.
#include <memory>
#include <string>

#include "ui/TableViewCell.h"

namespace kit {
class ImageView;
class Label;
}  // namespace kit

class UserHeaderImageCell : public kit::TableViewCell {
 public:
  explicit UserHeaderImageCell(kit::TableViewCellStyle style = kit::TableViewCellStyle::Default,
                               std::string reuseIdentifier = "");

  const std::shared_ptr<kit::Label>& titleLab() const { return titleLab_; }
  const std::shared_ptr<kit::ImageView>& conImg() const { return conImg_; }

  // Title at (100, 40, 100, 20), picture at (10, 10, 70, 70) rounded by 35.
  void layoutSubviews() override;

 private:
  std::shared_ptr<kit::Label> titleLab_;
  std::shared_ptr<kit::ImageView> conImg_;
};
