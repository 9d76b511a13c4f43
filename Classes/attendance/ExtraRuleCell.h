#pragma once
// A row of the overtime rules, as its interface file "ExtraRuleCell" lays it
// out: the title at the left, a switch and a detail text at the right.
// Reused under "useforrxtraadd". The cell owns its subviews. Main thread.
#include <memory>

#include "ui/TableViewCell.h"

namespace kit {
class Label;
class Switch;
}  // namespace kit

class ExtraRuleCell : public kit::TableViewCell {
 public:
  static constexpr const char* kReuseIdentifier = "useforrxtraadd";

  static std::shared_ptr<ExtraRuleCell> loadFromNib();
  ExtraRuleCell();

  const std::shared_ptr<kit::Label>& ruleTitleLab() const { return title_; }
  const std::shared_ptr<kit::Switch>& ruleSitch() const { return switch_; }
  const std::shared_ptr<kit::Label>& reuleDetailLab() const { return detail_; }
  void layoutSubviews() override;

 private:
  std::shared_ptr<kit::Label> title_, detail_;
  std::shared_ptr<kit::Switch> switch_;
};
