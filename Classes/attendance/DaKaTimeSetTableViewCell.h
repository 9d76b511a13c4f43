#pragma once
// A settings row with a caption at the left and its value at the right, as
// its interface file "DaKaTimeSetTableViewCell" lays it out; reused under
// that identifier. No behaviour of its own. The cell owns its subviews; the
// outlets are weak. Main thread only.
#include <memory>

#include "ui/TableViewCell.h"

namespace kit {
class Label;
}  // namespace kit

class DaKaTimeSetTableViewCell : public kit::TableViewCell {
 public:
  static constexpr const char* kReuseIdentifier = "DaKaTimeSetTableViewCell";

  static std::shared_ptr<DaKaTimeSetTableViewCell> loadFromNib();
  DaKaTimeSetTableViewCell();

  std::shared_ptr<kit::Label> nameLabel() const { return name_.lock(); }
  std::shared_ptr<kit::Label> detailLabel() const { return detail_.lock(); }

  void layoutSubviews() override;

 private:
  std::weak_ptr<kit::Label> name_;
  std::weak_ptr<kit::Label> detail_;
};
