#pragma once
// The HTTP client: one worker thread runs every transfer of this client on
// libcurl's multi interface, at most maxConcurrentOperationCount at a time;
// the rest wait in the order they were started. Completions are posted to
// the main run loop, whichever thread started the request.
//
// The client owns its worker; destroying it cancels what is queued or
// running (no callback follows). Operations may outlive their client. The
// worker starts with the first request, and WorkerThreads::stopAll (the
// program's end) cancels what is under way and joins it.
#include <climits>
#include <functional>
#include <memory>
#include <optional>
#include <cstdint>

#include "net/HttpOperation.h"
#include "net/HttpRequest.h"
#include "net/HttpResponse.h"
#include "net/TlsTrust.h"

namespace kit {

class TransferSink;
struct HttpClientCore;

class HttpClient {
 public:
  using Completion = std::function<void(const HttpResponse&)>;
  static constexpr int kUnlimited = INT_MAX;

  explicit HttpClient(int maxConcurrentOperations = kUnlimited);
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // The process-wide client, without a limit; lives for the process.
  static HttpClient& shared();

  // The trust of clients that were given none (the shared client included).
  static void setDefaultTrust(TlsTrust trust);
  static TlsTrust defaultTrust();
  void setTrust(TlsTrust trust);
  TlsTrust trust() const;

  // Counts below 1 read as 1. Raising the limit starts waiting operations.
  void setMaxConcurrentOperationCount(int count);
  int maxConcurrentOperationCount() const;

  // Queues the request. The completion runs once on the main run loop with
  // the reply (status 0 and an error when no reply came), unless the
  // operation is cancelled first. The completion is released after it ran
  // or once cancelled, so what it captures lives until then.
  std::shared_ptr<HttpOperation> start(HttpRequest request, Completion completion);
  // The lower door, for delegate connections and downloads: the sink sees
  // the transfer on the worker thread and delivers to its own run loop.
  std::shared_ptr<HttpOperation> start(HttpRequest request, std::shared_ptr<TransferSink> sink);

  // Blocks the calling thread (any thread, background queues included)
  // until the reply or the time-out. Runs outside the queue and its limit.
  HttpResponse sendSynchronous(const HttpRequest& request) const;

  void cancelAllOperations();
  // Queued, paused and running.
  std::size_t operationCount() const;

 private:
  std::shared_ptr<HttpClientCore> core_;
  std::uint64_t token_ = 0;
};

}  // namespace kit
