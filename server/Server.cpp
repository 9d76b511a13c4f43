#include "server/Server.h"

#include <arpa/inet.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <system_error>

#include "foundation/BuildSettings.h"
#include "foundation/Clock.h"
#include "foundation/FileSystem.h"
#include "foundation/Log.h"
#include "server/Certificate.h"
#include "server/ReplyGate.h"

namespace loopback {

namespace {

constexpr ListenerKind kKinds[] = {ListenerKind::Outer, ListenerKind::Inner, ListenerKind::Https};

std::string headerKeyFrom(const ServerOptions& options) {
  if (options.headerKey) return *options.headerKey;
  return kit::BuildSettings::get("HeaderKey");
}

std::filesystem::path makeTemporaryFolder() {
  std::error_code ec;
  const auto parent = std::filesystem::temp_directory_path(ec);
  return kit::FileSystem::shared().makeUniqueFolder(ec ? "/tmp" : parent, "ktlo-server").value_or(std::filesystem::path());
}

std::string faultReason(int status, std::size_t maxBodyBytes) {
  switch (status) {
    case 400: return "malformed HTTP request";
    case 413: return "request body too large (more than " + std::to_string(maxBodyBytes) + " bytes)";
    case 414: return "request address too long";
    case 415: return "unsupported content encoding";
    default: return "the HTTP layer refused the request (HTTP " + std::to_string(status) + ")";
  }
}

}  // namespace

std::filesystem::path ServerOptions::defaultDataFolder() {
  return std::filesystem::path(KTLO_SOURCE_DIR) / "server" / "data";
}

int portOf(const std::string& address) {
  auto scheme = address.find("://");
  auto hostStart = scheme == std::string::npos ? 0 : scheme + 3;
  auto hostEnd = address.find('/', hostStart);
  std::string authority = address.substr(hostStart, hostEnd == std::string::npos ? std::string::npos : hostEnd - hostStart);
  auto colon = authority.rfind(':');
  if (colon == std::string::npos || authority.find(']', colon) != std::string::npos) return 0;
  int port = 0;
  for (char c : authority.substr(colon + 1)) {
    if (c < '0' || c > '9' || port > 65535) return 0;
    port = port * 10 + (c - '0');
  }
  return port <= 65535 ? port : 0;
}

bool isLoopbackHost(const std::string& host) {
  if (host == "localhost" || host == "::1") return true;
  in_addr address{};
  if (inet_pton(AF_INET, host.c_str(), &address) != 1) return false;
  return (ntohl(address.s_addr) >> 24) == 127;
}

Server::Server(ServerOptions options)
    : options_(std::move(options)),
      sessions_(options_.stateFolder),
      demoData_(options_.dataFolder),
      mobileOffice_(sessions_, tokens_, scripts_, demoData_, headerKeyFrom(options_)) {
  router_.add("GET|POST|PUT|DELETE", "/kloMobile/(.+)", [this](const HttpRequest& request, RecordedRequest& record) {
    return mobileOffice_.handle(request, record);
  });
  for (ListenerKind kind : kKinds) {
    listeners_[static_cast<std::size_t>(kind)] = std::make_unique<Listener>(
        kind, [this](HttpRequest& request) { return handle(request); },
        [this](HttpRequest& request, int status) { return handleFault(request, status); });
  }
}

Server::~Server() {
  stop();
  if (!temporaryFolder_.empty()) kit::FileSystem::shared().removeAll(temporaryFolder_);
}

bool Server::start(std::string* error) {
  std::string failure;
  if (!options_.allowRemote && !isLoopbackHost(options_.host)) {
    failure = "host " + options_.host + " is not a loopback address and remote clients are not allowed";
  }
  // A client that hangs up mid-reply must not end the process.
  std::signal(SIGPIPE, SIG_IGN);
  for (ListenerKind kind : kKinds) {
    if (!failure.empty()) break;
    if (kind == ListenerKind::Https && !options_.https) continue;
    if (listener(kind).isRunning()) continue;
    startListener(kind, &failure);
  }
  if (!failure.empty()) {
    stop();
    if (error) *error = failure;
    return false;
  }
  return true;
}

void Server::stop() {
  for (ListenerKind kind : kKinds) listener(kind).stop();
}

void Server::stopListener(ListenerKind kind) { listener(kind).stop(); }

bool Server::startListener(ListenerKind kind, std::string* error) {
  std::string failure;
  Listener::Tls tls;
  if (kind == ListenerKind::Https) {
    if (!prepareCertificate(failure)) {
      if (error) *error = failure;
      return false;
    }
    tls = {certificate_, privateKey_};
  }
  int port = listener(kind).port() != 0 ? listener(kind).port() : configuredPort(kind);
  const Listener::Tls* useTls = kind == ListenerKind::Https ? &tls : nullptr;
  bool started = listener(kind).start(options_.host, port, useTls, options_.maxBodyBytes, failure);
  if (!started && port != 0 && options_.fallBackToFreePort) {
    failure.clear();
    started = listener(kind).start(options_.host, 0, useTls, options_.maxBodyBytes, failure);
  }
  if (!started && error) *error = failure;
  return started;
}

bool Server::isListening(ListenerKind kind) const { return listener(kind).isRunning(); }

int Server::port(ListenerKind kind) const { return listener(kind).port(); }

std::string Server::baseUrl(ListenerKind kind) const {
  std::string host = options_.host.find(':') != std::string::npos ? "[" + options_.host + "]" : options_.host;
  return std::string(kind == ListenerKind::Https ? "https://" : "http://") + host + ":" + std::to_string(port(kind));
}

std::filesystem::path Server::certificatePath() const { return certificate_; }

void Server::seedSession(const std::string& userName, const std::string& key) { sessions_.set(userName, key); }

void Server::script(const std::string& messageName, Reply reply, ScriptMode mode) {
  scripts_.add(messageName, std::move(reply), mode);
}

void Server::route(const std::string& method, const std::string& pathPattern, RouteHandler handler) {
  router_.add(method, pathPattern, std::move(handler));
}

int Server::configuredPort(ListenerKind kind) const {
  switch (kind) {
    case ListenerKind::Outer: return options_.outerPort;
    case ListenerKind::Inner: return options_.innerPort;
    case ListenerKind::Https: return options_.httpsPort;
  }
  return 0;
}

bool Server::prepareCertificate(std::string& error) {
  if (!certificate_.empty()) return true;
  std::filesystem::path folder = options_.certificateFolder;
  if (folder.empty()) {
    if (temporaryFolder_.empty()) temporaryFolder_ = makeTemporaryFolder();
    if (temporaryFolder_.empty()) {
      error = "cannot make a temporary folder for the certificate";
      return false;
    }
    folder = temporaryFolder_;
  }
  Certificate::Files files;
  if (!Certificate::generate(folder, options_.host, files, error)) return false;
  certificate_ = files.certificate;
  privateKey_ = files.privateKey;
  return true;
}

RecordedRequest Server::recordOf(const HttpRequest& request) const {
  RecordedRequest record;
  record.listener = request.listener;
  record.time = kit::Clock::nowSeconds();
  record.method = request.method;
  record.path = request.path;
  record.query = request.query;
  record.body = request.body;
  record.headers = request.headers;
  return record;
}

void Server::keep(RecordedRequest& record, const Reply& reply) {
  record.replyStatus = reply.status;
  record.replyBody = reply.body;
  record.dropped = reply.dropConnection;
  std::string line = std::string(nameOf(record.listener)) + " " + record.method + " " + record.path + " -> " +
                     (record.dropped ? std::string("dropped") : std::to_string(record.replyStatus));
  if (record.refused) line += " refused: " + record.reason;
  kit::Log::info("server", line);
  requests_.add(std::move(record));
}

Reply Server::handle(HttpRequest& request) {
  RecordedRequest record = recordOf(request);
  Reply reply;
  RouteHandler handler = router_.find(request);
  if (!handler) {
    reply = refuse(record, "no route for " + request.method + " " + request.path, 404);
  } else {
    try {
      reply = handler(request, record);
    } catch (const std::exception& e) {
      reply = refuse(record, std::string("internal error: ") + e.what(), 500);
    } catch (...) {
      reply = refuse(record, "internal error", 500);
    }
  }
  takeNextChanges(record, reply);
  if (reply.contentType.rfind("application/json", 0) == 0 || reply.contentType.rfind("text/", 0) == 0)
    reply.body = withAddresses(std::move(reply.body), request.listener);
  keep(record, reply);
  return reply;
}

void Server::takeNextChanges(const RecordedRequest& record, Reply& reply) {
  const std::string& messageName = record.messageName;
  std::lock_guard lock(holdsMutex_);
  const auto now = std::chrono::steady_clock::now();
  if (auto resend = dropResends_.find(messageName); resend != dropResends_.end()) {
    const bool inTime = now <= resend->second;
    dropResends_.erase(resend);
    if (inTime) {
      reply.dropConnection = true;
      return;
    }
  }
  // A route that asked the script book answered the fault already; one
  // that did not (the demo files) gets it applied here.
  if (auto fault = scripts_.takeFault(messageName)) {
    fault->applyTo(reply);
    if (fault->drop && fault->dropResend) dropResends_[messageName] = now + std::chrono::seconds(1);
  }
  if (!reply.gate) {
    if (auto it = holds_.find(messageName); it != holds_.end() && !it->second.empty()) {
      reply.gate = it->second.front();
      it->second.pop_front();
    }
  }
  if (reply.gate) {
    reply.gate->markWaiting(record.time);
    holding_.push_back(reply.gate);
  }
  std::erase_if(holding_, [](const std::shared_ptr<ReplyGate>& gate) { return gate->isOpen(); });
}

std::string Server::withAddresses(std::string text, ListenerKind kind) const {
  if (text.find('{') == std::string::npos) return text;
  const std::pair<const char*, std::string> names[] = {
      {"{server}", baseUrl(kind)},
      {"{outer}", baseUrl(ListenerKind::Outer)},
      {"{inner}", baseUrl(ListenerKind::Inner)},
  };
  for (const auto& [name, address] : names) {
    const std::string from = name;
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + address.size()))
      text.replace(at, from.size(), address);
  }
  return text;
}

void Server::holdNext(const std::string& messageName, std::shared_ptr<ReplyGate> gate) {
  std::lock_guard lock(holdsMutex_);
  holds_[messageName].push_back(std::move(gate));
}

std::size_t Server::heldReplies() const {
  std::lock_guard lock(holdsMutex_);
  return static_cast<std::size_t>(
      std::count_if(holding_.begin(), holding_.end(), [](const auto& gate) { return !gate->isOpen(); }));
}

void Server::faultNext(const std::string& messageName, ReplyFault fault) {
  scripts_.addFault(messageName, std::move(fault));
}

Reply Server::handleFault(HttpRequest& request, int status) {
  RecordedRequest record = recordOf(request);
  Reply reply = refuse(record, faultReason(status, options_.maxBodyBytes), status);
  keep(record, reply);
  return reply;
}

}  // namespace loopback
