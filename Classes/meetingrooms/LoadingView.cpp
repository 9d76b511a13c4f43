/*
 * Builds the panel in one factory call: the GIF starts playing, two tip labels go under it, and
 * the close button and a tap recognizer are wired back to the panel. Both handlers hold the panel
 * weakly and do nothing once it is gone. Closing works through the view tree, so whoever shows the
 * panel has to put it inside an overlay view of its own.
 */
#include "meetingrooms/LoadingView.h"

#include "core/KTLOBaseUtilityHelper.h"
#include "meetingrooms/MRGifWebView.h"
#include "shell/UILabelCustomer.h"
#include "ui/Button.h"
#include "ui/GestureRecognizer.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Layer.h"

LoadingView::LoadingView(const kit::Rect& frame) : kit::View(frame) {}

std::shared_ptr<LoadingView> LoadingView::initWithFrame_withImage_loadingTips(const kit::Rect& frame,
                                                                              const std::shared_ptr<kit::Image>&,
                                                                              const std::vector<std::string>& tips) {
  auto panel = make<LoadingView>(frame);
  panel->setBackgroundColor(kit::Color::whiteColor());
  panel->layer().cornerRadius = 5;
  const double w = frame.width();
  // The 115 point wide picture is centred: a panel 235 wide puts it at x = 60.
  panel->loadingImg_ = std::make_shared<MRGifWebView>(kit::Rect((w - 115) / 2, 28, 115, 125));
  panel->loadingImg_->playGifNamed(kGif);
  panel->addSubview(panel->loadingImg_);
  const kit::Color grey = KTLOBaseUtilityHelper::colorWithHexString(std::string("#4c4c4c"));
  // Fewer than two tips are allowed; a missing line becomes an empty label, so both labels exist
  // in each panel built here.
  panel->loadingLabF_ = UILabelCustomer::labelWithFrame_title_fontSize_andTextColor(
      kit::Rect(0, 160, w, 20), tips.size() > 0 ? tips[0] : std::string(), 16, grey);
  panel->loadingLab_ = UILabelCustomer::labelWithFrame_title_fontSize_andTextColor(
      kit::Rect(0, 184, w, 20), tips.size() > 1 ? tips[1] : std::string(), 16, grey);
  panel->addSubview(panel->loadingLabF_);
  panel->addSubview(panel->loadingLab_);
  panel->cancleBtn_ = std::make_shared<kit::Button>(kit::Rect(w - 30, 6, 24, 24));
  panel->cancleBtn_->setImage_forState(kit::Image::imageNamed("loadingCancle.png"), kit::ControlStateNormal);
  // The panel owns the button and the recognizer, so a strong pointer in their handlers would form
  // a cycle that keeps it alive.
  std::weak_ptr<LoadingView> weak = panel;
  panel->cancleBtn_->addTarget_action_forControlEvents(
      panel.get(),
      [weak](kit::Control& sender) {
        if (auto self = weak.lock()) self->cancleLoading(static_cast<kit::Button&>(sender));
      },
      kit::ControlEventTouchUpInside);
  panel->addSubview(panel->cancleBtn_);
  panel->addGestureRecognizer(std::make_shared<kit::TapGestureRecognizer>([weak](kit::GestureRecognizer& tap) {
    if (auto self = weak.lock()) self->tapBG(tap);
  }));
  return panel;
}

// Removes the parent, not the panel itself, which stays a child of the removed overlay. A panel
// without a parent is left as it is.
void LoadingView::cancleLoading(kit::Button&) {
  if (auto* overlay = superview()) overlay->removeFromSuperview();
}
