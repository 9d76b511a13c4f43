/*
 * Builds the toast completely in one factory call and starts its timer there; taps and the timer
 * both end in removeSelf, which only informs the block.
 */
#include "meetingrooms/KLMRCustomToastView.h"

#include "core/KTLOBaseUtilityHelper.h"
#include "foundation/RunLoop.h"
#include "meetingrooms/MRGifWebView.h"
#include "shell/UILabelCustomer.h"
#include "ui/GestureRecognizer.h"
#include "ui/Label.h"
#include "ui/Layer.h"
#include "ui/Window.h"

// Covers the whole screen, so a tap outside the box is caught too.
KLMRCustomToastView::KLMRCustomToastView() : kit::View(kit::Screen::bounds()) {}

std::shared_ptr<KLMRCustomToastView> KLMRCustomToastView::initGIFImageWithFrame_gifImageName_tips_disappear(
    const kit::Rect& frame, const std::string& gifImageName, const std::string& tips, DisappearBlock disappear) {
  auto toast = std::make_shared<KLMRCustomToastView>();
  toast->setBackgroundColor(kit::Color::rgba(0, 0, 0, 0.8));
  toast->disappear_ = std::move(disappear);

  toast->box_ = std::make_shared<kit::View>(frame);
  toast->box_->layer().cornerRadius = 8;
  toast->box_->setClipsToBounds(true);
  toast->box_->setBackgroundColor(KTLOBaseUtilityHelper::colorWithHexString(std::string("#fafafa")));
  toast->addSubview(toast->box_);

  // Centred across the box: a box 215 wide puts the left edge at (215 - 115) / 2 = 50.
  toast->webView_ = std::make_shared<kit::WebView>(kit::Rect((frame.width() - 115) / 2, 31, 115, 125));
  toast->webView_->setBackgroundColor(kit::Color::clear());
  toast->webView_->setOpaque(false);
  toast->webView_->setScalesPageToFit(true);
  // Lets a tap on the picture reach the toast's own recognizer instead of the web view.
  toast->webView_->setUserInteractionEnabled(false);
  toast->webView_->setDelegate(std::static_pointer_cast<kit::WebViewDelegate>(toast));
  toast->box_->addSubview(toast->webView_);
  toast->gifData_ = MRGifWebView::gifResource(gifImageName);
  // With no image data the picture area stays blank, while the text, the tap and the timer work as
  // usual.
  if (!toast->gifData_.empty())
    toast->webView_->loadData_MIMEType_textEncodingName_baseURL(toast->gifData_, "image/gif", std::nullopt,
                                                                std::nullopt);

  toast->tipsLabel_ = UILabelCustomer::labelWithFrame_title_fontSize_andTextColor(
      kit::Rect(0, frame.height() - 55, frame.width(), 17), tips, 16,
      KTLOBaseUtilityHelper::colorWithHexString(std::string("#4c4c4c")));
  toast->box_->addSubview(toast->tipsLabel_);

  // The toast owns its recognizer, so a strong pointer in the tap action would form a cycle and
  // the toast would never be freed.
  std::weak_ptr<KLMRCustomToastView> weak = toast;
  toast->addGestureRecognizer(std::make_shared<kit::TapGestureRecognizer>([weak](kit::GestureRecognizer&) {
    if (auto self = weak.lock()) self->removeSelf();
  }));
  kit::RunLoop::main().postAfter(kDisappearAfter, [toast] { toast->removeSelf(); });
  return toast;
}

void KLMRCustomToastView::removeSelf() {
  // Nothing records an earlier call: a tap after 1 second is followed by the timer's call at 2, so
  // the block must cope with a toast it has already removed.
  if (disappear_) disappear_(*this);
}
