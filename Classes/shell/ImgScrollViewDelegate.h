#pragma once
// Told when the picture of an ImgScrollView is tapped. Main thread.
class ImgScrollView;

class ImgScrollViewDelegate {
 public:
  virtual ~ImgScrollViewDelegate() = default;
  virtual void tapImageViewTappedWithObject(ImgScrollView& view) {}
};
