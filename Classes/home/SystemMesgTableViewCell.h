#pragma once
// A row of the system-message list: title, time and text over a thin line.
// Built as its interface file "SystemMesgTableViewCell" lays it out; reused
// under "sysytemmesgcell". The cell owns its subviews; the outlets are weak
// references into them. Main thread only.
#include <memory>

#include "ui/TableViewCell.h"

namespace kit {
class Label;
}  // namespace kit

class SystemMesgTableViewCell : public kit::TableViewCell {
 public:
  static constexpr const char* kReuseIdentifier = "sysytemmesgcell";

  static std::shared_ptr<SystemMesgTableViewCell> loadFromNib();
  SystemMesgTableViewCell();

  std::shared_ptr<kit::Label> sysMesgNameLab() const { return name_.lock(); }
  std::shared_ptr<kit::Label> sysMesgDateLab() const { return date_.lock(); }
  std::shared_ptr<kit::Label> sysMesgDetailLab() const { return detail_.lock(); }
  std::shared_ptr<kit::View> cellLine() const { return line_.lock(); }

  // Whenever the selection is set: the name "#4c4c4c", the date and text
  // "#8c8c8c", the line 0.5 high in "#cccccc".
  void setSelected_animated(bool on, bool animated) override;
  void layoutSubviews() override;

 private:
  std::weak_ptr<kit::Label> name_;
  std::weak_ptr<kit::Label> date_;
  std::weak_ptr<kit::Label> detail_;
  std::weak_ptr<kit::View> line_;
};
