/*
 * Runs HTTP transfers on one worker thread over libcurl's multi interface and hands each reply to
 * a sink. Callers' threads only change operation states and the ops and stops lists under the
 * core's mutex, then wake the worker, which picks up the changes at the top of its loop. The
 * worker alone adds and removes transfers, so a cancel or pause of a running one is a request it
 * carries out later. Replies meant for a completion go through the main run loop; synchronous
 * sends bypass the queue and run on the calling thread.
 */
#include "net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <map>

#include "foundation/RunLoop.h"
#include "foundation/WorkerThreads.h"
#include "net/CurlTransfer.h"
#include "net/HttpClientCore.h"
#include "net/TransferSink.h"

namespace kit {

namespace {

// Finished transfers' handles kept for reuse, at most.
constexpr std::size_t kSpareHandles = 8;

// Guards gDefaultTrust. Taken while a core's mutex is held (see effectiveTrust), so nothing may
// lock a core's mutex while holding this one.
std::mutex gTrustMutex;
TlsTrust gDefaultTrust;

// Keeps the whole body and posts the completion to the main run loop.
class CollectingSink final : public TransferSink {
 public:
  explicit CollectingSink(HttpClient::Completion completion) : completion_(std::move(completion)) {}

  bool data(const std::uint8_t* bytes, std::size_t size) override {
    body_.insert(body_.end(), bytes, bytes + size);
    return true;
  }
  // A paused transfer starts over from the first byte, so what the stopped run collected must go
  // or the body would hold it twice.
  void restart() override { body_.clear(); }
  void complete(HttpResponse& response) override { response.body = std::move(body_); }
  void deliver(std::shared_ptr<const HttpResponse> response) override {
    // The posted task holds the sink itself, so the sink outlives the operation if everyone else
    // lets go before the main loop gets to it.
    auto self = std::static_pointer_cast<CollectingSink>(shared_from_this());
    RunLoop::main().post([self, response = std::move(response)] {
      self->gate().run([&] {
        // Moved to a local and cleared before the call, so it can run only once and its captures
        // are freed when this task ends.
        auto completion = std::move(self->completion_);
        self->completion_ = nullptr;
        if (completion) completion(*response);
      });
    });
  }

 protected:
  void releaseCallbacks() override { completion_ = nullptr; }

 private:
  HttpClient::Completion completion_;
  Bytes body_;  // worker thread only
};

// For synchronous sends: keeps the body, delivers nothing.
class KeepingSink final : public TransferSink {
 public:
  bool data(const std::uint8_t* bytes, std::size_t size) override {
    body_.insert(body_.end(), bytes, bytes + size);
    return true;
  }
  void complete(HttpResponse& response) override { response.body = std::move(body_); }
  void deliver(std::shared_ptr<const HttpResponse>) override {}

