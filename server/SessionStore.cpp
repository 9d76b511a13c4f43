#include "server/SessionStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "foundation/Log.h"
#include "foundation/Value.h"

namespace loopback {

namespace {
constexpr const char* kFileName = "sessions.json";
constexpr const char* kLog = "server.sessions";

bool writePrivateFile(const std::filesystem::path& path, const std::string& text, std::string& error) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = "cannot create " + path.string() + ": " + std::strerror(errno);
    return false;
  }
  ::fchmod(fd, 0600);
  std::size_t written = 0;
  while (written < text.size()) {
    ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = "cannot write " + path.string() + ": " + std::strerror(errno);
      ::close(fd);
      return false;
    }
    written += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    error = "cannot finish " + path.string() + ": " + std::strerror(errno);
    return false;
  }
  return true;
}
}  // namespace

SessionStore::SessionStore(std::filesystem::path stateFolder) : folder_(std::move(stateFolder)) {
  if (!folder_.empty()) load();
}

void SessionStore::load() {
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  const auto path = folder_ / kFileName;
  if (!std::filesystem::exists(path, ec)) return;
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  kit::Value root = kit::Value::fromJSON(text.str(), &error);
  const kit::Value& sessions = root["sessions"];
  if (!sessions.isDictionary()) {
    auto aside = path;
    aside += ".corrupt";
    std::filesystem::rename(path, aside, ec);
    kit::Log::warning(
        kLog, "unreadable state file set aside as " + aside.string() + (error.empty() ? std::string() : ": " + error));
    return;
  }
  for (const auto& [user, key] : sessions.asDictionary()) {
    if (key.isString()) keys_[user] = key.asString();
  }
}

void SessionStore::set(const std::string& userName, const std::string& key) {
  std::lock_guard lock(mutex_);
  keys_[userName] = key;
  saveLocked();
}

bool SessionStore::remove(const std::string& userName) {
  std::lock_guard lock(mutex_);
  if (keys_.erase(userName) == 0) return false;
  saveLocked();
  return true;
}

std::optional<std::string> SessionStore::keyFor(const std::string& userName) const {
  std::lock_guard lock(mutex_);
  if (auto it = keys_.find(userName); it != keys_.end()) return it->second;
  return std::nullopt;
}

std::vector<std::string> SessionStore::users() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> names;
  for (const auto& entry : keys_) names.push_back(entry.first);
  return names;
}

std::filesystem::path SessionStore::filePath() const {
  return folder_.empty() ? std::filesystem::path() : folder_ / kFileName;
}

std::string SessionStore::lastError() const {
  std::lock_guard lock(mutex_);
  return lastError_;
}

void SessionStore::saveLocked() {
  if (folder_.empty()) return;
  kit::Dictionary sessions;
  for (const auto& [user, key] : keys_) sessions.set(user, key);
  kit::Value root = kit::Value::dictionary();
  root.set("sessions", kit::Value(std::move(sessions)));

  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  const auto path = folder_ / kFileName;
  auto temporary = path;
  temporary += ".tmp";
  std::string error;
  if (!writePrivateFile(temporary, root.toJSON(true), error)) {
    lastError_ = error;
    kit::Log::error(kLog, error);
    return;
  }
  std::filesystem::rename(temporary, path, ec);
  if (ec) {
    lastError_ = "cannot replace " + path.string() + ": " + ec.message();
    kit::Log::error(kLog, lastError_);
    return;
  }
  lastError_.clear();
}

}  // namespace loopback
