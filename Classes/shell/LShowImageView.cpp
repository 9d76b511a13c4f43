#include "shell/LShowImageView.h"

#include "profile/UploadingImageMode.h"
#include "shell/DelImageDelegate.h"
#include "ui/GestureRecognizer.h"
#include "ui/Image.h"
#include "ui/ImageView.h"

namespace {
const kit::Rect kPhotoRect{15, 15, 70, 70};
const kit::Rect kDeleteZoneRect{66, -5, 30, 30};
const kit::Rect kBadgeRect{11, 10, 19, 19};

void tapOn(kit::View& receiver, const std::weak_ptr<kit::Object>& tile, void (LShowImageView::*action)()) {
  auto tap = std::make_shared<kit::TapGestureRecognizer>([tile, action](kit::GestureRecognizer&) {
    if (auto self = std::static_pointer_cast<LShowImageView>(tile.lock())) ((*self).*action)();
  });
  receiver.setUserInteractionEnabled(true);
  receiver.addGestureRecognizer(tap);
}
}  // namespace

LShowImageView::LShowImageView(const kit::Rect& frame) : kit::View(frame) {}

std::shared_ptr<LShowImageView> LShowImageView::initWithFrame_withMode(const kit::Rect& frame,
                                                                       const UploadingImageMode& mode) {
  auto tile = std::make_shared<LShowImageView>(frame);
  tile->build(mode);
  return tile;
}

void LShowImageView::build(const UploadingImageMode& mode) {
  const std::weak_ptr<kit::Object> weak = weak_from_this();
  showImageV_ = std::make_shared<kit::ImageView>(kPhotoRect);
  showImageV_->setBackgroundColor(kit::Color::greenColor());
  addSubview(showImageV_);
  tapOn(*showImageV_, weak, &LShowImageView::addImages);

  upSuccessIndex_ = mode.successRequestIndex();
  setTheImage(mode);

  // Added after the photo, so where the two overlap the tap deletes.
  auto zone = std::make_shared<kit::View>(kDeleteZoneRect);
  zone->setBackgroundColor(kit::Color::clear());
  auto badge = std::make_shared<kit::ImageView>(kBadgeRect);
  badge->setImage(kit::Image::imageNamed(kDeleteBadgeImage));
  zone->addSubview(badge);
  addSubview(zone);
  tapOn(*zone, weak, &LShowImageView::delImages);
}

void LShowImageView::setTheImage(const UploadingImageMode& mode) {
  if (mode.successRequestIndex() == UploadingImageMode::kUploadFailed)
    showImageV_->setImage(kit::Image::imageNamed(kFailedImage));
  else
    showImageV_->setImage(mode.theImage());
}

void LShowImageView::addImages() {
  auto strip = delegate_.lock();
  if (!strip) return;
  if (upSuccessIndex_ == UploadingImageMode::kUploadFailed)
    strip->uploadingRequestAgin(self());
  else
    strip->fangDaAction(self());
}

void LShowImageView::delImages() {
  if (auto strip = delegate_.lock()) strip->delImageDelegate(self());
}
