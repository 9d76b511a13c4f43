/*
 * Draws one balance row entirely in code: a picture with a large white counter and its unit on
 * top. The constructor makes the views and layoutSubviews places them for the screen width.
 */
#include "leave/NewHolidayBankCell.h"

#include "core/PublicMethods.h"
#include "foundation/DeviceProfile.h"
#include "ui/CountingLabel.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

std::shared_ptr<NewHolidayBankCell> NewHolidayBankCell::loadFromNib() { return std::make_shared<NewHolidayBankCell>(); }

NewHolidayBankCell::NewHolidayBankCell() : kit::TableViewCell(kit::TableViewCellStyle::Default, kReuseIdentifier) {
  setSelectionStyle(kit::TableViewCellSelectionStyle::None);
  setBackgroundColor(kit::Color::clear());
  image_ = std::make_shared<kit::ImageView>();
  lab_ = std::make_shared<kit::Label>();
  counter_ = std::make_shared<kit::CountingLabel>(kit::Rect{100, 16.5, 123, 45});
  counter_->setTextAlignment(kit::TextAlignment::Right);
  counter_->setFont(kit::Font::systemFontOfSize(45));
  counter_->setTextColor(PublicMethods::hexStringToColor("#ffffff"));
  counter_->setFormat("%.1f");
  unit_ = std::make_shared<kit::Label>();
  unit_->setText(std::string("时"));
  unit_->setTextColor(PublicMethods::hexStringToColor("#ffffff"));
  // The picture goes in first so that the counter and unit are drawn over it.
  for (const std::shared_ptr<kit::View>& v : std::initializer_list<std::shared_ptr<kit::View>>{image_, lab_, counter_, unit_})
    contentView()->addSubview(v);
}

// Starts from 0 on each call, so a table reload runs the count again.
void NewHolidayBankCell::runnumberWithValue(double value) { counter_->countFrom_to(0, value); }

void NewHolidayBankCell::layoutSubviews() {
  kit::TableViewCell::layoutSubviews();
  const double w = contentView()->bounds().width(), h = contentView()->bounds().height();
  image_->setFrame({10, 0, w - 20, h});
  if (kit::DeviceProfile::current().screenWidth() == 320) {
    // In a content view of 320 by 65.5 the counter lands at x 52, y 2.25 and the unit at x 183, y
    // 19.25.
    counter_->setFrame({(w - 246) / 2 + 15, (h - 45) / 2 - 8, 123, 45});
    unit_->setFrame({counter_->frame().maxX() + 8, counter_->frame().y() + 17, 100, 30});
  } else {
    // 16.5 centres the 45 high counter in a row of 78; the unit follows at x 231, y 26.5.
    counter_->setFrame({100, 16.5, 123, 45});
    unit_->setFrame({counter_->frame().maxX() + 8, counter_->frame().y() + 10, 100, 30});
  }
}
