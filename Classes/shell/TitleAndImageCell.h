#pragma once
// A table cell with a title at the left and a round picture at the right.
// Main thread only; the cell owns its views.
#include <string>

#include "shell/RoundPictureCell.h"

class TitleAndImageCell : public RoundPictureCell {
 public:
  explicit TitleAndImageCell(kit::TableViewCellStyle style = kit::TableViewCellStyle::Default,
                             std::string reuseIdentifier = "");

  // Title at (15, 10, width / 2, height - 20), picture at (width - 90, 5, 60, 60).
  void layoutSubviews() override;
};
