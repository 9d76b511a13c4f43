/*
 * Chooses one picture to show and places it in the view's bounds. Drawing and size fitting both
 * ask displayedImage, which takes an animation frame first, then the highlighted picture, then the
 * plain one. No frame counter is kept: the frame and the end of the animation are worked out from
 * the clock and the stored start time. A picture from an address goes through the installed loader
 * or the shared cache and comes back through setImage, provided no newer request was made
 * meanwhile.
 */
#include "ui/ImageView.h"

#include <algorithm>
#include <cmath>

#include "foundation/Clock.h"
#include "foundation/Log.h"
#include "foundation/RunLoop.h"
#include "net/RemoteImageCache.h"
#include "ui/GraphicsContext.h"

namespace kit {

namespace {

// One loader shared by every view. It stays empty until setRemoteImageLoader fills it, and while
// empty requests go to loadThroughCache.
ImageView::RemoteLoader& installedLoader() {
  static ImageView::RemoteLoader loader;
  return loader;
}

// A failed fetch and bytes that can't be decoded both reach done as null; just the second is
// logged here. Decoding at scale 1 makes one pixel one point.
void loadThroughCache(const std::string& url, std::function<void(std::shared_ptr<Image>)> done) {
  RemoteImageCache::shared().load(url, [url, done = std::move(done)](const RemoteImageCache::Result& result) {
    std::shared_ptr<Image> image;
    if (result.ok()) {
      std::string error;
      image = Image::imageWithData(*result.bytes, 1, &error);
      if (!image) Log::warning("ui.image", "undecodable picture from " + url + ": " + error);
    }
    done(image);
  });
}

}  // namespace

ImageView::ImageView() { setUserInteractionEnabled(false); }

ImageView::ImageView(const Rect& frame) : View(frame) { setUserInteractionEnabled(false); }

ImageView::ImageView(std::shared_ptr<Image> image, std::shared_ptr<Image> highlighted) : ImageView() {
  // The size has to be read before the next line moves the pointer away.
  if (image) setFrame(Rect({0, 0}, image->size()));
  image_ = std::move(image);
  highlightedImage_ = std::move(highlighted);
}

void ImageView::setImage(std::shared_ptr<Image> image) {
  image_ = std::move(image);
  setNeedsDisplay();
}

void ImageView::setHighlightedImage(std::shared_ptr<Image> image) {
  highlightedImage_ = std::move(image);
  setNeedsDisplay();
}

void ImageView::setAnimationImages(std::vector<std::shared_ptr<Image>> images) {
  // With nulls gone, the frame count used for timing covers real pictures only and displayedImage
  // can't pick an empty frame.
  std::erase(images, nullptr);
  animationImages_ = std::move(images);
  // Forgetting the start keeps a list set later from playing until startAnimating is called again.
  if (animationImages_.empty()) animationStart_.reset();
}

void ImageView::startAnimating() {
  if (!animationImages_.empty()) animationStart_ = Clock::nowSeconds();
}

void ImageView::stopAnimating() { animationStart_.reset(); }

bool ImageView::isAnimating() const {
  if (!animationStart_ || animationImages_.empty()) return false;
  if (animationRepeatCount_ <= 0) return true;
  // 15 images with no duration set make a cycle of 0.5 s, so a repeat count of 2 ends after 1 s.
  double cycle = animationDuration_ > 0 ? animationDuration_ : animationImages_.size() / 30.0;
  return Clock::nowSeconds() - *animationStart_ < cycle * animationRepeatCount_;
}

std::shared_ptr<Image> ImageView::displayedImage() const {
  if (isAnimating()) {
    const double count = static_cast<double>(animationImages_.size());
    double cycle = animationDuration_ > 0 ? animationDuration_ : count / 30.0;
    double elapsed = Clock::nowSeconds() - *animationStart_;
    // With 4 images and a 2 s cycle, 2.6 s elapsed leaves 0.6 s, and 0.6 / 2 * 4 = 1.2 picks index
    // 1. The min on the next line guards against rounding up to the count.
    auto index = static_cast<std::size_t>(std::floor(std::fmod(elapsed, cycle) / cycle * count));
    return animationImages_[std::min(index, animationImages_.size() - 1)];
  }
  if (highlighted_ && highlightedImage_) return highlightedImage_;
  return image_;
}

void ImageView::setImageWithURL_placeholderImage(const std::optional<std::string>& url,
                                                 std::shared_ptr<Image> placeholder) {
  url_ = url;
  // Advances even for a nil or empty url, so a load still under way can't replace the new
  // placeholder.
  const unsigned generation = ++loadGeneration_;
  setImage(std::move(placeholder));
  if (!url || url->empty()) return;
  // Held weakly so that a slow load doesn't keep a discarded view alive.
  std::weak_ptr<Object> weak = weak_from_this();
  auto done = [weak, generation](std::shared_ptr<Image> image) {
    auto view = std::dynamic_pointer_cast<ImageView>(weak.lock());
    // A view reused for another address keeps that address's picture.
    if (!view || view->loadGeneration_ != generation || !image) return;
    view->setImage(std::move(image));
  };
  if (installedLoader()) installedLoader()(*url, done);
  else loadThroughCache(*url, done);
}

void ImageView::setRemoteImageLoader(RemoteLoader loader) { installedLoader() = std::move(loader); }

Rect ImageView::rectForContentMode(ContentMode mode, Size c, const Rect& b) {
  const double bw = b.width(), bh = b.height();
  switch (mode) {
    case ContentMode::ScaleToFill:
    case ContentMode::Redraw:
      return b;
    case ContentMode::ScaleAspectFit:
    case ContentMode::ScaleAspectFill: {
      if (c.width <= 0 || c.height <= 0) return b;
      // For 100 x 50 content in 200 x 200 bounds the ratios are 2 and 4. Fit takes 2, giving 200 x
      // 100 placed 50 down; fill takes 4, giving 400 x 200 starting 100 left of the bounds.
      double sx = bw / c.width, sy = bh / c.height;
      double s = mode == ContentMode::ScaleAspectFit ? std::min(sx, sy) : std::max(sx, sy);
      double w = c.width * s, h = c.height * s;
      return {b.x() + (bw - w) / 2, b.y() + (bh - h) / 2, w, h};
    }
    default:
      break;
  }
  // Starts centred at the content's own size; the edge modes below then replace just the axis they
  // name.
  double x = b.x() + (bw - c.width) / 2, y = b.y() + (bh - c.height) / 2;
  switch (mode) {
    case ContentMode::Top: y = b.y(); break;
    case ContentMode::Bottom: y = b.maxY() - c.height; break;
    case ContentMode::Left: x = b.x(); break;
    case ContentMode::Right: x = b.maxX() - c.width; break;
    case ContentMode::TopLeft: x = b.x(), y = b.y(); break;
    case ContentMode::TopRight: x = b.maxX() - c.width, y = b.y(); break;
    case ContentMode::BottomLeft: x = b.x(), y = b.maxY() - c.height; break;
    case ContentMode::BottomRight: x = b.maxX() - c.width, y = b.maxY() - c.height; break;
    default: break;
  }
  return {x, y, c.width, c.height};
}

Size ImageView::sizeThatFits(Size) const {
  auto shown = displayedImage();
  return shown ? shown->size() : Size{0, 0};
}

void ImageView::drawRect(GraphicsContext& context, const Rect&) {
  auto shown = displayedImage();
  if (!shown) return;
  context.drawImage_inRect(shown, rectForContentMode(contentMode(), shown->size(), bounds()));
}

}  // namespace kit
