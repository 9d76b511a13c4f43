/*
 * Shows the app's about page, checks for a newer version and lets the user recommend the app by
 * mail or text message. Each appearance registers two observers on netRequest_ and asks for a
 * token; the token's arrival triggers the version request, and its reply may change the text of
 * the update row. Disappearing undoes this by removing the observers and cancelling the request.
 * Most labels sit in labs_ under fixed indices, which the later steps rely on: 5 is the installed
 * version and 7 the update state. The icon zoom runs apart from this, with its own two flags.
 */
#include "profile/AboutLOViewController.h"

#include <mutex>

#include "analytics/KTLOSimpleAnalyzeAndStatisticTool.h"
#include "core/KTLOVersionCompare.h"
#include "core/PublicMethods.h"
#include "foundation/BuildSettings.h"
#include "foundation/ClassRegistry.h"
#include "foundation/DeviceProfile.h"
#include "foundation/UserDefaults.h"
#include "profile/ProfileReplies.h"
#include "shell/warningColumn.h"
#include "ui/Animation.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/Font.h"
#include "ui/GestureRecognizer.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"
#include "ui/Window.h"

namespace {

// The last footer line ends at 408 + 4 * 18 + 16 = 496, so this height leaves 28 free below it.
// Rows added to the page have to raise it.
constexpr double kContentHeight = 524;
constexpr double kRowStep = 33;
// Both frames share the top edge 49 and the centre x = 130 + 30 = 90 + 70 = 160, so the icon grows
// downwards and evenly to both sides.
const kit::Rect kSmallIcon{130, 49, 60, 60};
const kit::Rect kLargeIcon{90, 49, 140, 140};

std::shared_ptr<kit::View> keyWindow() { return kit::Application::shared().keyWindow(); }

void toast(int style, const std::string& text, const std::shared_ptr<kit::View>& place, int seconds) {
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(style, text, place, seconds);
}

std::string installPage() { return kit::BuildSettings::get("InstallPageUrl"); }

}  // namespace

// May be called repeatedly; the once flag lets only the first call register. The factory answers
// "init" alone and returns null for any other initializer.
void AboutLOViewController::registerClass() {
  static std::once_flag once;
  std::call_once(once, [] {
    kit::ClassRegistry::shared().registerClass(
        "AboutLOViewController", [](const std::string& initializer, const kit::Array&) -> std::shared_ptr<kit::Object> {
          return initializer == "init" ? make<AboutLOViewController>() : nullptr;
        });
  });
}

AboutLOViewController::AboutLOViewController() { setTitle(std::string("关于岚迅LO")); }

std::shared_ptr<AboutLOViewController> AboutLOViewController::me() {
  return std::static_pointer_cast<AboutLOViewController>(self());
}

// HTML text, as the <br> shows, so it has to be sent with the HTML flag on. The closing words
// point to the QR code that openMail attaches.
std::string AboutLOViewController::mailBody() {
  return "hi，知道吗，岚迅人有自己的移动办公APP了，感觉还不错，给你推荐一下~安装应用之后，不仅可以在手机上打卡，也可以很方便地"
         "查询到同事的电话，而且，在家里逛岚迅的时候也不用愁领不到福利券啦！另外，当有流程需要你审批的时候，在手机上就可以直接"
         "批，非常方便。点击这里可以安装：" +
         installPage() + " <br>或者扫描这个二维码";
}

std::string AboutLOViewController::messageBody() {
  return "hi，知道吗，岚迅人有自己的移动办公APP了，感觉还不错，推荐一下，点击安装：" + installPage();
}

// ---- life cycle -----------------------------------------------------------------------

void AboutLOViewController::viewDidLoad() {
  kit::ViewController::viewDidLoad();
  view()->setBackgroundColor(kit::Color::whiteColor());
  // The request must exist before viewWillAppear, which observes its arrays and sends through it
  // without a null check.
  netRequest_ = std::make_shared<NetworkRequest>();
  netRequest_->setDelegate(me());
  buildPage();
}

