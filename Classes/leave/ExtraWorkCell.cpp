#include "leave/ExtraWorkCell.h"

#include "core/PublicMethods.h"
#include "ui/Label.h"

std::shared_ptr<ExtraWorkCell> ExtraWorkCell::loadFromNib(const std::string& reuseIdentifier) {
  return std::make_shared<ExtraWorkCell>(kit::TableViewCellStyle::Default, reuseIdentifier);
}

ExtraWorkCell::ExtraWorkCell(kit::TableViewCellStyle style, const std::string& reuseIdentifier)
    : kit::TableViewCell(style, reuseIdentifier) {
  auto label = [this](const char* text, const char* colour, double size) {
    auto l = std::make_shared<kit::Label>();
    l->setText(std::string(text));
    l->setTextColor(PublicMethods::hexStringToColor(colour));
    l->setFont(kit::Font::systemFontOfSize(size));
    contentView()->addSubview(l);
    return l;
  };
  startLab_ = label("开始", "#999999", 14);
  starTimeLab_ = label("2014-10-24 18:30", "#333333", 14);
  endLab_ = label("结束", "#999999", 14);
  endTimeLab_ = label("2014-10-24 22:30", "#333333", 14);
  durationLab_ = label("4小时", "#e4393c", 15);
  durationLab_->setTextAlignment(kit::TextAlignment::Right);
}

void ExtraWorkCell::layoutSubviews() {
  kit::TableViewCell::layoutSubviews();
  const double w = contentView()->bounds().width();
  startLab_->setFrame({15, 20, 40, 22});
  starTimeLab_->setFrame({55, 20, 160, 22});
  endLab_->setFrame({15, 58, 40, 22});
  endTimeLab_->setFrame({55, 58, 160, 22});
  durationLab_->setFrame({w - 15 - 80, 39, 80, 22});
}
