/*
 * Keeps the items of each service in one property list file that is read and replaced as a whole.
 * A change checks its names, takes the mutex, loads the file, edits the dictionary in memory and
 * hands it to store(); copyData() stops after loading. The lock has to span load and store, or two
 * writers could start from the same contents and one change would be lost. Loading can itself
 * alter the disk, since an unreadable file is moved out of the way, so reads take the lock too.
 */
#include "data/Keychain.h"

#include <mutex>

#include "foundation/FileSystem.h"
#include "foundation/Log.h"
#include "foundation/PropertyList.h"
#include "foundation/Sandbox.h"
#include "foundation/Value.h"

namespace kit {

namespace {

constexpr const char* kLogCategory = "keychain";
constexpr std::size_t kMaxFileNameLength = 200;
constexpr const char* kServiceKey = "service";
constexpr const char* kItemsKey = "items";

// One mutex serves every Keychain object, because two of them may use the same folder.
std::mutex& keychainMutex() {
  static std::mutex mutex;
  return mutex;
}

// One service's items as read from its file.
struct ServiceFile {
  Keychain::Path path;
  Dictionary items;  // account -> data
  Keychain::Status status = Keychain::Status::Success;
};

// The service name inside must match the one asked for, so a file renamed to another service's
// name is refused. Checking that every value is data lets copyData() call asData() without testing
// the kind.
bool validItems(const Value& stored, std::string_view service) {
  if (!stored.isDictionary() || stored[kServiceKey].asString() != service || !stored[kItemsKey].isDictionary())
    return false;
  for (const auto& [account, value] : stored[kItemsKey].asDictionary())
    if (!value.isData()) return false;
  return true;
}

bool setAside(const Keychain::Path& file, std::string_view service, const std::string& reason) {
  if (auto aside = FileSystem::shared().setAside(file)) {
    Log::warning(kLogCategory, "unreadable keychain file of service " + std::string(service) + " (" + reason +
                                   ") set aside as " + aside->filename().string());
    return true;
  }
  Log::error(kLogCategory, "unreadable keychain file of service " + std::string(service) + " (" + reason +
                               ") could not be set aside");
  return false;
}

ServiceFile load(const Keychain::Path& folder, const std::string& fileName, std::string_view service) {
  ServiceFile file{folder / fileName, {}, Keychain::Status::Success};
  FileSystem& fs = FileSystem::shared();
  // A missing file is simply a service without items: setData() then creates it, and copyData()
  // answers ItemNotFound.
  if (!fs.exists(file.path)) return file;
  const std::optional<std::string> bytes = fs.read(file.path);
  if (!bytes) {
    // A failed read says nothing about the contents, so the file stays in place; IOError also
    // stops setData() before it could overwrite items it never saw.
    file.status = Keychain::Status::IOError;
    Log::error(kLogCategory, "cannot read the keychain file of service " + std::string(service));
    return file;
  }
  std::string reason;
  const Value stored = PropertyList::fromData(*bytes, &reason);
  if (!validItems(stored, service)) {
    const bool moved = setAside(file.path, service, reason.empty() ? "not this service's items" : reason);
    // Once the file is moved, its name is free for a new one. If the move failed, the old contents
    // still sit there, and IOError keeps setData() from replacing them.
    file.status = moved ? Keychain::Status::CorruptFileSetAside : Keychain::Status::IOError;
    return file;
  }
  file.items = stored[kItemsKey].asDictionary();
  return file;
}

bool ensureFolder(const Keychain::Path& folder) {
  FileSystem& fs = FileSystem::shared();
  if (fs.isFolder(folder)) return true;
  if (!fs.makeFolders(folder)) return false;
  // Only a folder made here gets these permissions; an existing one returned earlier, unchanged.
  fs.setPermissions(folder, 0700);
  return true;
}

// The new contents go to a 0600 file beside the old one, reach the disk,
// and then replace it in one rename.
Keychain::Status store(const Keychain::Path& folder, const ServiceFile& file, std::string_view service) {
  FileSystem& fs = FileSystem::shared();
  // A service without items has no file, so removing the last item deletes it. Syncing the folder
  // then makes the deletion itself last through a crash.
  if (file.items.empty()) {
    if (!fs.remove(file.path)) return Keychain::Status::IOError;
    fs.syncFolder(folder);
    return Keychain::Status::Success;
  }
  Value contents = Value::dictionary({{kServiceKey, Value(std::string(service))}, {kItemsKey, Value(file.items)}});
  std::string reason;
  const std::optional<std::string> xml = PropertyList::toXML(contents, &reason);
  // Contents that can't be expressed as a property list came from the caller, hence this status;
  // the old file has not been touched.
  if (!xml) return Keychain::Status::InvalidParameter;
  if (!ensureFolder(folder)) return Keychain::Status::IOError;
  std::string error;
  if (!fs.writeAtomically(file.path, *xml, FileSystem::WriteOptions{0600, true}, &error)) {
    // The reason names the file, which is named after the service; no item is in it.
    Log::error(kLogCategory, "cannot write the keychain file of service " + std::string(service) + ": " + error);
    return Keychain::Status::IOError;
  }
  return Keychain::Status::Success;
}

bool isSafe(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
         c == '_';
}

}  // namespace

Keychain::Keychain() : folder_(Sandbox::keychain()) {}

Keychain::Keychain(Path folder) : folder_(std::move(folder)) {}

// Percent-encodes unsafe bytes, so a service name can't reach outside the folder: "a/b" becomes
// "a%2Fb.keychain". '%' is encoded too, which keeps different services on different names. A
// leading dot is escaped, turning ".x" into "%2Ex.keychain", so the file is not hidden.
std::optional<std::string> Keychain::fileNameForService(std::string_view service) {
  if (service.empty()) return std::nullopt;
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string name;
  for (std::size_t i = 0; i < service.size(); ++i) {
    // Where plain char is signed, bytes from 0x80 up would be negative and index kHex out of
    // bounds. As unsigned, 0xC3 gives 12 and 3, written "%C3".
    const auto c = static_cast<unsigned char>(service[i]);
    if (isSafe(static_cast<char>(c)) && !(i == 0 && c == '.')) {
      name += static_cast<char>(c);
    } else {
      name += '%';
      name += kHex[c >> 4];
      name += kHex[c & 0xF];
    }
  }
  name += ".keychain";
  // The limit applies after encoding and includes the 9 characters of the suffix, leaving room for
  // 191 plain characters or 63 escaped bytes.
  if (name.size() > kMaxFileNameLength) return std::nullopt;
  return name;
}

Keychain::Status Keychain::setData(std::string_view service, std::string_view account, const Bytes& data) {
  const auto fileName = fileNameForService(service);
  if (!fileName || account.empty()) return Status::InvalidParameter;
  std::lock_guard lock(keychainMutex());
  // A corrupt file is set aside by load(); the new item starts a fresh one.
  ServiceFile file = load(folder_, *fileName, service);
  // CorruptFileSetAside passes on purpose, with items empty. The caller then gets the status of
  // store(), and the set-aside shows only in the log.
  if (file.status == Status::IOError) return file.status;
  file.items.set(std::string(account), Value(data));
  return store(folder_, file, service);
}

Keychain::Status Keychain::setText(std::string_view service, std::string_view account, std::string_view text) {
  return setData(service, account, bytesOf(text));
}

std::optional<Bytes> Keychain::copyData(std::string_view service, std::string_view account, Status* status) const {
  auto answer = [status](Status s) {
    if (status) *status = s;
  };
  const auto fileName = fileNameForService(service);
  if (!fileName || account.empty()) {
    answer(Status::InvalidParameter);
    return std::nullopt;
  }
  std::lock_guard lock(keychainMutex());
  ServiceFile file = load(folder_, *fileName, service);
  // A corrupt file is reported once: this call answers CorruptFileSetAside, and the next finds no
  // file and answers ItemNotFound.
  if (file.status != Status::Success) {
    answer(file.status);
    return std::nullopt;
  }
  const Value* value = file.items.find(account);
  if (!value) {
    answer(Status::ItemNotFound);
    return std::nullopt;
  }
  answer(Status::Success);
  // `value` points into the local `file`, so the bytes are copied into the result before that goes
  // away.
  return value->asData();
}

std::optional<std::string> Keychain::copyText(std::string_view service, std::string_view account,
                                              Status* status) const {
  auto data = copyData(service, account, status);
  if (!data) return std::nullopt;
  return textOf(*data);
}

Keychain::Status Keychain::deleteItem(std::string_view service, std::string_view account) {
  const auto fileName = fileNameForService(service);
  if (!fileName || account.empty()) return Status::InvalidParameter;
  std::lock_guard lock(keychainMutex());
  ServiceFile file = load(folder_, *fileName, service);
  if (file.status != Status::Success) return file.status;
  // Nothing is written when the account is absent.
  if (!file.items.remove(account)) return Status::ItemNotFound;
  return store(folder_, file, service);
}

Keychain::Status Keychain::deleteAllItems(std::string_view service) {
  const auto fileName = fileNameForService(service);
  if (!fileName) return Status::InvalidParameter;
  std::lock_guard lock(keychainMutex());
  ServiceFile file = load(folder_, *fileName, service);
  if (file.status != Status::Success) return file.status;
  if (file.items.empty()) return Status::ItemNotFound;
  // With no items left, store() deletes the file. Loading first means a corrupt file is set aside
  // and reported instead of being deleted here.
  file.items.clear();
  return store(folder_, file, service);
}

const char* Keychain::statusName(Status status) {
  switch (status) {
    case Status::Success: return "success";
    case Status::ItemNotFound: return "item not found";
    case Status::InvalidParameter: return "invalid parameter";
    case Status::CorruptFileSetAside: return "corrupt file set aside";
    case Status::IOError: return "I/O error";
  }
  return "error";
}

}  // namespace kit
