/*
 * Uses an advert body as the screen's whole view, turning its end into a dismissal followed by the
 * lock page and its tap into a presented detail screen. Setting data goes through body(), which
 * loads the view first, so it works before the screen is shown.
 */
#include "shell/KLOADShowViewController.h"

#include "shell/AppDelegate.h"
#include "shell/KLOADDetailViewController.h"
#include "ui/NavigationController.h"

KLOADShowViewController::KLOADShowViewController() = default;

void KLOADShowViewController::loadView() {
  body_ = std::make_shared<KLOADAdvertBody>();
  setView(body_);
}

void KLOADShowViewController::viewDidLoad() {
  // The controller owns the body, so strong captures in its callbacks would keep both alive in a
  // cycle.
  std::weak_ptr<kit::Object> weak = weak_from_this();
  body_->onEnd = [weak] {
    if (auto self = std::static_pointer_cast<KLOADShowViewController>(weak.lock())) self->removeSelf();
  };
  body_->onTap = [weak] {
    if (auto self = std::static_pointer_cast<KLOADShowViewController>(weak.lock())) self->openDetail();
  };
}

const std::shared_ptr<KLOADAdvertBody>& KLOADShowViewController::body() {
  // Called for its effect: loading the view is what makes body_.
  view();
  return body_;
}

void KLOADShowViewController::setData(std::shared_ptr<KLOADDataModel> data) { body()->setData(std::move(data)); }

std::shared_ptr<KLOADDataModel> KLOADShowViewController::ADData() const {
  // Reading loads nothing; before the view exists the answer is null.
  return body_ ? body_->ADData() : nullptr;
}

void KLOADShowViewController::removeSelf() {
  auto keep = shared_from_this();
  dismissViewControllerAnimated_completion(true);
  if (auto app = AppDelegate::shared()) app->showLockPageforKTLO();
}

void KLOADShowViewController::openDetail() {
  auto detail = KLOADDetailViewController::initWithDataModel_adType(ADData(), 1);
  presentViewController_animated_completion(kit::NavigationController::initWithRootViewController(detail), true);
}
