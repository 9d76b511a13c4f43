#pragma once
// The loopback stand-in of the company's servers: an outer and an inner
// HTTP listener on their own ports (stop the inner one to be "outside the
// company network") and an HTTPS listener with a certificate made at start.
// All three serve the same routes: the mobile-office API at
// "/kloMobile/<name>" (MobileOfficeApi) and whatever route() adds. Every
// request is recorded (requests()). In a text reply "{server}" becomes the
// address of the listener that took the request, "{outer}" and "{inner}"
// those of the two HTTP listeners, so demo data follows the ports in use.
//
// Used in-process by tests (ephemeral ports on 127.0.0.1, stopped at the end
// or by the destructor) and by the program ktlo-server. Its methods may be
// called from any thread except a route handler's; handlers run on the
// listeners' worker threads.
#include <array>
#include <chrono>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "server/DemoData.h"
#include "server/HttpRequest.h"
#include "server/Listener.h"
#include "server/MobileOfficeApi.h"
#include "server/Reply.h"
#include "server/ReplyFault.h"
#include "server/RequestLog.h"
#include "server/Router.h"
#include "server/ScriptBook.h"
#include "server/SessionStore.h"
#include "server/TokenBook.h"

namespace loopback {

struct ServerOptions {
  // Only a loopback address (127.x.x.x, ::1, "localhost") unless allowRemote.
  std::string host = "127.0.0.1";
  bool allowRemote = false;
  // 0 picks a free port.
  int outerPort = 0;
  int innerPort = 0;
  int httpsPort = 0;
  bool https = true;
  // A configured port that is taken gives way to a free one (the simulator);
  // otherwise start() fails.
  bool fallBackToFreePort = false;
  // Where "sessions.json" is kept; empty keeps the sessions in memory only.
  std::filesystem::path stateFolder;
  // The demo replies, "<name>.json".
  std::filesystem::path dataFolder = defaultDataFolder();
  // Where the certificate files are written; empty makes a temporary folder,
  // removed when the server is destroyed.
  std::filesystem::path certificateFolder;
  // The identity headers' key; by default the build setting "HeaderKey".
  std::optional<std::string> headerKey;
  // Longer bodies are answered with HTTP 413.
  std::size_t maxBodyBytes = 8u << 20;

  // The source tree's server/data.
  static std::filesystem::path defaultDataFolder();
};

class Server {
 public:
  explicit Server(ServerOptions options = {});
  ~Server();
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  // Starts every listener; on failure none is left running.
  bool start(std::string* error = nullptr);
  void stop();
  // One listener; a restart listens on the port it had.
  void stopListener(ListenerKind kind);
  bool startListener(ListenerKind kind, std::string* error = nullptr);
  bool isListening(ListenerKind kind) const;
  int port(ListenerKind kind) const;
  // "http://127.0.0.1:<port>", "https://127.0.0.1:<port>" for the HTTPS listener.
  std::string baseUrl(ListenerKind kind) const;
  // The PEM certificate of the HTTPS listener, for clients to trust; "" before start.
  std::filesystem::path certificatePath() const;
  const ServerOptions& options() const { return options_; }

  // Signs a user in directly: the server then opens that user's requests
  // sealed under the key.
  void seedSession(const std::string& userName, const std::string& key);
  // The next reply (Once) or every reply (Sticky) for a message name, in
  // place of the demo data.
  void script(const std::string& messageName, Reply reply, ScriptMode mode = ScriptMode::Once);
  // The next reply for a message name, whoever makes it, waits for the gate.
  void holdNext(const std::string& messageName, std::shared_ptr<ReplyGate> gate);
  // Replies that wait for a gate not yet open, their requests received.
  std::size_t heldReplies() const;
  // The next reply for a message name is changed by the fault.
  void faultNext(const std::string& messageName, ReplyFault fault);
  // See Router::add.
  void route(const std::string& method, const std::string& pathPattern, RouteHandler handler);

  RequestLog& requests() { return requests_; }
  SessionStore& sessions() { return sessions_; }
  TokenBook& tokens() { return tokens_; }
  ScriptBook& scripts() { return scripts_; }
  const DemoData& demoData() const { return demoData_; }
  MobileOfficeApi& mobileOffice() { return mobileOffice_; }

 private:
  Reply handle(HttpRequest& request);
  Reply handleFault(HttpRequest& request, int status);
  RecordedRequest recordOf(const HttpRequest& request) const;
  void keep(RecordedRequest& record, const Reply& reply);
  void takeNextChanges(const RecordedRequest& record, Reply& reply);
  std::string withAddresses(std::string text, ListenerKind kind) const;
  bool prepareCertificate(std::string& error);
  Listener& listener(ListenerKind kind) { return *listeners_[static_cast<std::size_t>(kind)]; }
  const Listener& listener(ListenerKind kind) const { return *listeners_[static_cast<std::size_t>(kind)]; }
  int configuredPort(ListenerKind kind) const;

  ServerOptions options_;
  RequestLog requests_;
  SessionStore sessions_;
  TokenBook tokens_;
  ScriptBook scripts_;
  mutable std::mutex holdsMutex_;
  std::map<std::string, std::deque<std::shared_ptr<ReplyGate>>> holds_;
  std::vector<std::shared_ptr<ReplyGate>> holding_;  // handed to replies, maybe still shut
  std::map<std::string, std::chrono::steady_clock::time_point> dropResends_;
  DemoData demoData_;
  MobileOfficeApi mobileOffice_;
  Router router_;
  std::array<std::unique_ptr<Listener>, 3> listeners_;
  std::filesystem::path certificate_;
  std::filesystem::path privateKey_;
  std::filesystem::path temporaryFolder_;
};

// True for 127.x.x.x, ::1 and "localhost".
bool isLoopbackHost(const std::string& host);
// The port of an address such as "http://127.0.0.1:18080/"; 0 when it names none.
int portOf(const std::string& address);

}  // namespace loopback
