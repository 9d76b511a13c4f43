#include "core/KTLOChainRequest.h"

#include "core/KTLONetworkUtilityHelper.h"
#include "core/PublicMethods.h"
#include "foundation/Log.h"
#include "foundation/TextForms.h"
#include "foundation/UserDefaults.h"

namespace {

constexpr const char* kLog = "KTLOChainRequest";

}  // namespace

std::shared_ptr<KTLOChainRequest> KTLOChainRequest::initWithDictionary(const kit::Value& dictionary) {
  auto chain = std::make_shared<KTLOChainRequest>();
  chain->requestParaDict_ = dictionary;
  chain->baseUrl_ = KTLONetworkUtilityHelper::textOf(dictionary["baseUrl"]);
  chain->timeoutInterval_ = KTLONetworkUtilityHelper::textOf(dictionary["timeoutInterval"]);
  chain->tokenRequest_ = KTLOBaseRequest::initWithRequestParaDictionary(kit::Value::dictionary({
      {"baseUrl", kit::Value(chain->baseUrl_)},
      {"urlString",
       KTLONetworkUtilityHelper::getNetInterfaceStringUsingBaseUrl_andMessageName(chain->baseUrl_, kTokenMessage)},
      {"timeoutInterval", chain->timeoutInterval_.value_or(kDefaultTimeout)},
  }));
  return chain;
}

void KTLOChainRequest::startWithCompletionBlockWithSuccess_failure(CompletionBlock success, CompletionBlock failure) {
  setCompletionBlockWithSuccess_failure(std::move(success), std::move(failure));
  start();
}

void KTLOChainRequest::setCompletionBlockWithSuccess_failure(CompletionBlock success, CompletionBlock failure) {
  successCompletionBlock_ = std::move(success);
  failureCompletionBlock_ = std::move(failure);
}

void KTLOChainRequest::start() {
  cancelled_ = false;
  startTokenRequest(tokenRequest_);
}

void KTLOChainRequest::cancleRequest() {
  cancelled_ = true;
  successCompletionBlock_ = nullptr;
  failureCompletionBlock_ = nullptr;
  // The token step too: once cancelled, no business request goes out.
  if (tokenRequest_ && tokenRequest_->requestOperation()) tokenRequest_->stop();
  if (specificRequest_) specificRequest_->stop();
}

// ---- token step ----------------------------------------------------------------------

void KTLOChainRequest::startTokenRequest(const std::shared_ptr<KTLOBaseRequest>& tokenRequest) {
  if (!tokenRequest) return;
  // The token request's blocks hold the chain until the step is over.
  auto self = shared_from_this();
  tokenRequest->startWithCompletionBlockWithSuccess_failure(
      [self](const std::shared_ptr<KTLOBaseRequest>& request) { self->tokenStepSucceeded(request); },
      [self](const std::shared_ptr<KTLOBaseRequest>& request) { self->tokenStepFailed(request); });
}

void KTLOChainRequest::tokenStepSucceeded(const std::shared_ptr<KTLOBaseRequest>& tokenRequest) {
  const kit::Value reply = tokenRequest->responseDataDict();
  if (KTLONetworkUtilityHelper::errorCodeSaysFailure(reply["errorCode"]) || !reply.contains("content")) {
    tokenStepFailed(tokenRequest);
    return;
  }
  const auto token = KTLONetworkUtilityHelper::textOf(reply["content"]["randomToken"]);
  if (!token) {
    kit::Log::warning(kLog, "token reply without a readable \"randomToken\"");
    tokenStepFailed(tokenRequest);
    return;
  }
  startSpecificRequestWithRandomToken(*token);
}

void KTLOChainRequest::tokenStepFailed(const std::shared_ptr<KTLOBaseRequest>& tokenRequest) {
  tokenRequest->setRequestBussessLogicType(0);
  successCompletionBlock_ = nullptr;
  const CompletionBlock failure = std::move(failureCompletionBlock_);
  failureCompletionBlock_ = nullptr;
  if (failure) failure(tokenRequest);
}

// ---- business step ---------------------------------------------------------------------

void KTLOChainRequest::startSpecificRequestWithRandomToken(const std::string& token) {
  if (cancelled_) return;
  const std::string address = KTLONetworkUtilityHelper::getNetInterfaceStringUsingBaseUrl_andMessageName(
      baseUrl_, KTLONetworkUtilityHelper::textOf(requestParaDict_["messageName"]));

  kit::Value parameters = requestParaDict_["requestDict"];
  if (parameters.contains("paraWantToken")) {
    const kit::Value& name = parameters["paraWantToken"];
    parameters.set(KTLONetworkUtilityHelper::textOf(name).value_or(kit::describe(name)), token);
  }
  const auto sealed =
      PublicMethods::DESAndMD5_token(KTLONetworkUtilityHelper::getStringFromRequestParaDict(parameters), token);

  kit::UserDefaults& defaults = kit::UserDefaults::standardUserDefaults();
  std::string query =
      sealed.value_or("") + kit::format("&userName=%@&equipNo=%@", {kit::Value(defaults.stringForKey("userName")),
                                                                    kit::Value(defaults.stringForKey("openUDIDStr"))});
  const bool post = requestParaDict_["requestMethod"] == kit::Value("post");
  kit::Value dictionary = kit::Value::dictionary({{"urlString", post ? address : address + query}});
  if (post) {
    dictionary.set("paraString", std::move(query));  // the body, moved rather than copied
    dictionary.set("requestMethod", "post");
  }
  if (timeoutInterval_) dictionary.set("timeoutInterval", *timeoutInterval_);
  specificRequest_ = KTLOBaseRequest::initWithRequestParaDictionary(dictionary);

  CompletionBlock success = std::move(successCompletionBlock_);
  CompletionBlock failure = std::move(failureCompletionBlock_);
  successCompletionBlock_ = nullptr;
  failureCompletionBlock_ = nullptr;
  if (!sealed) {
    // Nothing unsealed goes out: the screen hears of a failed request.
    kit::Log::warning(kLog, "the business parameters could not be sealed; nothing sent");
    if (failure) failure(specificRequest_);
    return;
  }
  specificRequest_->startWithCompletionBlockWithSuccess_failure(std::move(success), std::move(failure));
}
