/*
 * Sends shares and sign-in requests to WeChat and turns its answers into delegate calls. Requests
 * are built from the fields in force when they are sent; answers come back through onResp, which
 * sorts them by type. Sign-in runs in steps: sendAuthRequest keeps a random state,
 * authorizationAnswered checks it and stores the code, and getAccess_token trades the code for a
 * token. The caller then starts getUserInfo, which needs that token. Both fetches go through
 * fetchJSON, whose results are applied on the main queue, so the fields need no lock.
 */
#include "ThirdFrame/KTLOShare/WeChatShare.h"

#include <utility>

#include "crypto/Hex.h"
#include "crypto/SecureRandom.h"
#include "foundation/BuildSettings.h"
#include "foundation/Dispatch.h"
#include "foundation/Log.h"
#include "foundation/PercentEncoding.h"
#include "foundation/Strings.h"
#include "foundation/TestResets.h"
#include "net/HttpClient.h"
#include "sdk/WXApi.h"
#include "shell/UIImageAdditions.h"
#include "shell/UIImageCompressImage.h"
#include "ui/AlertView.h"
#include "ui/Image.h"

namespace {

constexpr const char* kLogCategory = "share.wechat";

void showAlert(const char* message) {
  kit::AlertView::initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles(std::string(), std::string(message),
                                                                                   {}, std::string("确定"))
      ->show();
}

// Values go into the query percent-encoded, so an answer's code cannot add
// or change parameters of the exchange.
std::string queryValue(const std::optional<std::string>& value) { return kit::percentEncode(value.value_or("")); }

}  // namespace

std::shared_ptr<WeChatShare> WeChatShare::sharedInstance() {
  static auto* instance = new kit::ForgettableInstance<WeChatShare>([] {
    // The constructor is private, so make_shared cannot reach it. The hand-over sits in the
    // factory so that an instance is registered for WeChat's answers before a caller gets it.
    std::shared_ptr<WeChatShare> made(new WeChatShare());
    kit::WXApi::handOverReturnsTo(made);
    return made;
  });
  return instance->get();
}

std::string WeChatShare::defaultShareUrl() { return kit::BuildSettings::get(kDefaultShareUrlSetting); }

// ---- sharing -----------------------------------------------------------------------

bool WeChatShare::isInstall() const { return kit::WXApi::isWXAppInstalled(); }

// A missing WeChat is tested before an old one because each has its own alert. A kind that
// sendShareReq does not know gives false without an alert.
bool WeChatShare::shareToWeChat(int kind) {
  if (!kit::WXApi::isWXAppInstalled()) {
    showAlert(kNotInstalledMessage);
    return false;
  }
  if (!kit::WXApi::isWXAppSupportApi()) {
    showAlert(kNotSupportedMessage);
    return false;
  }
  return sendShareReq(kind);
}

bool WeChatShare::sendShareReq(int kind) {
  auto request = std::make_shared<kit::SendMessageToWXReq>();
  request->scene = scene_;
  // A text share takes only the description; title, address and thumbnail are left out.
  if (kind == 0) {
    request->bText = true;
    request->text = desc_;
    return kit::WXApi::sendReq(request);
  }
  if (kind != 1) return false;

  request->bText = false;
  auto page = kit::WXWebpageObject::object();
  page->webpageUrl = (url_ && !url_->empty()) ? *url_ : defaultShareUrl();
  auto message = kit::WXMediaMessage::message();
  message->title = title_;
  message->description = desc_;
  if (auto thumb = thumbImage_) {
    // The limit is in pixels but the target width is divided by the image's scale: at scale 2 it
    // is 80 / 2 = 40. An image exactly 80 pixels wide is not resized, yet it still goes through
    // the kilobyte limit below. Only the local pointer is replaced, so the caller's thumbnail
    // stays for the next share.
    if (thumb->pixelWidth() > kThumbPixelWidth)
      thumb = UIImageCompressImage::imageCompressForWidth_targetWidth(thumb, kThumbPixelWidth / thumb->scale());
    message->thumbImage = UIImageAdditions::compressImageToSize(thumb, kThumbKilobytes);
  }
  message->mediaObject = page;
  request->message = message;
  return kit::WXApi::sendReq(request);
}

void WeChatShare::didReceiveSendMessageResp(const kit::SendMessageToWXResp& response) {
  // Any code other than 0 counts as failed, a share cancelled by the user included.
  if (response.errCode == 0) {
    if (auto d = delegate_.answering(WeChatShareDelegate::WeChatShareSucceed)) d->weChatShareSucceed(scene_);
  } else {
    if (auto d = delegate_.answering(WeChatShareDelegate::WeChatShareFailed)) d->weChatShareFailed(scene_);
  }
}

// ---- sign-in -----------------------------------------------------------------------

void WeChatShare::login() { sendAuthRequest(); }

void WeChatShare::sendAuthRequest() {
  auto request = std::make_shared<kit::SendAuthReq>();
  request->scope = kAuthScope;
  // 16 random bytes become 32 hex characters.
  request->state = kit::Hex::encode(kit::SecureRandom::bytes(16));
  if (!kit::WXApi::isWXAppInstalled()) {
    loginFinished(false, std::string(kNoInstallLoginMessage));
    return;
  }
  // Stored before sending, so the answer finds it. A second request replaces the state of the
  // first, whose answer is then refused. When WeChat is not installed this line is not reached,
  // and an earlier state stays pending.
  pendingState_ = request->state;
  kit::WXApi::sendReq(request);
}

