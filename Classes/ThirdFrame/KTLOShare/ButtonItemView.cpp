#include "ThirdFrame/KTLOShare/ButtonItemView.h"

#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"

ButtonItemView::ButtonItemView() : kit::View(kit::Rect(0, 0, kWidth, kHeight)) {}

std::shared_ptr<ButtonItemView> ButtonItemView::initWithText_image_handler(std::optional<std::string> text,
                                                                         std::shared_ptr<kit::Image> image,
                                                                         Handler handler) {
  auto item = std::make_shared<ButtonItemView>();
  item->text_ = std::move(text);
  item->image_ = std::move(image);
  if (handler) item->handler_ = std::move(handler);
  item->configure();
  return item;
}

void ButtonItemView::configure() {
  setBackgroundColor(kit::Color::whiteColor());
  textLabel_ = std::make_shared<kit::Label>();
  textLabel_->setText(text_);
  textLabel_->setTextAlignment(kit::TextAlignment::Center);
  textLabel_->setFont(kit::Font::systemFontOfSize(11));
  textLabel_->setTextColor(kit::Color::rgba(0.4, 0.4, 0.4));
  textLabel_->setBackgroundColor(kit::Color::clear());
  imageButton_ = kit::Button::buttonWithType(kit::ButtonType::Custom);
  imageButton_->setImage_forState(image_, kit::ControlStateNormal);
  std::weak_ptr<ButtonItemView> weak = std::static_pointer_cast<ButtonItemView>(shared_from_this());
  imageButton_->addTarget_action_forControlEvents(
      this,
      [weak](kit::Control& sender) {
        if (auto self = weak.lock()) self->buttonClicked(&sender);
      },
      kit::ControlEventTouchUpInside);
  addSubview(imageButton_);
  addSubview(textLabel_);
  layoutIfNeeded();
}

void ButtonItemView::buttonClicked(kit::Control*) {
  if (handler_) handler_(*this);
}

void ButtonItemView::layoutSubviews() {
  // Button and caption (60 + 5 + 15 high) centred in the item's height.
  const kit::Size size = bounds().size;
  const double top = (size.height - (60 + 5 + 15)) / 2;
  imageButton_->setFrame({5, top, 60, 60});
  textLabel_->setFrame({0, top + 65, size.width, 15});
}
