#pragma once
// A view that shows a picture in its content mode: the image, or the
// highlighted image while highlighted, or the frame of the animation images
// that the clock has reached. A picture from an address shows the
// placeholder until the net layer's remote-image cache brings the bytes.
// Takes no touches unless told to. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/Image.h"
#include "ui/View.h"

namespace kit {

class ImageView : public View {
 public:
  // Fetches the picture at url and calls done on the main run loop with it
  // (null when it could not be had).
  using RemoteLoader =
      std::function<void(const std::string& url, std::function<void(std::shared_ptr<Image> image)> done)>;

  ImageView();
  explicit ImageView(const Rect& frame);
  // Framed to the image's size at the origin.
  explicit ImageView(std::shared_ptr<Image> image, std::shared_ptr<Image> highlightedImage = nullptr);

  const std::shared_ptr<Image>& image() const { return image_; }
  void setImage(std::shared_ptr<Image> image);
  const std::shared_ptr<Image>& highlightedImage() const { return highlightedImage_; }
  void setHighlightedImage(std::shared_ptr<Image> image);
  bool isHighlighted() const { return highlighted_; }
  void setHighlighted(bool on) { highlighted_ = on; setNeedsDisplay(); }

  // ---- animation: frames follow kit::Clock from startAnimating
  const std::vector<std::shared_ptr<Image>>& animationImages() const { return animationImages_; }
  void setAnimationImages(std::vector<std::shared_ptr<Image>> images);
  // 0: a thirtieth of a second per frame.
  double animationDuration() const { return animationDuration_; }
  void setAnimationDuration(double seconds) { animationDuration_ = seconds; }
  // 0: for ever.
  int animationRepeatCount() const { return animationRepeatCount_; }
  void setAnimationRepeatCount(int count) { animationRepeatCount_ = count; }
  void startAnimating();
  void stopAnimating();
  bool isAnimating() const;

  // What shows now.
  std::shared_ptr<Image> displayedImage() const;

  // ---- pictures by address
  // Shows the placeholder, then the fetched picture (when url is still the
  // view's address by then). A nil or empty url only shows the placeholder.
  void setImageWithURL_placeholderImage(const std::optional<std::string>& url, std::shared_ptr<Image> placeholder);
  const std::optional<std::string>& imageURL() const { return url_; }
  // Replaces how pictures are fetched (null: back to the remote-image cache).
  static void setRemoteImageLoader(RemoteLoader loader);

  // Where content of contentSize goes within bounds in mode.
  static Rect rectForContentMode(ContentMode mode, Size contentSize, const Rect& bounds);

  Size sizeThatFits(Size size) const override;
  bool drawsItself() const override { return true; }
  void drawRect(GraphicsContext& context, const Rect& rect) override;

 private:
  std::shared_ptr<Image> image_;
  std::shared_ptr<Image> highlightedImage_;
  bool highlighted_ = false;
  std::vector<std::shared_ptr<Image>> animationImages_;
  double animationDuration_ = 0;
  int animationRepeatCount_ = 0;
  std::optional<double> animationStart_;
  std::optional<std::string> url_;
  unsigned loadGeneration_ = 0;
};

}  // namespace kit
