/*
 * Sends one form POST and holds its caller by turning the current run loop until the connection
 * ends. The delegate methods gather the body, mark the request finished and run one of the two
 * blocks; the waiting loop sees that mark through waitIsOver and then drops the blocks. A cancel
 * shares connectionMutex_ with the start, so it either finds the connection to stop or keeps it
 * from being made.
 */
#include "core/AsynURLConnection.h"

#include "core/PublicMethods.h"
#include "foundation/RunLoop.h"
#include "net/HttpRequest.h"

namespace {

// How long one turn of the wait may sleep: also how soon a cancel from
// another thread is noticed.
constexpr double kWaitSlice = 0.05;

}  // namespace

std::shared_ptr<AsynURLConnection> AsynURLConnection::requestWithURL_str_success_fail(const std::string& url,
                                                                                      const std::string& str,
                                                                                      SuccessBlock success,
                                                                                      FailBlock fail) {
  // Must be owned by a shared_ptr before the start, which calls shared_from_this().
  auto self = std::make_shared<AsynURLConnection>();
  self->startRequestWithURL_str_success_fail(url, str, std::move(success), std::move(fail));
  return self;
}

void AsynURLConnection::startRequestWithURL_str_success_fail(const std::string& url, const std::string& str,
                                                             SuccessBlock success, FailBlock fail) {
  kit::HttpRequest request(kit::HttpMethod::Post, url);
  request.cachePolicy = kit::CachePolicy::ReloadIgnoringLocalAndRemoteCacheData;
  request.timeoutSeconds = kTimeout;
  PublicMethods::writeToHeader(request);
  request.setBody(kit::bytesOf(str), "application/x-www-form-urlencoded");

  successBlock_ = std::move(success);
  failBlock_ = std::move(fail);
  {
    std::lock_guard lock(connectionMutex_);
    if (cancelled_) {
      successBlock_ = nullptr;
      failBlock_ = nullptr;
      return;
    }
    theconnection_ = kit::URLConnection::start(std::move(request), shared_from_this());
  }

  kit::RunLoop& loop = kit::RunLoop::current();
  while (!waitIsOver()) loop.runOnce(kWaitSlice);
  successBlock_ = nullptr;
  failBlock_ = nullptr;
}

void AsynURLConnection::cancel() {
  finished_ = true;
  std::lock_guard lock(connectionMutex_);
  cancelled_ = true;
  if (theconnection_) theconnection_->cancel();
}

// The connection's own state is asked too, so one that was cancelled directly, with finished_
// still unset, ends the wait as well.
bool AsynURLConnection::waitIsOver() const { return finished_ || !theconnection_ || theconnection_->isFinished(); }

void AsynURLConnection::connection_didReceiveResponse(const std::shared_ptr<kit::URLConnection>& connection,
                                                      const kit::HttpResponse& response) {
  // Only its cancel of the connection acts here.
  PublicMethods::quiteErp_connectionPost(&response, connection);
  // A further response starts the body over, so data_ holds only what followed the last one.
  data_.clear();
}

void AsynURLConnection::connection_didReceiveData(const std::shared_ptr<kit::URLConnection>&, const kit::Bytes& data) {
  data_.insert(data_.end(), data.begin(), data.end());
}

void AsynURLConnection::connectionDidFinishLoading(const std::shared_ptr<kit::URLConnection>&) {
  finished_ = true;
  // Moved to a local so that the block stays alive while it runs, whatever happens to the members
  // meanwhile. Both members are emptied first, so neither block can be run again.
  const SuccessBlock success = std::move(successBlock_);
  successBlock_ = nullptr;
  failBlock_ = nullptr;
  if (success) success(data_);
}

void AsynURLConnection::connection_didFailWithError(const std::shared_ptr<kit::URLConnection>&,
                                                    const kit::HttpError& error) {
  finished_ = true;
  const FailBlock fail = std::move(failBlock_);
  failBlock_ = nullptr;
  successBlock_ = nullptr;
  if (fail) fail(error);
}
