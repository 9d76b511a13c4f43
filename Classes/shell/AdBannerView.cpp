/*
 * Creates a label and an icon with empty frames, then positions both whenever new text is
 * supplied: the text is measured, the label is sized from the result, and the icon is placed from
 * the label's final position.
 */
#include "shell/AdBannerView.h"

#include "ui/Font.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/TextMeasure.h"

AdBannerView::AdBannerView(const kit::Rect& frame) : kit::View(frame) {
  contextLab_ = std::make_shared<kit::Label>(kit::Rect());
  contextLab_->setBackgroundColor(kit::Color::clear());
  contextLab_->setTextColor(kit::Color::whiteColor());
  contextLab_->setFont(kit::Font::fontWithName_size(kFontName, kFontSize));
  contextLab_->setTextAlignment(kit::TextAlignment::Left);
  addSubview(contextLab_);

  titleImg_ = std::make_shared<kit::ImageView>(kit::Rect());
  titleImg_->setBackgroundColor(kit::Color::clear());
  addSubview(titleImg_);
}

std::shared_ptr<AdBannerView> AdBannerView::initWithFrame(const kit::Rect& frame) {
  return std::make_shared<AdBannerView>(frame);
}

kit::Size AdBannerView::getSizeOfStr(const std::optional<std::string>& text) const {
  if (!text) return {};
  kit::TextAttributes attributes;
  attributes.font = kit::Font::fontWithName_size(kFontName, kFontSize);
  return kit::TextMeasure::boundingRectWithSize_options_attributes(
             *text, {kMeasureWidth, kMeasureHeight}, kit::StringDrawingTruncatesLastVisibleLine, attributes)
      .size;
}

void AdBannerView::reloadBannerWithContext(const std::optional<std::string>& context) {
  const kit::Size size = getSizeOfStr(context);
  // The x of 100 is provisional, since the centring below replaces it; the width, y and height
  // stay.
  contextLab_->setFrame({100, 5, size.width + 25, 25});
  const kit::Rect label = contextLab_->frame();
  titleImg_->setFrame({label.x() - 20, label.y() + 3, 16, 16});
  // The banner's centre is in its superview's coordinates, the label's in
  // the banner's: the pair sits right of the middle only for a banner at x 0.
  contextLab_->setCenter({center().x + 25, contextLab_->center().y});
  // Runs after the label is centred, because it reads the label's new x. With a banner centre of
  // 160 and text 60 wide, the label is 85 wide and starts at 142.5, and the icon spans 116.5 to
  // 132.5.
  titleImg_->setCenter({contextLab_->frame().x() - 18, titleImg_->center().y});
  contextLab_->setText(context && !context->empty() ? *context : std::string(" "));
}
