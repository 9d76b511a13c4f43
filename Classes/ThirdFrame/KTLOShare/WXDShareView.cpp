/*
 * Builds a share sheet, slides it in and out, and passes a chosen icon's share to the matching
 * sender. The factory creates the views and collects the icons; show places them and computes the
 * frames. A tapped icon records its platform, informs the delegate and runs its action, which
 * checks the share data, fills the process-wide sender and sends. The sender's answer returns
 * through the callbacks at the end and leaves as a text through shareResultNotify. The frames
 * follow from type_, lines_ and pinned_, so a change to one of these shows only after layoutSheet
 * runs again.
 */
#include "ThirdFrame/KTLOShare/WXDShareView.h"

#include "ThirdFrame/KTLOShare/ButtonItemView.h"
#include "ThirdFrame/KTLOShare/QQConnectShare.h"
#include "ThirdFrame/KTLOShare/SinaShare.h"
#include "ThirdFrame/KTLOShare/WeChatShare.h"
#include "foundation/DeviceProfile.h"
#include "sdk/QQApiInterface.h"
#include "sdk/WXApi.h"
#include "shell/ZButton.h"
#include "ui/AlertView.h"
#include "ui/Animation.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Pasteboard.h"

namespace {

constexpr const char* kShared = "分享成功";
constexpr const char* kShareFailed = "分享失败";

// The strip's vertical stack: 10 points, the title (no height), 5 points,
// the icons, then the cancel button (no height) and the standard 20 points
// to the bottom; on a 640 x 960 screen an embedded sheet uses 1, 5 and 0.
struct Stack {
  double cancelGap = 0;
  double cancelHeight = 0;
  double bottom = 20;
};

// Points times scale gives pixels: 320 x 480 points at scale 2 is 640 x 960. Both sides must match
// exactly.
bool isSmallScreen() {
  const auto& device = kit::DeviceProfile::current();
  return device.screenWidth() * device.screenScale() == 640 && device.screenHeight() * device.screenScale() == 960;
}

}  // namespace

WXDShareView::WXDShareView() = default;

// Type and source accept 1 or 2, and other values become 1, so type 3 gives an overlay. The
// building happens here rather than in the constructor because configure calls shared(), which
// works only once a shared_ptr owns the sheet.
std::shared_ptr<WXDShareView> WXDShareView::initWithContainerView_shareViewType_shareSource(
    const std::shared_ptr<kit::View>& container, int type, int source) {
  auto sheet = std::make_shared<WXDShareView>();
  sheet->type_ = (type == 1 || type == 2) ? type : 1;
  sheet->source_ = (source == 1 || source == 2) ? source : 1;
  if (container) sheet->superContentView_ = container;
  sheet->configure();
  return sheet;
}

std::shared_ptr<WXDShareView> WXDShareView::shared() {
  return std::static_pointer_cast<WXDShareView>(shared_from_this());
}

void WXDShareView::configure() {
  contentView_ = std::make_shared<kit::View>();
  contentView_->setBackgroundColor(kit::Color::whiteColor());
  iconContentView_ = std::make_shared<kit::View>();
  iconContentView_->setBackgroundColor(kit::Color::whiteColor());
  titleLabel_ = std::make_shared<kit::Label>();
  titleLabel_->setTextAlignment(kit::TextAlignment::Center);
  titleLabel_->setFont(kit::Font::systemFontOfSize(16));
  titleLabel_->setTextColor(kit::Color::rgba(0.4, 0.4, 0.4));
  titleLabel_->setText(std::string());

  // The sheet owns the buttons and the buttons own their handlers; a strong pointer in a handler
  // would close a cycle and keep the sheet alive for good.
  std::weak_ptr<WXDShareView> weak = shared();
  auto closes = [weak](kit::Control& sender) {
    if (auto self = weak.lock()) self->backendButtonClicked(&sender);
  };
  cancelButton_ = std::make_shared<ZButton>();
  cancelButton_->setTitle_forState(std::string("取 消"), kit::ControlStateNormal);
  cancelButton_->setStyle(0);
  cancelButton_->addTarget_action_forControlEvents(this, closes, kit::ControlEventTouchUpInside);
  backendButton_ = kit::Button::buttonWithType(kit::ButtonType::Custom);
  backendButton_->setBackgroundColor(kit::Color::clear());
  backendButton_->addTarget_action_forControlEvents(this, closes, kit::ControlEventTouchUpInside);

  buttonArray_.clear();
  lines_ = 0;
  setBackgroundColor(kit::Color::black().withAlpha(0.3));
  addSubview(contentView_);
  addSubview(backendButton_);
  contentView_->addSubview(titleLabel_);
  contentView_->addSubview(cancelButton_);
  contentView_->addSubview(iconContentView_);
  // Only collects the icons in buttonArray_; they enter the view tree in placeIcons, when show
  // runs.
  initIcons();
  setNeedsLayout();
}

