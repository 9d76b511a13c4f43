#include "shell/UIImageViewCustomer.h"

#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Layer.h"

namespace {
constexpr double kSmallest = 0.001;
}

std::shared_ptr<kit::ImageView> UIImageViewCustomer::imageViewWithFrame_imageName(const kit::Rect& frame,
                                                                                  const std::string& imageName) {
  auto imageView = kit::View::make<kit::ImageView>(frame);
  imageView->setImage(kit::Image::imageNamed(imageName));
  return imageView;
}

std::shared_ptr<kit::ImageView>
UIImageViewCustomer::imageViewWithFrame_imageName_borderWidth_BorderColor_AndcornerRadius(
    const kit::Rect& frame, const std::string& imageName, double borderWidth,
    const std::optional<kit::Color>& borderColor, double cornerRadius) {
  auto imageView = imageViewWithFrame_imageName(frame, imageName);
  imageView->setClipsToBounds(true);
  if (borderWidth > kSmallest) imageView->layer().borderWidth = borderWidth;
  if (borderColor) imageView->layer().borderColor = *borderColor;
  if (cornerRadius > kSmallest) imageView->layer().cornerRadius = cornerRadius;
  return imageView;
}
