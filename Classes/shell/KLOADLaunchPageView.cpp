/*
 * Connects the advert body's end and tap callbacks to this view; ending removes the overlay and
 * then, by type, either asks for the tabs or posts a notification.
 */
#include "shell/KLOADLaunchPageView.h"

#include "foundation/NotificationCenter.h"
#include "shell/AppDelegate.h"

KLOADLaunchPageView::KLOADLaunchPageView() {
  // The body calls back through weak references, so a view that is gone
  // simply stops.
  onEnd = [this] { removeSelf(); };
  onTap = [this] {
    if (clickBackground_) clickBackground_(*this);
  };
}

std::shared_ptr<KLOADLaunchPageView> KLOADLaunchPageView::initWithType(long type) {
  auto view = std::make_shared<KLOADLaunchPageView>();
  view->adType_ = type;
  return view;
}

void KLOADLaunchPageView::removeSelf() {
  // Removal may drop the last owner, so this reference keeps adType_ readable afterwards.
  auto keep = std::static_pointer_cast<KLOADLaunchPageView>(shared_from_this());
  removeFromSuperview();
  if (adType_ == 0) {
    if (auto app = AppDelegate::shared()) app->showTabView();
  } else {
    kit::NotificationCenter::defaultCenter().post("ADPageDismiss");
  }
}
