/*
 * Wraps one picture in a clipping view, with the border on the outer layer and the corner radius
 * on both the view and the picture.
 */
#include "home/CustomeUserImageView.h"

#include "ui/Image.h"
#include "ui/Layer.h"

CustomeUserImageView::CustomeUserImageView(const kit::Rect& frame, const std::string& imageName, double borderWidth,
                                           const std::optional<kit::Color>& borderColor, double cornerRadius)
    : kit::View(frame) {
  setClipsToBounds(true);
  const double w = bounds().width(), h = bounds().height();
  // The picture keeps 1 point clear on each side, so a 40 x 40 view holds a 38 x 38 picture.
  imageView_ = std::make_shared<kit::ImageView>(kit::Rect(1, 1, w - 2, h - 2));
  imageView_->setImage(kit::Image::imageNamed(imageName));
  imageView_->setClipsToBounds(true);
  addSubview(imageView_);
  // Without a colour, no border is drawn, whatever the width.
  if (borderWidth > 0.001 && borderColor) {
    layer().borderWidth = borderWidth;
    layer().borderColor = *borderColor;
  }
  if (cornerRadius > 0.001) {
    layer().cornerRadius = cornerRadius;
    imageView_->layer().cornerRadius = cornerRadius;
  }
}

std::shared_ptr<CustomeUserImageView>
CustomeUserImageView::initImageViewWithFrame_imageName_borderWidth_BorderColor_AndcornerRadius(
    const kit::Rect& frame, const std::string& imageName, double borderWidth,
    const std::optional<kit::Color>& borderColor, double cornerRadius) {
  return std::make_shared<CustomeUserImageView>(frame, imageName, borderWidth, borderColor, cornerRadius);
}
