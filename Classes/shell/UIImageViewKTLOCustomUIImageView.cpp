#include "shell/UIImageViewKTLOCustomUIImageView.h"

#include "ui/Image.h"
#include "ui/ImageView.h"

std::shared_ptr<kit::ImageView>
UIImageViewKTLOCustomUIImageView::getImageViewWithframe_imageName_tag_userInteractionEnable(
    const kit::Rect& frame, const std::string& imageName, int tag, bool userInteractionEnabled) {
  auto imageView = kit::View::make<kit::ImageView>(frame);
  imageView->setImage(kit::Image::imageNamed(imageName));
  imageView->setTag(tag);
  imageView->setUserInteractionEnabled(userInteractionEnabled);
  return imageView;
}
