#pragma once
// A delegate-style connection: response, data as it arrives, then finish or
// failure, each posted to the run loop of the thread that started it
// (RunLoop::current() at start). A 404 or 500 is a response and a finish;
// failure means no complete reply came.
//
// Ownership: while it runs, the client keeps the connection alive and the
// connection keeps its delegate (strongly, as the phone's connection does)
// until the finish, the failure or cancel(). The starting thread's run loop
// must outlive the connection or the connection must be cancelled first;
// a thread whose loop nobody runs (a queue's worker) never hears back.
#include <atomic>
#include <memory>

#include "foundation/Bytes.h"
#include "net/HttpClient.h"
#include "net/HttpRequest.h"
#include "net/HttpResponse.h"

namespace kit {

class URLConnection;

// Every operation is optional.
class URLConnectionDelegate {
 public:
  virtual ~URLConnectionDelegate() = default;
  // Status and header fields, before any data.
  virtual void connection_didReceiveResponse(const std::shared_ptr<URLConnection>& connection,
                                             const HttpResponse& response) {}
  virtual void connection_didReceiveData(const std::shared_ptr<URLConnection>& connection, const Bytes& data) {}
  virtual void connectionDidFinishLoading(const std::shared_ptr<URLConnection>& connection) {}
  virtual void connection_didFailWithError(const std::shared_ptr<URLConnection>& connection, const HttpError& error) {}
};

class URLConnection : public std::enable_shared_from_this<URLConnection> {
 public:
  // Starts at once on the client (outside any limit of the shared client).
  static std::shared_ptr<URLConnection> start(HttpRequest request, std::shared_ptr<URLConnectionDelegate> delegate,
                                              HttpClient& client = HttpClient::shared());

  // Any thread. No delegate call starts after it returns (one running on
  // the loop's thread is waited for, unless it is the caller).
  void cancel();
  // Finished, failed or cancelled.
  bool isFinished() const { return finished_.load(); }
  const HttpRequest& originalRequest() const;

 private:
  class Sink;
  URLConnection() = default;

  std::shared_ptr<HttpOperation> operation_;  // set once, at start
  std::shared_ptr<Sink> sink_;
  std::atomic<bool> finished_{false};
};

}  // namespace kit
