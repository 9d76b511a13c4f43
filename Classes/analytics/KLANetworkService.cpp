/*
 * Builds POST requests and sends them on the calling thread. The three posting methods share one
 * path: createRequest_withBody_compress makes the request, the JSON ones add their content type,
 * and send reduces the outcome to a response or nullopt. Transport errors, other statuses and
 * failed compression therefore look the same to callers.
 */
#include "analytics/KLANetworkService.h"

#include "analytics/KLACompressUtil.h"
#include "analytics/KLAReachability.h"
#include "net/HttpClient.h"

namespace {

constexpr const char* kJsonType = "application/json";

std::optional<kit::HttpResponse> send(std::optional<kit::HttpRequest> request) {
  // A request that could not be built counts as a failed send, and the network is not touched.
  if (!request) return std::nullopt;
  kit::HttpResponse response = kit::HttpClient::shared().sendSynchronous(*request);
  // Other success codes, such as 204, fail too. KLAReport deletes stored rows after a true result,
  // so loosening this test would also loosen when rows are dropped.
  if (response.error || response.statusCode != 200) return std::nullopt;
  return response;
}

}  // namespace

std::optional<kit::HttpRequest> KLANetworkService::createRequest_withBody_compress(const std::string& url,
                                                                                   const std::string& body,
                                                                                   bool compress) {
  kit::HttpRequest request(kit::HttpMethod::Post, url);
  request.timeoutSeconds = kTimeoutSeconds;
  kit::Bytes bytes = kit::bytesOf(body);
  if (compress) {
    auto compressed = KLACompressUtil::compress(bytes);
    // Gives up rather than falling back to the plain text, which the caller did not ask for.
    if (!compressed) return std::nullopt;
    bytes = std::move(*compressed);
  }
  request.body = std::move(bytes);
  return request;
}

bool KLANetworkService::postRequestTo_withJsonBody(const std::string& url, const std::string& body) {
  auto request = createRequest_withBody_compress(url, body, true);
  if (request) request->headers.set("Content-Type", kJsonType);
  return send(std::move(request)).has_value();
}

std::optional<kit::Bytes> KLANetworkService::dataWithPostRequestTo_withJsonBody(const std::string& url,
                                                                                const std::string& body) {
  auto request = createRequest_withBody_compress(url, body, false);
  if (request) request->headers.set("Content-Type", kJsonType);
  auto response = send(std::move(request));
  if (!response) return std::nullopt;
  return response->body;
}

bool KLANetworkService::postRequestTo_withBody(const std::string& url, const std::string& body) {
  return send(createRequest_withBody_compress(url, body, false)).has_value();
}

bool KLANetworkService::isNetWorkReachability() {
  return KLAReachability::reachabilityForInternetConnection().isReachable();
}
