#pragma once
// The stand-in of the phone's keychain: small secret items, each found by
// a service and an account, kept across runs. Each service's items are one
// property-list file in the keychain folder (the sandbox's Keychains
// folder, mode 0700), written with mode 0600 through a temporary file that
// is renamed over the old one, so a reader sees the old items or the new
// ones. Item values are never logged.
//
// A service's file name is the service escaped (letters, digits, ".", "-"
// and "_" kept, anything else and a leading "." as %XX) plus ".keychain",
// so no service name can reach outside the folder. A file that cannot be
// read as this service's items is renamed "<file>.corrupt-<n>" and logged;
// a read or delete that found it answers CorruptFileSetAside, a write goes
// on as if the service had no items. Never throws.
//
// Stateless apart from the folder: every call reads the files, so a new
// instance (a restarted process) sees what an earlier one wrote. Calls from
// any thread are serialised by one process-wide lock.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Bytes.h"

namespace kit {

class Keychain {
 public:
  using Path = std::filesystem::path;
  enum class Status {
    Success,
    ItemNotFound,
    InvalidParameter,     // empty or over-long names, names that are not UTF-8 or hold a NUL
    CorruptFileSetAside,  // the service's file was unreadable and is set aside
    IOError,              // the file could not be read or written
  };

  // The current sandbox's keychain folder.
  Keychain();
  explicit Keychain(Path folder);

  // Adds the item or replaces its value.
  Status setData(std::string_view service, std::string_view account, const Bytes& data);
  Status setText(std::string_view service, std::string_view account, std::string_view text);
  // The item's value; nullopt when there is none (the reason in *status).
  std::optional<Bytes> copyData(std::string_view service, std::string_view account, Status* status = nullptr) const;
  std::optional<std::string> copyText(std::string_view service, std::string_view account,
                                      Status* status = nullptr) const;
  Status deleteItem(std::string_view service, std::string_view account);
  // Every item of the service; ItemNotFound when it had none.
  Status deleteAllItems(std::string_view service);

  // The service's file name; nullopt for an empty or over-long name.
  static std::optional<std::string> fileNameForService(std::string_view service);
  static const char* statusName(Status status);
  const Path& folder() const { return folder_; }

 private:
  Path folder_;
};

}  // namespace kit
