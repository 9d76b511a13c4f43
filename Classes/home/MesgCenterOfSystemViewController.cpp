/*
 * Shows each system message as three labels, with paging and deletion left to the base class. No
 * action is tied to a row here, so the cells need no link back to the screen.
 */
#include "home/MesgCenterOfSystemViewController.h"

#include "home/SystemMesgTableViewCell.h"
#include "ui/Label.h"

std::shared_ptr<MesgCenterOfSystemViewController> MesgCenterOfSystemViewController::initWithNibName_bundle(
    const std::optional<std::string>&, const std::optional<std::string>&) {
  return make<MesgCenterOfSystemViewController>();
}

MesgCenterOfSystemViewController::MesgCenterOfSystemViewController() = default;

std::shared_ptr<kit::TableViewCell> MesgCenterOfSystemViewController::tableView_cellForRowAtIndexPath(
    kit::TableView& tableView, kit::IndexPath indexPath) {
  auto cell = std::dynamic_pointer_cast<SystemMesgTableViewCell>(
      tableView.dequeueReusableCellWithIdentifier(SystemMesgTableViewCell::kReuseIdentifier));
  if (!cell) {
    cell = SystemMesgTableViewCell::loadFromNib();
    // Set once per cell, as it stays with the cell through reuse.
    cell->setSelectionStyle(kit::TableViewCellSelectionStyle::None);
  }
  const kit::Value& entry = entryAt(indexPath.section);
  // The three labels are written on each pass, even when an entry has no text, because a reused
  // cell still carries the previous message.
  if (auto v = cell->sysMesgNameLab()) v->setText(entry["title"].stringOrNil());
  if (auto v = cell->sysMesgDateLab()) v->setText(entry["time"].stringOrNil());
  if (auto v = cell->sysMesgDetailLab()) v->setText(entry["content"].stringOrNil());
  return cell;
}
