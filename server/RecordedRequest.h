#pragma once
// What the servers keep of every request they receive, for tests to read back.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Value.h"
#include "server/HttpRequest.h"

namespace loopback {

// The four identity headers of a mobile-office request, decrypted under the
// header key; a field is empty when its header was missing or did not open.
struct IdentityHeaders {
  std::optional<std::string> deviceID;
  std::optional<std::string> APPVersion;
  std::optional<std::string> ERP;
  std::optional<std::string> OSInfo;
};

struct RecordedRequest {
  std::uint64_t sequence = 0;  // 1, 2, ... in the order the records were made
  ListenerKind listener = ListenerKind::Outer;
  double time = 0;  // kit::Clock seconds at arrival (the manual clock in tests)

  // As received.
  std::string method;
  std::string path;   // percent-decoded, without the query
  std::string query;  // raw, after "?"
  std::string body;   // raw
  Headers headers;

  // As opened by the route.
  std::string messageName;  // "getRandomToken", "daKaLog", "hr/getOvertimeInfo", ...
  IdentityHeaders identity;
  kit::Value params;       // the sealed pairs in their order, without the trailing token pair
  std::string sealedText;  // the plain text that was sealed
  std::string token;       // handed out (getRandomToken) or spent (sealed requests)
  std::string userName;    // the form's unsealed fields
  std::string equipNo;
  kit::Value details;  // facts particular to a route (upload parts, packets, ...)

  bool refused = false;  // answered with an error because the request was wrong
  std::string reason;    // why, in plain words

  // As answered.
  int replyStatus = 0;
  std::string replyBody;
  bool dropped = false;  // the connection was closed without a reply

  std::string header(std::string_view name) const { return headerValue(headers, name); }
};

}  // namespace loopback