void WeChatShare::authorizationAnswered(const kit::SendAuthResp& response) {
  // One answer per request: the state is spent whatever the answer says.
  const std::optional<std::string> expected = std::exchange(pendingState_, std::nullopt);
  if (response.errCode != 0) {
    loginFinished(false, std::nullopt);
    return;
  }
  // With no request pending, the answer is refused whatever state it carries.
  if (!expected || response.state != expected) {
    kit::Log::warning(kLogCategory, "sign-in answer whose state was not asked for; refused");
    loginFinished(false, std::nullopt);
    return;
  }
  // The code must be stored first: getAccess_token reads it from the field.
  code_ = response.code;
  getAccess_token();
}

void WeChatShare::getAccess_token() {
  const std::string address = kit::BuildSettings::get(kApiBaseSetting) + "sns/oauth2/access_token?appid=" +
                              queryValue(kit::BuildSettings::get(kAppIdSetting)) +
                              "&secret=" + queryValue(kit::BuildSettings::get(kAppSecretSetting)) +
                              "&code=" + queryValue(code_) + "&grant_type=authorization_code";
  fetchJSON(address, &WeChatShare::applyToken);
}

// Reads the token and open id that applyToken stored; unset ones would go out as empty parameters.
// The result arrives by the same delegate call as the token's, so the delegate has to know which
// step it started.
void WeChatShare::getUserInfo() {
  const std::string address = kit::BuildSettings::get(kApiBaseSetting) + "sns/userinfo?access_token=" +
                              queryValue(accessToken_) + "&openid=" + queryValue(openid_);
  fetchJSON(address, &WeChatShare::applyUserInfo);
}

void WeChatShare::fetchJSON(std::string address, void (WeChatShare::*apply)(const kit::Value&)) {
  // The wrapper lives for the process, so the steps may hold it.
  auto self = sharedInstance();
  // The request blocks its thread until the reply is there, which is why it runs off the main
  // queue.
  kit::DispatchQueue::global(kit::DispatchQueue::Priority::Default).async([self, address = std::move(address), apply] {
    const kit::HttpResponse reply = kit::HttpClient::shared().sendSynchronous(kit::HttpRequest(kit::HttpMethod::Get, address));
    // The body whatever the status: WeChat's errors ("errcode") come with
    // error statuses too.
    std::optional<std::string> body;
    if (!reply.error && reply.statusCode != 0 && kit::isValidUTF8(reply.bodyText()))
      body = reply.bodyText();
    kit::DispatchQueue::main().async([self, body = std::move(body), apply] {
      if (!body) return;
      std::string error;
      const kit::Value json = kit::Value::fromJSON(*body, &error);
      if (!json.isDictionary()) {
        kit::Log::warning(kLogCategory, "sign-in reply is not a JSON object");
        self->loginFinished(false, std::nullopt);
        return;
      }
      ((*self).*apply)(json);
    });
  });
}

void WeChatShare::applyToken(const kit::Value& reply) {
  // The presence of errcode decides, not its value. On failure the results of an earlier sign-in
  // stay as they were.
  if (reply.contains("errcode")) {
    loginFinished(false, std::nullopt);
    return;
  }
  // The fields are set before the delegate is told, so it can call getUserInfo from within the
  // callback.
  accessToken_ = reply["access_token"].stringOrNil();
  openid_ = reply["openid"].stringOrNil();
  loginInfo_ = reply;
  loginFinished(true, std::nullopt);
}

void WeChatShare::applyUserInfo(const kit::Value& reply) {
  if (reply.contains("errcode")) {
    loginFinished(false, std::nullopt);
    return;
  }
  userInfo_ = reply;
  loginFinished(true, std::nullopt);
}

// Reports the outcome of both sign-in steps. Only a missing WeChat brings a message; the other
// failures pass nullopt.
void WeChatShare::loginFinished(bool succeeded, const std::optional<std::string>& errmsg) {
  if (auto d = delegate_.answering(WeChatShareDelegate::WeChatLoginDidFinish_errmsg))
    d->weChatLoginDidFinish_errmsg(succeeded, errmsg);
}

// ---- WeChat's answers --------------------------------------------------------------

bool WeChatShare::SendReq(const std::shared_ptr<kit::WXBaseReq>& request) { return kit::WXApi::sendReq(request); }

void WeChatShare::onResp(const std::shared_ptr<kit::WXBaseResp>& response) {
  if (!response) return;
  if (auto auth = std::dynamic_pointer_cast<kit::SendAuthResp>(response)) {
    authorizationAnswered(*auth);
  } else if (auto sent = std::dynamic_pointer_cast<kit::SendMessageToWXResp>(response)) {
    didReceiveSendMessageResp(*sent);
  }
  // Payment answers carry no message to the delegate, only whether the code was 0.
  if (auto pay = std::dynamic_pointer_cast<kit::PayResp>(response)) {
    if (auto d = delegate_.answering(WeChatShareDelegate::WeChatPayDidFinish_errmsg))
      d->weChatPayDidFinish_errmsg(pay->errCode == 0, std::nullopt);
  }
}
