#pragma once
// The stand-in of the account service of the login SDK, as routes on a
// loopback server:
//   POST /applogin_v2    a request packet encrypted under the 16-character
//                        key in front of it (Base64 text); the reply packet
//                        goes back encrypted under the same key, without it
//   POST /login_report   a plain packet as Base64 text, answered the same way
//   POST /online_report
// Each request is recorded with messageName "<path>/<main>/<sub>" (for
// example "applogin_v2/2/6", "login_report/2/6") and details
//   {"mainCmd", "subCmd", "seq", "uid", "partion", "clientIP", "appID",
//    "version", "status", "len", "lengthMatches", "encrypted",
//    "keyIsAlphanumeric" (encrypted bodies), "recordTypes": [2, 4, 8],
//    "records": {"0x2": {...}, "0x4": {...}}}
// (AccountPacket::describeRequestRecord; passwords only as digests; the
// body key is not kept). A body that does not open is answered 400 and
// recorded as refused.
//
// Replies: the next scripted reply of the request's main and sub command
// (a sticky one once the one-shot replies are used up), answered with the
// request's seq; unscripted, status 0 and, for the commands that complete
// a login or renew a ticket, a fresh PIN, A2 ticket and intervals. The
// reports are always answered status 0. Handlers run on the server's
// listener threads; the script book locks.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "server/ScriptBook.h"
#include "server/accounts/AccountReply.h"

namespace loopback {

class Server;
struct HttpRequest;
struct RecordedRequest;
struct Reply;

class AccountService {
 public:
  static constexpr const char* kLoginPath = "/applogin_v2";
  static constexpr const char* kLoginReportPath = "/login_report";
  static constexpr const char* kOnlineReportPath = "/online_report";
  // The intervals of an unscripted ticket.
  static constexpr std::int32_t kDefaultRefreshInterval = 3600;
  static constexpr std::int32_t kDefaultExpiredInterval = 86400;

  // Adds the routes to the server; the routes share the returned service,
  // which scripts them.
  static std::shared_ptr<AccountService> install(Server& server);

  // The reply to the next /applogin_v2 request of that command (Once), or
  // to every one (Sticky).
  void script(std::int16_t mainCmd, std::int16_t subCmd, AccountReply reply, ScriptMode mode = ScriptMode::Once);
  void clearScripts();
  // Called (on a listener thread) for every sign-in with an account and a
  // password that is answered status 0: the client's uuid and the account.
  using SignInHook = std::function<void(const std::string& uuid, const std::string& account)>;
  void setPasswordSignInHook(SignInHook hook);

  // "applogin_v2/2/6" for kLoginPath, 2, 6.
  static std::string messageName(const std::string& path, std::int16_t mainCmd, std::int16_t subCmd);

 private:
  Reply handle(const HttpRequest& request, RecordedRequest& record, bool encrypted);
  std::optional<AccountReply> take(std::int16_t mainCmd, std::int16_t subCmd);

  struct Entry {
    std::deque<AccountReply> once;
    std::optional<AccountReply> sticky;
  };
  std::mutex mutex_;
  std::map<std::pair<std::int16_t, std::int16_t>, Entry> scripts_;
  SignInHook signInHook_;
};

}  // namespace loopback
