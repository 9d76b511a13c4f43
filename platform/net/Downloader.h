#pragma once
// Downloads to a file, one running download per identifier. The body is
// written through the file door to a new file under the sandbox's tmp
// folder, which appears under its name only once the body is whole and on
// disk (a failed write fails the download and leaves nothing); the finished
// callback gets that file and the reply (its status is not judged: whatever
// body came is the download), and the file is deleted after the callback
// unless the callback moved it away. Callbacks arrive on the main run loop;
// after cancel() none does. Thread-safe.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "net/HttpClient.h"
#include "net/HttpError.h"
#include "net/HttpRequest.h"
#include "net/HttpResponse.h"

namespace kit {

class Downloader {
 public:
  struct Callbacks {
    // Optional. expected is -1 while the size is unknown.
    std::function<void(std::int64_t received, std::int64_t expected)> progress;
    std::function<void(const std::filesystem::path& file, const HttpResponse& response)> finished;
    // No complete reply (time-out, refused...), or the file could not be written.
    std::function<void(const HttpError& error)> failed;
  };

  // On the shared client; lives for the process.
  static Downloader& shared();
  explicit Downloader(HttpClient& client);
  // Cancels what still runs; no callback follows.
  ~Downloader();
  Downloader(const Downloader&) = delete;
  Downloader& operator=(const Downloader&) = delete;

  // False, with no callback, when that identifier's download still runs.
  // The request's time-out bounds the whole download.
  bool start(const std::string& identifier, HttpRequest request, Callbacks callbacks);
  bool isRunning(const std::string& identifier) const;
  void cancel(const std::string& identifier);

 private:
  class Sink;
  void ended(const std::string& identifier, const Sink* sink);

  HttpClient& client_;
  mutable std::mutex mutex_;
  std::map<std::string, std::pair<std::shared_ptr<HttpOperation>, std::shared_ptr<Sink>>> running_;
};

}  // namespace kit