void WXDShareView::offerIcon(const char* caption, const char* image, Platform platform,
                             void (WXDShareView::*action)()) {
  std::weak_ptr<WXDShareView> weak = shared();
  addButtonView(ButtonItemView::initWithText_image_handler(
      std::string(caption), kit::Image::imageNamed(image), [weak, platform, action](ButtonItemView&) {
        auto self = weak.lock();
        if (!self) return;
        // Set before the action runs, because a failed check inside it reports at once and passes
        // this number along. The delegate is told next, even if the check then fails, and the
        // action reads the share fields only after that call returns.
        self->sharePlatform_ = platform;
        if (auto d = self->delegate_.answering(WXDShareViewDelegate::ShareToPlatform)) d->shareToPlatform(platform);
        ((*self).*action)();
      }));
}

// Installed apps are looked up once, while the sheet is built; an app installed later appears only
// in a new sheet. WeChat brings two icons, so with QQ the first row of three is full.
void WXDShareView::initIcons() {
  if (kit::WXApi::isWXAppInstalled()) {
    offerIcon("微信", "wechat_icon1", PlatformWeChat, &WXDShareView::shareByWeixin);
    offerIcon("朋友圈", "friendcircle_icon", PlatformMoments, &WXDShareView::shareByWXFriend);
  }
  if (kit::QQApiInterface::isQQInstalled()) offerIcon("QQ", "qq_icon1", PlatformQQ, &WXDShareView::shareByQQ);
}

// Null items are ignored. An item added by the owner is counted and placed by the next show.
void WXDShareView::addButtonView(const std::shared_ptr<ButtonItemView>& item) {
  if (item) buttonArray_.push_back(item);
}

// ---- showing -----------------------------------------------------------------------

void WXDShareView::show() {
  // show_ is set for the overlay only, so an embedded sheet may be shown again and is then laid
  // out anew.
  if (show_) return;
  if (buttonArray_.empty()) {
    kit::AlertView::initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles(
        std::string("提示"), std::string("没有可用的分享方式"), {}, std::string("知道了"))
        ->show();
    return;
  }
  auto container = superContentView_.lock();
  if (!container) return;
  container->addSubview(shared());
  // Must come before layoutSheet, which takes the strip's height from the lines_ computed here.
  placeIcons();
  layoutSheet();  // where the strip starts: below the sheet for an overlay
  // The layout above left the strip at its starting place; with the pin set, the same layout
  // inside the animation yields the end place, and the difference is the slide.
  pinned_ = true;
  if (type_ == 1) {
    auto self = shared();
    kit::Animation::animateWithDuration_animations(kAnimationDuration, [self] { self->layoutSheet(); });
    show_ = true;
  } else {
    layoutSheet();
  }
}

void WXDShareView::hide() {
  if (type_ != 1 || !show_) return;
  // The completion holds the sheet until it has left the container.
  auto self = shared();
  kit::Animation::animateWithDuration_animations_completion(
      kAnimationDuration,
      [self] {
        // Clearing the pin inside the animation makes layoutSheet move the strip back below the
        // bottom edge. show_ stays true until the completion, so a show during the slide does
        // nothing.
        self->pinned_ = false;
        self->layoutSheet();
      },
      [self](bool) {
        self->show_ = false;
        self->removeFromSuperview();
      });
}

void WXDShareView::backendButtonClicked(kit::Control*) { hide(); }

void WXDShareView::layoutSubviews() { layoutSheet(); }

void WXDShareView::placeIcons() {
  const auto count = static_cast<int>(buttonArray_.size());
  // Rounds up to whole rows: 4 icons give 4 / 3 = 1, plus 1 for the remainder, so 2 rows; 3 icons
  // give 1.
  lines_ = count / kIconsPerRow + (count % kIconsPerRow ? 1 : 0);
  auto container = superContentView_.lock();
  const double width = container ? container->bounds().size.width : bounds().size.width;
  // The width left over by three items is split into four equal gaps, one at each edge and two
  // between. With items 80 wide in a container of 320, the gap is (320 - 240) / 4 = 20, and the
  // second column starts at 80 + 2 * 20 = 120.
  const double gap = (width - kIconsPerRow * ButtonItemView::kWidth) / (kIconsPerRow + 1);
  for (int i = 0; i < count; ++i) {
    const int column = i % kIconsPerRow;
    const auto& item = buttonArray_[static_cast<std::size_t>(i)];
    item->setFrame({column * ButtonItemView::kWidth + (column + 1) * gap, (i / kIconsPerRow) * ButtonItemView::kHeight,
                    ButtonItemView::kWidth, ButtonItemView::kHeight});
    // Repeated shows move an item already in place without adding it again.
    if (item->superview() != iconContentView_.get()) iconContentView_->addSubview(item);
  }
}

