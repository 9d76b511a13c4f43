#pragma once
// A table cell with a round head picture at the left and a title beside it.
// Main thread only; the cell owns its views.
#include <string>

#include "shell/RoundPictureCell.h"

class UserHeaderImageCell : public RoundPictureCell {
 public:
  explicit UserHeaderImageCell(kit::TableViewCellStyle style = kit::TableViewCellStyle::Default,
                               std::string reuseIdentifier = "");

  // Title at (100, 40, 100, 20), picture at (10, 10, 70, 70) rounded by 35.
  void layoutSubviews() override;
};
