#pragma once
// The session key ("randomNum") of each signed-in user, by user name. With a
// state folder the keys are kept in its "sessions.json" (mode 0600), rewritten
// on every change, so a restarted server still opens a signed-in app's
// requests. Thread-safe.
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace loopback {

class SessionStore {
 public:
  // An empty folder keeps the sessions in memory only. A state file that
  // cannot be read is set aside as "sessions.json.corrupt" and the store
  // starts empty.
  explicit SessionStore(std::filesystem::path stateFolder = {});

  void set(const std::string& userName, const std::string& key);
  bool remove(const std::string& userName);
  std::optional<std::string> keyFor(const std::string& userName) const;
  std::vector<std::string> users() const;

  // "" when the sessions are kept in memory only.
  std::filesystem::path filePath() const;
  // The last failure to write the state file, or "".
  std::string lastError() const;

 private:
  void load();
  void saveLocked();

  std::filesystem::path folder_;
  mutable std::mutex mutex_;
  std::map<std::string, std::string> keys_;
  std::string lastError_;
};

}  // namespace loopback