// Depends only on the current state, so show, hide and layoutSubviews can call it at any time and
// in any number. When the container is gone, the sheet's own size is used.
void WXDShareView::layoutSheet() {
  auto container = superContentView_.lock();
  const kit::Size size = container ? container->bounds().size : bounds().size;
  setFrame({0, 0, size.width, size.height});

  const double icons = lines_ * ButtonItemView::kHeight;
  Stack stack;
  if (type_ == 2 && isSmallScreen()) stack = {1, 5, 0};
  // For an overlay this is the icon rows plus 35: 10 + 5 above them and 20 below.
  const double stripHeight = 10 + 5 + icons + stack.cancelGap + stack.cancelHeight + stack.bottom;
  if (type_ == 1) {
    // In a container 480 high with a strip of 120, the pinned strip starts at 360 and the unpinned
    // one at 480, just out of sight. The closing button covers what lies above the strip.
    const double top = pinned_ ? size.height - stripHeight : size.height;
    backendButton_->setFrame({0, 0, size.width, top});
    contentView_->setFrame({0, top, size.width, stripHeight});
  } else {
    // The empty frame leaves the closing button no area to be tapped in an embedded sheet.
    backendButton_->setFrame({});
    contentView_->setFrame({0, 0, size.width, size.height});
  }
  titleLabel_->setFrame({0, 10, size.width, 0});
  iconContentView_->setFrame({0, 15, size.width, icons});
  cancelButton_->setFrame({0, 15 + icons + stack.cancelGap, size.width, stack.cancelHeight});
  cancelButton_->setHidden(type_ == 2);
}

// ---- actions -----------------------------------------------------------------------

bool WXDShareView::checkShareItem() {
  // Both fields must be set, though an empty string counts as set. On failure the delegate gets
  // the message and the calling action returns before hiding, so the sheet stays open.
  if (shareTitle_ && shareContent_) return true;
  shareResultNotify("请设置您的分享内容");
  return false;
}

// The senders are shared by the whole process, so delegate and data have to be set again before
// each send. The title is a separate argument because Moments sends another field in its place.
template <class Sender>
void WXDShareView::fill(Sender& sender, const std::optional<std::string>& title) {
  sender.setDelegate(shared());
  fillSender(sender, title);
}

void WXDShareView::hideAfterAction() {
  if (type_ == 1) hide();
}

void WXDShareView::shareByWeixin() {
  if (!checkShareItem()) return;
  auto sender = WeChatShare::sharedInstance();
  fill(*sender, shareTitle_);
  // The scene stays in the shared sender between shares, so both WeChat actions set it before
  // sending.
  sender->setScene(0);
  sender->shareToWeChat(1);
  hideAfterAction();
}

void WXDShareView::shareByWXFriend() {
  if (!checkShareItem()) return;
  auto sender = WeChatShare::sharedInstance();
  fill(*sender, shareContent_);  // Moments shows the description as the title
  sender->setScene(1);
  sender->shareToWeChat(1);
  hideAfterAction();
}

void WXDShareView::shareByQQ() {
  if (!checkShareItem()) return;
  auto sender = QQConnectShare::sharedInstance();
  fill(*sender, shareTitle_);
  sender->shareToQQFriend(1);
  hideAfterAction();
}

void WXDShareView::shareByQzone() {
  if (!checkShareItem()) return;
  // This action also requires an image; without one it reports the message and leaves the sheet
  // open.
  if (!shareImage_) {
    shareResultNotify("图片不能为空");
    return;
  }
  auto sender = QQConnectShare::sharedInstance();
  fill(*sender, shareTitle_);
  sender->shareToQZone();
  hideAfterAction();
}

void WXDShareView::shareByWeibo() {
  if (!checkShareItem()) return;
  auto sender = SinaShare::sharedInstance();
  fill(*sender, shareTitle_);
  sender->shareToSina(1);
  hideAfterAction();
}

// Needs only the address, so the title and content check is not made and no sender is involved.
void WXDShareView::shareBylink() {
  if (!shareUrl_) {
    shareResultNotify("复制链接失败");
    return;
  }
  kit::Pasteboard::generalPasteboard().setString(shareUrl_);
  shareResultNotify("链接已复制");
  hideAfterAction();
}

void WXDShareView::shareByMessage() {
  // Title and address are passed on unchecked and may be nil; the delegate has to send the message
  // itself.
  if (auto d = delegate_.answering(WXDShareViewDelegate::ShareWithSMS_url)) d->shareWithSMS_url(shareTitle_, shareUrl_);
  hideAfterAction();
}

// The platform is the one of the last tapped icon. Actions called directly by the owner do not
// change it, so their results carry that number, or 0 if no icon was tapped yet.
void WXDShareView::shareResultNotify(const std::string& result) {
  if (auto d = delegate_.answering(WXDShareViewDelegate::ShareViewDidShare_platform))
    d->shareViewDidShare_platform(result, sharePlatform_);
}

// ---- sender callbacks --------------------------------------------------------------

void WXDShareView::weChatShareFailed(int) { shareResultNotify(kShareFailed); }

void WXDShareView::weChatShareSucceed(int) { shareResultNotify(kShared); }

// The error text is dropped; the delegate sees only the general success or failure message.
void WXDShareView::qqShareWithResult_error(bool result, const std::optional<std::string>&) {
  shareResultNotify(result ? kShared : kShareFailed);
}

// Also receives no call for a post the user cancelled, since the Weibo sender reports nothing
// then.
void WXDShareView::sinaShareFailed() { shareResultNotify(kShareFailed); }

void WXDShareView::sinaShareSucceed() { shareResultNotify(kShared); }
