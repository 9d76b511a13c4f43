#include "home/TaskCell.h"

#include "core/PublicMethods.h"
#include "ui/Font.h"
#include "ui/Image.h"
#include "ui/Layer.h"

namespace {

kit::Color grey(int value) { return kit::Color::rgb255(value, value, value); }

kit::AttributedString description(const kit::Value& memo) {
  kit::ParagraphStyle style;
  style.alignment = kit::TextAlignment::Left;
  style.firstLineHeadIndent = 10;
  style.headIndent = 10;
  style.minimumLineHeight = 13;
  style.maximumLineHeight = 17;
  style.lineHeightMultiple = 10;
  kit::TextAttributes attributes;
  attributes.font = kit::Font::systemFontOfSize(13);
  attributes.foregroundColor = grey(0x99);
  attributes.paragraphStyle = style;
  return kit::AttributedString(memo.stringOrNil().value_or(""), attributes);
}

}  // namespace

TaskCell::TaskCell() {
  setBackgroundColor(kit::Color::whiteColor());
  auto content = contentView();
  icon_ = std::make_shared<kit::ImageView>();
  icon_->layer().cornerRadius = 11;
  icon_->layer().masksToBounds = true;
  content->addSubview(icon_);
  titleLabel_ = std::make_shared<kit::Label>();
  titleLabel_->setFont(kit::Font::systemFontOfSize(15));
  titleLabel_->setTextColor(grey(0x66));
  titleLabel_->setTextAlignment(kit::TextAlignment::Center);
  content->addSubview(titleLabel_);
  detailLabel_ = std::make_shared<kit::Label>();
  detailLabel_->setFont(kit::Font::systemFontOfSize(12));
  detailLabel_->setTextColor(grey(0x66));
  detailLabel_->setNumberOfLines(0);
  detailLabel_->setTextAlignment(kit::TextAlignment::Center);
  content->addSubview(detailLabel_);
  descrTextView_ = std::make_shared<kit::Label>();
  descrTextView_->setBackgroundColor(PublicMethods::hexStringToColor("#FAFAFA"));
  descrTextView_->setTextColor(grey(0x66));
  descrTextView_->setNumberOfLines(0);
  descrTextView_->setHidden(true);
  content->addSubview(descrTextView_);
  checkBtn_ = std::make_shared<kit::Button>(kit::ButtonType::Custom);
  checkBtn_->layer().cornerRadius = 18.5;
  checkBtn_->addTarget_action_forControlEvents(
      this, [this](kit::Control& sender) { showDescInfo(static_cast<kit::Button&>(sender)); },
      kit::ControlEventTouchUpInside);
  content->addSubview(checkBtn_);
}

void TaskCell::layoutSubviews() {
  kit::CollectionViewCell::layoutSubviews();
  const double w = bounds().width(), h = bounds().height();
  checkBtn_->setFrame({w - 37, 0, 37, 37});
  icon_->setFrame({w / 2 - 11, 31, 22, 22});
  titleLabel_->setFrame({w / 2 - 50, 31 + 22 + 10, 100, 15});
  detailLabel_->setFrame({10, titleLabel_->frame().maxY() + 8, w - 20, 16});
  descrTextView_->setFrame({0, 0, w, h});
}

void TaskCell::cellConfigWithData_showDetail_checked_isInstalled(const KTLOFunctionData& data, bool showDetail,
                                                                 bool checked, bool isInstalled) {
  icon_->setImageWithURL_placeholderImage(data.photoKey.stringOrNil(), kit::Image::imageNamed("defaultItenIcon.png"));
  titleLabel_->setText(data.appName.stringOrNil());
  detailLabel_->setText(data.appSubName.stringOrNil());
  descrTextView_->setAttributedText(description(data.memo));
  descrTextView_->setHidden(!showDetail);
  checkBtn_->setHidden(showDetail);
  checked_ = checked;
  if (isInstalled) {
    checkBtn_->setTitle_forState(kInstalledTitle, kit::ControlStateNormal);
    checkBtn_->setTitleColor_forState(grey(0x99), kit::ControlStateNormal);
    checkBtn_->titleLabel()->setFont(kit::Font::systemFontOfSize(11));
    checkBtn_->setImage_forState(nullptr, kit::ControlStateNormal);
    checkBtn_->setEnabled(false);
    titleLabel_->setTextColor(grey(0x99));
    detailLabel_->setTextColor(grey(0x99));
  } else {
    checkBtn_->setEnabled(true);
    checkBtn_->setTitle_forState(std::nullopt, kit::ControlStateNormal);
    checkBtn_->setImage_forState(checked ? PublicMethods::getSkinUIImage(kCheckedPicture)
                                         : kit::Image::imageNamed(kUncheckedPicture),
                                 kit::ControlStateNormal);
    titleLabel_->setTextColor(grey(0x66));
    detailLabel_->setTextColor(grey(0x66));
  }
}

void TaskCell::showDescInfo(kit::Button& button) {
  checked_ = !checked_;
  button.setImage_forState(checked_ ? PublicMethods::getSkinUIImage(kCheckedPicture)
                                    : kit::Image::imageNamed(kUncheckedPicture),
                           kit::ControlStateNormal);
  if (auto d = delegate.lock()) d->checkBtnOfTaskCellClick(button.tag());
}
