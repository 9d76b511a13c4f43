#pragma once
// A plain favourite-room row from its layout, with no behaviour of its own.
#include <memory>
#include <string>

#include "ui/TableViewCell.h"

class MyLikeMroomCell : public kit::TableViewCell {
 public:
  explicit MyLikeMroomCell(const std::string& reuseIdentifier = "MyLikeMroomCell")
      : kit::TableViewCell(kit::TableViewCellStyle::Default, reuseIdentifier) {}
  void awakeFromNib() {}
};
