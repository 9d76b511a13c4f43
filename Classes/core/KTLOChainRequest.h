#pragma once
// The request nearly every screen sends: from one request parameter
// dictionary it first fetches a one-time token ("getRandomToken"), then
// seals the business parameters with that token and sends the business
// request. The screen's blocks receive a KTLOBaseRequest: the business
// request (logic type 1), or the token request at logic type 0 when the
// token step failed, which screens report silently.
//
// Shared: make it with initWithDictionary. While the token step runs, the
// token request's blocks keep the chain alive; the chain's blocks then pass
// to the business request, which keeps them until its result. At most one
// block is called, once, on the main run loop; after cancleRequest none
// is. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/KTLOBaseRequest.h"
#include "foundation/Value.h"

class KTLOChainRequest : public std::enable_shared_from_this<KTLOChainRequest> {
 public:
  using CompletionBlock = KTLOBaseRequest::CompletionBlock;
  static constexpr const char* kTokenMessage = "getRandomToken";
  static constexpr const char* kDefaultTimeout = "5";

  KTLOChainRequest() = default;
  KTLOChainRequest(const KTLOChainRequest&) = delete;
  KTLOChainRequest& operator=(const KTLOChainRequest&) = delete;

  // Reads "baseUrl", "messageName", "requestMethod" ("post" for POST, else
  // GET), "timeoutInterval" (seconds as text) and "requestDict" (the
  // business parameters; an optional "paraWantToken" there names a
  // parameter that receives the token as well). Builds the token request:
  // a GET of "%@/kloMobile/getRandomToken?" with the given time-out or 5 s.
  static std::shared_ptr<KTLOChainRequest> initWithDictionary(const kit::Value& dictionary);

  void startWithCompletionBlockWithSuccess_failure(CompletionBlock success, CompletionBlock failure);
  void setCompletionBlockWithSuccess_failure(CompletionBlock success, CompletionBlock failure);
  void start();
  void startTokenRequest(const std::shared_ptr<KTLOBaseRequest>& tokenRequest);
  // Seals the business parameters with the token and sends them.
  void startSpecificRequestWithRandomToken(const std::string& token);
  // Stops the business request, or the token step while it runs (then no
  // business request is sent). No block is called afterwards.
  void cancleRequest();

  const std::optional<std::string>& baseUrl() const { return baseUrl_; }
  const std::shared_ptr<KTLOBaseRequest>& tokenRequest() const { return tokenRequest_; }
  const std::optional<std::string>& timeoutInterval() const { return timeoutInterval_; }
  // Null until the token is known.
  const std::shared_ptr<KTLOBaseRequest>& specificRequest() const { return specificRequest_; }
  const kit::Value& requestParaDict() const { return requestParaDict_; }
  // Empty once handed to the business request, reported or cancelled.
  const CompletionBlock& successCompletionBlock() const { return successCompletionBlock_; }
  const CompletionBlock& failureCompletionBlock() const { return failureCompletionBlock_; }

 private:
  void tokenStepSucceeded(const std::shared_ptr<KTLOBaseRequest>& tokenRequest);
  void tokenStepFailed(const std::shared_ptr<KTLOBaseRequest>& tokenRequest);

  std::optional<std::string> baseUrl_;
  std::shared_ptr<KTLOBaseRequest> tokenRequest_;
  std::optional<std::string> timeoutInterval_;
  std::shared_ptr<KTLOBaseRequest> specificRequest_;
  kit::Value requestParaDict_;
  CompletionBlock successCompletionBlock_;
  CompletionBlock failureCompletionBlock_;
  bool cancelled_ = false;
};