 private:
  Bytes body_;
};

}  // namespace

// ---- HttpClientCore ---------------------------------------------------------

HttpClientCore::HttpClientCore(int maxConcurrentOps) : maxConcurrent(std::max(1, maxConcurrentOps)) {
  CurlTransfer::globalInit();
  multi = curl_multi_init();
}

// The worker must have been joined by now, since it uses the multi handle without a lock.
HttpClientCore::~HttpClientCore() {
  if (multi) curl_multi_cleanup(multi);
}

// libcurl remembers a wake-up sent while no poll is waiting and ends the next poll at once, so a
// change made in the middle of a round is not missed.
void HttpClientCore::wake() {
  if (multi) curl_multi_wakeup(multi);
}

// Caller holds mutex, which guards trust. The client's own trust wins over the process default.
TlsTrust HttpClientCore::effectiveTrust() const {
  if (trust) return *trust;
  return HttpClient::defaultTrust();
}

void HttpClientCore::removeLocked(const std::shared_ptr<HttpOperation>& op) {
  auto it = std::find(ops.begin(), ops.end(), op);
  if (it != ops.end()) ops.erase(it);
}

// Does nothing for an operation that is finished or already cancelled. A queued one just leaves
// the list; for a running one the worker must also stop the transfer. Closing the sink is left to
// HttpOperation::cancel.
void HttpClientCore::cancel(const std::shared_ptr<HttpOperation>& op) {
  {
    std::lock_guard lock(mutex);
    auto state = op->state_.load();
    if (state == HttpOperation::State::Finished || state == HttpOperation::State::Cancelled) return;
    op->state_ = HttpOperation::State::Cancelled;
    removeLocked(op);
    // An operation paused a moment ago may still have its transfer under way, but pause has then
    // already put it in stops.
    if (state == HttpOperation::State::Running && !op->stopPending_) {
      op->stopPending_ = true;
      stops.push_back(op);
    }
  }
  wake();
}

void HttpClientCore::pause(const std::shared_ptr<HttpOperation>& op) {
  {
    std::lock_guard lock(mutex);
    auto state = op->state_.load();
    if (state == HttpOperation::State::Queued) {
      op->state_ = HttpOperation::State::Paused;
    } else if (state == HttpOperation::State::Running) {
      // The operation stays in ops, so after resume it competes from its old place ahead of those
      // started later.
      op->state_ = HttpOperation::State::Paused;
      op->stopPending_ = true;
      stops.push_back(op);
    }
  }
  wake();
}

void HttpClientCore::resume(const std::shared_ptr<HttpOperation>& op) {
  {
    std::lock_guard lock(mutex);
    // The old transfer may still be waiting to be stopped here; stopPending_ keeps the worker from
    // starting a second one beside it.
    if (op->state_ == HttpOperation::State::Paused) op->state_ = HttpOperation::State::Queued;
  }
  wake();
}

// Each round stops what was asked for, fills free slots, drives the transfers, then collects the
// finished ones and sleeps if no slot came free. The mutex is held only to read or change shared
// state, not while curl or a sink works.
void HttpClientCore::run() {
  // Members are destroyed in reverse order, so the transfer goes before the operation that keeps
  // its sink alive.
  struct Active {
    std::shared_ptr<HttpOperation> op;
    std::unique_ptr<CurlTransfer> transfer;
  };
  std::map<CURL*, Active> active;
  // Handles of finished transfers, set up anew for the next ones rather
  // than made from nothing each time.
  std::vector<CURL*> spare;
  auto recycle = [&](CurlTransfer& transfer) {
    if (spare.size() >= kSpareHandles) return;
    if (CURL* easy = transfer.release()) spare.push_back(easy);
  };

  // The transfer is over (done, failed, or could not start): hand the reply
  // on unless a pause or a cancel came first.
  auto finish = [&](const std::shared_ptr<HttpOperation>& op, CurlTransfer& transfer, CURLcode code) {
    HttpResponse response = transfer.finish(code);
    op->sink_->complete(response);
    auto shared = std::make_shared<const HttpResponse>(std::move(response));
    HttpOperation::State state;
    {
      std::lock_guard lock(mutex);
      // The slot is free whatever the state has become; the stop pass does not count it again,
      // because the transfer is no longer in active.
      --running;
      state = op->state_.load();
      if (state == HttpOperation::State::Running) {
        {
          // Stored before the state turns Finished, so whoever sees Finished also finds the
          // response.
          std::lock_guard responseLock(op->responseMutex_);
          op->response_ = shared;
        }
        op->state_ = HttpOperation::State::Finished;
        removeLocked(op);
      }
    }
    // Called without the mutex, which is not recursive, so a sink may call back into the client. A
    // paused or already resumed operation gets no reply; its sink is emptied for the next run.
    if (state == HttpOperation::State::Running) op->sink_->deliver(shared);
    else if (state != HttpOperation::State::Cancelled) op->sink_->restart();
  };

  for (;;) {
    std::vector<std::shared_ptr<HttpOperation>> toStop, toStart;
    TlsTrust trustNow;
    // A freed slot may let a waiting operation start: go round again at once.
    bool slotFreed = false;
    {
      std::lock_guard lock(mutex);
      if (stopping || halted) break;
      toStop.swap(stops);
    }
    for (auto& op : toStop) {
      auto it = std::find_if(active.begin(), active.end(), [&](const auto& entry) { return entry.second.op == op; });
      // False when the transfer ended by itself after the stop was asked for. finish has then
      // already lowered running, so only the flag is left to clear.
      const bool had = it != active.end();
      if (had) {
        // The handle must leave the multi handle before its transfer is destroyed.
        curl_multi_remove_handle(multi, it->first);
        active.erase(it);
      }
      HttpOperation::State state;
      {
        std::lock_guard lock(mutex);
        if (had) --running;
        op->stopPending_ = false;
        state = op->state_.load();
      }
      if (had && state != HttpOperation::State::Cancelled) op->sink_->restart();
      slotFreed |= had;
    }
    {
      std::lock_guard lock(mutex);
      for (auto& op : ops) {
        // With a limit of 2 and one transfer running, the first startable operation in list order
        // starts and the rest wait. Paused ones are passed over and use up no slot.
        if (running >= maxConcurrent) break;
        if (op->state_ != HttpOperation::State::Queued || op->stopPending_) continue;
        op->state_ = HttpOperation::State::Running;
        ++running;
        toStart.push_back(op);
      }
      // Read once a round: a new trust applies to transfers started later, not to those under way.
      trustNow = effectiveTrust();
    }
    for (auto& op : toStart) {
      CURL* reuse = nullptr;
      if (!spare.empty()) {
        reuse = spare.back();
        spare.pop_back();
      }
      auto transfer = std::make_unique<CurlTransfer>(op->request_, trustNow, *op->sink_, reuse);
      CURL* easy = transfer->easy();
      if (!easy || curl_multi_add_handle(multi, easy) != CURLM_OK) {
        // A transfer that could not start still ends in finish, which gives back its slot and
        // delivers an error reply.
        finish(op, *transfer, CURLE_FAILED_INIT);
        continue;
      }
      active.emplace(easy, Active{op, std::move(transfer)});
    }

    int stillRunning = 0;
    curl_multi_perform(multi, &stillRunning);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      CURL* easy = msg->easy_handle;
      // Copied now because msg is no longer valid once the handle is removed from the multi
      // handle.
      const CURLcode result = msg->data.result;
      auto it = active.find(easy);
      if (it == active.end()) continue;
      Active done = std::move(it->second);
      active.erase(it);
      curl_multi_remove_handle(multi, easy);
      finish(done.op, *done.transfer, result);
      recycle(*done.transfer);
      slotFreed = true;
    }
    // Sleeps until there is socket activity, a wake or at most a second.
    if (!slotFreed) curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
  }
  for (auto& [easy, entry] : active) curl_multi_remove_handle(multi, easy);
  for (CURL* easy : spare) curl_easy_cleanup(easy);
  std::lock_guard lock(mutex);
  running = 0;
  stops.clear();
}

