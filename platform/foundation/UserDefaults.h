#pragma once
// The process-wide user defaults: an ordered dictionary of property-list
// values kept as the XML plist "<bundle identifier>.plist" in the sandbox's
// Library/Preferences, loaded at first use.
//
// Saving: every change posts one save to the main run loop, so the sets made
// in one turn of the loop are written together, soon after they are made; a
// crash after that turn loses nothing. Setting the value a key already has
// is no change. synchronize() writes at once, and only when something
// changed since the last write, so calling it is cheap; while the
// application launches (kit::LaunchHold) it leaves the write to the loop's
// first turn, so the first screen does not wait for the disk. What is still
// unsaved at a normal exit is written then. Files are replaced atomically
// (temporary file, then rename).
//
// A file that cannot be read as a dictionary is renamed "<name>.corrupt-<n>"
// and logged as a warning, and the store starts empty; it is never
// overwritten. Callable from any thread.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Value.h"

namespace kit {

class UserDefaults : public std::enable_shared_from_this<UserDefaults> {
 public:
  using Path = std::filesystem::path;

  // The store, loaded from the current sandbox on first use.
  static UserDefaults& standardUserDefaults();
  // Forgets the loaded store without saving (as a crash would) so the next
  // standardUserDefaults() reloads from disk. Tests only; references taken
  // before the call must not be used after it.
  static void resetStandardUserDefaultsForTesting();

  UserDefaults(const UserDefaults&) = delete;
  UserDefaults& operator=(const UserDefaults&) = delete;

  // Nil when absent.
  Value objectForKey(std::string_view key) const;
  bool hasObjectForKey(std::string_view key) const;
  // Texts as stored, numbers in their text form; nullopt otherwise.
  std::optional<std::string> stringForKey(std::string_view key) const;
  // Numbers by value; texts as the phone reads them ("YES", "true", "1" are
  // YES; integers read the leading digits with their sign, "12abc" is 12).
  // Anything else, and an absent key, reads NO / 0.
  bool boolForKey(std::string_view key) const;
  std::int64_t integerForKey(std::string_view key) const;
  double doubleForKey(std::string_view key) const;
  // The stored array / dictionary, else nil.
  Value arrayForKey(std::string_view key) const;
  Value dictionaryForKey(std::string_view key) const;
  std::optional<Bytes> dataForKey(std::string_view key) const;

  // Setting nil removes the key. A value with no property-list form (null
  // inside, a text that is not UTF-8) is refused and logged: false, and the
  // key keeps its old value.
  bool setObject_forKey(const Value& value, std::string_view key);
  void setBool_forKey(bool value, std::string_view key) { setObject_forKey(Value(value), key); }
  void setInteger_forKey(std::int64_t value, std::string_view key) {
    setObject_forKey(Value(static_cast<long long>(value)), key);
  }
  void setDouble_forKey(double value, std::string_view key) { setObject_forKey(Value(value), key); }
  void removeObjectForKey(std::string_view key);

  // Writes now when there are unsaved changes; false when the write failed
  // (the changes stay pending and are tried again by the next save). During
  // the launch the save is posted to the main loop: true unless the store
  // cannot be written at all; a failure of the posted save is logged and
  // its changes are kept for the next save, as a failed synchronize's are.
  bool synchronize();

  const Path& filePath() const { return file_; }

 private:
  explicit UserDefaults(Path file);
  static void flushAtExit();
  void load();
  void setAsideCorruptFile(const std::string& reason);
  void changed();
  // Posts one save to the main loop unless one is posted or nothing is unsaved.
  void postSave();
  bool save(bool quietWhenFolderGone);

  const Path file_;
  mutable std::mutex mutex_;
  std::mutex writeMutex_;  // one write at a time, in the order the snapshots were taken
  Value values_{Dictionary()};
  std::uint64_t changes_ = 0;  // bumped by every change
  std::uint64_t saved_ = 0;    // the change count last written
  bool savePosted_ = false;
  bool writable_ = true;  // false when a corrupt file could not be set aside
};

}  // namespace kit
