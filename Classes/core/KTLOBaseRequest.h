#pragma once
// One HTTP request to the servers, built from a request parameter
// dictionary and sent by KTLONetworkAgent.
//
// Shared: make it with initWithRequestParaDictionary. While it runs the
// agent keeps it (and so its blocks and what they capture) alive; once its
// result is handled or it is cancelled, its blocks are dropped. Blocks are
// called on the main run loop, at most one of them, once; a cancelled
// request calls none. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/Value.h"
#include "net/HttpHeaders.h"

namespace kit {
class HttpOperation;
}

class KTLOBaseRequest : public std::enable_shared_from_this<KTLOBaseRequest> {
 public:
  using CompletionBlock = std::function<void(const std::shared_ptr<KTLOBaseRequest>& request)>;

  static constexpr double kDefaultTimeout = 5.0;
  // requestMethod
  static constexpr std::int32_t kGet = 0, kPost = 1, kHead = 2, kPut = 3, kDelete = 4;
  // requestSerializerType
  static constexpr std::int32_t kFormSerializer = 0, kJSONSerializer = 1;

  KTLOBaseRequest() = default;
  KTLOBaseRequest(const KTLOBaseRequest&) = delete;
  KTLOBaseRequest& operator=(const KTLOBaseRequest&) = delete;

  // "urlString" the full address, or else "%@/kloMobile/%@?" of "baseUrl"
  // and "messageName"; "timeoutInterval" (seconds, text or number; 5 when
  // absent); "paraString" a prebuilt parameter text sent unchanged;
  // "requestDict" the parameters; "requestMethod" "post" for POST, anything
  // else GET. The logic type starts at 1.
  static std::shared_ptr<KTLOBaseRequest> initWithRequestParaDictionary(const kit::Value& dictionary);

  // ---- sending
  // Hands the request to the agent.
  void start();
  // Cancels it through the agent: no block is called afterwards.
  void stop();
  bool isExecuting() const;
  void startWithCompletionBlockWithSuccess_failure(CompletionBlock success, CompletionBlock failure);
  void setCompletionBlockWithSuccess_failure(CompletionBlock success, CompletionBlock failure);
  void clearCompletionBlock();

  // The parameters handed to the HTTP client: paraDict when it is set, else
  // a new empty dictionary; a set paraString is stored into paraDict (or the
  // new dictionary) under "paraString", where it is sent as the whole text.
  kit::Value requestArgument();
  // HTTP status 200 to 299.
  bool statusCodeValidator() const;
  kit::Value cacheFileNameFilterForRequestArgument(const kit::Value& argument) const { return argument; }

  // ---- the reply (nil, 0 or empty until the operation has finished)
  kit::Value responseJSONObject() const;
  // The forced-logout check first (PublicMethods::quiteErp_connectionPost):
  // when it drops the reply, every request of the agent is cancelled and
  // the answer is nil. Otherwise the body as JSON; nil for no body or one
  // that does not parse.
  kit::Value responseDataDict() const;
  std::optional<std::string> responseString() const;
  int responseStatusCode() const;
  kit::HttpHeaders responseHeaders() const;

  // ---- fields
  std::int32_t tag() const { return tag_; }
  void setTag(std::int32_t tag) { tag_ = tag; }
  const kit::Value& userInfo() const { return userInfo_; }
  void setUserInfo(kit::Value userInfo) { userInfo_ = std::move(userInfo); }
  // Set by the agent when the request is sent; null before.
  const std::shared_ptr<kit::HttpOperation>& requestOperation() const { return requestOperation_; }
  void setRequestOperation(std::shared_ptr<kit::HttpOperation> operation) { requestOperation_ = std::move(operation); }
  const CompletionBlock& successCompletionBlock() const { return successCompletionBlock_; }
  const CompletionBlock& failureCompletionBlock() const { return failureCompletionBlock_; }
  std::int32_t requestMethod() const { return requestMethod_; }
  void setRequestMethod(std::int32_t method) { requestMethod_ = method; }
  std::int32_t requestSerializerType() const { return requestSerializerType_; }
  void setRequestSerializerType(std::int32_t type) { requestSerializerType_ = type; }
  // 1 as built; 0 marks a failed token step, which screens report silently.
  std::int32_t requestBussessLogicType() const { return requestBussessLogicType_; }
  void setRequestBussessLogicType(std::int32_t type) { requestBussessLogicType_ = type; }
  const std::optional<std::string>& requestUrl() const { return requestUrl_; }
  void setRequestUrl(std::optional<std::string> url) { requestUrl_ = std::move(url); }
  const std::optional<std::string>& baseUrl() const { return baseUrl_; }
  void setBaseUrl(std::optional<std::string> url) { baseUrl_ = std::move(url); }
  const kit::Value& paraDict() const { return paraDict_; }
  void setParaDict(kit::Value parameters) { paraDict_ = std::move(parameters); }
  const std::optional<std::string>& paraString() const { return paraString_; }
  void setParaString(std::optional<std::string> text) { paraString_ = std::move(text); }
  double timeoutInterval() const { return timeoutInterval_; }
  void setTimeoutInterval(double seconds) { timeoutInterval_ = seconds; }

 private:
  std::int32_t tag_ = 0;
  kit::Value userInfo_;
  std::shared_ptr<kit::HttpOperation> requestOperation_;
  CompletionBlock successCompletionBlock_;
  CompletionBlock failureCompletionBlock_;
  std::int32_t requestMethod_ = kGet;
  std::int32_t requestSerializerType_ = kFormSerializer;
  std::int32_t requestBussessLogicType_ = 1;
  std::optional<std::string> requestUrl_;
  std::optional<std::string> baseUrl_;
  kit::Value paraDict_;
  std::optional<std::string> paraString_;
  double timeoutInterval_ = kDefaultTimeout;
};
