#pragma once
// A row of the system-message list: title, time and text over a thin line.
// Built as its interface file "SystemMesgTableViewCell" lays it out; reused
// under "sysytemmesgcell". The cell owns its subviews; the outlets are weak
// references into them. Main thread only.
#include <memory>

#include "home/MesgEntryTableViewCell.h"

class SystemMesgTableViewCell : public MesgEntryTableViewCell {
 public:
  static constexpr const char* kReuseIdentifier = "sysytemmesgcell";

  static std::shared_ptr<SystemMesgTableViewCell> loadFromNib();
  SystemMesgTableViewCell();

  std::shared_ptr<kit::Label> sysMesgNameLab() const { return titleLab(); }
  std::shared_ptr<kit::Label> sysMesgDateLab() const { return timeLab(); }
  std::shared_ptr<kit::Label> sysMesgDetailLab() const { return textLab(); }

  // Whenever the selection is set (setSelected_animated): the name
  // "#4c4c4c", the date and text "#8c8c8c", the line 0.5 high in "#cccccc";
  // the text is 44 high.
};
