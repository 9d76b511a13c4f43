/*
 * Creates the three subviews once in the constructor and places them in layoutSubviews, so their
 * frames follow the cell's current size. Texts, and whether the badge shows, are left to the user
 * of the cell.
 */
#include "leave/UserCenterCell.h"

#include "core/PublicMethods.h"
#include "ui/Label.h"
#include "ui/Layer.h"
#include "ui/TextField.h"

UserCenterCell::UserCenterCell(kit::TableViewCellStyle style, std::string reuseIdentifier)
    : kit::TableViewCell(style, std::move(reuseIdentifier)) {
  titleLab_ = std::make_shared<kit::Label>();
  titleLab_->setTextAlignment(kit::TextAlignment::Left);
  titleLab_->setFont(kit::Font::systemFontOfSize(15));
  titleLab_->setTextColor(PublicMethods::hexStringToColor("999999"));
  titleLab_->setBackgroundColor(kit::Color::clear());
  contentView()->addSubview(titleLab_);
  conTF_ = std::make_shared<kit::TextField>();
  conTF_->setFont(kit::Font::systemFontOfSize(15));
  conTF_->setTextAlignment(kit::TextAlignment::Right);
  conTF_->setClearButtonMode(kit::TextFieldViewMode::WhileEditing);
  // Disabled, so the field only displays its value and cannot be edited by a tap.
  conTF_->setEnabled(false);
  contentView()->addSubview(conTF_);
  remainLab_ = std::make_shared<kit::Label>();
  remainLab_->setBackgroundColor(kit::Color::gray());
  remainLab_->setFont(kit::Font::systemFontOfSize(11));
  remainLab_->setTextColor(PublicMethods::hexStringToColor("#ffffff"));
  remainLab_->layer().cornerRadius = 1;
  // Hidden from the start; a row with a balance to show has to unhide it.
  remainLab_->setHidden(true);
  contentView()->addSubview(remainLab_);
}

void UserCenterCell::layoutSubviews() {
  kit::TableViewCell::layoutSubviews();
  const kit::Rect b = contentView()->bounds();
  titleLab_->setFrame({10, 10, 100, b.height() - 20});
  conTF_->setFrame({b.width() - 140, 10, 135, b.height() - 20});
  // The title ends at x = 110, so the badge starts at 90 and overlaps the title's last 20 points.
  // It reads the title's frame, which must therefore be set first.
  remainLab_->setFrame({titleLab_->frame().maxX() - 20, 18, 100, 14});
}
