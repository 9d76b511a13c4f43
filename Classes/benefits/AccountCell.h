#pragma once
// An account row with a switch: title, tips, switch and separator line are
// made with the cell; the background picture, the text field and the
// account label are made on first access and only then join the cell.
// No screen shows it yet. Main thread only.
#include <memory>
#include <string>

#include "ui/TableViewCell.h"

namespace kit {
class ImageView;
class Label;
class Switch;
class TextField;
}  // namespace kit

class AccountCell : public kit::TableViewCell {
 public:
  AccountCell(kit::TableViewCellStyle style, std::string reuseIdentifier);

  void layoutSubviews() override;

  const std::shared_ptr<kit::Label>& titleLab() const { return titleLab_; }
  const std::shared_ptr<kit::Label>& tipsLab() const { return tipsLab_; }
  const std::shared_ptr<kit::Switch>& accountSwitch() const { return accountSwitch_; }
  const std::shared_ptr<kit::ImageView>& lineImg() const { return lineImg_; }
  const std::shared_ptr<kit::ImageView>& bgIMg();
  const std::shared_ptr<kit::TextField>& accountTF();
  const std::shared_ptr<kit::Label>& accountLab();

 private:
  std::shared_ptr<kit::Label> titleLab_, tipsLab_, accountLab_;
  std::shared_ptr<kit::Switch> accountSwitch_;
  std::shared_ptr<kit::ImageView> lineImg_, bgIMg_;
  std::shared_ptr<kit::TextField> accountTF_;
};
