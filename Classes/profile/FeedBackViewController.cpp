#include "profile/FeedBackViewController.h"

#include <map>
#include <mutex>

#include "analytics/KTLOSimpleAnalyzeAndStatisticTool.h"
#include "core/KTLOBaseUtilityHelper.h"
#include "core/PublicMethods.h"
#include "core/UTF8Transcoding.h"
#include "foundation/ClassRegistry.h"
#include "foundation/DeviceProfile.h"
#include "foundation/Strings.h"
#include "foundation/UserDefaults.h"
#include "profile/ProfileReplies.h"
#include "shell/CheckNetwork.h"
#include "shell/warningColumn.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/Font.h"
#include "ui/GestureRecognizer.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Layer.h"
#include "ui/NavigationController.h"
#include "ui/Window.h"

namespace {

std::shared_ptr<kit::View> keyWindow() { return kit::Application::shared().keyWindow(); }

const std::map<std::string, std::string>& modelNames() {
  static const std::map<std::string, std::string> names = {
      {"iPhone1,1", "iPhone 1G"},        {"iPhone1,2", "iPhone 3G"},
      {"iPhone2,1", "iPhone 3GS"},       {"iPhone3,1", "iPhone 4(GSM)"},
      {"iPhone3,2", "iPhone 4(8G)"},     {"iPhone3,3", "iPhone 4 (CDMA)"},
      {"iPhone4,1", "iPhone 4s"},        {"iPhone5,1", "iPhone 5 (GSM/WCDMA)"},
      {"iPhone5,2", "iPhone 5 (CDMA)"},  {"iPhone5,3", "iPhone 5c"},
      {"iPhone5,4", "iPhone 5c"},        {"iPhone6,1", "iPhone 5s"},
      {"iPhone6,2", "iPhone 5s"},        {"iPod1,1", "iPod Touch 1G"},
      {"iPod2,1", "iPod Touch 2G"},      {"iPod3,1", "iPod Touch 3G"},
      {"iPod4,1", "iPod Touch 4G"},      {"iPod5,1", "iPod Touch 5G"},
      {"iPad1,1", "iPad"},               {"iPad2,1", "iPad 2 (WiFi)"},
      {"iPad2,2", "iPad 2 (GSM)"},       {"iPad2,3", "iPad 2 (CDMA)"},
      {"iPad2,4", "iPad 2 New"},         {"iPad2,5", "iPad Mini (WiFi)"},
      {"iPad3,1", "iPad 3 (WiFi)"},      {"iPad3,2", "iPad 3 (CDMA)"},
      {"iPad3,3", "iPad 3 (GSM)"},       {"iPad3,4", "iPad 4 (WiFi)"},
      {"i386", "Simulator"},             {"x86_64", "Simulator"},
  };
  return names;
}

std::string networkType() {
  if (CheckNetwork::chexkNetwork() == 2) return "wifi";
  // Neither Wi-Fi nor a known radio: said as such rather than left empty.
  return kit::DeviceProfile::current().radioAccessTechnology().value_or("unknown");
}

}  // namespace

void FeedBackViewController::registerClass() {
  static std::once_flag once;
  std::call_once(once, [] {
    kit::ClassRegistry::shared().registerClass(
        "FeedBackViewController", [](const std::string& initializer, const kit::Array&) -> std::shared_ptr<kit::Object> {
          return initializer == "init" ? make<FeedBackViewController>() : nullptr;
        });
  });
}

FeedBackViewController::FeedBackViewController() { setTitle(std::string("意见反馈")); }

std::shared_ptr<FeedBackViewController> FeedBackViewController::me() {
  return std::static_pointer_cast<FeedBackViewController>(self());
}

std::string FeedBackViewController::equipTypeFor(const std::string& machine) {
  auto it = modelNames().find(machine);
  return it == modelNames().end() ? machine : it->second;
}

std::string FeedBackViewController::feedbackText(const std::string& content) {
  const auto& device = kit::DeviceProfile::current();
  return "userName=" + kit::UserDefaults::standardUserDefaults().stringForKey("userName").value_or("") +
         "&content=" + UTF8Transcoding::urlEncodeUsingEncoding(content) + "&systemType=iOS" +
         "&systemVersion=" + device.systemVersion() +
         "&appVersion=" + KTLOSimpleAnalyzeAndStatisticTool::getNowAppVersions().value_or("") +
         "&equipType=" + equipTypeFor(device.machine()) + "&networkType=" + networkType();
}

// ---- life cycle -----------------------------------------------------------------------

