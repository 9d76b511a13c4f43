#pragma once
// The synchronous sealed request: blocks the calling thread for the whole
// exchange and answers the reply as JSON. Any thread; stateless.
#include <optional>

#include "foundation/Value.h"
#include "net/HttpRequest.h"

class KTLOSynRequest {
 public:
  // A time-out of at most this magnitude (a missing one included) waits this long.
  static constexpr double kDefaultTimeout = 8.0;
  static constexpr double kNoTimeoutBelow = 0.001;

  // The dictionary: "baseUrl", "messageName", "requestDict" (the pairs to
  // seal), "token", "requestMethod" ("post" for POST, anything else GET),
  // "timeoutInterval" (seconds), and for GET an optional "paraString" sent
  // in place of the sealed text. Nil when the request could not be sealed,
  // when no body came back, when the reply was dropped by the forced-logout
  // check, or when the body is not JSON.
  static kit::Value getDataDictionaryWithSynRequestParaDictionary(const kit::Value& dictionary);

  // The HTTP request that call sends; nil when it needs the sealed text and
  // sealing failed (no session key stored).
  static std::optional<kit::HttpRequest> requestWithSynRequestParaDictionary(const kit::Value& dictionary);
};
