#include "server/Listener.h"

#include "server/ReplyGate.h"
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include <httplib.h>
#include <openssl/ssl.h>
#include <strings.h>
#include <sys/socket.h>

#include <charconv>
#include <chrono>
#include <vector>

#include "server/SocketScan.h"

namespace loopback {

namespace {

// The HTTP library would parse multipart bodies into parts, inflate
// compressed ones and refuse form bodies over 8 KB; uploads and compressed
// reports are checked byte for byte and sealed forms can be longer, so these
// headers are hidden from it before it reads the body and restored for the
// handlers.
constexpr const char* kHiddenPrefix = "X-Loopback-Hidden-";
constexpr const char* kHidden[] = {"Content-Type", "Content-Encoding"};

// Routes are matched by regular expressions, which recurse once per
// character; longer paths are refused before any matching.
constexpr std::size_t kMaxPathLength = 2000;

// A connection holds one worker while it is read; a client that opens many
// and then sends nothing (or a few bytes now and then) would otherwise hold
// every worker. Idle kept-alive connections are closed after two seconds
// and each read waits at most five, and there are enough workers for the
// connections the app and a test keep open at once.
constexpr time_t kIdleSeconds = 2;
constexpr time_t kReadSeconds = 5;
constexpr std::size_t kWorkers = 32;
// Each read waiting at most five seconds does not bound a header sent a
// byte at a time: a whole header (or TLS handshake) must arrive within
// this long, counted while nothing the client sent lies unread (the
// connection may wait for a worker meanwhile). The connections are looked
// at every half second.
constexpr auto kHeaderTime = std::chrono::seconds(5);
constexpr auto kHeaderWatchStep = std::chrono::milliseconds(500);

// The HTTP library listens with a backlog of 5, which refuses or delays
// connections when many arrive at once.
constexpr int kBacklog = 1024;

// Set while a routed request is answered on this worker: the library's error
// hook then leaves the route's own error replies alone. The logger, which
// runs after every response, clears it.
thread_local bool tRouted = false;
// Set when a body was refused before its end: what is left of it is still
// on the wire, so the connection ends once the reply is out (the logger
// runs after the reply is written).
thread_local bool tCloseAfterReply = false;

bool sameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && ::strncasecmp(a.c_str(), b.c_str(), a.size()) == 0;
}

void hideBodyHeaders(httplib::Request& request) {
  for (const char* name : kHidden) {
    for (auto it = request.headers.find(name); it != request.headers.end(); it = request.headers.find(name)) {
      std::string value = it->second;
      request.headers.erase(it);
      request.headers.emplace(std::string(kHiddenPrefix) + name, value);
    }
  }
}

void write(const Reply& reply, httplib::Response& response) {
  response.status = reply.status;
  std::string type = reply.contentType;
  for (const auto& [name, value] : reply.headers) {
    if (sameName(name, "Content-Type")) {
      type = value;
    } else {
      response.set_header(name.c_str(), value);
    }
  }
  response.body = reply.body;
  if (!type.empty()) response.set_header("Content-Type", type);
}

}  // namespace

Listener::Listener(ListenerKind kind, Handler handler, FaultHandler fault)
    : kind_(kind), handler_(std::move(handler)), fault_(std::move(fault)) {}

Listener::~Listener() { stop(); }

