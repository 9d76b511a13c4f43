/*
 * Builds the captcha row in code and serves it through the interface-file registry. loadFromNib
 * makes sure the builder is registered, and the builder constructs the cell and then calls
 * awakeFromNib, which sets the label's colour. The frames are settled in the constructor from the
 * screen width and are not adapted later.
 */
#include "login/AuthCodeTableViewCell.h"

#include <mutex>

#include "foundation/DeviceProfile.h"
#include "shell/UIColorZuAdditions.h"
#include "ui/Font.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Nib.h"
#include "ui/TextField.h"

void AuthCodeTableViewCell::registerNib() {
  static std::once_flag once;
  std::call_once(once, [] {
    kit::NibRegistry::shared().registerBuilder(kNibName, [](kit::Object*) -> kit::NibViews {
      auto cell = std::make_shared<AuthCodeTableViewCell>();
      cell->awakeFromNib();
      return {cell};
    });
  });
}

std::shared_ptr<AuthCodeTableViewCell> AuthCodeTableViewCell::loadFromNib() {
  registerNib();
  auto views = kit::loadNibNamed(kNibName, nullptr);
  return views.empty() ? nullptr : std::dynamic_pointer_cast<AuthCodeTableViewCell>(views.front());
}

AuthCodeTableViewCell::AuthCodeTableViewCell() : kit::TableViewCell(kit::TableViewCellStyle::Default, kNibName) {
  const double width = kit::DeviceProfile::current().screenWidth();
  setFrame(kit::Rect(0, 0, width, 53));
  auto label = std::make_shared<kit::Label>(kit::Rect(15, 12, 61, 29));
  label->setFont(kit::Font::systemFontOfSize(15));
  // The field takes what the label and the picture leave: on a width of 320 it is 143 wide and
  // ends at 220, 5 points before the picture, which runs from 225 to 305.
  auto field = std::make_shared<kit::TextField>(kit::Rect(77, 12, width - 77 - 100, 29));
  field->setFont(kit::Font::systemFontOfSize(15));
  auto picture = std::make_shared<kit::ImageView>(kit::Rect(width - 95, 9, 80, 35));
  // The element type is spelled out because the three pointers differ in type and a plain braced
  // list could not be deduced. Adding them here also keeps them alive for the weak outlets.
  for (const std::shared_ptr<kit::View>& v : std::initializer_list<std::shared_ptr<kit::View>>{label, field, picture})
    contentView()->addSubview(v);
  authCodeLabel_ = label;
  authCodeTextField_ = field;
  authImageView_ = picture;
}

void AuthCodeTableViewCell::awakeFromNib() {
  // The lock yields null once the label is gone, and the colour is then skipped.
  if (auto label = authCodeLabel())
    label->setTextColor(UIColorZuAdditions::colorWithHexString("#666666"));
}

void AuthCodeTableViewCell::setSelected_animated(bool on, bool animated) {
  kit::TableViewCell::setSelected_animated(on, animated);
}
