#include "core/KTLONetworkAgent.h"

#include <algorithm>
#include <utility>

#include "core/KTLOBaseRequest.h"
#include "core/KTLOBaseUtilityHelper.h"
#include "core/KTLONetworkUtilityHelper.h"
#include "core/PublicMethods.h"
#include "foundation/Locale.h"
#include "foundation/Log.h"
#include "foundation/TestResets.h"
#include "net/HttpOperation.h"
#include "net/HttpRequest.h"

namespace {

constexpr const char* kLog = "KTLONetworkAgent";

std::optional<kit::HttpMethod> methodOf(std::int32_t method) {
  switch (method) {
    case KTLOBaseRequest::kGet: return kit::HttpMethod::Get;
    case KTLOBaseRequest::kPost: return kit::HttpMethod::Post;
    case KTLOBaseRequest::kHead: return kit::HttpMethod::Head;
    case KTLOBaseRequest::kPut: return kit::HttpMethod::Put;
    case KTLOBaseRequest::kDelete: return kit::HttpMethod::Delete;
    default: return std::nullopt;
  }
}

std::string acceptLanguage() {
  std::string language = kit::Locale::currentLocale().localeIdentifier();
  std::replace(language.begin(), language.end(), '_', '-');
  return language + ";q=1";
}

// A "paraString" entry is the whole query or body; otherwise the
// serializer's own encoding of the dictionary.
void setParameters(kit::HttpRequest& http, std::int32_t serializerType, const kit::Value& argument) {
  if (serializerType == KTLOBaseRequest::kJSONSerializer && !http.sendsParametersInURL()) {
    http.setJSONParameters(argument);
    return;
  }
  if (argument.contains("paraString")) {
    // Read in place: the body is copied once, into the request.
    const kit::Value& text = argument["paraString"];
    if (text.isString()) http.setParameterText(text.asString());
    else http.setParameterText(KTLONetworkUtilityHelper::textOf(text).value_or(""));
    return;
  }
  http.setFormParameters(argument.asDictionary());
}

}  // namespace

KTLONetworkAgent& KTLONetworkAgent::sharedInstance() {
  // Kept for the process (a static's destructor may still cancel through it);
  // its client's worker is joined by WorkerThreads::stopAll at the end.
  static KTLONetworkAgent* agent = [] {
    auto* made = new KTLONetworkAgent();
    // Between two tests of one process: no request kept, and the header
    // fields written again at the next request, as a new agent's are.
    kit::addResetForTesting([made] {
      made->cancelAllRequests();
      made->requestsRecord_.clear();
      made->serializerForgotten_ = true;
    });
    return made;
  }();
  return *agent;
}

KTLONetworkAgent::KTLONetworkAgent() : serializer_(makeSerializer(KTLOBaseRequest::kFormSerializer)) {}

KTLONetworkAgent::Serializer KTLONetworkAgent::makeSerializer(std::int32_t type) {
  Serializer serializer;
  serializer.type = type;
  serializer.headers.set("Accept-Language", acceptLanguage());
  PublicMethods::writeToHeader(serializer.headers);
  return serializer;
}

// ---- sending -----------------------------------------------------------------------

void KTLONetworkAgent::addRequest(const std::shared_ptr<KTLOBaseRequest>& request) {
  if (!request) return;
  const std::int32_t method = request->requestMethod();
  const std::optional<std::string> url = request->requestUrl();
  const kit::Value argument = request->requestArgument();

  if (std::exchange(serializerForgotten_, false)) serializer_ = makeSerializer(KTLOBaseRequest::kFormSerializer);
  const std::int32_t type = request->requestSerializerType();
  if (type == KTLOBaseRequest::kFormSerializer || type == KTLOBaseRequest::kJSONSerializer) {
    serializer_ = makeSerializer(type);
  }
  serializer_.timeout = request->timeoutInterval();

  const auto httpMethod = methodOf(method);
  if (!httpMethod) {
    kit::Log::warning(kLog, "request method " + std::to_string(method) + " is not sent");
    return;
  }
  kit::HttpRequest http(*httpMethod, url.value_or(""));
  http.headers = serializer_.headers;
  http.timeoutSeconds = serializer_.timeout;
  setParameters(http, serializer_.type, argument);

  // The completion finds its request again through the operation, which the
  // request holds while it is recorded.
  auto operationCell = std::make_shared<std::weak_ptr<kit::HttpOperation>>();
  auto operation = manager_.start(std::move(http), [operationCell](const kit::HttpResponse&) {
    if (auto finished = operationCell->lock()) KTLONetworkAgent::sharedInstance().handleRequestResult(finished);
  });
  *operationCell = operation;
  request->setRequestOperation(operation);
  addOperation(request);
}

void KTLONetworkAgent::cancelRequest(const std::shared_ptr<KTLOBaseRequest>& request) {
  KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(nullptr);
  if (!request) return;
  if (const auto& operation = request->requestOperation()) {
    operation->cancel();
    removeOperation(*operation);
  }
  request->clearCompletionBlock();
}

void KTLONetworkAgent::cancelRequestWithTag(std::int32_t tag) {
  for (const auto& [key, request] : requestsRecord_) {
    if (request->tag() == tag) {
      auto found = request;  // cancelRequest edits the table
      cancelRequest(found);
      return;
    }
  }
  KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(nullptr);
}

void KTLONetworkAgent::cancelAllRequests() {
  const Record copy = requestsRecord_;
  for (const auto& [key, request] : copy) request->stop();
}

// ---- results -------------------------------------------------------------------------

bool KTLONetworkAgent::checkResult(const KTLOBaseRequest& request) const { return request.statusCodeValidator(); }

void KTLONetworkAgent::handleRequestResult(const std::shared_ptr<kit::HttpOperation>& operation) {
  if (!operation) return;
  auto request = recordedRequest(requestHashKey(*operation));
  if (request) {
    // A copy: the block may cancel requests, this one included, which drops
    // the request's own blocks while this one runs.
    const KTLOBaseRequest::CompletionBlock block =
        checkResult(*request) ? request->successCompletionBlock() : request->failureCompletionBlock();
    if (block) block(request);
  }
  KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(nullptr);
  removeOperation(*operation);
  if (request) request->clearCompletionBlock();
}

std::string KTLONetworkAgent::requestHashKey(const kit::HttpOperation& operation) {
  return std::to_string(operation.identifier());
}

void KTLONetworkAgent::addOperation(const std::shared_ptr<KTLOBaseRequest>& request) {
  if (!request || !request->requestOperation()) return;
  const std::string key = requestHashKey(*request->requestOperation());
  auto it = std::find_if(requestsRecord_.begin(), requestsRecord_.end(),
                         [&](const auto& entry) { return entry.first == key; });
  if (it != requestsRecord_.end())
    it->second = request;
  else
    requestsRecord_.emplace_back(key, request);
}

void KTLONetworkAgent::removeOperation(const kit::HttpOperation& operation) {
  const std::string key = requestHashKey(operation);
  auto it = std::find_if(requestsRecord_.begin(), requestsRecord_.end(),
                         [&](const auto& entry) { return entry.first == key; });
  if (it != requestsRecord_.end()) requestsRecord_.erase(it);
}

std::shared_ptr<KTLOBaseRequest> KTLONetworkAgent::recordedRequest(const std::string& key) const {
  for (const auto& [recordedKey, request] : requestsRecord_) {
    if (recordedKey == key) return request;
  }
  return nullptr;
}
