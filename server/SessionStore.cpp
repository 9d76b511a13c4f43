#include "server/SessionStore.h"

#include "foundation/FileSystem.h"
#include "foundation/Log.h"
#include "foundation/Value.h"

namespace loopback {

namespace {
constexpr const char* kFileName = "sessions.json";
constexpr const char* kLog = "server.sessions";
}  // namespace

SessionStore::SessionStore(std::filesystem::path stateFolder) : folder_(std::move(stateFolder)) {
  if (!folder_.empty()) load();
}

void SessionStore::load() {
  kit::FileSystem& fs = kit::FileSystem::shared();
  fs.makeFolders(folder_);
  const auto path = folder_ / kFileName;
  if (!fs.exists(path)) return;
  std::string error;
  const std::optional<std::string> text = fs.read(path, &error);
  kit::Value root = text ? kit::Value::fromJSON(*text, &error) : kit::Value();
  const kit::Value& sessions = root["sessions"];
  if (!sessions.isDictionary()) {
    const auto aside = fs.setAside(path);
    kit::Log::warning(kLog, "unreadable state file" + (aside ? " set aside as " + aside->string() : std::string()) +
                                (error.empty() ? std::string() : ": " + error));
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

  kit::FileSystem& fs = kit::FileSystem::shared();
  std::string error;
  if (!fs.makeFolders(folder_, &error) ||
      !fs.writeAtomically(folder_ / kFileName, root.toJSON(true), kit::FileSystem::WriteOptions{0600, true}, &error)) {
    lastError_ = error;
    kit::Log::error(kLog, error);
    return;
  }
  lastError_.clear();
}

}  // namespace loopback
