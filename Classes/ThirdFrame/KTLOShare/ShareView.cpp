#include "ThirdFrame/KTLOShare/ShareView.h"

#include <cmath>

#include "ThirdFrame/KTLOShare/QQConnectShare.h"
#include "ThirdFrame/KTLOShare/SinaShare.h"
#include "ThirdFrame/KTLOShare/WeChatShare.h"
#include "shell/ZButton.h"
#include "shell/warningColumn.h"
#include "ui/Animation.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/GestureRecognizer.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Pasteboard.h"
#include "ui/Window.h"

namespace {

const kit::Color kCaptionGrey = kit::Color::rgba(0.4, 0.4, 0.4);

// The toast styles of warningColumn: the text alone, and the error icon.
constexpr int kTextToast = 2;
constexpr int kErrorToast = 1;

}  // namespace

// ---- making ------------------------------------------------------------------------

ShareView::ShareView(const kit::Rect& frame) : kit::View(frame) {}

std::shared_ptr<ShareView> ShareView::initWithBackgroundView(const std::shared_ptr<kit::View>& background) {
  auto panel = std::make_shared<ShareView>();
  if (background) panel->backgroundView_ = background;
  panel->configure();
  panel->cancelButton()->setHidden(false);
  panel->bShowCancel_ = false;
  return panel;
}

std::shared_ptr<ShareView> ShareView::initWithFrame(const kit::Rect& frame) {
  auto panel = std::make_shared<ShareView>(frame);
  panel->configure();
  panel->cancelButton()->setHidden(true);
  panel->bShowCancel_ = true;
  return panel;
}

std::shared_ptr<ShareView> ShareView::shared() { return std::static_pointer_cast<ShareView>(shared_from_this()); }

void ShareView::configure() {
  addSubview(contentView());
  for (const auto& view : std::initializer_list<std::shared_ptr<kit::View>>{
           weChatBtn(), weChatLabel(), friendBtn(), friendLabel(), messageBtn(), messageLabel(), linkBtn(),
           linkLabel(), cancelButton()})
    contentView_->addSubview(view);
  bShareToQzone_ = false;
  setBackgroundColor(kit::Color::clear());
  std::weak_ptr<ShareView> weak = shared();
  auto tap = std::make_shared<kit::TapGestureRecognizer>();
  tap->addTarget_action(this, [weak](kit::GestureRecognizer& recognizer) {
    if (auto self = weak.lock()) self->tpBg(recognizer);
  });
  addGestureRecognizer(tap);
}

const std::shared_ptr<kit::View>& ShareView::contentView() {
  if (!contentView_) {
    contentView_ = std::make_shared<kit::View>();
    contentView_->setBackgroundColor(kit::Color::whiteColor());
  }
  return contentView_;
}

const std::shared_ptr<kit::Label>& ShareView::titleLabel() {
  if (!titleLabel_) {
    titleLabel_ = std::make_shared<kit::Label>();
    titleLabel_->setTextAlignment(kit::TextAlignment::Center);
    titleLabel_->setText(std::string("选择分享"));
    titleLabel_->setFont(kit::Font::systemFontOfSize(16));
    titleLabel_->setTextColor(kCaptionGrey);
    titleLabel_->setBackgroundColor(kit::Color::clear());
  }
  return titleLabel_;
}

const std::shared_ptr<ZButton>& ShareView::cancelButton() {
  if (!cancelButton_) {
    cancelButton_ = std::make_shared<ZButton>();
    cancelButton_->setTitle_forState(std::string("取消"), kit::ControlStateNormal);
    std::weak_ptr<ShareView> weak = shared();
    cancelButton_->addTarget_action_forControlEvents(
        this,
        [weak](kit::Control& sender) {
          if (auto self = weak.lock()) self->cancelShare(&sender);
        },
        kit::ControlEventTouchUpInside);
  }
  return cancelButton_;
}

std::shared_ptr<kit::Button> ShareView::makeTargetButton(const char* image, Action action) {
  auto button = kit::Button::buttonWithType(kit::ButtonType::Custom);
  button->setImage_forState(kit::Image::imageNamed(image), kit::ControlStateNormal);
  std::weak_ptr<ShareView> weak = shared();
  button->addTarget_action_forControlEvents(
      this,
      [weak, action](kit::Control& sender) {
        if (auto self = weak.lock()) ((*self).*action)(&sender);
      },
      kit::ControlEventTouchUpInside);
  return button;
}

std::shared_ptr<kit::Label> ShareView::makeCaption(const char* text) {
  auto label = std::make_shared<kit::Label>();
  label->setTextAlignment(kit::TextAlignment::Center);
  label->setText(std::string(text));
  label->setFont(kit::Font::systemFontOfSize(12));
  label->setTextColor(kCaptionGrey);
  label->setBackgroundColor(kit::Color::clear());
  return label;
}

