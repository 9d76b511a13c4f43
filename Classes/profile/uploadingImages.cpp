/*
 * Builds the strip's fixed children in the constructor: two 12-point captions side by side, then
 * an empty area below them for the owner to fill.
 */
#include "profile/uploadingImages.h"

#include "core/PublicMethods.h"
#include "foundation/DeviceProfile.h"
#include "ui/Font.h"
#include "ui/Label.h"

namespace {

std::shared_ptr<kit::Label> caption(const kit::Rect& frame, const char* text, const char* colour) {
  auto label = std::make_shared<kit::Label>(frame);
  label->setText(std::string(text));
  label->setFont(kit::Font::systemFontOfSize(12));
  label->setTextColor(PublicMethods::hexStringToColor(colour));
  return label;
}

}  // namespace

uploadingImages::uploadingImages(const kit::Rect& frame) : kit::View(frame) {
  const double w = kit::DeviceProfile::current().screenWidth();
  addSubview(caption({25, 5, 60, 30}, "上传附件", "#666666"));
  addSubview(caption({85, 5, w - 85, 30}, "(选填，最多上传三张)", "#bcbcbc"));
  // Starts 40 points down and stops 20 short of the bottom: a strip 160 high gets an area 100
  // high. The width comes from the screen, not from the frame.
  playGroundView_ = std::make_shared<kit::View>(kit::Rect{0, 40, w, frame.height() - 60});
  addSubview(playGroundView_);
}

std::shared_ptr<uploadingImages> uploadingImages::initWithFrame(const kit::Rect& frame) {
  return std::make_shared<uploadingImages>(frame);
}
