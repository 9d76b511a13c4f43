#include "leave/LCustommageView.h"

#include "ui/GestureRecognizer.h"
#include "ui/Image.h"

std::shared_ptr<LCustommageView> LCustommageView::initWithFrame(const kit::Rect& frame) {
  auto tile = std::make_shared<LCustommageView>(frame);
  std::weak_ptr<LCustommageView> weak = tile;
  tile->addGestureRecognizer(kit::GestureRecognizer::make<kit::TapGestureRecognizer>([weak](kit::GestureRecognizer&) {
    if (auto me = weak.lock()) me->addImages();
  }));
  return tile;
}

LCustommageView::LCustommageView(const kit::Rect& frame) : kit::ImageView(frame) {
  setImage(kit::Image::imageNamed("uploadingImageAdd"));
  setUserInteractionEnabled(true);
}

void LCustommageView::addImages() {
  if (auto d = delegate_.lock()) d->addImagesAction();
}
