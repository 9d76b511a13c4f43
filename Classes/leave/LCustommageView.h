#pragma once
// The add tile of an attachment strip: the picture "uploadingImageAdd",
// whose tap asks the strip (delegate, weak) to add pictures. Main thread.
#include <memory>

#include "leave/CustomImageDelegate.h"
#include "ui/ImageView.h"

class LCustommageView : public kit::ImageView {
 public:
  static std::shared_ptr<LCustommageView> initWithFrame(const kit::Rect& frame);
  explicit LCustommageView(const kit::Rect& frame);

  void addImages();
  void setDelegate(std::weak_ptr<CustomImageDelegate> delegate) { delegate_ = std::move(delegate); }

 private:
  std::weak_ptr<CustomImageDelegate> delegate_;
};
