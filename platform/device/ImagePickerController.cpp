/*
 * Shows the photo library as a grid under a title bar and turns a tap or the cancel button into
 * one delegate call. Both closures hold the controller weakly and end in pickAt() or cancel(),
 * which callers may also use directly. With no live delegate the controller dismisses itself.
 */
#include "device/ImagePickerController.h"

#include <algorithm>
#include <map>

#include "device/PhotoGridView.h"
#include "device/PhotoLibrary.h"
#include "ui/Button.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Window.h"

namespace kit {

namespace {

constexpr double kHeaderHeight = 64;

// Holds the sources switched off, so a type with no entry reads as false and counts as available.
// The map is allocated once and never destroyed, which keeps it usable during process exit.
std::map<ImagePickerController::SourceType, bool>& unavailable() {
  static auto* sources = new std::map<ImagePickerController::SourceType, bool>;
  return *sources;
}

}  // namespace

std::shared_ptr<View> pickerHeader(View& screen, const std::string& title, std::function<void()> cancel) {
  const double width = screen.bounds().width();
  auto bar = std::make_shared<View>(Rect(0, 0, width, kHeaderHeight));
  bar->setBackgroundColor(Color::white(0.97));
  // Insets of 70 on both sides keep the title centred and clear of the button, which ends at x 64;
  // a 320 wide screen gives a title 180 wide.
  auto name = std::make_shared<Label>(Rect(70, 20, width - 140, 44));
  name->setText(title);
  name->setTextAlignment(TextAlignment::Center);
  name->setFont(Font::systemFontOfSize(17));
  bar->addSubview(name);
  auto button = std::make_shared<Button>(Rect(4, 20, 60, 44));
  button->setTitle_forState(std::string("取消"), ControlStateNormal);
  button->setTitleColor_forState(Color::rgb255(0, 122, 255), ControlStateNormal);
  button->addTarget_action_forControlEvents(
      bar.get(), [cancel = std::move(cancel)](Control&) { cancel(); }, ControlEventTouchUpInside);
  bar->addSubview(button);
  screen.addSubview(bar);
  return bar;
}

bool ImagePickerController::isSourceTypeAvailable(SourceType type) { return !unavailable()[type]; }

void ImagePickerController::setSourceTypeAvailable(SourceType type, bool available) { unavailable()[type] = !available; }

void ImagePickerController::loadView() {
  auto root = std::make_shared<View>(Screen::bounds());
  root->setBackgroundColor(Color::whiteColor());
  setView(root);
  // The controller owns the view, which owns these closures; a strong pointer in them would form a
  // cycle and keep the picker alive for good.
  std::weak_ptr<ImagePickerController> weak = std::static_pointer_cast<ImagePickerController>(shared_from_this());
  pickerHeader(*root, sourceType_ == SourceType::Camera ? "拍照" : "照片", [weak] {
    if (auto self = weak.lock()) self->cancel();
  });
  const Rect b = root->bounds();
  grid_ = std::make_shared<PhotoGridView>(Rect(0, kHeaderHeight, b.width(), b.height() - kHeaderHeight));
  grid_->setAssets(PhotoLibrary::assets());
  grid_->setTapHandler([weak](std::size_t index) {
    if (auto self = weak.lock()) self->pickAt(index);
  });
  root->addSubview(grid_);
}

std::shared_ptr<Image> ImagePickerController::centredSquare(const Image& picture) {
  const int w = picture.pixelWidth(), h = picture.pixelHeight();
  // A 400 by 300 picture gives side 300 at x 50, y 0. The halves are integer divisions, so with an
  // odd difference the spare pixel is cut from the right or bottom.
  const int side = std::min(w, h);
  return picture.croppedToRect(Rect((w - side) / 2, (h - side) / 2, side, side));
}

void ImagePickerController::pickAt(std::size_t index) {
  // There is no grid until loadView() has run; a pick before that, or past the last asset, does
  // nothing.
  if (!grid_ || index >= grid_->assets().size()) return;
  ImagePickerInfo info;
  info.originalImage = grid_->assets()[index].fullResolutionImage();
  if (!info.originalImage) return;  // a film: this picker takes pictures only
  if (allowsEditing_) info.editedImage = centredSquare(*info.originalImage);
  // The delegate may dismiss the picker and drop its last owner inside the call; this reference
  // keeps the object alive until the method returns.
  auto keep = shared_from_this();
  if (auto d = delegate_.lock()) d->imagePickerController_didFinishPickingMediaWithInfo(*this, info);
  else dismissViewControllerAnimated_completion(true);
}

void ImagePickerController::cancel() {
  auto keep = shared_from_this();
  if (auto d = delegate_.lock()) d->imagePickerControllerDidCancel(*this);
  else dismissViewControllerAnimated_completion(true);
}

}  // namespace kit
