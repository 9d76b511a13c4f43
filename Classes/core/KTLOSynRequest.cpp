/*
 * Builds one HTTP request from a parameter dictionary, sends it while the caller waits, and parses
 * the reply body as JSON. Building is a separate step that can end without a request, and then
 * nothing is sent. The user name and equipment number are read from the standard user defaults
 * each time a query is sealed.
 */
#include "core/KTLOSynRequest.h"

#include <cmath>

#include "core/KTLONetworkUtilityHelper.h"
#include "core/PublicMethods.h"
#include "foundation/Log.h"
#include "foundation/TextForms.h"
#include "foundation/UserDefaults.h"
#include "net/HttpClient.h"
#include "net/HttpResponse.h"

namespace {

constexpr const char* kLog = "KTLOSynRequest";

// Only the joined pairs go through the sealing call; userName and equipNo are appended to its
// result as plain text.
std::optional<std::string> sealedQuery(const kit::Value& dictionary) {
  const auto sealed =
      PublicMethods::DESAndMD5_token(KTLONetworkUtilityHelper::getStringFromRequestParaDict(dictionary["requestDict"]),
                                     kit::describe(dictionary["token"]));
  if (!sealed) return std::nullopt;
  kit::UserDefaults& defaults = kit::UserDefaults::standardUserDefaults();
  return *sealed + kit::format("&userName=%@&equipNo=%@", {kit::Value(defaults.stringForKey("userName")),
                                                           kit::Value(defaults.stringForKey("openUDIDStr"))});
}

}  // namespace

std::optional<kit::HttpRequest> KTLOSynRequest::requestWithSynRequestParaDictionary(const kit::Value& dictionary) {
  const std::string address = KTLONetworkUtilityHelper::getNetInterfaceStringUsingBaseUrl_andMessageName(
      KTLONetworkUtilityHelper::textOf(dictionary["baseUrl"]),
      KTLONetworkUtilityHelper::textOf(dictionary["messageName"]));
  const bool post = dictionary["requestMethod"] == kit::Value("post");
  const auto paraString = KTLONetworkUtilityHelper::textOf(dictionary["paraString"]);

  kit::HttpRequest request(post ? kit::HttpMethod::Post : kit::HttpMethod::Get, address);
  double timeout = kit::doubleOf(dictionary["timeoutInterval"]);
  // 0 or 0.0005 becomes 8 seconds, while 0.5 is kept.
  if (std::fabs(timeout) <= kNoTimeoutBelow) timeout = kDefaultTimeout;
  request.timeoutSeconds = timeout;
  request.cachePolicy = kit::CachePolicy::ReloadIgnoringLocalCacheData;
  PublicMethods::writeToHeader(request);

  // A GET with its own paraString returns before sealing, so it needs no session key. The address
  // already ends in "?", so the text is appended directly. A POST ignores paraString.
  if (!post && paraString) {
    request.url += *paraString;
    return request;
  }
  const auto query = sealedQuery(dictionary);
  if (!query) {
    kit::Log::warning(kLog, "the parameters could not be sealed; nothing sent");
    return std::nullopt;
  }
  if (post)
    request.setBody(kit::bytesOf(*query), "application/x-www-form-urlencoded");
  else
    request.url += *query;
  return request;
}

kit::Value KTLOSynRequest::getDataDictionaryWithSynRequestParaDictionary(const kit::Value& dictionary) {
  const auto request = requestWithSynRequestParaDictionary(dictionary);
  if (!request) return kit::Value();
  const kit::HttpResponse response = kit::HttpClient::shared().sendSynchronous(*request);
  // The forced-logout check stands first so that it also sees a response with an empty body.
  if (PublicMethods::quiteErp_connectionPost(&response, nullptr) || response.body.empty()) return kit::Value();
  return kit::Value::fromJSONData(response.body);
}
