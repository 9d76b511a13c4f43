/*
 * Fits a picture into the view by comparing the width and height ratios, and re-centres it on zoom
 * callbacks. setImage only stores the fitted rectangle and the maximum zoom, so it must run before
 * setAnimationRect, which moves the picture view there. setContentWithFrame and rechangeInitRdct
 * are the other end of that movement, through the remembered initRect_.
 */
#include "shell/ImgScrollView.h"

#include "foundation/Log.h"
#include "shell/ImgScrollViewDelegate.h"
#include "ui/Image.h"
#include "ui/ImageView.h"

ImgScrollView::ImgScrollView(const kit::Rect& frame) : kit::ScrollView(frame) {
  setShowsHorizontalScrollIndicator(false);
  setShowsVerticalScrollIndicator(false);
  setBouncesZoom(true);
  setBackgroundColor(kit::Color::clear());
  setMinimumZoomScale(1.0);
  imgView_ = std::make_shared<kit::ImageView>();
  imgView_->setClipsToBounds(true);
  imgView_->setContentMode(kit::ContentMode::ScaleAspectFill);
  addSubview(imgView_);
}

std::shared_ptr<ImgScrollView> ImgScrollView::initWithFrame(const kit::Rect& frame) {
  auto view = std::make_shared<ImgScrollView>(frame);
  // Done here because no shared_ptr owns the object yet while its constructor runs.
  view->setDelegate(std::static_pointer_cast<kit::ScrollViewDelegate>(view));
  return view;
}

void ImgScrollView::setContentWithFrame(const kit::Rect& rect) {
  imgView_->setFrame(rect);
  initRect_ = rect;
}

void ImgScrollView::setImage(std::shared_ptr<kit::Image> image) {
  if (!image) return;
  imgView_->setImage(image);
  imgSize_ = image->size();
  // The phone works these out in single precision.
  const float viewW = static_cast<float>(frame().width()), viewH = static_cast<float>(frame().height());
  const float picW = static_cast<float>(imgSize_.width), picH = static_cast<float>(imgSize_.height);
  if (picW <= 0 || picH <= 0) {
    kit::Log::warning("picture", "a picture without width or height cannot be fitted");
    scaleOriginRect_ = {0, 0, viewW, viewH};
    setMaximumZoomScale(1.0);
    return;
  }
  const float wr = viewW / picW, hr = viewH / picH;
  // The smaller ratio decides the fit. A 640 x 480 picture in a 320 x 480 view gives wr 0.5 and hr
  // 1, so the else branch makes it 240 high at y 120, with a maximum zoom of 480 / 240 = 2.
  if (wr > hr) {
    const float fittedW = hr * picW;
    setMaximumZoomScale(viewW / fittedW);
    scaleOriginRect_ = {viewW / 2 - fittedW / 2, 0, fittedW, viewH};
  } else {
    const float fittedH = wr * picH;
    setMaximumZoomScale(viewH / fittedH);
    scaleOriginRect_ = {0, viewH / 2 - fittedH / 2, viewW, fittedH};
  }
}

void ImgScrollView::setAnimationRect() { imgView_->setFrame(scaleOriginRect_); }

void ImgScrollView::rechangeInitRdct() {
  // Zoom goes first, so that initRect_ is applied at scale 1 and no later zoom change disturbs it.
  setZoomScale(1.0);
  imgView_->setFrame(initRect_);
}

std::shared_ptr<kit::View> ImgScrollView::viewForZoomingInScrollView(kit::ScrollView&) { return imgView_; }

void ImgScrollView::scrollViewDidZoom(kit::ScrollView&) {
  const kit::Rect picture = imgView_->frame();
  const kit::Size b = bounds().size, content = contentSize();
  // Each axis is settled separately: a picture larger than the view is centred in the scrollable
  // content, a smaller one in the visible size.
  const double w = picture.width() > b.width ? content.width : b.width;
  const double h = picture.height() > b.height ? content.height : b.height;
  imgView_->setCenter({w / 2, h / 2});
}

void ImgScrollView::touchesEnded(const std::vector<kit::Touch>&) {
  if (auto delegate = i_delegate_.lock()) delegate->tapImageViewTappedWithObject(*this);
}