// Does nothing while a worker exists. After stopWorker(false) the thread is joined and no longer
// joinable, so the next request starts a fresh one.
void HttpClientCore::startWorker() {
  std::lock_guard workerLock(workerMutex);
  if (worker.joinable()) return;
  {
    std::lock_guard lock(mutex);
    if (stopping) return;
    halted = false;
  }
  // Joined by stopWorker before the core can go, so this may be held bare.
  worker = std::thread([this] { run(); });
}

bool HttpClientCore::stopWorker(bool close) {
  std::lock_guard workerLock(workerMutex);
  std::list<std::shared_ptr<HttpOperation>> left;
  {
    std::lock_guard lock(mutex);
    if (close) stopping = true;
    halted = true;
    // Emptied under the same lock that sets halted, so the worker finds nothing more to start. A
    // transfer still running then sees Cancelled and delivers nothing.
    left.swap(ops);
    for (auto& op : left) op->state_ = HttpOperation::State::Cancelled;
  }
  for (auto& op : left) op->sink_->close();
  wake();
  const bool was = worker.joinable();
  if (was) worker.join();
  return was;
}

// ---- HttpClient ---------------------------------------------------------------

HttpClient::HttpClient(int maxConcurrentOperations)
    : core_(std::make_shared<HttpClientCore>(maxConcurrentOperations)) {
  // Holds the core weakly, so being enlisted does not keep it alive after the client is gone.
  token_ = WorkerThreads::enlist([weak = std::weak_ptr<HttpClientCore>(core_)] {
    auto core = weak.lock();
    return core && core->stopWorker(false);
  });
}

