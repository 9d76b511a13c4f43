#include "home/SystemMesgTableViewCell.h"

std::shared_ptr<SystemMesgTableViewCell> SystemMesgTableViewCell::loadFromNib() {
  auto cell = std::make_shared<SystemMesgTableViewCell>();
  cell->setSelected_animated(false, false);
  return cell;
}

SystemMesgTableViewCell::SystemMesgTableViewCell() : MesgEntryTableViewCell(kReuseIdentifier, {"#8c8c8c", "#8c8c8c", 44}) {}