void FeedBackViewController::viewDidLoad() {
  kit::ViewController::viewDidLoad();
  view()->setBackgroundColor(kit::Color::whiteColor());
  netRequest_ = std::make_shared<NetworkRequest>();
  netRequest_->setDelegate(me());
  const double w = view()->bounds().width();

  frame_ = std::make_shared<kit::ImageView>(kit::Image::imageNamed("feedback@2x.png"));
  frame_->setFrame({10, 32, 300, 112.5});
  frame_->setUserInteractionEnabled(true);
  view()->addSubview(frame_);
  feedBackView_ = std::make_shared<kit::TextView>(kit::Rect(0, 0, w - 20, 112.5));
  feedBackView_->layer().borderWidth = 0.5;
  feedBackView_->layer().borderColor = PublicMethods::hexStringToColor("#999999");
  feedBackView_->setFont(kit::Font::systemFontOfSize(14));
  feedBackView_->setBackgroundColor(kit::Color::clear());
  feedBackView_->setText(std::string(kPrompt));
  feedBackView_->setTextColor(PublicMethods::hexStringToColor("#999999"));
  feedBackView_->setDelegate(me());
  frame_->addSubview(feedBackView_);

  submitButton_ = std::make_shared<kit::Button>(kit::Rect((w - 128) / 2, 203, 128, 40));
  submitButton_->setTitle_forState(std::string("提    交"), kit::ControlStateNormal);
  submitButton_->setTitleColor_forState(kit::Color::whiteColor(), kit::ControlStateNormal);
  submitButton_->titleLabel()->setFont(kit::Font::systemFontOfSize(15));
  submitButton_->setBackgroundImage_forState(
      PublicMethods::imageWithImageName_fromePath("btn382x92@2x", PublicMethods::setSkin()), kit::ControlStateNormal);
  submitButton_->layer().cornerRadius = 3;
  std::weak_ptr<FeedBackViewController> weak = me();
  submitButton_->addTarget_action_forControlEvents(this, [weak](kit::Control&) {
    if (auto form = weak.lock()) form->feedBack();
  }, kit::ControlEventTouchUpInside);
  view()->addSubview(submitButton_);

  auto tap = std::make_shared<kit::TapGestureRecognizer>([weak](kit::GestureRecognizer& recognizer) {
    if (auto form = weak.lock()) form->tapBckGroud(recognizer.locationInView(form->view().get()));
  });
  tap->setCancelsTouchesInView(false);
  view()->addGestureRecognizer(tap);
}

void FeedBackViewController::viewWillAppear(bool animated) {
  kit::ViewController::viewWillAppear(animated);
  if (observing_) return;
  std::weak_ptr<FeedBackViewController> weak = me();
  tokenObserver_ = netRequest_->TokenArray.addObserver([weak](const std::optional<Parameter::Array>&) {
    if (auto form = weak.lock()) form->tokenArrived();
  });
  feedbackObserver_ = netRequest_->FeedbackArray.addObserver([weak](const std::optional<Parameter::Array>&) {
    if (auto form = weak.lock()) form->feedbackArrived();
  });
  observing_ = true;
}

void FeedBackViewController::viewWillDisappear(bool animated) {
  kit::ViewController::viewWillDisappear(animated);
  stopObserving();
  netRequest_->connectionPost().cancel();
}

void FeedBackViewController::stopObserving() {
  if (!observing_) return;
  netRequest_->TokenArray.removeObserver(tokenObserver_);
  netRequest_->FeedbackArray.removeObserver(feedbackObserver_);
  observing_ = false;
}

// ---- actions --------------------------------------------------------------------------

void FeedBackViewController::tapBckGroud(const kit::Point& where) {
  // A tap into the text itself starts editing rather than ending it.
  if (frame_->frame().contains(where)) return;
  view()->endEditing(true);
}

void FeedBackViewController::feedBack() {
  view()->endEditing(true);
  const std::string text = kit::trim(feedBackView_->text(), kit::CharacterSet::Whitespace);
  feedBackView_->setText(text);
  auto refuse = [this](const char* message) {
    warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(2, std::string(message), view(), 3);
  };
  if (text.empty() || text == kPrompt) return refuse("请输入您的宝贵建议！");
  if (kit::utf16Length(text) < kMinimumLength) return refuse("意见和建议不能少于10个字！");
  tokenRequest(kFeedbackPace);
}

void FeedBackViewController::tokenRequest(int pace) {
  tagInterger_ = pace;
  netRequest_->sendMyNetWorkRequest_str_pace(NetworkRequest::kTokenPace, std::nullopt, view());
}

void FeedBackViewController::hideWindowMessages() {
  warningColumn::dissMIssAllHUDFromePlace(keyWindow());
  KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(keyWindow());
}

void FeedBackViewController::tokenArrived() {
  hideWindowMessages();
  auto token = ProfileReplies::tokenOf(netRequest_->TokenArray, view(), view());
  if (!token) return;
  token_ = *token;
  if (tagInterger_ == kFeedbackPace) feedbackRequest();
}

void FeedBackViewController::feedbackRequest() {
  const auto sealed = PublicMethods::DESAndMD5_token(feedbackText(feedBackView_->text()), token_);
  if (!sealed) {
    // Too long to seal: sending it would post an empty feedback.
    warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(2, std::string(kTooLongText), view(), 3);
    return;
  }
  KTLOBaseUtilityHelper::showLoadingOnSuperview(keyWindow());
  netRequest_->sendMyNetWorkRequest_str_pace(kFeedbackPace, *sealed, view());
}

void FeedBackViewController::feedbackArrived() {
  hideWindowMessages();
  const auto& result = netRequest_->FeedbackArray.get();
  if (!result || result->empty()) {
    warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(4, ProfileReplies::codedText("1119"), view(), 3);
    return;
  }
  const Parameter& reply = result->front();
  if (ProfileReplies::isError(reply)) {
    warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(1, reply.errorMsg.value_or(""), keyWindow(), 3);
    return;
  }
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(2, std::string("反馈意见提交成功！"), keyWindow(), 3);
  feedBackView_->setText(std::string());
  if (auto* nav = navigationController()) nav->popViewControllerAnimated(true);
}

void FeedBackViewController::baseHide(const std::string&) {
  warningColumn::dissMIssAllHUDFromePlace(view());
  hideWindowMessages();
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(4, ProfileReplies::codedText("1118"), view(), 3);
}

// ---- text view ------------------------------------------------------------------------

void FeedBackViewController::textViewDidBeginEditing(kit::TextView& textView) {
  if (textView.text() == kPrompt) textView.setText(std::string());
  textView.setTextColor(PublicMethods::hexStringToColor("#333333"));
}

void FeedBackViewController::textViewDidEndEditing(kit::TextView& textView) {
  if (textView.text().empty()) textView.setText(std::string(kPrompt));
}
