#pragma once
// What one transfer reports while it runs, for callers that need more than
// the whole reply at the end (delegate connections, downloads to a file).
// The client calls head, data, restart, complete and deliver on its worker
// thread, in that order; deliver hands the outcome to the caller's thread.
// close() may come from any thread and ends every later callback.
#include <cstdint>
#include <memory>

#include "net/CallbackGate.h"
#include "net/HttpResponse.h"

namespace kit {

class TransferSink : public std::enable_shared_from_this<TransferSink> {
 public:
  virtual ~TransferSink() = default;

  // The final reply's status, header fields and address (no body), before
  // its first body byte; at the end for a reply without a body. Not called
  // when no reply came.
  virtual void head(const HttpResponse& head) {}
  // Body bytes as they arrive; false stops the transfer with an error.
  virtual bool data(const std::uint8_t* bytes, std::size_t size) { return true; }
  // A paused transfer starts over: forget what came so far.
  virtual void restart() {}
  // The outcome is known; a sink that keeps the body moves it into response.
  virtual void complete(HttpResponse& response) {}
  // Once, after complete: post the outcome to the caller's run loop.
  virtual void deliver(std::shared_ptr<const HttpResponse> response) = 0;

  // No caller callback starts after this returns; callbacks the sink holds
  // are released.
  void close() {
    gate_.close([this] { releaseCallbacks(); });
  }
  bool isClosed() const { return gate_.isClosed(); }

 protected:
  // Under the gate: drop held callbacks. A running callback is safe, since
  // callers invoke a moved-out copy (see gate()).
  virtual void releaseCallbacks() {}
  CallbackGate& gate() { return gate_; }

 private:
  CallbackGate gate_;
};

}  // namespace kit
