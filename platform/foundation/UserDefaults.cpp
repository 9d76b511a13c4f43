#include "foundation/UserDefaults.h"

#include <cstdlib>

#include "foundation/Bundle.h"
#include "foundation/FileSystem.h"
#include "foundation/LaunchHold.h"
#include "foundation/Log.h"
#include "foundation/PropertyList.h"
#include "foundation/RunLoop.h"
#include "foundation/Sandbox.h"
#include "foundation/TextForms.h"

namespace kit {

namespace {

constexpr const char* kLogCategory = "defaults";
constexpr const char* kDefaultFileStem = "com.KT.KTLO";

std::mutex gStandardMutex;
// Never destroyed, so the exit flush can still reach it.
std::shared_ptr<UserDefaults>& standardSlot() {
  static auto* slot = new std::shared_ptr<UserDefaults>();
  return *slot;
}

UserDefaults::Path preferencesFile() {
  std::string stem = Bundle::mainBundle().bundleIdentifier();
  if (stem.empty() || stem == "." || stem == ".." || stem.find('/') != std::string::npos) stem = kDefaultFileStem;
  return Sandbox::preferences() / (stem + ".plist");
}

// The same stored form: the same kinds all the way down (1, YES and 1.0 are
// equal values but different entries in the file).
bool sameStoredValue(const Value& a, const Value& b) {
  if (a.type() != b.type()) return false;
  if (a.isArray()) {
    const auto& x = a.asArray();
    const auto& y = b.asArray();
    if (x.size() != y.size()) return false;
    for (std::size_t i = 0; i < x.size(); ++i)
      if (!sameStoredValue(x[i], y[i])) return false;
    return true;
  }
  if (a.isDictionary()) {
    const auto& x = a.asDictionary();
    const auto& y = b.asDictionary();
    if (x.size() != y.size()) return false;
    for (auto i = x.begin(), j = y.begin(); i != x.end(); ++i, ++j)
      if (i->first != j->first || !sameStoredValue(i->second, j->second)) return false;
    return true;
  }
  return a == b;
}

}  // namespace

UserDefaults& UserDefaults::standardUserDefaults() {
  static std::once_flag exitOnce;
  std::shared_ptr<UserDefaults> instance;
  {
    std::lock_guard lock(gStandardMutex);
    auto& slot = standardSlot();
    if (!slot) {
      slot.reset(new UserDefaults(preferencesFile()));
      slot->load();
    }
    instance = slot;
  }
  std::call_once(exitOnce, [] { std::atexit(&UserDefaults::flushAtExit); });
  return *instance;
}

void UserDefaults::resetStandardUserDefaultsForTesting() {
  std::shared_ptr<UserDefaults> old;
  {
    std::lock_guard lock(gStandardMutex);
    old.swap(standardSlot());
  }
}

void UserDefaults::flushAtExit() {
  std::shared_ptr<UserDefaults> instance;
  {
    std::lock_guard lock(gStandardMutex);
    instance = standardSlot();
  }
  if (instance) instance->save(true);
}

UserDefaults::UserDefaults(Path file) : file_(std::move(file)) {}

void UserDefaults::load() {
  if (!FileSystem::shared().exists(file_)) {
    Log::debug(kLogCategory, "no saved defaults at " + file_.filename().string());
    return;
  }
  std::string error;
  Value stored = PropertyList::readFile(file_, &error);
  if (!stored.isDictionary()) {
    setAsideCorruptFile(error.empty() ? "not a dictionary" : error);
    return;
  }
  std::lock_guard lock(mutex_);
  values_ = std::move(stored);
  Log::debug(kLogCategory, "loaded " + std::to_string(values_.count()) + " defaults");
}

void UserDefaults::setAsideCorruptFile(const std::string& reason) {
  if (auto aside = FileSystem::shared().setAside(file_)) {
    Log::warning(kLogCategory, "unreadable preferences file " + file_.filename().string() + " (" + reason +
                                   ") set aside as " + aside->filename().string() + "; starting empty");
    return;
  }
  std::lock_guard lock(mutex_);
  writable_ = false;
  Log::error(kLogCategory, "unreadable preferences file " + file_.filename().string() + " (" + reason +
                               ") could not be set aside; defaults will not be saved this run");
}

Value UserDefaults::objectForKey(std::string_view key) const {
  std::lock_guard lock(mutex_);
  return values_[key];
}

bool UserDefaults::hasObjectForKey(std::string_view key) const {
  std::lock_guard lock(mutex_);
  return values_.contains(key);
}

std::optional<std::string> UserDefaults::stringForKey(std::string_view key) const {
  const Value v = objectForKey(key);
  if (v.isString()) return v.asString();
  if (v.isNumber()) return describe(v);
  return std::nullopt;
}

bool UserDefaults::boolForKey(std::string_view key) const {
  return boolOf(objectForKey(key));
}

std::int64_t UserDefaults::integerForKey(std::string_view key) const {
  return integerOf(objectForKey(key));
}

double UserDefaults::doubleForKey(std::string_view key) const {
  return doubleOf(objectForKey(key));
}

Value UserDefaults::arrayForKey(std::string_view key) const {
  Value v = objectForKey(key);
  return v.isArray() ? v : Value();
}

Value UserDefaults::dictionaryForKey(std::string_view key) const {
  Value v = objectForKey(key);
  return v.isDictionary() ? v : Value();
}

std::optional<Bytes> UserDefaults::dataForKey(std::string_view key) const {
  const Value v = objectForKey(key);
  if (v.isData()) return v.asData();
  return std::nullopt;
}

bool UserDefaults::setObject_forKey(const Value& value, std::string_view key) {
  if (value.isNil()) {
    removeObjectForKey(key);
    return true;
  }
  std::string reason;
  if (!PropertyList::isPropertyListValue(Value::dictionary({{std::string(key), value}}), &reason)) {
    Log::error(kLogCategory, "refused the value for " + std::string(key) + ": " + reason);
    return false;
  }
  {
    std::lock_guard lock(mutex_);
    // The value it already has is no change: nothing to write.
    if (const Value* old = values_.asDictionary().find(key); old && sameStoredValue(*old, value)) return true;
    values_.set(std::string(key), value);
  }
  changed();
  return true;
}

void UserDefaults::removeObjectForKey(std::string_view key) {
  {
    std::lock_guard lock(mutex_);
    if (!values_.contains(key)) return;
    values_.remove(key);
  }
  changed();
}

bool UserDefaults::synchronize() {
  if (!LaunchHold::isHeld()) return save(false);
  // During the launch the save waits for the loop's first turn (or the exit).
  {
    std::lock_guard lock(mutex_);
    if (!writable_ && changes_ != saved_) return false;
  }
  postSave();
  return true;
}

void UserDefaults::changed() {
  {
    std::lock_guard lock(mutex_);
    ++changes_;
  }
  postSave();
}

void UserDefaults::postSave() {
  {
    std::lock_guard lock(mutex_);
    if (savePosted_ || changes_ == saved_) return;
    savePosted_ = true;
  }
  // Weak: a store dropped by the test reset before the loop runs saves nothing.
  RunLoop::main().post([weak = weak_from_this()] {
    auto self = weak.lock();
    if (!self) return;
    {
      std::lock_guard lock(self->mutex_);
      self->savePosted_ = false;
    }
    self->save(false);
  });
}

bool UserDefaults::save(bool quietWhenFolderGone) {
  std::lock_guard writing(writeMutex_);
  Value snapshot;
  std::uint64_t version;
  {
    std::lock_guard lock(mutex_);
    if (changes_ == saved_) return true;
    if (!writable_) return false;
    snapshot = values_;
    version = changes_;
  }
  // At exit after the sandbox was removed there is nothing left to keep.
  if (quietWhenFolderGone && !FileSystem::shared().isFolder(file_.parent_path())) return true;
  std::string error;
  if (!PropertyList::writeFile(snapshot, file_, &error)) {
    Log::error(kLogCategory, "cannot save defaults: " + error);
    return false;
  }
  std::lock_guard lock(mutex_);
  saved_ = version;
  return true;
}

}  // namespace kit
