/*
 * Builds a tappable view from one label and an optional picture, and computes both frames from the
 * measured title and the picture's size. Creation places them once, and a title change places them
 * again through the same routine. The style, font and frame stored at creation drive each
 * placement, so they must be set before it runs.
 */
#include "shell/KLOCustomBasicView.h"

#include <algorithm>
#include <cmath>

#include "core/KTLOBaseUtilityHelper.h"
#include "shell/UILabelCustomer.h"
#include "ui/GestureRecognizer.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/TextMeasure.h"

// viewRect_ keeps the frame given here, and placement reads it rather than the current frame, so
// resizing the view later does not change the layout.
KLOCustomBasicView::KLOCustomBasicView(const kit::Rect& frame) : kit::View(frame), viewRect_(frame) {}

std::shared_ptr<KLOCustomBasicView>
KLOCustomBasicView::initWithFrame_backgroundColor_viewStyle_title_font_fontColor_imageName_action(
    const kit::Rect& frame, const std::optional<kit::Color>& backgroundColor, long viewStyle,
    const std::optional<std::string>& title, const kit::Font& font, const std::optional<kit::Color>& fontColor,
    const std::optional<std::string>& imageName, ClickBlock action) {
  auto view = std::make_shared<KLOCustomBasicView>(frame);
  view->setBackgroundColor(backgroundColor);
  view->viewStyle_ = viewStyle;
  view->titleFont_ = font;
  if (action) {
    view->clickView_ = std::move(action);
    // The view owns its recogniser, so a strong capture would keep the view alive for good.
    std::weak_ptr<KLOCustomBasicView> weak = view;
    view->addGestureRecognizer(kit::GestureRecognizer::make<kit::TapGestureRecognizer>(
        [weak](kit::GestureRecognizer& recognizer) {
          if (auto self = weak.lock()) self->tapView(recognizer);
        }));
  }

  const kit::Value titleValue = title ? kit::Value(*title) : kit::Value();
  view->titleLabel_ = UILabelCustomer::labelWithFrame_backgroundColor_title_fontName_fontSize_textColor(
      kit::Rect(0, 0, frame.width(), frame.height()), backgroundColor, titleValue, font.fontName(), font.pointSize(),
      fontColor);
  view->addSubview(view->titleLabel_);
  if (imageName && !imageName->empty()) {
    view->imageView_ = kit::View::make<kit::ImageView>(kit::Image::imageNamed(*imageName));
    // Needs imageView_ and titleLabel_ to exist, since both are dereferenced without a check.
    view->placeForTitle(title, false);
    view->addSubview(view->imageView_);
  }
  return view;
}

void KLOCustomBasicView::placeForTitle(const std::optional<std::string>& title, bool reset) {
  const double w = viewRect_.width(), h = viewRect_.height();
  // A picture that is not found counts as 0 by 0, and the title is still placed.
  const kit::Size image = imageView_->image() ? imageView_->image()->size() : kit::Size{};
  const double iw = image.width, ih = image.height;
  const double measured = std::ceil(kit::TextMeasure::sizeWithFont(title.value_or(""), titleFont_).width);
  // Caps the title at the room left beside the picture and a 2-point gap. With w 100, iw 20 and a
  // measured 40, tw is 40 and x0 is 19; the default style then puts the label at 19 to 61 and the
  // picture at 63 to 83.
  const double tw = std::min(measured, w - iw - 2);
  const double x0 = std::floor((w - iw - 2 - tw) / 2);
  const double fontSize = titleFont_.pointSize();

  switch (viewStyle_) {
    case ImageThenTitle:
      imageView_->setFrame(kit::Rect(0, (h - ih) / 2, iw, ih));
      titleLabel_->setFrame(kit::Rect(iw + 2, 0, tw + 2, h));
      titleLabel_->setTextAlignment(kit::TextAlignment::Right);
      break;
    case TitleAboveImage: {
      // A reset moves both parts up by two points. With h 60 and a 14-point font the label's top
      // goes from 16 to 14 and the picture's from 34 to 32.
      const double nudge = reset ? 2 : 0;
      titleLabel_->setFrame(kit::Rect(0, h / 2 - fontSize - nudge, w, fontSize));
      imageView_->setFrame(kit::Rect((w - iw) / 2, h / 2 + 4 - nudge, iw, ih));
      titleLabel_->setTextAlignment(kit::TextAlignment::Center);
      break;
    }
    case ImageAboveTitle:
      imageView_->setFrame(kit::Rect((w - iw) / 2, h / 2 - ih - 2, iw, ih));
      titleLabel_->setFrame(kit::Rect(0, h / 2, w, fontSize));
      titleLabel_->setTextAlignment(kit::TextAlignment::Center);
      break;
    default:
      titleLabel_->setFrame(kit::Rect(x0, 0, tw + 2, h));
      imageView_->setFrame(kit::Rect(x0 + tw + 4, (h - ih) / 2, iw, ih));
      titleLabel_->setTextAlignment(kit::TextAlignment::Right);
      break;
  }
}

void KLOCustomBasicView::resetTitle(const std::optional<std::string>& title) {
  // Measures the title passed in, not the label's present text, so placing before setting the text
  // is fine. A missing title measures as an empty string.
  if (imageView_) placeForTitle(title, true);
  titleLabel_->setText(title);
}

void KLOCustomBasicView::setSelectedWithColorStr_imageName(const std::optional<std::string>& colorText,
                                                          const std::string& imageName) {
  // Only the picture changes; the frames are not computed again for its size.
  if (imageView_) imageView_->setImage(kit::Image::imageNamed(imageName));
  if (colorText) titleLabel_->setTextColor(KTLOBaseUtilityHelper::colorWithHexString(colorText));
}

void KLOCustomBasicView::tapView(kit::GestureRecognizer& recognizer) {
  // The block is looked up at tap time, so one replaced through setTapView takes effect at the
  // next tap.
  if (!clickView_ || !recognizer.view()) return;
  clickView_(recognizer.view()->self());
}
