/*
 * Builds a form row in code and offers it under an interface file's name. loadFromNib registers
 * the builder and then loads by that name; the builder constructs the cell, which creates the
 * views with default frames, and runs awakeFromNib for the colour and the frames of one screen
 * height. A cell made directly by the constructor lacks that second step.
 */
#include "login/AccountAndPlaceholderTableViewCell.h"

#include <mutex>

#include "foundation/DeviceProfile.h"
#include "shell/UIColorZuAdditions.h"
#include "ui/Font.h"
#include "ui/Label.h"
#include "ui/Nib.h"
#include "ui/TextField.h"

void AccountAndPlaceholderTableViewCell::registerNib() {
  static std::once_flag once;
  std::call_once(once, [] {
    kit::NibRegistry::shared().registerBuilder(kNibName, [](kit::Object*) -> kit::NibViews {
      auto cell = std::make_shared<AccountAndPlaceholderTableViewCell>();
      cell->awakeFromNib();
      return {cell};
    });
  });
}

std::shared_ptr<AccountAndPlaceholderTableViewCell> AccountAndPlaceholderTableViewCell::loadFromNib() {
  registerNib();
  auto views = kit::loadNibNamed(kNibName, nullptr);
  // No views, or a first view of another class, gives null, so callers must check the result.
  return views.empty() ? nullptr : std::dynamic_pointer_cast<AccountAndPlaceholderTableViewCell>(views.front());
}

AccountAndPlaceholderTableViewCell::AccountAndPlaceholderTableViewCell()
    : kit::TableViewCell(kit::TableViewCellStyle::Default, kNibName) {
  setFrame(kit::Rect(0, 0, kit::DeviceProfile::current().screenWidth(), 53));
  auto label = std::make_shared<kit::Label>(kit::Rect(15, 12, 61, 29));
  label->setFont(kit::Font::systemFontOfSize(15));
  auto field = std::make_shared<kit::TextField>(kit::Rect(77, 12, 228, 29));
  field->setFont(kit::Font::systemFontOfSize(15));
  field->setClearButtonMode(kit::TextFieldViewMode::WhileEditing);
  // The content view must take both views before the constructor ends; the outlets are weak and
  // would otherwise expire with the local pointers.
  contentView()->addSubview(label);
  contentView()->addSubview(field);
  AccountLabel_ = label;
  AccoutntTextField_ = field;
}

void AccountAndPlaceholderTableViewCell::awakeFromNib() {
  auto label = AccountLabel();
  auto field = AccoutntTextField();
  if (label) label->setTextColor(UIColorZuAdditions::colorWithHexString("#666666"));
  // Only a height of exactly 736 gets the wider field, which then ends at 79 + 291 = 370 instead
  // of 77 + 228 = 305.
  if (kit::DeviceProfile::current().screenHeight() != 736) return;
  if (label) label->setFrame(kit::Rect(17, 12, 61, 29));
  if (field) field->setFrame(kit::Rect(79, 12, 291, 29));
}

void AccountAndPlaceholderTableViewCell::setSelected_animated(bool on, bool animated) {
  kit::TableViewCell::setSelected_animated(on, animated);
}