const std::shared_ptr<kit::Button>& ShareView::weChatBtn() {
  if (!weChatBtn_) weChatBtn_ = makeTargetButton("weixin.png", &ShareView::weChat);
  return weChatBtn_;
}

const std::shared_ptr<kit::Label>& ShareView::weChatLabel() {
  if (!weChatLabel_) weChatLabel_ = makeCaption("微信");
  return weChatLabel_;
}

const std::shared_ptr<kit::Button>& ShareView::friendBtn() {
  if (!friendBtn_) friendBtn_ = makeTargetButton("friend.png", &ShareView::weChatFriend);
  return friendBtn_;
}

const std::shared_ptr<kit::Label>& ShareView::friendLabel() {
  if (!friendLabel_) friendLabel_ = makeCaption("朋友圈");
  return friendLabel_;
}

const std::shared_ptr<kit::Button>& ShareView::messageBtn() {
  if (!messageBtn_) messageBtn_ = makeTargetButton("message.png", &ShareView::message);
  return messageBtn_;
}

const std::shared_ptr<kit::Label>& ShareView::messageLabel() {
  if (!messageLabel_) messageLabel_ = makeCaption("短信");
  return messageLabel_;
}

const std::shared_ptr<kit::Button>& ShareView::linkBtn() {
  if (!linkBtn_) linkBtn_ = makeTargetButton("link.png", &ShareView::linkCopy);
  return linkBtn_;
}

const std::shared_ptr<kit::Label>& ShareView::linkLabel() {
  if (!linkLabel_) linkLabel_ = makeCaption("复制链接");
  return linkLabel_;
}

const std::shared_ptr<kit::Button>& ShareView::weiboBtn() {
  if (!weiboBtn_) weiboBtn_ = makeTargetButton("weibo.png", &ShareView::weibo);
  return weiboBtn_;
}

const std::shared_ptr<kit::Label>& ShareView::weiboLabel() {
  if (!weiboLabel_) weiboLabel_ = makeCaption("微博");
  return weiboLabel_;
}

const std::shared_ptr<kit::Button>& ShareView::qqBtn() {
  if (!qqBtn_) qqBtn_ = makeTargetButton("qq.png", &ShareView::QQFriend);
  return qqBtn_;
}

const std::shared_ptr<kit::Label>& ShareView::qqLabel() {
  if (!qqLabel_) qqLabel_ = makeCaption("QQ好友");
  return qqLabel_;
}

const std::shared_ptr<kit::Button>& ShareView::qzoneBtn() {
  if (!qzoneBtn_) qzoneBtn_ = makeTargetButton("qzone.png", &ShareView::qZone);
  return qzoneBtn_;
}

const std::shared_ptr<kit::Label>& ShareView::qzoneLabel() {
  if (!qzoneLabel_) qzoneLabel_ = makeCaption("QQ空间");
  return qzoneLabel_;
}

// ---- showing -----------------------------------------------------------------------

void ShareView::show() {
  if (bShow_) return;
  auto window = kit::Application::shared().keyWindow();
  if (!window) return;
  const kit::Rect screen = kit::Screen::bounds();
  setFrame(screen);
  window->addSubview(shared());
  contentView()->setFrame({0, screen.size.height, screen.size.width, kStripHeight});
  auto self = shared();
  kit::Animation::animateWithDuration_animations(kAnimationDuration, [self, screen] {
    self->contentView_->setFrame(
        {0, screen.size.height - kStripHeight, screen.size.width, kStripHeight});
    self->bShow_ = true;
  });
}

void ShareView::hide() {
  // The completion holds the panel until it has left its superview.
  auto self = shared();
  kit::Animation::animateWithDuration_animations_completion(kAnimationDuration, [] {}, [self](bool) {
    self->bShow_ = false;
    self->removeFromSuperview();
  });
}

void ShareView::tpBg(kit::GestureRecognizer&) { hide(); }

