#pragma once
// The library's HTTP: synchronous POSTs of at most 15 seconds, for the
// background queues of the upload and the session start (never call them on
// the main thread). Each succeeds only on status 200.
#include <optional>
#include <string>

#include "foundation/Bytes.h"
#include "net/HttpRequest.h"

class KLANetworkService {
 public:
  static constexpr double kTimeoutSeconds = 15;

  // The text gzip-compressed, typed "application/json" (no content
  // encoding is named; the collector reads the gzip stream as the body).
  static bool postRequestTo_withJsonBody(const std::string& url, const std::string& body);
  // The text as it is, typed "application/json"; the reply body on 200.
  static std::optional<kit::Bytes> dataWithPostRequestTo_withJsonBody(const std::string& url, const std::string& body);
  // The text as it is, no header added.
  static bool postRequestTo_withBody(const std::string& url, const std::string& body);

  // nullopt when the body cannot be compressed.
  static std::optional<kit::HttpRequest> createRequest_withBody_compress(const std::string& url,
                                                                         const std::string& body, bool compress);
  static bool isNetWorkReachability();
};
