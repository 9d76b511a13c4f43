#pragma once
// One listening HTTP (or HTTPS) server on its own thread, with the HTTP
// library's pool of worker threads. Handlers run on those workers, several
// at once. It never calls back after stop() has returned.
#include <condition_variable>
#include <filesystem>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "server/HttpRequest.h"
#include "server/Reply.h"

namespace httplib {
class Server;
struct Request;
struct Response;
class ContentReader;
}  // namespace httplib

namespace loopback {

class Listener {
 public:
  // Answers a request that reached a route.
  using Handler = std::function<Reply(HttpRequest& request)>;
  // Answers a request the HTTP layer itself refused (malformed, body too
  // large, ...) with that status; the request holds what could be read of
  // its head, never a refused body.
  using FaultHandler = std::function<Reply(HttpRequest& request, int status)>;

  struct Tls {
    std::filesystem::path certificate;
    std::filesystem::path privateKey;
  };

  Listener(ListenerKind kind, Handler handler, FaultHandler fault);
  ~Listener();
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;

  // Port 0 picks a free port. Accepting when it returns true.
  bool start(const std::string& host, int port, const Tls* tls, std::size_t maxBodyBytes, std::string& error);
  // Closes the port, ends open connections and cuts scripted delays short,
  // then waits for the workers. Not to be called from a handler.
  void stop();
  bool isRunning() const;
  // The port last listened on (kept after stop, for a restart).
  int port() const { return port_; }
  ListenerKind kind() const { return kind_; }

 private:
  void serve(const httplib::Request& request, httplib::Response& response);
  // Reads the body (at most maxBodyBytes_, chunked or not) before serving.
  void serveBody(const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& reader);
  bool answerFault(const httplib::Request& request, httplib::Response& response);
  HttpRequest convert(const httplib::Request& request) const;
  void waitDelay(double seconds);
  void waitGate(const ReplyGate* gate);
  bool stopRequested() const;
  void drop(const httplib::Request& request);
  // Ends the connections whose request header has taken too long to come.
  void watchHeaders();
  void headerArrived(int peerPort);
  void replied(int peerPort);

  ListenerKind kind_;
  Handler handler_;
  FaultHandler fault_;
  std::unique_ptr<httplib::Server> http_;
  std::thread thread_;
  int port_ = 0;
  bool tls_ = false;
  std::size_t maxBodyBytes_ = 0;

  mutable std::mutex mutex_;
  std::condition_variable stopping_;
  bool stopRequested_ = false;

  // The connections open on the port, by the peer's port: since when the
  // header of their next request is awaited, or whether one is being served.
  struct Connection {
    std::chrono::steady_clock::time_point since;
    bool serving = false;
    std::chrono::steady_clock::time_point marked;  // last changed by a worker
  };
  std::map<int, Connection> connections_;
  std::thread headerWatch_;
};

}  // namespace loopback