// Adds the label to the scroll view and also files it in labs_, so the index must be valid there
// and not yet in use. buildPage fills 0 to 5 and 7 to 15; slot 6 gets no label and must not be
// dereferenced.
std::shared_ptr<kit::Label> AboutLOViewController::addLabel(std::size_t index, const kit::Rect& frame,
                                                            const std::string& text) {
  auto label = std::make_shared<kit::Label>(frame);
  label->setText(text);
  label->setFont(kit::Font::systemFontOfSize(14));
  myScrowViw_->addSubview(label);
  labs_[index] = label;
  return label;
}

void AboutLOViewController::buildPage() {
  const double w = view()->bounds().width();
  const double screenHeight = kit::DeviceProfile::current().screenHeight();
  myScrowViw_ = std::make_shared<kit::ScrollView>(view()->bounds());
  myScrowViw_->setAutoresizingMask(kit::AutoresizingFlexibleWidth | kit::AutoresizingFlexibleHeight);
  myScrowViw_->setContentSize({w, kContentHeight});
  // Scrolling is switched off for exactly these two screen heights; at any other height it stays
  // on.
  myScrowViw_->setScrollEnabled(!(screenHeight == 667 || screenHeight == 736));
  view()->addSubview(myScrowViw_);

  iconImg_ = std::make_shared<kit::ImageView>(kit::Image::imageNamed("ios-120x120.png"));
  iconImg_->setFrame(kSmallIcon);
  iconImg_->setBackgroundColor(kit::Color::whiteColor());
  iconImg_->setUserInteractionEnabled(true);
  // Weak because the page owns the views that hold these blocks; a strong pointer would keep the
  // page alive.
  std::weak_ptr<AboutLOViewController> weak = me();
  iconImg_->addGestureRecognizer(std::make_shared<kit::TapGestureRecognizer>([weak](kit::GestureRecognizer&) {
    if (auto page = weak.lock()) page->tapIcon();
  }));

  isYuFaBuStr_ = std::make_shared<kit::Label>(kit::Rect(195, 49, 60, 16));
  isYuFaBuStr_->setText(std::string("预发布"));
  isYuFaBuStr_->setFont(kit::Font::systemFontOfSize(11));
  isYuFaBuStr_->setHidden(true);
  myScrowViw_->addSubview(isYuFaBuStr_);

  addLabel(0, {0, 116, w, 20}, "岚迅LO 移动办公")->setTextAlignment(kit::TextAlignment::Center);
  uptagLabel_ = std::make_shared<kit::Label>(kit::Rect(20, 144, 120, 14));
  uptagLabel_->setText(std::string("版本信息"));
  uptagLabel_->setFont(kit::Font::systemFontOfSize(11));
  uptagLabel_->setTextColor(PublicMethods::hexStringToColor("#999999"));
  myScrowViw_->addSubview(uptagLabel_);
  aboutLine_ = std::make_shared<kit::ImageView>(kit::Rect(20, 160, w - 40, 0.5));
  aboutLine_->setBackgroundColor(PublicMethods::hexStringToColor("#DDDDDD"));
  myScrowViw_->addSubview(aboutLine_);

  // Rows of a caption on the left and, but for the recommendation, its value on the right.
  struct Row {
    std::size_t caption, value;
    const char* captionText;
    const char* valueText;
  };
  // 0 can stand for "no value" because slot 0 holds the title and is never the value of a row.
  constexpr std::size_t kNoValue = 0;
  const Row rows[] = {{1, 5, "当前版本", ""},
                      {2, 7, "版本更新", "已是最新版本"},
                      {3, kNoValue, "推荐给同事", ""},
                      {4, 14, "客服热线", kServicePhone},
                      {8, 15, "客服邮箱", kServiceMail}};
  // The five rows start at 164, 197, 230, 263 and 296. The last ends at 326, just above the next
  // caption at 330, so a sixth row would need everything below to move.
  double y = 164;
  for (const Row& row : rows) {
    addLabel(row.caption, {20, y, 120, 30}, row.captionText);
    if (row.value != kNoValue)
      addLabel(row.value, {140, y, w - 160, 30}, row.valueText)->setTextAlignment(kit::TextAlignment::Right);
    y += kRowStep;
  }

  // The recommendation row is the share control: its caption and arrow ride on it.
  clickButton_ = std::make_shared<kit::Button>(kit::Rect(20, labs_[3]->frame().y(), w - 40, 30));
  clickButton_->addTarget_action_forControlEvents(this, [weak](kit::Control&) {
    if (auto page = weak.lock()) page->tapShare();
  }, kit::ControlEventTouchUpInside);
  clickButton_->setTag(kShareTag);
  myScrowViw_->addSubview(clickButton_);
  // The label moves from the scroll view into the button, so its frame must now be relative to the
  // button. The button took its y from the old frame, which is why this reset comes afterwards.
  labs_[3]->setFrame({0, 0, 120, 30});
  // With touches off, a tap on the caption reaches the button beneath it; the arrow is treated the
  // same way.
  labs_[3]->setUserInteractionEnabled(false);
  clickButton_->addSubview(labs_[3]);
  shareIcon_ = std::make_shared<kit::ImageView>(kit::Image::imageNamed("rightArrow@2x.png"));
  // Puts the arrow flush with the button's right edge: with w = 320 the button is 280 wide and the
  // arrow starts at 273.
  shareIcon_->setFrame({w - 40 - 7, 8.5, 7, 11});
  shareIcon_->setUserInteractionEnabled(false);
  clickButton_->addSubview(shareIcon_);
  // Added only now so that it lies above the title and the rows: enlarged, it reaches from 49 to
  // 189 and covers the title at 116 and part of the first row at 164.
  myScrowViw_->addSubview(iconImg_);

  mingxieL_ = std::make_shared<kit::Label>(kit::Rect(20, 330, w - 40, 18));
  mingxieL_->setText(std::string("鸣谢"));
  mingxieL_->setFont(kit::Font::systemFontOfSize(13));
  myScrowViw_->addSubview(mingxieL_);
  mingxieDetailL_ = std::make_shared<kit::Label>(kit::Rect(20, 348, w - 40, 54));
  mingxieDetailL_->setText(std::string("感谢人力资源部、行政部、财务部和信息技术中心的同事们在测试中给出的宝贵意见，"
                                       "也感谢每一位提交反馈的小伙伴。"));
  mingxieDetailL_->setFont(kit::Font::systemFontOfSize(12));
  // 0 lifts the line limit, so the text wraps as needed within the 54 points of height.
  mingxieDetailL_->setNumberOfLines(0);
  myScrowViw_->addSubview(mingxieDetailL_);

  const char* footer[] = {"移动办公平台部 出品", "技术支持：信息技术中心", "意见与建议请在“设置-意见反馈”中提交",
                          "岚迅科技 版权所有", "Copyright © 2014-2026 Lanxun. All Rights Reserved."};
  // Fills slots 9 to 13, with tops at 408, 426, 444, 462 and 480.
  for (std::size_t i = 0; i < 5; ++i)
    addLabel(9 + i, {0, 408 + 18.0 * static_cast<double>(i), w, 16}, footer[i])->setTextAlignment(kit::TextAlignment::Center);
  // Has to follow addLabel, which gives each label a 14 point font.
  for (std::size_t i = 9; i <= 13; ++i) labs_[i]->setFont(kit::Font::systemFontOfSize(11));

  for (std::size_t i : {0, 1, 2, 3, 4, 5, 7, 14, 15}) labs_[i]->setTextColor(PublicMethods::hexStringToColor("#666666"));
  for (std::size_t i : {9, 10, 11, 12, 13}) labs_[i]->setTextColor(PublicMethods::hexStringToColor("#999999"));
  labs_[8]->setTextColor(PublicMethods::hexStringToColor("#666666"));
  mingxieL_->setTextColor(PublicMethods::hexStringToColor("#999999"));
  mingxieDetailL_->setTextColor(PublicMethods::hexStringToColor("#999999"));

  // The page's tap only shrinks an enlarged icon; the controls still get their touches.
  auto pageTap = std::make_shared<kit::TapGestureRecognizer>([weak](kit::GestureRecognizer&) {
    if (auto page = weak.lock()) page->tapPage();
  });
  pageTap->setCancelsTouchesInView(false);
  view()->addGestureRecognizer(pageTap);
}

