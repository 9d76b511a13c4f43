/*
 * Creates plain or picture views, attaches them to a parent and returns them for further set-up,
 * and rounds the corners of existing views. Later additions lie above earlier ones in the same
 * parent.
 */
#include "shell/KLOUIHelper.h"

#include "core/KTLOBaseUtilityHelper.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Layer.h"
#include "ui/View.h"

std::shared_ptr<kit::View> KLOUIHelper::addViewWithFrame_backgroundColorStr_onView(const kit::Rect& frame,
                                                                                 std::string_view colorText,
                                                                                 kit::View& parent) {
  auto view = kit::View::make(frame);
  view->setBackgroundColor(KTLOBaseUtilityHelper::colorWithHexString(std::string(colorText)));
  parent.addSubview(view);
  return view;
}

std::shared_ptr<kit::ImageView> KLOUIHelper::addImageViewWithFrame_imageName_onView(const kit::Rect& frame,
                                                                                  const std::string& imageName,
                                                                                  kit::View& parent) {
  auto imageView = kit::View::make<kit::ImageView>(frame);
  // The picture is set after the frame, so the caller's frame decides the size.
  imageView->setImage(kit::Image::imageNamed(imageName));
  parent.addSubview(imageView);
  return imageView;
}

void KLOUIHelper::view_setCornerRadius(kit::View& view, double radius) {
  view.layer().cornerRadius = radius;
  // The radius alone rounds the background and border; without masking, pictures and subviews
  // would keep square corners. Masking also cuts off a shadow on the same layer.
  view.layer().masksToBounds = true;
}
