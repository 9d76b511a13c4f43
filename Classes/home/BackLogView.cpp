#include "home/BackLogView.h"

#include "home/HeaderRingFace.h"
#include "ui/Font.h"
#include "ui/Image.h"

BackLogView::BackLogView(const kit::Rect& frame, HeaderAction action) : kit::View(frame), daka_(std::move(action)) {
  setBackgroundColor(kit::Color::clear());
  if (!HeaderRingFace::build(*this, daka_, tap_, thickRingView_, thinRingView_)) return;
  const double w = bounds().width();

  toDoNumLabel_ = std::make_shared<kit::Label>(kit::Rect(0, (74 - 35) / 2.0 + 5, w, 35));
  toDoNumLabel_->setFont(kit::Font::systemFontOfSize(35));
  toDoNumLabel_->setTextColor(kit::Color::whiteColor());
  toDoNumLabel_->setTextAlignment(kit::TextAlignment::Center);
  toDoNumLabel_->setText("0");
  addSubview(toDoNumLabel_);

  button_ = std::make_shared<kit::Button>(kit::ButtonType::Custom);
  button_->setFrame({(w - 55) / 2, 75, 55, 26});
  button_->setTitle_forState("待审批", kit::ControlStateNormal);
  button_->setTitleColor_forState(kit::Color::whiteColor(), kit::ControlStateNormal);
  button_->titleLabel()->setFont(kit::Font::systemFontOfSize(13));
  button_->setBackgroundImage_forState(kit::Image::imageNamed(DakaView::kButtonPicture), kit::ControlStateNormal);
  button_->addTarget_action_forControlEvents(
      this, [this](kit::Control& sender) { if (daka_) daka_(HeaderSender{nullptr, &sender}); },
      kit::ControlEventTouchUpInside);
  addSubview(button_);
}

std::shared_ptr<BackLogView> BackLogView::initWithFrame_action(const kit::Rect& frame, HeaderAction action) {
  return std::make_shared<BackLogView>(frame, std::move(action));
}

void BackLogView::setToDoNumSr(const std::optional<std::string>& text) {
  if (toDoNumLabel_) toDoNumLabel_->setText(text);
}
