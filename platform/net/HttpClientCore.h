#pragma once
// Internal to platform/net: the state an HttpClient shares with its worker
// thread and its operations. Every field but the multi handle's transfers is
// guarded by mutex; transfers are touched by the worker thread only.
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "net/TlsTrust.h"

typedef void CURLM;

namespace kit {

class HttpOperation;

struct HttpClientCore {
  explicit HttpClientCore(int maxConcurrent);
  ~HttpClientCore();

  // Wakes the worker from its wait; any thread.
  void wake();
  void cancel(const std::shared_ptr<HttpOperation>& op);
  void pause(const std::shared_ptr<HttpOperation>& op);
  void resume(const std::shared_ptr<HttpOperation>& op);
  // The worker thread's loop, until stopping or halted.
  void run();
  // Starts the worker unless it runs; any thread.
  void startWorker();
  // Cancels every operation (no callback follows) and joins the worker.
  // Closed, the client takes no more requests; otherwise a later request
  // starts the worker again. Answers whether a worker was running.
  bool stopWorker(bool close);
  TlsTrust effectiveTrust() const;

  mutable std::mutex mutex;
  // Unfinished operations (queued, paused, running) in the order started.
  std::list<std::shared_ptr<HttpOperation>> ops;
  // Running operations whose transfer the worker is to stop.
  std::vector<std::shared_ptr<HttpOperation>> stops;
  int maxConcurrent;
  int running = 0;  // transfers the worker has under way
  bool stopping = false;  // closed: the client is gone
  bool halted = false;    // the worker is to end, the client stays
  std::optional<TlsTrust> trust;
  CURLM* multi = nullptr;

 private:
  void removeLocked(const std::shared_ptr<HttpOperation>& op);

  std::mutex workerMutex;  // guards worker; taken before mutex
  std::thread worker;
};

}  // namespace kit