void AboutLOViewController::viewWillAppear(bool animated) {
  kit::ViewController::viewWillAppear(animated);
  labs_[5]->setText(KTLOSimpleAnalyzeAndStatisticTool::getNowAppVersions().value_or(""));
  // Guards against registering twice if the page appears again without having disappeared;
  // stopObserving resets the flag.
  if (!observing_) {
    std::weak_ptr<AboutLOViewController> weak = me();
    tokenObserver_ = netRequest_->TokenArray.addObserver([weak](const std::optional<Parameter::Array>&) {
      if (auto page = weak.lock()) page->tokenArrived();
    });
    versionObserver_ = netRequest_->reviewUpdateArray.addObserver([weak](const std::optional<Parameter::Array>&) {
      if (auto page = weak.lock()) page->versionArrived();
    });
    observing_ = true;
  }
  // Sent after the observers are in place, so that the token cannot arrive unnoticed.
  netRequest_->sendMyNetWorkRequest_str_pace(NetworkRequest::kTokenPace, std::nullopt, keyWindow());
}

void AboutLOViewController::viewWillDisappear(bool animated) {
  kit::ViewController::viewWillDisappear(animated);
  // Observers go first, so nothing that the cancelling sets off can still reach the page.
  stopObserving();
  netRequest_->connectionPost().cancel();
}

