#pragma once
// A 100-point tile of the leave form's attachment strip: the photo of one
// upload slot in a green 70-point square, a delete badge at its top right,
// and taps turned into calls to the strip (DelImageDelegate). Only the photo
// takes the photo tap. The picture follows the slot's state; what a tap on
// the photo asks for follows the tile's own copy of it (upSuccessIndex),
// which the strip keeps in step.
//
// Made by initWithFrame_withMode. The tile owns its views and recognisers
// (their actions hold it weakly); the strip is held weakly and is expected
// to outlive its tiles. Main thread only.
#include <memory>

#include "shell/UploadTile.h"
#include "ui/View.h"

class UploadingImageMode;

class LShowImageView : public UploadTile<kit::View> {
 public:
  // The tile in its strip's coordinates, built from the slot.
  static std::shared_ptr<LShowImageView> initWithFrame_withMode(const kit::Rect& frame, const UploadingImageMode& mode);
  explicit LShowImageView(const kit::Rect& frame);
};
