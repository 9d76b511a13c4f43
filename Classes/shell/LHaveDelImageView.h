#pragma once
// A 70-point tile of the feedback uploader's strip: the photo of one upload
// slot in a red 70-point square, a delete zone at its top right, and taps
// turned into calls to the strip (DelImageDelegate). The tile is an image
// view whose own picture stays empty: the photo is in showImageV. The whole
// tile takes the photo tap. The picture follows the slot's state; what the
// tap asks for follows the tile's copy of it (upSuccessIndex).
//
// The badge lies partly outside a 70-point tile, and touches outside a
// view's bounds never reach its subviews, so there only the part of the
// delete zone inside the tile answers.
//
// Made by initWithFrame_withMode. The tile owns its views and recognisers
// (their actions hold it weakly); the strip is held weakly and is expected
// to outlive its tiles. Main thread only.
#include <memory>

#include "shell/UploadTile.h"
#include "ui/ImageView.h"

class UploadingImageMode;

class LHaveDelImageView : public UploadTile<kit::ImageView> {
 public:
  // The tile in its strip's coordinates, built from the slot.
  static std::shared_ptr<LHaveDelImageView> initWithFrame_withMode(const kit::Rect& frame,
                                                                   const UploadingImageMode& mode);
  explicit LHaveDelImageView(const kit::Rect& frame);
};
