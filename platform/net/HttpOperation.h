#pragma once
// One request handed to an HttpClient: queued, running, paused, finished or
// cancelled. Shared between the caller and the client; either may let go
// first. Every member is safe to call from any thread.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

#include "net/HttpRequest.h"
#include "net/HttpResponse.h"

namespace kit {

class TransferSink;
struct HttpClientCore;

class HttpOperation : public std::enable_shared_from_this<HttpOperation> {
 public:
  enum class State { Queued, Running, Paused, Finished, Cancelled };

  ~HttpOperation();
  HttpOperation(const HttpOperation&) = delete;
  HttpOperation& operator=(const HttpOperation&) = delete;

  // Unique in the process; callers key their tables by it.
  std::uint64_t identifier() const { return identifier_; }
  const HttpRequest& request() const { return request_; }

  State state() const { return state_.load(); }
  bool isExecuting() const { return state() == State::Running; }
  bool isFinished() const { return state() == State::Finished; }
  bool isCancelled() const { return state() == State::Cancelled; }
  bool isPaused() const { return state() == State::Paused; }
  // The reply once finished (also inside the completion); null before.
  std::shared_ptr<const HttpResponse> response() const;

  // No callback of this operation starts after cancel() returns, even one
  // already posted; one running on another thread is waited for.
  void cancel();
  // A queued operation stays in its place without starting; a running one
  // is stopped and will start over from the beginning after resume().
  // Paused operations do not hold one of the client's running slots.
  void pause();
  void resume();

 private:
  friend class HttpClient;
  friend struct HttpClientCore;
  HttpOperation(HttpRequest request, std::shared_ptr<TransferSink> sink, std::weak_ptr<HttpClientCore> core);

  const std::uint64_t identifier_;
  const HttpRequest request_;
  const std::shared_ptr<TransferSink> sink_;
  const std::weak_ptr<HttpClientCore> core_;
  // Changed under the client's lock, read without it.
  std::atomic<State> state_{State::Queued};
  // Set under the client's lock: a stop of the running transfer is pending.
  bool stopPending_ = false;
  mutable std::mutex responseMutex_;
  std::shared_ptr<const HttpResponse> response_;
};

}  // namespace kit
