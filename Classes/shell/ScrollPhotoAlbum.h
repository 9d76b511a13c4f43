#pragma once
// One page of the photo pager: a zooming scroll view (1 to 3.5 times) that
// shows the picture at an address, fitted whole into the page, in
// aspect-fill mode clipped to its view, and kept centred while zooming. A
// single tap tells the delegate.
//
// The picture is fetched through the remote-image cache and arrives on the
// main run loop; the fetch holds the page weakly, so a page removed before
// then is simply gone. Made by initWithFrame; it is its own scroll
// delegate. Owns its picture view; the delegate is weak. Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "ui/ScrollView.h"

namespace kit {
class Image;
class ImageView;
}  // namespace kit
class ScrollPhotoAlbumDelegate;

class ScrollPhotoAlbum : public kit::ScrollView, public kit::ScrollViewDelegate {
 public:
  static constexpr double kMinimumZoom = 1.0;
  static constexpr double kMaximumZoom = 3.5;

  static std::shared_ptr<ScrollPhotoAlbum> initWithFrame(const kit::Rect& frame);
  explicit ScrollPhotoAlbum(const kit::Rect& frame);

  // Starts fetching the picture; it replaces the page's picture when it
  // arrives (an address given later wins). An address that gives no
  // picture leaves the page empty, logged.
  void setImageUrl(const std::optional<std::string>& url);
  const std::optional<std::string>& imageUrl() const { return imageUrl_; }

  std::shared_ptr<kit::View> viewForZoomingInScrollView(kit::ScrollView& scrollView) override;
  void scrollViewDidZoom(kit::ScrollView& scrollView) override;

  const std::shared_ptr<kit::ImageView>& imageView() const { return imageView_; }
  const std::weak_ptr<ScrollPhotoAlbumDelegate>& photoAlbumDelgate() const { return photoAlbumDelgate_; }
  void setPhotoAlbumDelgate(std::weak_ptr<ScrollPhotoAlbumDelegate> delegate) {
    photoAlbumDelgate_ = std::move(delegate);
  }

 private:
  void listenForTap();
  void showPicture(std::shared_ptr<kit::Image> picture);
  void centrePicture();

  std::optional<std::string> imageUrl_;
  std::shared_ptr<kit::ImageView> imageView_;
  std::weak_ptr<ScrollPhotoAlbumDelegate> photoAlbumDelgate_;
  unsigned loadGeneration_ = 0;
};
