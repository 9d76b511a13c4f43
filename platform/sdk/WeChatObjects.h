#pragma once
// What the application hands the WeChat SDK and what WeChat answers: the
// share request with its web-page message, the sign-in request, and the
// share, sign-in and payment responses. Plain records, shared by pointer as
// the SDK passes them; the SDK keeps what it was sent, as it was sent.
#include <memory>
#include <optional>
#include <string>

#include "ui/Image.h"

namespace kit {

// WeChat's targets: a chat, and Moments.
enum WXScene { WXSceneSession = 0, WXSceneTimeline = 1 };

class WXWebpageObject {
 public:
  static std::shared_ptr<WXWebpageObject> object() { return std::make_shared<WXWebpageObject>(); }
  std::optional<std::string> webpageUrl;
};

class WXMediaMessage {
 public:
  static std::shared_ptr<WXMediaMessage> message() { return std::make_shared<WXMediaMessage>(); }
  std::optional<std::string> title;
  std::optional<std::string> description;
  std::shared_ptr<Image> thumbImage;
  std::shared_ptr<WXWebpageObject> mediaObject;
};

struct WXBaseReq {
  virtual ~WXBaseReq() = default;
};

struct SendMessageToWXReq : WXBaseReq {
  bool bText = false;
  int scene = WXSceneSession;
  std::optional<std::string> text;           // text messages
  std::shared_ptr<WXMediaMessage> message;   // media messages
};

struct SendAuthReq : WXBaseReq {
  std::optional<std::string> scope;
  std::optional<std::string> state;
};

// errCode 0 is success; WeChat's others: -2 cancelled by the user, -4 refused.
struct WXBaseResp {
  virtual ~WXBaseResp() = default;
  int errCode = 0;
  std::optional<std::string> errStr;
};

struct SendMessageToWXResp : WXBaseResp {};

struct SendAuthResp : WXBaseResp {
  std::optional<std::string> code;
  std::optional<std::string> state;  // the request's state, handed back unchanged
};

struct PayResp : WXBaseResp {};

// The SDK's delegate: handed each response the application receives.
class WXApiDelegate {
 public:
  virtual ~WXApiDelegate() = default;
  virtual void onReq(const std::shared_ptr<WXBaseReq>& request) {}
  virtual void onResp(const std::shared_ptr<WXBaseResp>& response) {}
};

}  // namespace kit