void AboutLOViewController::stopObserving() {
  // Makes a repeated call harmless: the stored observer ids are used once per registration.
  if (!observing_) return;
  netRequest_->TokenArray.removeObserver(tokenObserver_);
  netRequest_->reviewUpdateArray.removeObserver(versionObserver_);
  observing_ = false;
}

// ---- version check --------------------------------------------------------------------

void AboutLOViewController::tokenArrived() {
  auto token = ProfileReplies::tokenOf(netRequest_->TokenArray, view(), keyWindow());
  // No token ends the chain here and the version request is not sent.
  if (!token) return;
  token_ = *token;
  // Only a signed-in user (one with a login key) asks for the version.
  const auto key = kit::UserDefaults::standardUserDefaults().stringForKey("randomNum");
  // A missing key and an empty one are treated alike: the update row then keeps its initial text.
  if (!key || key->empty()) return;
  const auto sealed = PublicMethods::DESAndMD5_token("type=iphone", token_);
  // The parameters are sealed with the token just received, which is why this request cannot go
  // out before the token's. If sealing gives nothing, no request is sent.
  if (!sealed) return;
  netRequest_->sendMyNetWorkRequest_str_pace(kVersionPace, *sealed, keyWindow());
}

void AboutLOViewController::versionArrived() {
  const auto& result = netRequest_->reviewUpdateArray.get();
  // Covers both an array that was never set and an empty one; front() below needs at least one
  // element.
  if (!result || result->empty()) {
    toast(1, ProfileReplies::codedText("0401"), view(), 3);
    return;
  }
  const Parameter& reply = result->front();
  if (ProfileReplies::isError(reply)) {
    toast(1, reply.errorMsg.value_or(""), keyWindow(), 3);
    return;
  }
  // The update row starts out with the up-to-date text and is changed only if the installed
  // version is older. An equal version or an error reply leaves it alone. A version missing on
  // either side is compared as "".
  const std::string installed = KTLOSimpleAnalyzeAndStatisticTool::getNowAppVersions().value_or("");
  // Part by part, so 2.1.0 is newer than 2.0.10.
  if (KTLOVersionCompare::isOlder_than(installed, reply.versionName.value_or(""))) labs_[7]->setText(std::string("发现新版本"));
}

// Takes the loading hint off the key window before showing the text for code 0400 on the page
// itself. The argument is not used.
void AboutLOViewController::baseHide(const std::string&) {
  warningColumn::dissMissHUDFromPlace(keyWindow());
  toast(4, ProfileReplies::codedText("0400"), view(), 3);
}

// ---- recommendation -------------------------------------------------------------------

void AboutLOViewController::tapShare() {
  // The order of the two choices matters: actionSheet_clickedButtonAtIndex takes index 0 as mail
  // and 1 as text message.
  shareSheet_ = kit::ActionSheet::initWithTitle_delegate_cancelButtonTitle_destructiveButtonTitle_otherButtonTitles(
      std::string("分享KTLO给你的小伙伴们"), me(), std::string("取消"), std::nullopt, {"邮件", "短信"});
  shareSheet_->showInView(keyWindow());
}

