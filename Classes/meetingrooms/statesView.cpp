/*
 * Creates the GIF view and the text line once in the factory and swaps their contents on each
 * later call of setTipImageWithType_tipsMesg_states. That method uses both subviews unchecked, so
 * a panel has to come from the factory and not from the bare constructor.
 */
#include "meetingrooms/statesView.h"

#include "core/KTLOBaseUtilityHelper.h"
#include "meetingrooms/MRGifWebView.h"
#include "shell/UILabelCustomer.h"
#include "ui/GestureRecognizer.h"
#include "ui/Label.h"
#include "ui/Layer.h"

statesView::statesView(const kit::Rect& frame) : kit::View(frame) {}

std::shared_ptr<statesView> statesView::initWithFrame_withImage_errorText(const kit::Rect& frame,
                                                                          const std::shared_ptr<kit::Image>&,
                                                                          const std::string& errorText) {
  auto panel = make<statesView>(frame);
  panel->setBackgroundColor(kit::Color::whiteColor());
  panel->layer().cornerRadius = 5;
  const double w = frame.width();
  // Centres the picture: with w = 275 it starts at 80 and leaves 80 on the right.
  panel->tipImg_ = std::make_shared<MRGifWebView>(kit::Rect((w - 115) / 2, 28, 115, 125));
  panel->addSubview(panel->tipImg_);
  panel->tipsLab_ = UILabelCustomer::labelWithFrame_title_fontSize_andTextColor(
      kit::Rect(0, 172, w, 20), errorText, 16, KTLOBaseUtilityHelper::colorWithHexString(std::string("#4c4c4c")));
  panel->addSubview(panel->tipsLab_);
  // The panel owns the recognizer and its block, so a strong pointer would keep the panel alive
  // forever.
  std::weak_ptr<statesView> weak = panel;
  panel->addGestureRecognizer(std::make_shared<kit::TapGestureRecognizer>([weak](kit::GestureRecognizer& tap) {
    if (auto self = weak.lock()) self->tapBG(tap);
  }));
  return panel;
}

void statesView::setTipImageWithType_tipsMesg_states(int type, const std::string& message, bool states) {
  // The states flag counts only for type 1; type 0 shows the error GIF even when it is true.
  const char* gif = type == 1 ? (states ? kSuccessGif : kErrorGif) : type == 0 ? kErrorGif : "";
  tipImg_->playGifNamed(gif);
  tipsLab_->setText(message);
}
