#pragma once
// Pictures fetched by address, kept in memory and on disk (a folder under
// Library/Caches). The bytes are handed over undecoded; views decode them.
// Files are named by the SHA-256 of the address, never by the address.
// Callbacks arrive on the main run loop, also for a cache hit. Thread-safe.
#include <filesystem>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Bytes.h"
#include "net/HttpClient.h"
#include "net/HttpError.h"

namespace kit {

class RemoteImageCache : public std::enable_shared_from_this<RemoteImageCache> {
 public:
  struct Result {
    std::optional<Bytes> bytes;     // set on success
    std::optional<HttpError> error;  // set on failure
    bool ok() const { return bytes.has_value(); }
  };
  using Callback = std::function<void(const Result& result)>;

  // Library/Caches/RemoteImages of the sandbox in use at first call, on the
  // shared client; lives for the process.
  static RemoteImageCache& shared();
  // The client must outlive the cache; a fetch that ends after the cache
  // is gone is dropped.
  static std::shared_ptr<RemoteImageCache> create(std::filesystem::path folder, HttpClient& client);
  RemoteImageCache(const RemoteImageCache&) = delete;
  RemoteImageCache& operator=(const RemoteImageCache&) = delete;

  // Memory, then disk, then the network. A reply counts when its status is
  // 2xx and its body is not empty; it is then kept in both caches. Loads of
  // one address that overlap share one fetch.
  void load(const std::string& url, Callback callback);
  // Memory, then disk; never the network.
  std::optional<Bytes> cachedBytes(const std::string& url);
  void clearMemory();
  void clearDisk();

  static std::string cacheKey(const std::string& url);
  const std::filesystem::path& folder() const { return folder_; }

 private:
  RemoteImageCache(std::filesystem::path folder, HttpClient& client);
  void fetched(const std::string& url, const HttpResponse& response);
  std::optional<Bytes> fromMemory(const std::string& key);
  void keepInMemory(const std::string& key, const Bytes& bytes);
  std::optional<Bytes> fromDisk(const std::string& key) const;
  void keepOnDisk(const std::string& key, const Bytes& bytes) const;

  const std::filesystem::path folder_;
  HttpClient& client_;
  std::mutex mutex_;
  // Oldest first; the memory cache drops from the front past its budget.
  std::list<std::pair<std::string, Bytes>> memory_;
  std::size_t memoryBytes_ = 0;
  std::map<std::string, std::vector<Callback>> waiting_;
};

}  // namespace kit
