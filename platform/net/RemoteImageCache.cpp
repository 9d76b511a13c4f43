#include "net/RemoteImageCache.h"


#include "crypto/Digest.h"
#include "foundation/FileSystem.h"
#include "foundation/Log.h"
#include "foundation/RunLoop.h"
#include "foundation/Sandbox.h"

namespace kit {

namespace {
constexpr std::size_t kMemoryBudget = 16 * 1024 * 1024;
constexpr double kTimeoutSeconds = 15.0;
constexpr const char* kLogCategory = "net.images";

void postResult(const RemoteImageCache::Callback& callback, RemoteImageCache::Result result) {
  if (!callback) return;
  RunLoop::main().post([callback, result = std::move(result)] { callback(result); });
}
}  // namespace

RemoteImageCache& RemoteImageCache::shared() {
  static auto* cache = new std::shared_ptr<RemoteImageCache>(create(Sandbox::caches() / "RemoteImages", HttpClient::shared()));
  return **cache;
}

std::shared_ptr<RemoteImageCache> RemoteImageCache::create(std::filesystem::path folder, HttpClient& client) {
  return std::shared_ptr<RemoteImageCache>(new RemoteImageCache(std::move(folder), client));
}

RemoteImageCache::RemoteImageCache(std::filesystem::path folder, HttpClient& client)
    : folder_(std::move(folder)), client_(client) {}

std::string RemoteImageCache::cacheKey(const std::string& url) { return Digest::sha256Hex(url); }

void RemoteImageCache::load(const std::string& url, Callback callback) {
  const std::string key = cacheKey(url);
  if (auto bytes = cachedBytes(url)) {
    postResult(callback, Result{std::move(bytes), std::nullopt});
    return;
  }
  {
    std::lock_guard lock(mutex_);
    auto& waiting = waiting_[key];
    waiting.push_back(std::move(callback));
    if (waiting.size() > 1) return;  // a fetch is under way
  }
  HttpRequest request(HttpMethod::Get, url);
  request.timeoutSeconds = kTimeoutSeconds;
  std::weak_ptr<RemoteImageCache> weak = weak_from_this();
  client_.start(std::move(request), [weak, url](const HttpResponse& response) {
    if (auto self = weak.lock()) self->fetched(url, response);
  });
}

void RemoteImageCache::fetched(const std::string& url, const HttpResponse& response) {
  const std::string key = cacheKey(url);
  Result result;
  if (response.error) {
    result.error = response.error;
  } else if (!response.succeeded()) {
    result.error = HttpError{HttpError::Kind::BadStatus, "HTTP status " + std::to_string(response.statusCode)};
  } else if (response.body.empty()) {
    result.error = HttpError{HttpError::Kind::BadStatus, "empty picture"};
  } else {
    result.bytes = response.body;
    keepInMemory(key, response.body);
    keepOnDisk(key, response.body);
  }
  std::vector<Callback> callbacks;
  {
    std::lock_guard lock(mutex_);
    auto it = waiting_.find(key);
    if (it != waiting_.end()) {
      callbacks = std::move(it->second);
      waiting_.erase(it);
    }
  }
  // Already on the main loop: call in order without another round.
  for (auto& callback : callbacks)
    if (callback) callback(result);
}

std::optional<Bytes> RemoteImageCache::cachedBytes(const std::string& url) {
  const std::string key = cacheKey(url);
  if (auto bytes = fromMemory(key)) return bytes;
  auto bytes = fromDisk(key);
  if (bytes) keepInMemory(key, *bytes);
  return bytes;
}

void RemoteImageCache::clearMemory() {
  std::lock_guard lock(mutex_);
  memory_.clear();
  memoryBytes_ = 0;
}

void RemoteImageCache::clearDisk() { FileSystem::shared().removeAll(folder_); }

std::optional<Bytes> RemoteImageCache::fromMemory(const std::string& key) {
  std::lock_guard lock(mutex_);
  for (const auto& [k, bytes] : memory_)
    if (k == key) return bytes;
  return std::nullopt;
}

void RemoteImageCache::keepInMemory(const std::string& key, const Bytes& bytes) {
  if (bytes.size() > kMemoryBudget) return;
  std::lock_guard lock(mutex_);
  for (auto it = memory_.begin(); it != memory_.end(); ++it) {
    if (it->first != key) continue;
    memoryBytes_ -= it->second.size();
    memory_.erase(it);
    break;
  }
  memory_.emplace_back(key, bytes);
  memoryBytes_ += bytes.size();
  while (memoryBytes_ > kMemoryBudget && !memory_.empty()) {
    memoryBytes_ -= memory_.front().second.size();
    memory_.pop_front();
  }
}

std::optional<Bytes> RemoteImageCache::fromDisk(const std::string& key) const {
  const std::optional<std::string> bytes = FileSystem::shared().read(folder_ / key);
  if (!bytes || bytes->empty()) return std::nullopt;
  return Bytes(bytes->begin(), bytes->end());
}

// Written beside and renamed over, so a half-written file is never read. A
// cache may lose a picture in a crash: it is fetched again, so no fsync.
void RemoteImageCache::keepOnDisk(const std::string& key, const Bytes& bytes) const {
  FileSystem& fs = FileSystem::shared();
  std::string error;
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (!fs.makeFolders(folder_, &error) ||
      !fs.writeAtomically(folder_ / key, text, FileSystem::WriteOptions{0644, false}, &error))
    Log::warning(kLogCategory, "cannot store a cached picture: " + error);
}

}  // namespace kit
