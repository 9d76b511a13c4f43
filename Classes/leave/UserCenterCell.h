#pragma once
// A row of the leave request form: the title at the left, the value at the
// right in a disabled field, and a small grey balance badge. Main thread.
#include <memory>

#include "ui/TableViewCell.h"

namespace kit {
class Label;
class TextField;
}  // namespace kit

class UserCenterCell : public kit::TableViewCell {
 public:
  UserCenterCell(kit::TableViewCellStyle style, std::string reuseIdentifier);

  const std::shared_ptr<kit::Label>& titleLab() const { return titleLab_; }
  const std::shared_ptr<kit::TextField>& conTF() const { return conTF_; }
  const std::shared_ptr<kit::Label>& remainLab() const { return remainLab_; }
  void layoutSubviews() override;

 private:
  std::shared_ptr<kit::Label> titleLab_;
  std::shared_ptr<kit::TextField> conTF_;
  std::shared_ptr<kit::Label> remainLab_;
};
