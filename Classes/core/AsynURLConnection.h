#pragma once
// A POST of a prepared (already sealed) parameter text that waits on the
// calling thread's run loop, serving its other work (timers, touches), until
// the reply is in, then calls the success block with the body or the fail
// block with the error.
//
// The connection keeps this object, and so its blocks and what they
// capture, alive until it has finished; the blocks are dropped once one
// has run. When the connection is cancelled (by the forced-logout check or
// through theconnection()), the wait ends too and no block is called.
// Call it on a thread whose run loop nobody else is serving, the main thread
// as a rule.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "foundation/Bytes.h"
#include "net/HttpError.h"
#include "net/URLConnection.h"

class AsynURLConnection : public kit::URLConnectionDelegate, public std::enable_shared_from_this<AsynURLConnection> {
 public:
  static constexpr double kTimeout = 5.0;
  using SuccessBlock = std::function<void(const kit::Bytes& data)>;
  using FailBlock = std::function<void(const kit::HttpError& error)>;

  AsynURLConnection() = default;

  // Returns once a block has run or the connection was cancelled.
  static std::shared_ptr<AsynURLConnection> requestWithURL_str_success_fail(const std::string& url,
                                                                            const std::string& str,
                                                                            SuccessBlock success, FailBlock fail);
  // The same on an object made beforehand (make it shared), so that another
  // thread holding it can end the wait with cancel() while it runs.
  void startRequestWithURL_str_success_fail(const std::string& url, const std::string& str, SuccessBlock success,
                                            FailBlock fail);
  // Any thread: true ends the waiting (no block runs afterwards unless one
  // is running already).
  void setFinished(bool finished) { finished_ = finished; }
  // Any thread: marks it finished and cancels its connection; a request not
  // started yet is not sent.
  void cancel();

  const kit::Bytes& data() const { return data_; }
  // Set when the reply finished loading or the connection failed; stays
  // unset after a cancel.
  bool finished() const { return finished_; }
  // The running connection; read it on the waiting thread, or use cancel().
  const std::shared_ptr<kit::URLConnection>& theconnection() const { return theconnection_; }

  // ---- connection delegate
  void connection_didReceiveResponse(const std::shared_ptr<kit::URLConnection>& connection,
                                     const kit::HttpResponse& response) override;
  void connection_didReceiveData(const std::shared_ptr<kit::URLConnection>& connection,
                                 const kit::Bytes& data) override;
  void connectionDidFinishLoading(const std::shared_ptr<kit::URLConnection>& connection) override;
  void connection_didFailWithError(const std::shared_ptr<kit::URLConnection>& connection,
                                   const kit::HttpError& error) override;

 private:
  bool waitIsOver() const;

  kit::Bytes data_;
  SuccessBlock successBlock_;
  FailBlock failBlock_;
  std::atomic<bool> finished_{false};
  std::atomic<bool> cancelled_{false};
  std::mutex connectionMutex_;  // theconnection_ against a cancel from another thread
  std::shared_ptr<kit::URLConnection> theconnection_;
};
