#pragma once
// What the application hands the QQ SDK and what QQ answers: message
// objects (a news link, a text), the send request, the share response, the
// open-API reply, the Tencent Weibo post and the QQ-zone topic. Plain
// records, shared by pointer as the SDK passes them.
#include <memory>
#include <optional>
#include <string>

#include "foundation/Bytes.h"
#include "foundation/Value.h"

namespace kit {

// What a news link points at.
enum QQApiURLTargetType { QQApiURLTargetTypeNotSpecified = 0, QQApiURLTargetTypeAudio = 1, QQApiURLTargetTypeVideo = 2,
                          QQApiURLTargetTypeNews = 3 };

// What the send operations answer.
enum class QQApiSendResult { Success = 0, QQNotInstalled = 1, ContentNull = 2, AppNotRegistered = 3 };

struct QQApiObject {
  virtual ~QQApiObject() = default;
};

struct QQApiTextObject : QQApiObject {
  std::string text;
  // Null without a text.
  static std::shared_ptr<QQApiTextObject> objectWithText(const std::optional<std::string>& text);
};

struct QQApiNewsObject : QQApiObject {
  std::string url;
  std::optional<std::string> title;
  std::optional<std::string> description;
  std::optional<Bytes> previewImageData;
  int targetContentType = QQApiURLTargetTypeNotSpecified;
  // Null unless url is an http or https address.
  static std::shared_ptr<QQApiNewsObject> objectWithURL_title_description_previewImageData_targetContentType(
      const std::optional<std::string>& url, const std::optional<std::string>& title,
      const std::optional<std::string>& description, const std::optional<Bytes>& previewImageData,
      int targetContentType);
};

struct SendMessageToQQReq {
  std::shared_ptr<QQApiObject> message;
  static std::shared_ptr<SendMessageToQQReq> reqWithContent(std::shared_ptr<QQApiObject> content) {
    auto request = std::make_shared<SendMessageToQQReq>();
    request->message = std::move(content);
    return request;
  }
};

struct QQBaseReq {
  virtual ~QQBaseReq() = default;
};

struct QQBaseResp {
  virtual ~QQBaseResp() = default;
  std::optional<std::string> result;
  std::optional<std::string> errorDescription;  // nil on success
};

struct SendMessageToQQResp : QQBaseResp {};

// The reply of an open-API call (profile, post).
struct APIResponse {
  int retCode = 0;
  int detailRetCode = 0;
  Value jsonResponse;
  std::optional<std::string> errorMsg;
};

// An open-API request sent through the sign-in object.
struct TCAPIRequest {
  virtual ~TCAPIRequest() = default;
  virtual std::string apiName() const = 0;
};

// A Tencent Weibo post.
struct WeiBo_add_t_POST : TCAPIRequest {
  std::optional<std::string> param_content;
  std::string apiName() const override { return "t/add_t"; }
};

// A topic added to the QQ zone.
struct TCAddTopicDic {
  std::optional<std::string> paramRichtype;
  std::optional<std::string> paramRichval;
  std::optional<std::string> paramCon;
};

// Told what QQ sends back (a share response) and what it asks.
class QQApiInterfaceDelegate {
 public:
  virtual ~QQApiInterfaceDelegate() = default;
  virtual void onReq(const std::shared_ptr<QQBaseReq>& request) {}
  virtual void onResp(const std::shared_ptr<QQBaseResp>& response) {}
  virtual void isOnlineResponse(const Value& response) {}
};

// Told how a sign-in ended and what a profile request brought.
class TencentSessionDelegate {
 public:
  virtual ~TencentSessionDelegate() = default;
  virtual void tencentDidLogin() {}
  virtual void tencentDidNotLogin(bool cancelled) {}
  virtual void tencentDidNotNetWork() {}
  virtual void getUserInfoResponse(const APIResponse& response) {}
};

// Told the reply of an open-API request.
class TCAPIRequestDelegate {
 public:
  virtual ~TCAPIRequestDelegate() = default;
  virtual void cgiRequest_didResponse(const std::shared_ptr<TCAPIRequest>& request, const APIResponse& response) {}
};

}  // namespace kit