void ShareView::layoutSubviews() {
  // The dimmed backdrop, and the strip resting with 150 of its points shown.
  setBackgroundColor(kit::Color::gray().withAlpha(0.4));
  const kit::Rect screen = kit::Screen::bounds();
  contentView()->setFrame(
      {0, screen.size.height - kStripVisibleHeight, screen.size.width, kStripHeight});
  contentView_->setBackgroundColor(kit::Color::whiteColor());

  const double width = bounds().size.width;
  const double gap = std::floor((width - 240 - 40) / 3);
  const std::shared_ptr<kit::Button> placed[] = {weChatBtn(), friendBtn(), messageBtn(), linkBtn()};
  const std::shared_ptr<kit::Label> placedCaptions[] = {weChatLabel(), friendLabel(), messageLabel(), linkLabel()};
  const std::shared_ptr<kit::Button> spare[] = {weiboBtn(), qqBtn(), qzoneBtn()};
  const std::shared_ptr<kit::Label> spareCaptions[] = {weiboLabel(), qqLabel(), qzoneLabel()};
  for (int column = 0; column < 4; ++column) {
    const double x = 20 + column * (60 + gap);
    placed[column]->setFrame({x, 15, 60, 60});
    placedCaptions[column]->setFrame({x, 80, 60, 20});
    if (column < 3) {
      spare[column]->setFrame({x, 140, 60, 60});
      spareCaptions[column]->setFrame({x, 205, 60, 20});
    }
  }
  cancelButton()->setFrame({20, 100, width - 40, 40});
  titleLabel()->setFrame({20, 15, width - 40, 20});
}

// ---- the check and the targets -----------------------------------------------------

void ShareView::toast(const char* text) {
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(kTextToast, std::string(text), shared(),
                                                                      kToastSeconds);
}

bool ShareView::checkShareItem() {
  if (!shareTitle_) {
    toast("标题不能为空");
    return false;
  }
  if (!shareContent_) {
    toast("描述不能为空");
    return false;
  }
  if (!bShareToQzone_) return true;
  if (shareImage_ || sharePreviewImageURL_) return true;
  toast("图片不能为空");
  bShareToQzone_ = false;
  return false;
}

void ShareView::shareToWeChat(int scene) {
  auto sender = WeChatShare::sharedInstance();
  sender->setDelegate(shared());
  sender->setScene(scene);
  sender->setUrl(shareUrl_);
  sender->setTitle(shareTitle_);
  sender->setDesc(shareContent_);
  sender->setThumbImage(shareImage_);
  if (!checkShareItem()) return;
  sender->shareToWeChat(1);
  if (!bShowCancel_) hide();
}

void ShareView::weChat(kit::Control*) { shareToWeChat(0); }

void ShareView::weChatFriend(kit::Control*) { shareToWeChat(1); }

void ShareView::QQFriend(kit::Control*) {
  auto sender = QQConnectShare::sharedInstance();
  sender->setDelegate(shared());
  sender->setUrl(shareUrl_);
  sender->setTitle(shareTitle_);
  sender->setDesc(shareContent_);
  sender->setThumbImage(shareImage_);
  if (!checkShareItem()) return;
  sender->shareToQQFriend(1);
  if (!bShowCancel_) hide();
}

void ShareView::qZone(kit::Control*) {
  auto sender = QQConnectShare::sharedInstance();
  sender->setDelegate(shared());
  sender->setUrl(shareUrl_);
  sender->setTitle(shareTitle_);
  sender->setDesc(shareContent_);
  sender->setThumbImage(shareImage_);
  bShareToQzone_ = true;
  if (!checkShareItem()) return;
  sender->shareToQZone();
  if (!bShowCancel_) hide();
}

void ShareView::weibo(kit::Control*) {
  auto sender = SinaShare::sharedInstance();
  sender->setDelegate(shared());
  sender->setUrl(shareUrl_);
  sender->setTitle(shareTitle_);
  sender->setDesc(shareContent_);
  sender->setThumbImage(shareImage_);
  if (!checkShareItem()) return;
  sender->shareToSina(1);
  if (!bShowCancel_) hide();
}

void ShareView::linkCopy(kit::Control*) {
  if (!shareUrl_) {
    shareResultNotify(false);
    return;
  }
  kit::Pasteboard::generalPasteboard().setString(shareUrl_);
  shareResultNotify(true);
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(
      kErrorToast, std::string("复制成功"), kit::Application::shared().keyWindow(), kToastSeconds);
  if (!bShowCancel_) hide();
}

void ShareView::message(kit::Control*) {
  if (!bShowCancel_) hide();
  if (auto d = delegate_.get()) d->shareWithSMS_url(shareTitle_, shareUrl_);
}

void ShareView::cancelShare(kit::Control*) {
  if (!bShowCancel_) hide();
}

// ---- sender callbacks --------------------------------------------------------------

void ShareView::weChatShareSucceed(int) { shareResultNotify(true); }

void ShareView::weChatShareFailed(int) { shareResultNotify(false); }

void ShareView::qqShareWithResult_error(bool result, const std::optional<std::string>&) { shareResultNotify(result); }

void ShareView::sinaShareSucceed() { shareResultNotify(true); }

void ShareView::sinaShareFailed() { shareResultNotify(false); }

void ShareView::shareResultNotify(bool succeeded) {
  if (auto d = delegate_.answering(ShareViewDelegate::ShareViewDidShare)) d->shareViewDidShare(succeeded);
}
