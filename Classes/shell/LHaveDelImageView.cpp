/*
 * Supplies the layout and colour of this tile and leaves the building to UploadTile's build.
 */
#include "shell/LHaveDelImageView.h"

LHaveDelImageView::LHaveDelImageView(const kit::Rect& frame) : UploadTile(frame) {}

std::shared_ptr<LHaveDelImageView> LHaveDelImageView::initWithFrame_withMode(const kit::Rect& frame,
                                                                             const UploadingImageMode& mode) {
  // Made once and shared by each tile. The delete zone runs from x = 50 to 90.
  static const Look kLook{
      .photo = {10, 20, 70, 70},
      .deleteZone = {50, 0, 40, 40},
      .badge = {20, 0, 19, 19},
      .photoColor = kit::Color::redColor(),
      .wholeTileTaps = true,
  };
  auto tile = std::make_shared<LHaveDelImageView>(frame);
  tile->build(mode, kLook);
  return tile;
}
