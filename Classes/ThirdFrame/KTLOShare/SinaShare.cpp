/*
 * Builds the Weibo SDK requests for sign-in and posting and turns their answers into delegate
 * calls. Requests leave through sinaLogin and shareToSina; the answers come back later through
 * didReceiveWeiboResponse, which sorts them by type. The sign-in answer stays in response_, where
 * getUserInfo finds its token and user id, so a sign-in has to come before the profile fetch.
 */
#include "ThirdFrame/KTLOShare/SinaShare.h"

#include "ThirdFrame/KTLOShare/WeChatShare.h"
#include "foundation/BuildSettings.h"
#include "foundation/TestResets.h"
#include "foundation/TextForms.h"
#include "sdk/WeiboSDK.h"
#include "ui/AlertView.h"
#include "ui/Image.h"

std::shared_ptr<SinaShare> SinaShare::sharedInstance() {
  static auto* instance = new kit::ForgettableInstance<SinaShare>([] {
    std::shared_ptr<SinaShare> made(new SinaShare());
    // Runs inside the factory, so the key is registered and the return handler set before a caller
    // can send its first request.
    kit::WeiboSDK::registerApp(kit::BuildSettings::get(kAppKeySetting));
    kit::WeiboSDK::handOverReturnsTo(made);
    return made;
  });
  return instance->get();
}

std::string SinaShare::redirectURI() { return WeChatShare::defaultShareUrl(); }

kit::Value SinaShare::redirectUserInfo() { return kit::Value::dictionary({{"RedirectURI", redirectURI()}}); }

void SinaShare::sinaLogin() {
  auto request = kit::WBAuthorizeRequest::request();
  request->redirectURI = redirectURI();
  request->scope = "email";
  request->userInfo = redirectUserInfo();
  kit::WeiboSDK::sendRequest(request);
}

bool SinaShare::shareToSina(int) {
  if (!kit::WeiboSDK::isWeiboAppInstalled()) {
    kit::AlertView::initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles(
        std::string(), std::string(kNotInstalledMessage), {}, std::string("确定"))
        ->show();
    return false;
  }
  auto message = kit::WBMessageObject::message();
  auto picture = kit::WBImageObject::object();
  // Without a thumbnail the post still goes out, with an image object that carries no data.
  if (thumbImage_) picture->imageData = thumbImage_->jpegData(1.0);
  message->imageObject = picture;
  // Title and address are joined by one space: "Sale" and address U give "Sale U".
  message->text = kit::format("%@ %@", {kit::Value(title_), kit::Value(url_)});
  auto request = kit::WBSendMessageToWeiboRequest::requestWithMessage(message);
  request->userInfo = redirectUserInfo();
  return kit::WeiboSDK::sendRequest(request);
}

void SinaShare::didReceiveWeiboResponse(const std::shared_ptr<kit::WBBaseResponse>& response) {
  if (!response) return;
  // Sign-in answers are told apart by their dynamic type; whatever else arrives is treated as the
  // result of a post.
  if (auto auth = std::dynamic_pointer_cast<kit::WBAuthorizeResponse>(response)) sinaWeiboAuthorizeResponse(auth);
  else sinaWeiboShareResponse(response);
}

void SinaShare::sinaWeiboAuthorizeResponse(const std::shared_ptr<kit::WBAuthorizeResponse>& response) {
  // Stored before the status is looked at, so getUserInfo and the profile callback work with the
  // latest answer.
  response_ = response;
  if (response->statusCode == kit::WeiboSDKResponseStatusCodeUserCancel) return;
  if (response->statusCode == kit::WeiboSDKResponseStatusCodeSuccess) {
    if (auto d = delegate_.answering(SinaShareDelegate::SinaDidLogin)) d->sinaDidLogin(response);
  } else {
    if (auto d = delegate_.answering(SinaShareDelegate::SinaDidNotLogin)) d->sinaDidNotLogin();
  }
}

void SinaShare::sinaWeiboShareResponse(const std::shared_ptr<kit::WBBaseResponse>& response) {
  // A cancelled post ends silently: the delegate gets neither success nor failure and must not
  // wait for one.
  if (response->statusCode == kit::WeiboSDKResponseStatusCodeUserCancel) return;
  if (response->statusCode == kit::WeiboSDKResponseStatusCodeSuccess) {
    if (auto d = delegate_.answering(SinaShareDelegate::SinaShareSucceed)) d->sinaShareSucceed();
  } else {
    if (auto d = delegate_.answering(SinaShareDelegate::SinaShareFailed)) d->sinaShareFailed();
  }
}

void SinaShare::getUserInfo() {
  kit::Value params = kit::Value::dictionary();
  // Token and user id are added only when present; before a sign-in the request goes out without
  // them.
  if (response_ && response_->accessToken) params.set("access_token", *response_->accessToken);
  if (response_ && response_->userID) params.set("uid", *response_->userID);
  kit::WBHttpRequest::requestWithURL_httpMethod_params_delegate_withTag(
      kit::BuildSettings::get(kApiBaseSetting) + kProfilePath, "GET", params,
      std::weak_ptr<kit::WBHttpRequestDelegate>(shared_from_this()), kUserInfoTag);
}

void SinaShare::request_didFinishLoadingWithDataResult(kit::WBHttpRequest&, const kit::Bytes& data) {
  const kit::Value profile = kit::Value::fromJSONData(data);
  if (auto d = delegate_.answering(SinaShareDelegate::GetSinaUserInfo_oauth)) d->getSinaUserInfo_oauth(profile, response_);
}

void SinaShare::request_didFailWithError(kit::WBHttpRequest&, const kit::HttpError& error) {
  if (auto d = delegate_.answering(SinaShareDelegate::GetSinaUserInfoFailed)) d->getSinaUserInfoFailed(error);
}
