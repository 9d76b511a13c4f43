#pragma once
// A small bordered, rounded picture (the head picture in the home page's
// navigation bar). Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "ui/ImageView.h"
#include "ui/View.h"

class CustomeUserImageView : public kit::View {
 public:
  // A border width above 0.001 with a colour borders the view; a radius
  // above 0.001 rounds the view and its picture.
  CustomeUserImageView(const kit::Rect& frame, const std::string& imageName, double borderWidth,
                       const std::optional<kit::Color>& borderColor, double cornerRadius);
  static std::shared_ptr<CustomeUserImageView> initImageViewWithFrame_imageName_borderWidth_BorderColor_AndcornerRadius(
      const kit::Rect& frame, const std::string& imageName, double borderWidth,
      const std::optional<kit::Color>& borderColor, double cornerRadius);

  const std::shared_ptr<kit::ImageView>& imageView() const { return imageView_; }

 private:
  std::shared_ptr<kit::ImageView> imageView_;
};
