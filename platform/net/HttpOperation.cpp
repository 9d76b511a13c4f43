/*
 * Forwards cancel, pause and resume to the client's core, which owns the state changes. The core
 * is held weakly, so once it is gone pause and resume do nothing.
 */
#include "net/HttpOperation.h"

#include "net/HttpClientCore.h"
#include "net/TransferSink.h"

namespace kit {

namespace {
// Shared by all clients; atomic, since operations may be created on several threads at once.
std::atomic<std::uint64_t> gNextIdentifier{1};
}  // namespace

HttpOperation::HttpOperation(HttpRequest request, std::shared_ptr<TransferSink> sink, std::weak_ptr<HttpClientCore> core)
    : identifier_(gNextIdentifier++), request_(std::move(request)), sink_(std::move(sink)), core_(std::move(core)) {}

HttpOperation::~HttpOperation() = default;

std::shared_ptr<const HttpResponse> HttpOperation::response() const {
  std::lock_guard lock(responseMutex_);
  return response_;
}

void HttpOperation::cancel() {
  if (auto core = core_.lock()) core->cancel(shared_from_this());
  // Also when finished: a completion already posted must not run.
  sink_->close();
}

void HttpOperation::pause() {
  if (auto core = core_.lock()) core->pause(shared_from_this());
}

void HttpOperation::resume() {
  if (auto core = core_.lock()) core->resume(shared_from_this());
}

}  // namespace kit
