#pragma once
// A line of the booking detail layout: its label on the left, its value
// after it. Built from its layout in code. Main thread only.
#include <memory>
#include <string>

#include "ui/TableViewCell.h"

namespace kit {
class Label;
}

class MROrderDetailCell : public kit::TableViewCell {
 public:
  static constexpr const char* kReuseIdentifier = "meetingroomOrdering";

  explicit MROrderDetailCell(const std::string& reuseIdentifier = kReuseIdentifier);
  static std::shared_ptr<MROrderDetailCell> loadFromNib();

  const std::shared_ptr<kit::Label>& mrDetailTitleLab() const { return mrDetailTitleLab_; }
  const std::shared_ptr<kit::Label>& mrDetailInfoLab() const { return mrDetailInfoLab_; }

 private:
  std::shared_ptr<kit::Label> mrDetailTitleLab_, mrDetailInfoLab_;
};