bool Listener::start(const std::string& host, int port, const Tls* tls, std::size_t maxBodyBytes, std::string& error) {
  if (isRunning()) {
    error = std::string("the ") + nameOf(kind_) + " listener is already running";
    return false;
  }
  if (thread_.joinable()) thread_.join();

  std::unique_ptr<httplib::Server> http;
  if (tls) {
    auto secure = std::make_unique<httplib::SSLServer>(tls->certificate.c_str(), tls->privateKey.c_str());
    if (!secure->is_valid()) {
      error = "cannot load the certificate " + tls->certificate.string();
      return false;
    }
    http = std::move(secure);
  } else {
    http = std::make_unique<httplib::Server>();
  }
  tls_ = tls != nullptr;

  maxBodyBytes_ = maxBodyBytes;
  auto serve = [this](const httplib::Request& request, httplib::Response& response) { this->serve(request, response); };
  // Bodies are read here, not by the library: its own limit holds only for
  // bodies sent with a length, not for chunked ones.
  auto serveBody = [this](const httplib::Request& request, httplib::Response& response,
                          const httplib::ContentReader& reader) { this->serveBody(request, response, reader); };
  const std::string any = ".*";
  http->Get(any, serve);
  http->Post(any, serveBody);
  http->Put(any, serveBody);
  http->Patch(any, serveBody);
  http->Delete(any, serveBody);
  http->Options(any, serve);
  http->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
    headerArrived(request.remote_port);
    if (request.path.size() > kMaxPathLength) {
      response.status = 414;
      return httplib::Server::HandlerResponse::Handled;
    }
    // The request object is the library's own mutable one, handed on as const.
    hideBodyHeaders(const_cast<httplib::Request&>(request));
    return httplib::Server::HandlerResponse::Unhandled;
  });
  http->set_error_handler(
      httplib::Server::HandlerWithResponse([this](const httplib::Request& request, httplib::Response& response) {
        return answerFault(request, response) ? httplib::Server::HandlerResponse::Handled
                                              : httplib::Server::HandlerResponse::Unhandled;
      }));
  http->set_logger([this](const httplib::Request& request, const httplib::Response&) {
    tRouted = false;
    replied(request.remote_port);
    if (tCloseAfterReply) {
      tCloseAfterReply = false;
      drop(request);
    }
  });
  http->set_payload_max_length(maxBodyBytes);
  http->set_keep_alive_timeout(kIdleSeconds);
  http->set_read_timeout(kReadSeconds, 0);
  http->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
  // Small replies on kept-alive connections otherwise wait ~40 ms for the
  // client's delayed acknowledgement.
  http->set_tcp_nodelay(true);
  // The library's default also sets SO_REUSEPORT, which would let a second
  // server share a fixed port and take half its connections.
  auto listening = std::make_shared<int>(-1);
  http->set_socket_options([listening](int sock) {
    int yes = 1;
    ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    *listening = sock;
  });

  int bound = -1;
  if (port == 0) {
    bound = http->bind_to_any_port(host);
  } else if (http->bind_to_port(host, port)) {
    bound = port;
  }
  // Listening again on a listening socket sets its backlog anew.
  if (bound <= 0 || *listening < 0 || ::listen(*listening, kBacklog) != 0) {
    error = "cannot listen on " + host + ":" + std::to_string(port);
    return false;
  }
  {
    std::lock_guard lock(mutex_);
    stopRequested_ = false;
    connections_.clear();
  }
  http_ = std::move(http);
  port_ = bound;
  httplib::Server* server = http_.get();
  thread_ = std::thread([server] { server->listen_after_bind(); });
  headerWatch_ = std::thread([this] { watchHeaders(); });
  // stop() is only safe once the library runs its accept loop.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!http_->is_running() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (!http_->is_running()) {
    error = std::string("the ") + nameOf(kind_) + " listener did not start";
    stop();
    return false;
  }
  return true;
}

void Listener::stop() {
  if (!http_) return;
  {
    std::lock_guard lock(mutex_);
    stopRequested_ = true;
  }
  stopping_.notify_all();
  if (headerWatch_.joinable()) headerWatch_.join();
  http_->stop();
  SocketScan::shutDownAccepted(port_);
  if (thread_.joinable()) thread_.join();
  http_.reset();
}

bool Listener::isRunning() const { return http_ && http_->is_running(); }

void Listener::serve(const httplib::Request& request, httplib::Response& response) {
  tRouted = true;
  HttpRequest converted = convert(request);
  Reply reply;
  try {
    reply = handler_(converted);
  } catch (const std::exception& e) {
    reply = Reply::error(std::string("internal error: ") + e.what(), 500);
  } catch (...) {
    reply = Reply::error("internal error", 500);
  }
  waitDelay(reply.delaySeconds);
  waitGate(reply.gate.get());
  // A listener stopped while the reply was held goes away under it: the
  // client sees its connection break, never a late answer.
  if (reply.dropConnection || stopRequested()) {
    drop(request);
    response.status = 500;
    return;
  }
  write(reply, response);
}

