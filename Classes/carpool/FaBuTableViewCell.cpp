#include "carpool/FaBuTableViewCell.h"

#include <mutex>

#include "core/PublicMethods.h"
#include "foundation/DeviceProfile.h"
#include "ui/Label.h"
#include "ui/Nib.h"
#include "ui/TextField.h"

FaBuTableViewCell::FaBuTableViewCell() : kit::TableViewCell(kit::TableViewCellStyle::Default, kNibName) {}

kit::NibViews FaBuTableViewCell::build(kit::Object*) {
  auto cell = std::make_shared<FaBuTableViewCell>();
  const double w = kit::DeviceProfile::current().screenWidth();
  cell->setFrame({0, 0, w, 44});
  auto title = std::make_shared<kit::Label>(kit::Rect(15, 12, 70, 20));
  title->setFont(kit::Font::systemFontOfSize(15));
  title->setTextColor(PublicMethods::hexStringToColor("666666"));
  title->setBackgroundColor(kit::Color::clear());
  title->setTextAlignment(kit::TextAlignment::Left);
  cell->contentView()->addSubview(title);
  auto field = std::make_shared<kit::TextField>(kit::Rect(88, 7, w - 88 - 38, 30));
  field->setFont(kit::Font::systemFontOfSize(15));
  field->setTextAlignment(kit::TextAlignment::Right);
  field->setReturnKeyType(kit::ReturnKeyType::Done);
  field->setTextColor(PublicMethods::hexStringToColor("999999"));
  field->setClearButtonMode(kit::TextFieldViewMode::WhileEditing);
  cell->contentView()->addSubview(field);
  cell->theTitle_ = title;
  cell->contentTextField_ = field;
  return {cell};
}

void FaBuTableViewCell::registerNib() {
  static std::once_flag once;
  std::call_once(once, [] { kit::NibRegistry::shared().registerBuilder(kNibName, build); });
}

std::shared_ptr<FaBuTableViewCell> FaBuTableViewCell::loadFromNib() {
  registerNib();
  auto views = kit::loadNibNamed(kNibName, nullptr);
  return views.empty() ? nullptr : std::dynamic_pointer_cast<FaBuTableViewCell>(views.front());
}
