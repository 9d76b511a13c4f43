#include "home/UserImageView.h"

#include "ui/Font.h"
#include "ui/GestureRecognizer.h"
#include "ui/Image.h"
#include "ui/Layer.h"

UserImageView::UserImageView(const kit::Rect& frame, const std::string& imageName, Action tapImageAction,
                             const std::optional<std::string>&, const std::optional<std::string>& userName)
    : kit::View(frame), userName_(userName), clickAction_(std::move(tapImageAction)) {
  setBackgroundColor(kit::Color::clear());
  userImage_ = std::make_shared<kit::ImageView>(kit::Rect(0, 0, 70, 70));
  userImage_->setImage(kit::Image::imageNamed(imageName));
  userImage_->layer().cornerRadius = 35;
  userImage_->layer().masksToBounds = true;
  userImage_->setUserInteractionEnabled(true);
  userImage_->addGestureRecognizer(std::make_shared<kit::TapGestureRecognizer>([this](kit::GestureRecognizer&) {
    if (clickAction_) clickAction_();
  }));
  addSubview(userImage_);

  nameLabel_ = std::make_shared<kit::Label>(kit::Rect(0, 80, bounds().width(), 14));
  nameLabel_->setFont(kit::Font::systemFontOfSize(13));
  nameLabel_->setTextColor(kit::Color::whiteColor());
  nameLabel_->setTextAlignment(kit::TextAlignment::Center);
  nameLabel_->setText(userName);
  addSubview(nameLabel_);
}

std::shared_ptr<UserImageView> UserImageView::initWithFrame_imageName_tapImageAction_welcomeWords_userName(
    const kit::Rect& frame, const std::string& imageName, Action tapImageAction,
    const std::optional<std::string>& welcomeWords, const std::optional<std::string>& userName) {
  return std::make_shared<UserImageView>(frame, imageName, std::move(tapImageAction), welcomeWords, userName);
}

void UserImageView::setUserName(const std::optional<std::string>& name) {
  userName_ = name;
  nameLabel_->setText(name);
}
