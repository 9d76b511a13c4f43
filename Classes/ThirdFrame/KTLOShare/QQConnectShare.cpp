#include "ThirdFrame/KTLOShare/QQConnectShare.h"

#include "foundation/BuildSettings.h"
#include "foundation/Clock.h"
#include "foundation/TestResets.h"
#include "sdk/QQApiInterface.h"
#include "sdk/TencentOAuth.h"
#include "ui/Image.h"

std::shared_ptr<QQConnectShare> QQConnectShare::sharedInstance() {
  static auto* instance = new kit::ForgettableInstance<QQConnectShare>([] {
    std::shared_ptr<QQConnectShare> made(new QQConnectShare());
    made->init();
    kit::QQApiInterface::handOverReturnsTo(made);
    return made;
  });
  return instance->get();
}

void QQConnectShare::init() {
  if (!oauth_)
    oauth_ = kit::TencentOAuth::initWithAppId_andDelegate(kit::BuildSettings::get(kAppIdSetting),
                                                          std::weak_ptr<kit::TencentSessionDelegate>(shared_from_this()));
}

const std::vector<std::string>& QQConnectShare::permissions() {
  static const std::vector<std::string> list = {"get_user_info", "get_simple_userinfo", "get_info",
                                                "get_other_info", "add_share", "add_pic_t"};
  return list;
}

bool QQConnectShare::isInstall() const { return kit::QQApiInterface::isQQInstalled(); }

// ---- sharing -----------------------------------------------------------------------

std::shared_ptr<kit::QQApiNewsObject> QQConnectShare::newsObject() const {
  std::optional<kit::Bytes> preview;
  if (thumbImage_) preview = thumbImage_->jpegData(1.0);
  return kit::QQApiNewsObject::objectWithURL_title_description_previewImageData_targetContentType(
      url_, title_, desc_, preview, kit::QQApiURLTargetTypeNews);
}

bool QQConnectShare::shareToQQFriend(int kind) {
  std::shared_ptr<kit::QQApiObject> object;
  if (kind == 1) object = newsObject();
  else if (kind == 0) object = kit::QQApiTextObject::objectWithText(desc_);
  if (!object) return false;
  type_ = TypeFriendShare;
  const auto result = kit::QQApiInterface::sendReq(kit::SendMessageToQQReq::reqWithContent(object));
  handleSendResult(result);
  return result == kit::QQApiSendResult::Success;
}

bool QQConnectShare::shareToQZone() {
  auto object = newsObject();
  if (!object) return false;
  type_ = TypeQZoneShare;
  const auto result = kit::QQApiInterface::SendReqToQZone(kit::SendMessageToQQReq::reqWithContent(object));
  handleSendResult(result);
  return result == kit::QQApiSendResult::Success;
}

void QQConnectShare::onResp(const std::shared_ptr<kit::QQBaseResp>& response) {
  auto sent = std::dynamic_pointer_cast<kit::SendMessageToQQResp>(response);
  if (!sent) return;
  if (auto d = delegate_.answering(QQConnectShareDelegate::QqShareWithResult_error)) {
    if (sent->errorDescription) d->qqShareWithResult_error(false, sent->errorDescription);
    else d->qqShareWithResult_error(true, std::nullopt);
  }
}

// ---- sign-in and profile -----------------------------------------------------------

void QQConnectShare::qqLogin() {
  type_ = TypeLogin;
  oauth_->authorize_inSafari(permissions(), false);
}

void QQConnectShare::tencentDidLogin() {
  if (type_ == TypeWeiboPost) {
    shareAction();
    return;
  }
  if (type_ != TypeLogin) return;
  kit::Value info = oauth_->passData().isDictionary() ? oauth_->passData() : kit::Value::dictionary();
  info.set("openid", kit::Value(oauth_->openId()));
  info.set("access_token", kit::Value(oauth_->accessToken()));
  const double seconds = oauth_->expirationDate().value_or(kit::Clock::nowSeconds()) - kit::Clock::nowSeconds();
  info.set("expires_in", kit::Value(static_cast<long long>(seconds)));
  loginInfo_ = info;
  loginFinished(true);
  if (auto d = delegate_.answering(QQConnectShareDelegate::TencentDidLogin)) d->tencentDidLogin(oauth_);
}

void QQConnectShare::tencentDidNotLogin(bool) { loginFinished(false); }

void QQConnectShare::tencentDidNotNetWork() { loginFinished(false); }

void QQConnectShare::getUserInfo() { oauth_->getUserInfo(); }

void QQConnectShare::getUserInfoResponse(const kit::APIResponse& response) {
  if (auto d = delegate_.answering(QQConnectShareDelegate::GetQQUserInfo_oauth))
    d->getQQUserInfo_oauth(response.jsonResponse, oauth_);
  if (response.retCode == 0) userInfo_ = response.jsonResponse;
  loginFinished(response.retCode == 0);
}

void QQConnectShare::loginFinished(bool succeeded) {
  if (auto d = delegate_.answering(QQConnectShareDelegate::QqLoginDidFinish)) d->qqLoginDidFinish(succeeded);
}

// ---- Tencent Weibo and the zone's topic ---------------------------------------------

bool QQConnectShare::shareToTCWeiBo(int kind) {
  shareType_ = kind;
  type_ = TypeWeiboPost;
  if (oauth_->isSessionValid()) return shareAction();
  return oauth_->authorize_inSafari(permissions(), false);
}

bool QQConnectShare::shareAction() {
  auto post = std::make_shared<kit::WeiBo_add_t_POST>();
  if (shareType_ == 0) post->param_content = desc_;
  else if (shareType_ == 1) post->param_content = url_;
  return oauth_->sendAPIRequest_callback(post, std::weak_ptr<kit::TCAPIRequestDelegate>(shared_from_this()));
}

void QQConnectShare::cgiRequest_didResponse(const std::shared_ptr<kit::TCAPIRequest>&,
                                            const kit::APIResponse& response) {
  auto d = delegate_.answering(QQConnectShareDelegate::TencentWeiboShareWithResult_error);
  if (!d) return;
  if (response.retCode != 0 || response.detailRetCode != 0)
    d->tencentWeiboShareWithResult_error(false, std::string(kWeiboFailedMessage));
  else
    d->tencentWeiboShareWithResult_error(true, std::nullopt);
}

bool QQConnectShare::addTopicToQQZone(int) {
  kit::TCAddTopicDic topic;
  topic.paramRichtype = "2";
  topic.paramRichval = url_;
  topic.paramCon = title_;
  if (!oauth_->offersAddTopic()) return false;
  return oauth_->addTopicWithParams(topic);
}
