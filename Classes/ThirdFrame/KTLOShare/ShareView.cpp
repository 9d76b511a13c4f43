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
  for (std::size_t i = 0; i < kStripTargets; ++i) {
    const auto target = static_cast<Target>(i);
    contentView_->addSubview(targetButton(target));
    contentView_->addSubview(targetCaption(target));
  }
  contentView_->addSubview(cancelButton());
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

const ShareView::TargetLook ShareView::kTargetLooks[TargetCount] = {
    {"weixin.png", &ShareView::weChat, "微信"},
    {"friend.png", &ShareView::weChatFriend, "朋友圈"},
    {"message.png", &ShareView::message, "短信"},
    {"link.png", &ShareView::linkCopy, "复制链接"},
    {"weibo.png", &ShareView::weibo, "微博"},
    {"qq.png", &ShareView::QQFriend, "QQ好友"},
    {"qzone.png", &ShareView::qZone, "QQ空间"},
};

const std::shared_ptr<kit::Button>& ShareView::targetButton(Target target) {
  auto& button = targetButtons_[target];
  if (button) return button;
  button = kit::Button::buttonWithType(kit::ButtonType::Custom);
  button->setImage_forState(kit::Image::imageNamed(kTargetLooks[target].image), kit::ControlStateNormal);
  std::weak_ptr<ShareView> weak = shared();
  button->addTarget_action_forControlEvents(
      this,
      [weak, action = kTargetLooks[target].action](kit::Control& sender) {
        if (auto self = weak.lock()) ((*self).*action)(&sender);
      },
      kit::ControlEventTouchUpInside);
  return button;
}

const std::shared_ptr<kit::Label>& ShareView::targetCaption(Target target) {
  auto& label = targetCaptions_[target];
  if (label) return label;
  label = std::make_shared<kit::Label>();
  label->setTextAlignment(kit::TextAlignment::Center);
  label->setText(std::string(kTargetLooks[target].caption));
  label->setFont(kit::Font::systemFontOfSize(12));
  label->setTextColor(kCaptionGrey);
  label->setBackgroundColor(kit::Color::clear());
  return label;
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
  // The strip's four in a row, the other three in a row below them.
  for (std::size_t i = 0; i < TargetCount; ++i) {
    const auto target = static_cast<Target>(i);
    const bool below = i >= kStripTargets;
    const double x = 20 + static_cast<double>(below ? i - kStripTargets : i) * (60 + gap);
    targetButton(target)->setFrame({x, below ? 140.0 : 15.0, 60, 60});
    targetCaption(target)->setFrame({x, below ? 205.0 : 80.0, 60, 20});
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

template <class Sender, class Send>
void ShareView::shareThrough(const std::shared_ptr<Sender>& sender, Send send) {
  sender->setDelegate(shared());
  fillSender(*sender);
  if (!checkShareItem()) return;
  send(*sender);
  if (!bShowCancel_) hide();
}

void ShareView::shareToWeChat(int scene) {
  auto sender = WeChatShare::sharedInstance();
  sender->setScene(scene);
  shareThrough(sender, [](WeChatShare& s) { s.shareToWeChat(1); });
}

void ShareView::weChat(kit::Control*) { shareToWeChat(0); }

void ShareView::weChatFriend(kit::Control*) { shareToWeChat(1); }

void ShareView::QQFriend(kit::Control*) {
  shareThrough(QQConnectShare::sharedInstance(), [](QQConnectShare& s) { s.shareToQQFriend(1); });
}

void ShareView::qZone(kit::Control*) {
  // Only the zone asks the check for an image.
  bShareToQzone_ = true;
  shareThrough(QQConnectShare::sharedInstance(), [](QQConnectShare& s) { s.shareToQZone(); });
}

void ShareView::weibo(kit::Control*) {
  shareThrough(SinaShare::sharedInstance(), [](SinaShare& s) { s.shareToSina(1); });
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
