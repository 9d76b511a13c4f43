/*
 * Supplies this tile's layout and colour, then has UploadTile's build do the rest.
 */
#include "shell/LShowImageView.h"

LShowImageView::LShowImageView(const kit::Rect& frame) : UploadTile(frame) {}

std::shared_ptr<LShowImageView> LShowImageView::initWithFrame_withMode(const kit::Rect& frame,
                                                                       const UploadingImageMode& mode) {
  // The photo spans 15 to 85, centred in 100 points; the delete zone starts 5 points above the
  // tile.
  static const Look kLook{
      .photo = {15, 15, 70, 70},
      .deleteZone = {66, -5, 30, 30},
      .badge = {11, 10, 19, 19},
      .photoColor = kit::Color::greenColor(),
      .wholeTileTaps = false,
  };
  auto tile = std::make_shared<LShowImageView>(frame);
  tile->build(mode, kLook);
  return tile;
}
