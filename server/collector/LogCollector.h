#pragma once
// The stand-in of the analytics log collector, as routes on a loopback
// server: the online configuration, the gzip-compressed JSON chunks of
// event rows and of exception rows, and the realtime session report.
//
// Bodies are opened as the collector reads them and what they held is kept
// in the request record for tests: record.messageName is the path below the
// collector address, record.details holds
//   configuration   {"appkey": <text>, "accesskeyMatches": <bool>} (the
//                   access key itself is never kept)
//   event chunks    {"envelope": <the envelope>, "rows": <its "bodys">}
//   exception rows  {"rows": <the array>}
//   session report  {"appkey", "starttime", "stoptime", "e"} as texts
// A body that cannot be opened is answered 400 and recorded as refused.
//
// Replies: a scripted reply for the message name (Server::script) wins;
// otherwise the configuration comes from the demo data, else a built-in
// default that asks for interval sending every 30 seconds, and the other
// calls are accepted with 200. The chunk routes also take the same path
// below any prefix, for addresses handed out by the configuration.
// Handlers run on the server's listener threads.
#include <optional>
#include <string>

#include "foundation/Value.h"

namespace loopback {

class Server;

class LogCollector {
 public:
  static constexpr const char* kConfigurationMessage = "kaasdkservice/sdkdata/boot/configuration";
  static constexpr const char* kEventLogMessage = "kaalog/receiveMobileAppLog";
  static constexpr const char* kExceptionLogMessage = "kaalog/receiveExceptionLog";
  static constexpr const char* kSessionMessage = "kaadata/RealTimeTimeLength";
  // Inflated bodies larger than this are refused.
  static constexpr std::size_t kMaxInflatedBytes = 16u << 20;

  // Adds the routes; the server owns them and outlives nothing here.
  static void install(Server& server);

  // The gzip stream's content; nullopt when it is not a whole gzip stream
  // or would inflate past kMaxInflatedBytes.
  static std::optional<std::string> gunzip(const std::string& body);
  // The built-in online configuration.
  static kit::Value defaultConfiguration();
};

}  // namespace loopback
