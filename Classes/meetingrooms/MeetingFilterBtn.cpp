/*
 * Builds a tab button from a text label and a small arrow image, and recolours both when the tab
 * opens or closes. The factory creates the two child views that setOpenLook later changes, so a
 * button meant to switch looks has to come from initWithFrame_withTitle_image.
 */
#include "meetingrooms/MeetingFilterBtn.h"

#include "core/PublicMethods.h"
#include "ui/Font.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

MeetingFilterBtn::MeetingFilterBtn(const kit::Rect& frame) : kit::Button(frame) {}

std::shared_ptr<MeetingFilterBtn> MeetingFilterBtn::initWithFrame_withTitle_image(const kit::Rect& frame,
                                                                                  const std::string& title,
                                                                                  const std::string& image) {
  auto button = std::make_shared<MeetingFilterBtn>(frame);
  button->setBackgroundColor(kit::Color::whiteColor());
  // With a frame 39 high the label is 39 - 26 = 13 high, leaving 13 above and below.
  button->titleLab_ = std::make_shared<kit::Label>(kit::Rect(28, 13, 30, frame.height() - 26));
  button->titleLab_->setBackgroundColor(kit::Color::clear());
  button->titleLab_->setTextColor(PublicMethods::hexStringToColor("#666666"));
  button->titleLab_->setFont(kit::Font::systemFontOfSize(14));
  button->titleLab_->setText(title);
  // Touches pass through the label and the arrow, so the whole area acts as one button.
  button->titleLab_->setUserInteractionEnabled(false);
  button->addSubview(button->titleLab_);
  button->statesImg_ = std::make_shared<kit::ImageView>(kit::Rect(28 + 30 + 5, 17, 7, 4));
  button->statesImg_->setImage(kit::Image::imageNamed(image));
  button->statesImg_->setUserInteractionEnabled(false);
  button->addSubview(button->statesImg_);
  return button;
}

void MeetingFilterBtn::setOpenLook(bool open) {
  open_ = open;
  titleLab_->setTextColor(open ? PublicMethods::getSkinColor() : PublicMethods::hexStringToColor("#666666"));
  statesImg_->setImage(open ? PublicMethods::getSkinUIImage(kOpenImage) : kit::Image::imageNamed(kClosedImage));
}
