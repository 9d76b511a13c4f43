#pragma once
// A zooming scroll view holding one picture, with the geometry to move the
// picture between a starting rectangle its owner gives (setContentWithFrame)
// and the place where the picture fits the view (scaleOriginRect). The most
// it zooms is what makes the fitted picture fill the view in the direction
// the fit left margins; the picture stays centred while zooming. A touch
// that ends on the view tells the delegate.
//
// Made by initWithFrame; it is its own scroll delegate. Owns the picture
// view; the delegate is weak. Main thread only.
#include <memory>

#include "ui/ScrollView.h"

namespace kit {
class Image;
class ImageView;
}  // namespace kit
class ImgScrollViewDelegate;

class ImgScrollView : public kit::ScrollView, public kit::ScrollViewDelegate {
 public:
  static std::shared_ptr<ImgScrollView> initWithFrame(const kit::Rect& frame);
  explicit ImgScrollView(const kit::Rect& frame);

  // Places the picture view there and remembers it as initRect.
  void setContentWithFrame(const kit::Rect& rect);
  // Shows the picture and works out its fitted place and the maximum zoom;
  // does not move the picture view. Null does nothing. A picture without
  // width or height cannot be fitted: it fills the view and does not zoom.
  void setImage(std::shared_ptr<kit::Image> image);
  // The picture view to its fitted place.
  void setAnimationRect();
  // Back to zoom 1, then the picture view to initRect.
  void rechangeInitRdct();

  std::shared_ptr<kit::View> viewForZoomingInScrollView(kit::ScrollView& scrollView) override;
  void scrollViewDidZoom(kit::ScrollView& scrollView) override;
  void touchesEnded(const std::vector<kit::Touch>& touches) override;

  const std::shared_ptr<kit::ImageView>& imgView() const { return imgView_; }
  const kit::Rect& scaleOriginRect() const { return scaleOriginRect_; }
  const kit::Size& imgSize() const { return imgSize_; }
  const kit::Rect& initRect() const { return initRect_; }
  const std::weak_ptr<ImgScrollViewDelegate>& i_delegate() const { return i_delegate_; }
  void setI_delegate(std::weak_ptr<ImgScrollViewDelegate> delegate) { i_delegate_ = std::move(delegate); }

 private:
  std::shared_ptr<kit::ImageView> imgView_;
  kit::Rect scaleOriginRect_;
  kit::Size imgSize_;
  kit::Rect initRect_;
  std::weak_ptr<ImgScrollViewDelegate> i_delegate_;
};
