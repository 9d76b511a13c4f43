#include "shell/ScrollPhotoAlbum.h"

#include "foundation/Log.h"
#include "net/RemoteImageCache.h"
#include "shell/ScrollPhotoAlbumDelegate.h"
#include "ui/GestureRecognizer.h"
#include "ui/Image.h"
#include "ui/ImageView.h"

ScrollPhotoAlbum::ScrollPhotoAlbum(const kit::Rect& frame) : kit::ScrollView(frame) {
  setMinimumZoomScale(kMinimumZoom);
  setMaximumZoomScale(kMaximumZoom);
  imageView_ = std::make_shared<kit::ImageView>(bounds());
  imageView_->setContentMode(kit::ContentMode::ScaleAspectFill);
  imageView_->setClipsToBounds(true);
  addSubview(imageView_);
}

std::shared_ptr<ScrollPhotoAlbum> ScrollPhotoAlbum::initWithFrame(const kit::Rect& frame) {
  auto page = std::make_shared<ScrollPhotoAlbum>(frame);
  page->setDelegate(std::static_pointer_cast<kit::ScrollViewDelegate>(page));
  page->listenForTap();
  return page;
}

void ScrollPhotoAlbum::listenForTap() {
  std::weak_ptr<kit::Object> weak = weak_from_this();
  addGestureRecognizer(std::make_shared<kit::TapGestureRecognizer>([weak](kit::GestureRecognizer&) {
    auto self = std::static_pointer_cast<ScrollPhotoAlbum>(weak.lock());
    if (!self) return;
    if (auto delegate = self->photoAlbumDelgate_.lock()) delegate->tapImage();
  }));
}

void ScrollPhotoAlbum::setImageUrl(const std::optional<std::string>& url) {
  imageUrl_ = url;
  const unsigned generation = ++loadGeneration_;
  if (!url || url->empty()) return;
  std::weak_ptr<kit::Object> weak = weak_from_this();
  kit::RemoteImageCache::shared().load(*url, [weak, generation](const kit::RemoteImageCache::Result& result) {
    auto self = std::static_pointer_cast<ScrollPhotoAlbum>(weak.lock());
    if (!self || self->loadGeneration_ != generation) return;
    std::string error = result.error ? "the fetch failed" : "";
    std::shared_ptr<kit::Image> picture;
    if (result.ok()) picture = kit::Image::imageWithData(*result.bytes, 1, &error);
    if (!picture) {
      kit::Log::warning("photos", "no picture for a pager page: " + error);
      return;
    }
    self->showPicture(std::move(picture));
  });
}

void ScrollPhotoAlbum::showPicture(std::shared_ptr<kit::Image> picture) {
  setZoomScale(kMinimumZoom);
  imageView_->setImage(picture);
  // The whole picture in the page, centred; zooming enlarges from there.
  imageView_->setFrame(
      kit::ImageView::rectForContentMode(kit::ContentMode::ScaleAspectFit, picture->size(), {{0, 0}, bounds().size}));
}

std::shared_ptr<kit::View> ScrollPhotoAlbum::viewForZoomingInScrollView(kit::ScrollView&) { return imageView_; }

void ScrollPhotoAlbum::scrollViewDidZoom(kit::ScrollView&) { centrePicture(); }

void ScrollPhotoAlbum::centrePicture() {
  const kit::Rect picture = imageView_->frame();
  const kit::Size b = bounds().size, content = contentSize();
  const double w = picture.width() > b.width ? content.width : b.width;
  const double h = picture.height() > b.height ? content.height : b.height;
  imageView_->setCenter({w / 2, h / 2});
}