HttpClient::~HttpClient() {
  WorkerThreads::leave(token_);
  core_->stopWorker(true);
}

HttpClient& HttpClient::shared() {
  // Never destroyed (a static's destructor may still send); its worker is
  // joined by WorkerThreads::stopAll at the program's end.
  static HttpClient* client = new HttpClient(kUnlimited);
  return *client;
}

void HttpClient::setDefaultTrust(TlsTrust trust) {
  std::lock_guard lock(gTrustMutex);
  gDefaultTrust = std::move(trust);
}

TlsTrust HttpClient::defaultTrust() {
  std::lock_guard lock(gTrustMutex);
  return gDefaultTrust;
}

void HttpClient::setTrust(TlsTrust trust) {
  std::lock_guard lock(core_->mutex);
  core_->trust = std::move(trust);
}

TlsTrust HttpClient::trust() const {
  std::lock_guard lock(core_->mutex);
  return core_->effectiveTrust();
}

void HttpClient::setMaxConcurrentOperationCount(int count) {
  {
    // Lowering the limit stops nothing: with 5 running and a new limit of 2, no operation starts
    // until fewer than 2 run.
    std::lock_guard lock(core_->mutex);
    core_->maxConcurrent = std::max(1, count);
  }
  core_->wake();
}

int HttpClient::maxConcurrentOperationCount() const {
  std::lock_guard lock(core_->mutex);
  return core_->maxConcurrent;
}

std::shared_ptr<HttpOperation> HttpClient::start(HttpRequest request, Completion completion) {
  return start(std::move(request), std::make_shared<CollectingSink>(std::move(completion)));
}

std::shared_ptr<HttpOperation> HttpClient::start(HttpRequest request, std::shared_ptr<TransferSink> sink) {
  // The constructor is private, so make_shared cannot reach it.
  std::shared_ptr<HttpOperation> op(new HttpOperation(std::move(request), std::move(sink), core_));
  bool accepted;
  {
    std::lock_guard lock(core_->mutex);
    // Checked under the lock that guards the list, so a closing client either cancels this
    // operation with the others or turns it away here.
    accepted = !core_->stopping;
    if (accepted) core_->ops.push_back(op);
    else op->state_ = HttpOperation::State::Cancelled;
  }
  if (accepted) {
    core_->startWorker();
    core_->wake();
  } else {
    op->sink_->close();
  }
  return op;
}

HttpResponse HttpClient::sendSynchronous(const HttpRequest& request) const {
  KeepingSink sink;
  CurlTransfer transfer(request, trust(), sink);
  HttpResponse response = transfer.perform();
  sink.complete(response);
  return response;
}

void HttpClient::cancelAllOperations() {
  std::list<std::shared_ptr<HttpOperation>> all;
  {
    std::lock_guard lock(core_->mutex);
    // Copied because each cancel takes the mutex and removes its operation from ops.
    all = core_->ops;
  }
  for (auto& op : all) op->cancel();
}

std::size_t HttpClient::operationCount() const {
  std::lock_guard lock(core_->mutex);
  return core_->ops.size();
}

}  // namespace kit
