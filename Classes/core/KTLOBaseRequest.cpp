/*
 * Builds a request from a parameter dictionary, hands itself to the shared network agent for
 * sending or cancelling, and reads the reply from the operation the agent attaches. No reply data
 * is stored here: status, headers and body are taken from the operation's response at each call,
 * and JSON is parsed anew each time.
 */
#include "core/KTLOBaseRequest.h"

#include "core/KTLONetworkAgent.h"
#include "core/KTLONetworkUtilityHelper.h"
#include "core/PublicMethods.h"
#include "foundation/TextForms.h"
#include "net/HttpOperation.h"
#include "net/HttpResponse.h"

std::shared_ptr<KTLOBaseRequest> KTLOBaseRequest::initWithRequestParaDictionary(const kit::Value& dictionary) {
  auto request = std::make_shared<KTLOBaseRequest>();
  request->requestUrl_ = KTLONetworkUtilityHelper::textOf(dictionary["urlString"]);
  const kit::Value& timeout = dictionary["timeoutInterval"];
  // Only an absent timeout gets the 5 second default; a value that is present goes through
  // doubleOf as it stands.
  request->timeoutInterval_ = timeout.isNil() ? kDefaultTimeout : kit::doubleOf(timeout);
  request->paraString_ = KTLONetworkUtilityHelper::textOf(dictionary["paraString"]);
  request->paraDict_ = dictionary["requestDict"];
  request->baseUrl_ = KTLONetworkUtilityHelper::textOf(dictionary["baseUrl"]);
  // A full "urlString" wins. The address is composed from the base address and message name only
  // without one, so baseUrl_ has to be read before this step.
  if (!request->requestUrl_ && dictionary.contains("messageName")) {
    request->requestUrl_ = KTLONetworkUtilityHelper::getNetInterfaceStringUsingBaseUrl_andMessageName(
        request->baseUrl_, KTLONetworkUtilityHelper::textOf(dictionary["messageName"]));
  }
  // The match is exact: "post" gives POST, while "POST" or a missing entry gives GET.
  request->requestMethod_ = dictionary["requestMethod"] == kit::Value("post") ? kPost : kGet;
  request->requestBussessLogicType_ = 1;
  return request;
}

// ---- sending ---------------------------------------------------------------------

void KTLOBaseRequest::start() { KTLONetworkAgent::sharedInstance().addRequest(shared_from_this()); }

// Like start(), this uses shared_from_this(), so the request must be owned by a shared_ptr.
void KTLOBaseRequest::stop() { KTLONetworkAgent::sharedInstance().cancelRequest(shared_from_this()); }

bool KTLOBaseRequest::isExecuting() const { return requestOperation_ && requestOperation_->isExecuting(); }

void KTLOBaseRequest::startWithCompletionBlockWithSuccess_failure(CompletionBlock success, CompletionBlock failure) {
  setCompletionBlockWithSuccess_failure(std::move(success), std::move(failure));
  start();
}

void KTLOBaseRequest::setCompletionBlockWithSuccess_failure(CompletionBlock success, CompletionBlock failure) {
  successCompletionBlock_ = std::move(success);
  failureCompletionBlock_ = std::move(failure);
}

void KTLOBaseRequest::clearCompletionBlock() {
  successCompletionBlock_ = nullptr;
  failureCompletionBlock_ = nullptr;
}

kit::Value KTLOBaseRequest::requestArgument() {
  if (paraDict_.isDictionary()) {
    // Writes into the member itself, so the entry stays in paraDict_ after the call, even if
    // paraString_ is cleared later.
    if (paraString_) paraDict_.set("paraString", *paraString_);
    return paraDict_;
  }
  kit::Value argument = kit::Value::dictionary();
  if (paraString_) argument.set("paraString", *paraString_);
  return argument;
}

bool KTLOBaseRequest::statusCodeValidator() const {
  const int status = responseStatusCode();
  // Without a response the status is 0, so an unanswered request fails this check.
  return status >= 200 && status <= 299;
}

// ---- the reply --------------------------------------------------------------------

namespace {

std::shared_ptr<const kit::HttpResponse> responseOf(const std::shared_ptr<kit::HttpOperation>& operation) {
  return operation ? operation->response() : nullptr;
}

kit::Value bodyAsJSON(const std::shared_ptr<const kit::HttpResponse>& response) {
  if (!response || response->body.empty()) return kit::Value();
  return kit::Value::fromJSONData(response->body);
}

}  // namespace

kit::Value KTLOBaseRequest::responseJSONObject() const { return bodyAsJSON(responseOf(requestOperation_)); }

kit::Value KTLOBaseRequest::responseDataDict() const {
  auto response = responseOf(requestOperation_);
  // This getter can act on the whole app: when the check reports a forced logout, all of the
  // agent's requests are cancelled, not just this one. The check runs again on each call.
  // responseJSONObject() reads the same body without it.
  if (PublicMethods::quiteErp_connectionPost(response.get(), nullptr)) {
    KTLONetworkAgent::sharedInstance().cancelAllRequests();
    return kit::Value();
  }
  return bodyAsJSON(response);
}

std::optional<std::string> KTLOBaseRequest::responseString() const {
  auto response = responseOf(requestOperation_);
  // A response with status 0 counts as no reply and gives nil, whereas an empty body under a real
  // status still gives a text.
  if (!response || response->statusCode == 0) return std::nullopt;
  return response->bodyText();
}

int KTLOBaseRequest::responseStatusCode() const {
  auto response = responseOf(requestOperation_);
  return response ? response->statusCode : 0;
}

kit::HttpHeaders KTLOBaseRequest::responseHeaders() const {
  auto response = responseOf(requestOperation_);
  return response ? response->headers : kit::HttpHeaders();
}
