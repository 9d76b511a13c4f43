/*
 * Builds an upload tile from one template and turns its taps into calls on the strip. build puts
 * in the photo, then the delete zone, and hooks a tap to each through tapOn. setTheImage picks the
 * picture from the slot it is given, while addImages decides from the tile's own upSuccessIndex_,
 * so a change of state has to reach both.
 */
#include "shell/UploadTile.h"

#include "shell/UploadingImageMode.h"
#include "shell/DelImageDelegate.h"
#include "ui/GestureRecognizer.h"
#include "ui/Image.h"

template <class Base>
void UploadTile<Base>::tapOn(kit::View& receiver, void (UploadTile::*action)()) {
  // The tile must already be owned by a shared_ptr: inside a constructor this pointer would be
  // empty and the taps would do nothing.
  const std::weak_ptr<kit::Object> tile = this->weak_from_this();
  auto tap = std::make_shared<kit::TapGestureRecognizer>([tile, action](kit::GestureRecognizer&) {
    if (auto self = std::static_pointer_cast<UploadTile>(tile.lock())) ((*self).*action)();
  });
  receiver.setUserInteractionEnabled(true);
  receiver.addGestureRecognizer(tap);
}

template <class Base>
void UploadTile<Base>::build(const UploadingImageMode& mode, const Look& look) {
  showImageV_ = std::make_shared<kit::ImageView>(look.photo);
  showImageV_->setBackgroundColor(look.photoColor);
  this->addSubview(showImageV_);
  tapOn(look.wholeTileTaps ? static_cast<kit::View&>(*this) : *showImageV_, &UploadTile::addImages);

  upSuccessIndex_ = mode.successRequestIndex();
  setTheImage(mode);

  // Added after the photo, so where the two overlap the tap deletes.
  auto zone = std::make_shared<kit::View>(look.deleteZone);
  zone->setBackgroundColor(kit::Color::clear());
  auto badge = std::make_shared<kit::ImageView>(look.badge);
  badge->setImage(kit::Image::imageNamed(kDeleteBadgeImage));
  zone->addSubview(badge);
  this->addSubview(zone);
  tapOn(*zone, &UploadTile::delImages);
}

template <class Base>
void UploadTile<Base>::setTheImage(const UploadingImageMode& mode) {
  // An absent state is not equal to "0", so a slot still waiting for its reply shows its photo.
  if (mode.successRequestIndex() == UploadingImageMode::kUploadFailed)
    showImageV_->setImage(kit::Image::imageNamed(kFailedImage));
  else
    showImageV_->setImage(mode.theImage());
}

template <class Base>
void UploadTile<Base>::addImages() {
  auto strip = delegate_.lock();
  if (!strip) return;
  if (upSuccessIndex_ == UploadingImageMode::kUploadFailed)
    strip->uploadingRequestAgin(this->self());
  else
    strip->fangDaAction(this->self());
}

template <class Base>
void UploadTile<Base>::delImages() {
  if (auto strip = delegate_.lock()) strip->delImageDelegate(this->self());
}

// The member bodies are in this source file, so a further base needs its own line here and an
// extern line in the header.
template class UploadTile<kit::View>;
template class UploadTile<kit::ImageView>;
