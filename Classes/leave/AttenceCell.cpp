#include "leave/AttenceCell.h"

#include "core/PublicMethods.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Layer.h"

namespace {

std::shared_ptr<kit::Label> label(const char* text, const char* colour) {
  auto l = std::make_shared<kit::Label>();
  if (text) l->setText(std::string(text));
  l->setFont(kit::Font::systemFontOfSize(14));
  l->setTextColor(PublicMethods::hexStringToColor(colour));
  return l;
}

}  // namespace

std::shared_ptr<AttenceCell> AttenceCell::loadFromNib(const std::string& reuseIdentifier) {
  return std::make_shared<AttenceCell>(kit::TableViewCellStyle::Default, reuseIdentifier);
}

AttenceCell::AttenceCell(kit::TableViewCellStyle style, const std::string& reuseIdentifier)
    : kit::TableViewCell(style, reuseIdentifier) {
  beginLab_ = label("开始", "#999999");
  beginTimeLab_ = label("09:00", "#333333");
  endLab_ = label("结束", "#999999");
  endTimeLab_ = label("18:00", "#333333");
  durationLab_ = label("8小时", "#e4393c");
  filterBtn_ = kit::Button::buttonWithType(kit::ButtonType::Custom);
  filterBtn_->setTitle_forState(std::string("选择原因"), kit::ControlStateNormal);
  filterBtn_->setTitleColor_forState(PublicMethods::hexStringToColor("#e4393c"), kit::ControlStateNormal);
  filterBtn_->titleLabel()->setFont(kit::Font::systemFontOfSize(14));
  filterBtn_->layer().borderWidth = 0.5;
  filterBtn_->layer().borderColor = PublicMethods::hexStringToColor("#e4393c");
  filterBtn_->layer().cornerRadius = 3;
  for (const std::shared_ptr<kit::View>& v : std::initializer_list<std::shared_ptr<kit::View>>{
           beginLab_, beginTimeLab_, endLab_, endTimeLab_, durationLab_, filterBtn_})
    contentView()->addSubview(v);
}

void AttenceCell::layoutSubviews() {
  kit::TableViewCell::layoutSubviews();
  const double w = contentView()->bounds().width();
  beginLab_->setFrame({15, 15, 40, 20});
  beginTimeLab_->setFrame({55, 15, 80, 20});
  endLab_->setFrame({15, 45, 40, 20});
  endTimeLab_->setFrame({55, 45, 80, 20});
  durationLab_->setFrame({15, 72, 120, 20});
  filterBtn_->setFrame({w - 15 - 90, 35, 90, 30});
}
