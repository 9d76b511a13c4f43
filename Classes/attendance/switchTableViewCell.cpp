/*
 * Builds a cell with a name and a switch; the constructor adds both to the content view, and
 * layoutSubviews places them from its current size.
 */
#include "attendance/switchTableViewCell.h"

#include "ui/Font.h"
#include "ui/Label.h"
#include "ui/Switch.h"

std::shared_ptr<switchTableViewCell> switchTableViewCell::loadFromNib() { return std::make_shared<switchTableViewCell>(); }

switchTableViewCell::switchTableViewCell() : kit::TableViewCell(kit::TableViewCellStyle::Default, kReuseIdentifier) {
  auto name = std::make_shared<kit::Label>();
  name->setFont(kit::Font::systemFontOfSize(15));
  auto toggle = std::make_shared<kit::Switch>();
  contentView()->addSubview(name);
  contentView()->addSubview(toggle);
  name_ = name;
  switch_ = toggle;
}

void switchTableViewCell::layoutSubviews() {
  kit::TableViewCell::layoutSubviews();
  const double w = contentView()->bounds().width(), h = contentView()->bounds().height();
  // Each view is placed only if its getter still gives one. At width 320 the name spans 15 to 244,
  // leaving 76 at the right for the switch and its margin.
  if (auto v = nameLabel()) v->setFrame({15, 0, w - 15 - 76, h});
  // The switch keeps its fixed size, ends 15 before the right edge and is centred in the height.
  if (auto v = theSwitch()) v->setFrame({w - 15 - kit::Switch::kSize.width, (h - kit::Switch::kSize.height) / 2,
                                         kit::Switch::kSize.width, kit::Switch::kSize.height});
}
