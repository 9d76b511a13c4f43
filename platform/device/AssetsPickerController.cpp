/*
 * Builds a header bar, a done button and a photo grid, then keeps the user's choice as indexes
 * into the grid's assets. Taps reach toggleAt, which edits that list and updates both the tiles
 * and the button. finish turns the indexes back into assets, so they count positions in the grid's
 * filtered list, not in the whole library.
 */
#include "device/AssetsPickerController.h"

#include <algorithm>

#include "device/ImagePickerController.h"
#include "device/PhotoGridView.h"
#include "ui/Button.h"
#include "ui/Color.h"
#include "ui/Window.h"

namespace kit {

namespace {
constexpr double kHeaderHeight = 64;
}

void AssetsPickerController::loadView() {
  auto root = std::make_shared<View>(Screen::bounds());
  root->setBackgroundColor(Color::whiteColor());
  setView(root);
  // The controller owns the button and grid that keep these handlers; a strong capture would form
  // a cycle and leak all three.
  std::weak_ptr<AssetsPickerController> weak = std::static_pointer_cast<AssetsPickerController>(shared_from_this());
  auto bar = pickerHeader(*root, "相机胶卷", [weak] {
    if (auto self = weak.lock()) self->cancel();
  });
  const Rect b = root->bounds();
  done_ = std::make_shared<Button>(Rect(b.width() - 84, 20, 80, 44));
  done_->setTitleColor_forState(Color::rgb255(0, 122, 255), ControlStateNormal);
  done_->setTitleColor_forState(Color::lightGray(), ControlStateDisabled);
  done_->addTarget_action_forControlEvents(
      this, [weak](Control&) { if (auto self = weak.lock()) self->finish(); }, ControlEventTouchUpInside);
  bar->addSubview(done_);
  grid_ = std::make_shared<PhotoGridView>(Rect(0, kHeaderHeight, b.width(), b.height() - kHeaderHeight));
  auto assets = PhotoLibrary::assets();
  // showsVideos_ is read only here, so changing it once the view is loaded has no effect on the
  // grid.
  if (!showsVideos_)
    std::erase_if(assets, [](const PhotoAsset& a) { return a.mediaType == AssetMediaType::Video; });
  grid_->setAssets(std::move(assets));
  grid_->setTapHandler([weak](std::size_t index) {
    if (auto self = weak.lock()) self->toggleAt(index);
  });
  root->addSubview(grid_);
  refreshDone();
}

void AssetsPickerController::toggleAt(std::size_t index) {
  if (!grid_ || index >= grid_->assets().size()) return;
  if (auto at = std::find(chosen_.begin(), chosen_.end(), index); at != chosen_.end()) {
    chosen_.erase(at);
  } else {
    // A maximum of 0 or less means no limit. With 9 chosen of 9, a tenth tile is ignored, but
    // tapping a chosen one still frees a place.
    if (maximum_ > 0 && static_cast<long>(chosen_.size()) >= maximum_) return;
    chosen_.push_back(index);
  }
  grid_->showChosen(chosen_);
  refreshDone();
}

void AssetsPickerController::refreshDone() {
  if (!done_) return;
  done_->setTitle_forState(
      std::string(chosen_.empty() ? "完成" : "完成(" + std::to_string(chosen_.size()) + ")"), ControlStateNormal);
  done_->setEnabled(!chosen_.empty());
}

void AssetsPickerController::finish() {
  if (!grid_ || chosen_.empty()) return;
  std::vector<PhotoAsset> picked;
  for (std::size_t i : chosen_) picked.push_back(grid_->assets()[i]);
  // The delegate may drop the last other reference while dismissing; keep holds the picker until
  // the call returns.
  auto keep = shared_from_this();
  if (auto d = delegate_.lock()) d->assetsPickerController_didFinishPickingAssets(*this, picked);
  else dismissViewControllerAnimated_completion(true);
}

void AssetsPickerController::cancel() {
  auto keep = shared_from_this();
  if (auto d = delegate_.lock()) d->assetsPickerControllerDidCancel(*this);
  else dismissViewControllerAnimated_completion(true);
}

}  // namespace kit
