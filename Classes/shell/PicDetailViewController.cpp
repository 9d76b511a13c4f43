/*
 * Shows one picture on black, with a button behind it that closes the screen. registerClass ties
 * the interface file's name to buildInterfaceFile, loadView builds the views from it, and
 * viewDidLoad then sizes the picture view and fills it.
 */
#include "shell/PicDetailViewController.h"

#include "foundation/DeviceProfile.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Nib.h"

namespace {

// The interface file: a black full-screen view, a clear close button
// filling it, and the picture view above the button.
kit::NibViews buildInterfaceFile(kit::Object* owner) {
  const auto& device = kit::DeviceProfile::current();
  const kit::Rect screen(0, 0, device.screenWidth(), device.screenHeight());
  auto root = std::make_shared<kit::View>(screen);
  root->setBackgroundColor(kit::Color::black());
  auto close = kit::Button::buttonWithType(kit::ButtonType::Custom);
  close->setFrame(screen);
  close->setBackgroundColor(kit::Color::clear());
  // Added before the picture, so the button lies beneath it.
  root->addSubview(close);
  auto picture = std::make_shared<kit::ImageView>(screen);
  root->addSubview(picture);

  // With an owner of another class the views are still built, but no picture view is handed over
  // and the button gets no action.
  if (auto* screenOwner = dynamic_cast<PicDetailViewController*>(owner)) {
    screenOwner->setPicImageView(picture);
    // The button keeps this closure and the screen keeps its views, so a strong reference would
    // hold the screen alive.
    std::weak_ptr<kit::Object> weak = screenOwner->weak_from_this();
    close->addTarget_action_forControlEvents(
        screenOwner,
        [weak](kit::Control& sender) {
          if (auto self = std::static_pointer_cast<PicDetailViewController>(weak.lock())) self->backBtn(&sender);
        },
        kit::ControlEventTouchUpInside);
  }
  return {root};
}

}  // namespace

void PicDetailViewController::registerClass() {
  // A plain "init" names no file: the screen gets a plain view.
  kit::registerNibScreen<PicDetailViewController>("PicDetailViewController", kNibName, buildInterfaceFile,
                                                   [] { return make<PicDetailViewController>(); });
}

std::shared_ptr<PicDetailViewController> PicDetailViewController::initWithNibName_bundle(
    const std::optional<std::string>& nibName, const std::optional<std::string>&) {
  // Registering comes first so that the name is known when the screen is made from it.
  registerClass();
  return makeWithNibName<PicDetailViewController>(nibName);
}

PicDetailViewController::PicDetailViewController() = default;

void PicDetailViewController::loadView() {
  // Without an interface file to load, the base class supplies the plain view.
  if (!loadNibView(*this)) ViewController::loadView();
}

void PicDetailViewController::viewDidLoad() {
  FatherViewController::viewDidLoad();
  auto picture = picImageView();
  // A screen with the plain view was given no picture view, so there is nothing to lay out.
  if (!picture) return;
  const auto& device = kit::DeviceProfile::current();
  const double w = device.screenWidth(), h = device.screenHeight();
  // The side works out as the screen's width. At 375 by 667 the square is 375 points with its top
  // at (667 - 375) / 2 = 146.
  const double side = w / 320 * 320;
  picture->setFrame({0, (h - side) / 2, w, side});
  // Fitting keeps the picture's proportions and leaves bands in the square when it is not square
  // itself.
  picture->setContentMode(kit::ContentMode::ScaleAspectFit);
  // Takes DetailImage_ as it stands when the view loads.
  picture->setImage(DetailImage_);
}

void PicDetailViewController::backBtn(kit::Object*) { dismissViewControllerAnimated_completion(true); }