void AboutLOViewController::actionSheet_clickedButtonAtIndex(kit::ActionSheet& sheet, long buttonIndex) {
  // The cancel button has an index of its own too, so it is ruled out before the choices are
  // compared.
  if (buttonIndex == sheet.cancelButtonIndex()) return;
  if (buttonIndex == 0) openMail();
  if (buttonIndex == 1) openMessage();
}

void AboutLOViewController::openMail() {
  // Without a usable mail account the user gets a toast and no composer is created.
  if (!kit::MailComposeViewController::canSendMail()) {
    toast(1, "你还没有设置邮箱账号呢~", keyWindow(), 2);
    return;
  }
  auto composer = std::make_shared<kit::MailComposeViewController>();
  composer->setMailComposeDelegate(me());
  composer->setSubject(std::string("hi，知道吗，岚迅人有自己的移动办公APP了"));
  // If the picture cannot be loaded, the mail opens without the attachment.
  if (auto code = kit::Image::imageNamed("qrcode-4.png"))
    composer->addAttachmentData_mimeType_fileName(code->pngData(), "", "qrcode-4.png");
  composer->setMessageBody_isHTML(mailBody(), true);
  presentViewController_animated_completion(composer, true);
}

void AboutLOViewController::mailComposeController_didFinishWithResult_error(kit::MailComposeViewController& controller,
                                                                          kit::MailComposeResult result,
                                                                          const std::optional<std::string>&) {
  // Only a sent or failed mail gets a toast; any other result closes the composer silently.
  if (result == kit::MailComposeResult::Sent) toast(1, "分享成功", keyWindow(), 2);
  if (result == kit::MailComposeResult::Failed) toast(1, "发送邮件失败了，试试短信分享吧~", keyWindow(), 2);
  controller.dismissViewControllerAnimated_completion(true);
}

void AboutLOViewController::openMessage() {
  if (!kit::MessageComposeViewController::canSendText()) {
    toast(1, "本设备好像不能发送短信哦~", keyWindow(), 2);
    return;
  }
  auto composer = std::make_shared<kit::MessageComposeViewController>();
  composer->setMessageComposeDelegate(me());
  composer->setBody(messageBody());
  presentViewController_animated_completion(composer, true);
}

void AboutLOViewController::messageComposeViewController_didFinishWithResult(
    kit::MessageComposeViewController& controller, kit::MessageComposeResult result) {
  // The composer is closed whatever the result; a toast follows only for a message that was sent.
  controller.dismissViewControllerAnimated_completion(true);
  if (result == kit::MessageComposeResult::Sent) toast(1, "分享成功", keyWindow(), 2);
}

// ---- icon zoom ------------------------------------------------------------------------

void AboutLOViewController::tapIcon() { zoomIcon(!isScale_); }

// At normal size a tap on the page does nothing; it can shrink the icon but never enlarge it.
void AboutLOViewController::tapPage() {
  if (isScale_) zoomIcon(false);
}

// One touch on the large icon can call this twice, from the icon and from the page. Both ask to
// shrink, because isScale_ is still true; the first call sets zooming_ and the second returns. A
// request for the size already shown returns as well.
void AboutLOViewController::zoomIcon(bool enlarge) {
  // The icon's own tap and the page's tap may both arrive for one touch.
  if (zooming_ || enlarge == isScale_) return;
  // Set before the animation starts, because the completion block clears it again.
  zooming_ = true;
  std::weak_ptr<AboutLOViewController> weak = me();
  kit::Animation::animateWithDuration_animations_completion(
      kZoomDuration, [weak, enlarge] {
        if (auto page = weak.lock()) page->iconImg_->setFrame(enlarge ? kLargeIcon : kSmallIcon);
      },
      [weak, enlarge](bool) {
        // The page may be gone by the time the animation ends; then there is no state left to
        // update.
        auto page = weak.lock();
        if (!page) return;
        page->zooming_ = false;
        // Recorded only at the end, so during the animation isScale_ still tells the old size and
        // zooming_ alone keeps further taps out.
        page->isScale_ = enlarge;
        // While the icon is large the share row is disabled, so a tap meant to shrink the icon
        // cannot open the share sheet.
        page->clickButton_->setEnabled(!enlarge);
      });
}
