#pragma once
// A row of the add-record form: a title at the left, a right-aligned value
// ending at the row's right edge, an optional arrow (made when first asked
// for) and a thin line at the bottom. Reused under "cell". Main thread.
#include <memory>

#include "ui/TableViewCell.h"

namespace kit {
class ImageView;
class Label;
}  // namespace kit

class KLOASAddRecordCell : public kit::TableViewCell {
 public:
  static constexpr const char* kReuseIdentifier = "cell";
  static constexpr double kHeight = 45;

  KLOASAddRecordCell(kit::TableViewCellStyle style, const std::string& reuseIdentifier);

  const std::shared_ptr<kit::Label>& titleLabel() const { return title_; }
  const std::shared_ptr<kit::Label>& detailLabel() const { return detail_; }
  // Made and added on first use.
  const std::shared_ptr<kit::ImageView>& rightArrow();
  bool hasRightArrow() const { return arrow_ != nullptr; }
  // The value label back at its place.
  void resetDetailLabelFrame();
  void layoutSubviews() override;

 private:
  std::shared_ptr<kit::Label> title_, detail_;
  std::shared_ptr<kit::ImageView> arrow_;
  std::shared_ptr<kit::View> line_;
};
