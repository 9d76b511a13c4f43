#pragma once
// A settings row with a caption and an on/off switch, as its interface file
// "switchTableViewCell" lays it out; reused under that identifier. No
// behaviour of its own: the screen that fills it listens to the switch.
// The cell owns its subviews; the outlets are weak. Main thread only.
#include <memory>

#include "ui/TableViewCell.h"

namespace kit {
class Label;
class Switch;
}  // namespace kit

class switchTableViewCell : public kit::TableViewCell {
 public:
  static constexpr const char* kReuseIdentifier = "switchTableViewCell";

  static std::shared_ptr<switchTableViewCell> loadFromNib();
  switchTableViewCell();

  std::shared_ptr<kit::Label> nameLabel() const { return name_.lock(); }
  std::shared_ptr<kit::Switch> theSwitch() const { return switch_.lock(); }

  void layoutSubviews() override;

 private:
  std::weak_ptr<kit::Label> name_;
  std::weak_ptr<kit::Switch> switch_;
};