void Listener::serveBody(const httplib::Request& request, httplib::Response& response,
                         const httplib::ContentReader& reader) {
  // A body announced over the limit is refused unread (the library would
  // read it all to throw it away).
  bool tooLarge = false;
  if (const auto length = request.get_header_value("Content-Length"); !length.empty()) {
    unsigned long long announced = 0;
    const auto [end, failure] = std::from_chars(length.data(), length.data() + length.size(), announced);
    tooLarge = failure == std::errc::result_out_of_range ||
               (failure == std::errc() && end == length.data() + length.size() && announced > maxBodyBytes_);
  }
  std::string body;
  const bool whole = !tooLarge && reader([&](const char* data, std::size_t length) {
    if (length > maxBodyBytes_ - body.size()) {
      tooLarge = true;
      return false;
    }
    body.append(data, length);
    return true;
  });
  if (!whole || tooLarge) {
    // What was read of a refused body is given back at once, not recorded.
    std::string().swap(body);
    tRouted = true;
    const int status = tooLarge || response.status == 413 ? 413 : 400;
    response.status = status;
    HttpRequest converted = convert(request);
    Reply reply;
    try {
      reply = fault_ ? fault_(converted, status) : Reply::error("bad request", status);
    } catch (...) {
      reply = Reply::error("bad request", status);
    }
    write(reply, response);
    response.set_header("Connection", "close");
    tCloseAfterReply = true;
    return;
  }
  // The library's own mutable request, handed on as const.
  const_cast<httplib::Request&>(request).body = std::move(body);
  serve(request, response);
}

bool Listener::answerFault(const httplib::Request& request, httplib::Response& response) {
  if (tRouted) return false;
  HttpRequest converted = convert(request);
  Reply reply;
  try {
    reply = fault_ ? fault_(converted, response.status) : Reply::error("bad request", response.status);
  } catch (...) {
    reply = Reply::error("bad request", response.status);
  }
  write(reply, response);
  return true;
}

HttpRequest Listener::convert(const httplib::Request& request) const {
  HttpRequest out;
  out.listener = kind_;
  out.method = request.method;
  out.path = request.path;
  if (auto mark = request.target.find('?'); mark != std::string::npos) out.query = request.target.substr(mark + 1);
  out.body = request.body;
  const std::string prefix = kHiddenPrefix;
  for (const auto& [name, value] : request.headers) {
    if (name.size() > prefix.size() && sameName(name.substr(0, prefix.size()), prefix)) {
      out.headers.emplace_back(name.substr(prefix.size()), value);
    } else {
      out.headers.emplace_back(name, value);
    }
  }
  return out;
}

void Listener::waitDelay(double seconds) {
  if (!(seconds > 0)) return;
  std::unique_lock lock(mutex_);
  stopping_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return stopRequested_; });
}

bool Listener::stopRequested() const {
  std::lock_guard lock(mutex_);
  return stopRequested_;
}

void Listener::waitGate(const ReplyGate* gate) {
  if (!gate) return;
  constexpr double kMostSeconds = 10;
  constexpr double kStep = 0.02;
  for (double waited = 0; waited < kMostSeconds && !gate->waitOpen(kStep); waited += kStep) {
    std::lock_guard lock(mutex_);
    if (stopRequested_) return;
  }
}

void Listener::headerArrived(int peerPort) {
  std::lock_guard lock(mutex_);
  Connection& connection = connections_[peerPort];
  connection.serving = true;
  connection.marked = std::chrono::steady_clock::now();
}

void Listener::replied(int peerPort) {
  const auto now = std::chrono::steady_clock::now();
  std::lock_guard lock(mutex_);
  connections_[peerPort] = Connection{now, false, now};
}

void Listener::watchHeaders() {
  std::unique_lock lock(mutex_);
  while (!stopping_.wait_for(lock, kHeaderWatchStep, [this] { return stopRequested_; })) {
    lock.unlock();
    const auto scanned = std::chrono::steady_clock::now();
    const std::vector<SocketScan::Accepted> open = SocketScan::accepted(port_);
    lock.lock();
    const auto now = std::chrono::steady_clock::now();
    std::vector<int> late;
    std::map<int, Connection> seen;
    for (const auto& connection : open) {
      auto known = connections_.find(connection.peerPort);
      Connection state = known != connections_.end() ? known->second : Connection{now, false, now};
      if (connection.unread > 0 && !state.serving) state.since = now;
      if (!state.serving && now - state.since > kHeaderTime) late.push_back(connection.peerPort);
      seen[connection.peerPort] = state;
    }
    // A connection marked while the scan ran is kept for the next one.
    for (const auto& [peer, state] : connections_)
      if (!seen.count(peer) && state.marked >= scanned) seen[peer] = state;
    connections_ = std::move(seen);
    lock.unlock();
    for (int peer : late) SocketScan::shutDownConnection(port_, peer);
    lock.lock();
  }
}

void Listener::drop(const httplib::Request& request) {
  if (tls_ && request.ssl) {
    int fd = SSL_get_fd(request.ssl);
    if (fd >= 0) ::shutdown(fd, SHUT_RDWR);
    return;
  }
  SocketScan::shutDownConnection(request.local_port, request.remote_port);
}

}  // namespace loopback
