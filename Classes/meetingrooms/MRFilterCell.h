#pragma once
// One option of the filter panel's list: its label and, for the devices,
// a switch.
#include <memory>
#include <string>

#include "ui/TableViewCell.h"

namespace kit {
class Label;
class Switch;
}  // namespace kit

class MRFilterCell : public kit::TableViewCell {
 public:
  static constexpr const char* kReuseIdentifier = "meeting_filter";
  MRFilterCell();
  const std::shared_ptr<kit::Label>& keywordLab() const { return keywordLab_; }
  const std::shared_ptr<kit::Switch>& keywordSwitch() const { return keywordSwitch_; }

 private:
  std::shared_ptr<kit::Label> keywordLab_;
  std::shared_ptr<kit::Switch> keywordSwitch_;
};
