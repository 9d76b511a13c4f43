/*
 * Builds a sheet of three captioned picture buttons and reports the choice by tag. A button tap
 * goes through btnClick to the delegate and removes the sheet at once, while a background tap goes
 * through tapbg and removes it after a slide.
 */
#include "shell/ChooseImageView.h"

#include "foundation/DeviceProfile.h"
#include "ui/Animation.h"
#include "ui/Button.h"
#include "ui/Font.h"
#include "ui/GestureRecognizer.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace {
constexpr double kButtonSide = 76;
constexpr double kCaptionGap = 8;

double sheetTop() { return kit::DeviceProfile::current().screenHeight() == 480 ? 84 : 124; }
}  // namespace

ChooseImageView::ChooseImageView(const kit::Rect& frame) : kit::View(frame) {}

// build runs after make_shared because weak_from_this yields an empty pointer inside the
// constructor, which would leave the tap actions dead.
std::shared_ptr<ChooseImageView> ChooseImageView::initWithFrame(const kit::Rect& frame) {
  auto sheet = std::make_shared<ChooseImageView>(frame);
  sheet->build();
  return sheet;
}

void ChooseImageView::build() {
  const double top = sheetTop();
  // With top at 124 this button covers y 142 to 218 and its caption 226 to 242, which leaves 23
  // points before the next button at 265.
  addChoice(kTakePhotoTag, top + 18, "button_paizhao.png", "拍照");
  addChoice(kAlbumTag, top + 141, "button_fromePhoto.png", "从相册选择");
  addChoice(kHeadPictureTag, top + 264, "button_lockPic.png", "查看头像");

  setBackgroundColor(kit::Color::white(1, 0.9));
  std::weak_ptr<kit::Object> weak = weak_from_this();
  addGestureRecognizer(std::make_shared<kit::TapGestureRecognizer>([weak](kit::GestureRecognizer&) {
    if (auto self = std::static_pointer_cast<ChooseImageView>(weak.lock())) self->tapbg();
  }));
}

void ChooseImageView::addChoice(long tag, double y, const char* picture, const char* caption) {
  auto button = kit::Button::buttonWithType(kit::ButtonType::Custom);
  // The x of 60 is provisional: the next call centres the button on the sheet's centre x and keeps
  // its y.
  button->setFrame({60, y, kButtonSide, kButtonSide});
  button->setCenter({center().x, button->center().y});
  button->setTag(static_cast<int>(tag));
  button->setBackgroundImage_forState(kit::Image::imageNamed(picture), kit::ControlStateNormal);
  std::weak_ptr<kit::Object> weak = weak_from_this();
  button->addTarget_action_forControlEvents(
      this,
      [weak](kit::Control& sender) {
        if (auto self = std::static_pointer_cast<ChooseImageView>(weak.lock())) self->btnClick(sender);
      },
      kit::ControlEventTouchUpInside);
  addSubview(button);

  auto label = std::make_shared<kit::Label>(kit::Rect(60, button->frame().maxY() + kCaptionGap, 100, 16));
  label->setCenter({center().x, label->center().y});
  label->setBackgroundColor(kit::Color::clear());
  label->setTextColor(kit::Color::gray());
  label->setTextAlignment(kit::TextAlignment::Center);
  label->setFont(kit::Font::systemFontOfSize(14));
  label->setText(std::string(caption));
  addSubview(label);
}

void ChooseImageView::btnClick(kit::Control& button) {
  // Kept alive through the call: the delegate may drop its last reference.
  auto keep = self();
  // The delegate hears the tag while the sheet is still in its superview; without a delegate the
  // sheet just closes.
  if (delegate_) delegate_->chooseBtnClickWithTag(button.tag());
  removeFromSuperview();
}

// Both blocks hold the sheet strongly, so it lives until the slide has ended and it has left its
// superview.
void ChooseImageView::tapbg() {
  auto self = std::static_pointer_cast<ChooseImageView>(this->self());
  kit::Animation::animateWithDuration_animations_completion(
      kSlideDuration,
      [self] {
        self->setFrame({0, 600, 320, 500});
      },
      [self](bool) { self->removeFromSuperview(); });
}
