#include "approvals/BLOpenMenu.h"

#include "approvals/TableMenuCell.h"

void BLOpenMenu::shown(TableMenuCell& cell) {
  auto opened = std::static_pointer_cast<TableMenuCell>(cell.shared_from_this());
  auto previous = cell_.lock();
  if (previous == opened) return;
  if (previous) previous->setMenuHidden_animated_completionHandler(true, true);
  cell_ = opened;
  opened->setMenuHidden_animated_completionHandler(false, true);
}

bool BLOpenMenu::closeOnTap() {
  auto open = cell_.lock();
  if (!open) return false;
  open->setMenuHidden_animated_completionHandler(true, true);
  cell_.reset();
  return true;
}

void BLOpenMenu::reconfiguring(const std::shared_ptr<TableMenuCell>& cell) {
  if (cell_.lock() == cell) cell_.reset();
}
