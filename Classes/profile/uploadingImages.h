#pragma once
// The header strip of the image upload: the caption "上传附件", the hint
// "(选填，最多上传三张)" and the area (playGroundView) where the screen lays
// its slot tiles and the add tile. Main thread only; it owns its views.
#include <memory>

#include "ui/View.h"

class uploadingImages : public kit::View {
 public:
  explicit uploadingImages(const kit::Rect& frame);
  static std::shared_ptr<uploadingImages> initWithFrame(const kit::Rect& frame);

  const std::shared_ptr<kit::View>& playGroundView() const { return playGroundView_; }

 private:
  std::shared_ptr<kit::View> playGroundView_;
};
