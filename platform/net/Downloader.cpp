#include "net/Downloader.h"

#include <atomic>

#include <unistd.h>

#include "foundation/FileSystem.h"
#include "foundation/RunLoop.h"
#include "foundation/Sandbox.h"
#include "net/TransferSink.h"

namespace kit {

namespace {
std::atomic<std::uint64_t> gNextFile{1};

// Never named after the address or the identifier: both come from outside.
std::filesystem::path newDownloadFile() {
  FileSystem::shared().makeFolders(Sandbox::tmp());
  return Sandbox::tmp() / ("download-" + std::to_string(::getpid()) + "-" + std::to_string(gNextFile++));
}
}  // namespace

// Writes the body through the file door on the worker thread (a new file
// beside the download's path, committed only when the body is whole), posts
// progress and the outcome to the main loop.
class Downloader::Sink final : public TransferSink {
 public:
  Sink(Downloader& owner, std::string identifier, Callbacks callbacks)
      : owner_(owner), identifier_(std::move(identifier)), callbacks_(std::move(callbacks)), path_(newDownloadFile()) {}
  // The last holder may be the worker (cancelled mid-transfer): no partial file stays.
  ~Sink() override {
    writer_.reset();
    FileSystem::shared().remove(path_);
  }

  void head(const HttpResponse& head) override { expected_ = head.expectedContentLength(); }

  bool data(const std::uint8_t* bytes, std::size_t size) override {
    if (!writer_ && !openFile()) return false;
    if (!writer_->append({reinterpret_cast<const char*>(bytes), size}, &writeError_)) {
      writer_.reset();
      return false;
    }
    received_ += static_cast<std::int64_t>(size);
    postProgress();
    return true;
  }

  void restart() override {
    writer_.reset();  // the body starts again: the part written goes
    writeError_.clear();
    received_ = 0;
  }

  void complete(HttpResponse& response) override {
    if (!response.error && writeError_.empty() && !writer_) openFile();  // an empty body is an empty file
    if (!response.error && writer_ && !writer_->commit(&writeError_) && writeError_.empty())
      writeError_ = "not committed";
    writer_.reset();
    if (!writeError_.empty()) response.error = HttpError{HttpError::Kind::Network, "cannot write the download: " + writeError_};
  }

  void deliver(std::shared_ptr<const HttpResponse> response) override {
    auto self = std::static_pointer_cast<Sink>(shared_from_this());
    RunLoop::main().post([self, response] {
      self->gate().run([&] {
        auto callbacks = std::move(self->callbacks_);
        self->callbacks_ = {};
        self->owner_.ended(self->identifier_, self.get());
        if (response->error) {
          if (callbacks.failed) callbacks.failed(*response->error);
        } else if (callbacks.finished) {
          callbacks.finished(self->path_, *response);
        }
      });
      FileSystem::shared().remove(self->path_);
    });
  }

 protected:
  void releaseCallbacks() override { callbacks_ = {}; }

 private:
  bool openFile() {
    writer_ = FileSystem::shared().openForWriting(path_, FileSystem::WriteOptions{}, &writeError_);
    return writer_ != nullptr;
  }
  // At most one progress report waits on the main loop at a time.
  void postProgress() {
    if (progressPending_.exchange(true)) return;
    auto self = std::static_pointer_cast<Sink>(shared_from_this());
    RunLoop::main().post([self] {
      self->progressPending_ = false;
      self->gate().run([&] {
        auto progress = self->callbacks_.progress;
        if (progress) progress(self->received_.load(), self->expected_.load());
      });
    });
  }

  Downloader& owner_;
  const std::string identifier_;
  Callbacks callbacks_;
  const std::filesystem::path path_;
  std::unique_ptr<FileSystem::Writer> writer_;  // worker thread only
  std::string writeError_;                      // worker thread only
  std::atomic<std::int64_t> received_{0};
  std::atomic<std::int64_t> expected_{-1};
  std::atomic<bool> progressPending_{false};
};

Downloader& Downloader::shared() {
  static Downloader* downloader = new Downloader(HttpClient::shared());
  return *downloader;
}

Downloader::Downloader(HttpClient& client) : client_(client) {}

Downloader::~Downloader() {
  decltype(running_) left;
  {
    std::lock_guard lock(mutex_);
    left.swap(running_);
  }
  for (auto& [identifier, entry] : left) entry.first->cancel();
}

bool Downloader::start(const std::string& identifier, HttpRequest request, Callbacks callbacks) {
  std::lock_guard lock(mutex_);
  if (running_.count(identifier)) return false;
  auto sink = std::make_shared<Sink>(*this, identifier, std::move(callbacks));
  auto op = client_.start(std::move(request), sink);
  running_[identifier] = {op, sink};
  return true;
}

bool Downloader::isRunning(const std::string& identifier) const {
  std::lock_guard lock(mutex_);
  return running_.count(identifier) > 0;
}

void Downloader::cancel(const std::string& identifier) {
  std::shared_ptr<HttpOperation> op;
  {
    std::lock_guard lock(mutex_);
    auto it = running_.find(identifier);
    if (it == running_.end()) return;
    op = it->second.first;
    running_.erase(it);
  }
  op->cancel();
}

void Downloader::ended(const std::string& identifier, const Sink* sink) {
  std::lock_guard lock(mutex_);
  auto it = running_.find(identifier);
  if (it != running_.end() && it->second.second.get() == sink) running_.erase(it);
}

}  // namespace kit
