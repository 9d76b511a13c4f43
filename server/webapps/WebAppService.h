#pragma once
// The web applications on the loopback server: the session hand-over
// "kloAskInfoTransfer" (sealed like every business message) and the demo
// applications' pages at "/h5/<name>.html" from the data folder's "webapps".
//
// The hand-over answers, for an application of "webapps/apps.json", the page
// address on this server, the cookie domain (this server's host), a session
// cookie (cookieInfo1), a ticket cookie (cookieInfo2) and the ticket sealed
// under the header key as the trust proof (cookieInfo3), and the
// application's display flags. It is given only to the signed-in user the
// request names (userName_erp).
namespace loopback {

class Server;

class WebAppService {
 public:
  static constexpr const char* kMessage = "kloAskInfoTransfer";
  static void install(Server& server);
};

}  // namespace loopback
