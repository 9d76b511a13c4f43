#pragma once
// What the application hands the Weibo SDK and what the Weibo app answers:
// the sign-in request, the post with its text and picture, and the sign-in
// and post responses. Plain records, shared by pointer as the SDK passes
// them.
#include <memory>
#include <optional>
#include <string>

#include "foundation/Bytes.h"
#include "foundation/Value.h"

namespace kit {

// statusCode of a response.
enum WeiboSDKResponseStatusCode {
  WeiboSDKResponseStatusCodeSuccess = 0,
  WeiboSDKResponseStatusCodeUserCancel = -1,
  WeiboSDKResponseStatusCodeSentFail = -2,
  WeiboSDKResponseStatusCodeAuthDeny = -3,
};

struct WBBaseRequest {
  virtual ~WBBaseRequest() = default;
  Value userInfo;
};

struct WBAuthorizeRequest : WBBaseRequest {
  std::optional<std::string> redirectURI;
  std::optional<std::string> scope;
  static std::shared_ptr<WBAuthorizeRequest> request() { return std::make_shared<WBAuthorizeRequest>(); }
};

struct WBImageObject {
  std::optional<Bytes> imageData;
  static std::shared_ptr<WBImageObject> object() { return std::make_shared<WBImageObject>(); }
};

struct WBMessageObject {
  std::optional<std::string> text;
  std::shared_ptr<WBImageObject> imageObject;
  static std::shared_ptr<WBMessageObject> message() { return std::make_shared<WBMessageObject>(); }
};

struct WBSendMessageToWeiboRequest : WBBaseRequest {
  std::shared_ptr<WBMessageObject> message;
  static std::shared_ptr<WBSendMessageToWeiboRequest> requestWithMessage(std::shared_ptr<WBMessageObject> message) {
    auto request = std::make_shared<WBSendMessageToWeiboRequest>();
    request->message = std::move(message);
    return request;
  }
};

struct WBBaseResponse {
  virtual ~WBBaseResponse() = default;
  int statusCode = WeiboSDKResponseStatusCodeSuccess;
  Value userInfo;
  Value requestUserInfo;  // the request's userInfo, handed back
};

struct WBAuthorizeResponse : WBBaseResponse {
  std::optional<std::string> userID;
  std::optional<std::string> accessToken;
  std::optional<double> expirationDate;  // clock seconds
};

struct WBSendMessageToWeiboResponse : WBBaseResponse {};

// Told what the Weibo app sends back and asks.
class WeiboSDKDelegate {
 public:
  virtual ~WeiboSDKDelegate() = default;
  virtual void didReceiveWeiboRequest(const std::shared_ptr<WBBaseRequest>& request) {}
  virtual void didReceiveWeiboResponse(const std::shared_ptr<WBBaseResponse>& response) {}
};

}  // namespace kit
