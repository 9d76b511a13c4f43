/*
 * Answers what device the process runs on, from one shared set of facts under a mutex, and
 * supplies a random identifier stored in the sandbox. The interface address and the identifier are
 * fetched on first request and then cached. A new identifier is written at once, or, while
 * LaunchHold is held, waits in a pending slot. That slot has its own mutex and is emptied by a
 * main loop task, a normal exit or a reset, whichever comes first.
 */
#include "foundation/DeviceProfile.h"

#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <sys/socket.h>

#include <cstdio>
#include <cstdlib>
#include <random>

#include "foundation/FileSystem.h"
#include "foundation/LaunchHold.h"
#include "foundation/Log.h"
#include "foundation/PropertyList.h"
#include "foundation/RunLoop.h"
#include "foundation/Sandbox.h"
#include "foundation/TestResets.h"

namespace kit {

namespace {

constexpr const char* kLogCategory = "device";
constexpr const char* kIdentifierKey = "identifier";
constexpr std::size_t kIdentifierLength = 40;

// Accepts just the form makeIdentifier produces; a stored value that was cut short or has
// upper-case letters is refused and replaced.
bool isIdentifier(const std::string& s) {
  if (s.size() != kIdentifierLength) return false;
  for (char c : s)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

std::string makeIdentifier() {
  static constexpr char kHex[] = "0123456789abcdef";
  std::random_device entropy;
  std::string out;
  out.reserve(kIdentifierLength);
  while (out.size() < kIdentifierLength) {
    // Each word yields eight digits, lowest four bits first, so 40 digits take five words:
    // 0x1234ABCD adds "dcba4321".
    unsigned word = entropy();
    for (int i = 0; i < 8 && out.size() < kIdentifierLength; ++i, word >>= 4) out.push_back(kHex[word & 0xF]);
  }
  return out;
}

// KTLO_SCREEN="375x667" pretends to be a phone of that size (points).
void applyScreenSetting(double& width, double& height) {
  const char* setting = std::getenv("KTLO_SCREEN");
  if (!setting) return;
  double w = 0, h = 0;
  char rest = 0;
  // The extra %c detects trailing text: "375x667" fills two values and passes, "375x667pt" fills
  // three and is refused. Each side must be from 100 to 2000; otherwise the size stays as it was.
  if (std::sscanf(setting, "%lfx%lf%c", &w, &h, &rest) == 2 && w >= 100 && h >= 100 && w <= 2000 && h <= 2000) {
    width = w;
    height = h;
  } else {
    Log::warning(kLogCategory, std::string("KTLO_SCREEN is not WIDTHxHEIGHT in points: ") + setting);
  }
}

void keep(const std::string& file, const std::string& identifier) {
  std::string error;
  // A failed write is only logged, and the caller goes on using the identifier from memory.
  if (!PropertyList::writeFile(Value::dictionary({{kIdentifierKey, identifier}}), file, &error))
    Log::error(kLogCategory, "cannot keep the device identifier: " + error);
}

// An identifier made during the launch, written once the first screen is up.
struct Pending {
  std::string file, identifier;
};
// Held only while the slot is examined or changed, not during file writes.
std::mutex gPendingMutex;
std::optional<Pending>& pending() {
  static auto* slot = new std::optional<Pending>();  // the exit's write still reaches it
  return *slot;
}

void keepPending() {
  std::optional<Pending> due;
  {
    std::lock_guard lock(gPendingMutex);
    // Swapping empties the slot under the lock, so of several callers just one writes the
    // identifier and the others find nothing due.
    due.swap(pending());
  }
  // An installation removed meanwhile has nothing left to keep.
  if (due && FileSystem::shared().isFolder(std::filesystem::path(due->file).parent_path()))
    keep(due->file, due->identifier);
}

void keepAfterLaunch(const std::string& file, const std::string& identifier) {
  static std::once_flag exitOnce;
  std::call_once(exitOnce, [] { std::atexit(&keepPending); });
  std::optional<Pending> other;
  bool post;
  {
    std::lock_guard lock(gPendingMutex);
    // A filled slot already has a task posted for it, so only an empty one needs a new post.
    post = !pending();
    // If the sandbox moved while file A was waiting, A is written right away below and B takes the
    // slot. A newer identifier for the same file simply replaces the older one.
    if (pending() && pending()->file != file) other = std::move(pending());
    pending() = Pending{file, identifier};
  }
  if (other) keep(other->file, other->identifier);
  if (post) RunLoop::main().post(&keepPending);
}

}  // namespace

DeviceProfile& DeviceProfile::current() {
  static DeviceProfile* profile = [] {
    auto* made = new DeviceProfile;  // lives for the process
    addResetForTesting([made] { made->reset(); });
    return made;
  }();
  return *profile;
}

DeviceProfile::DeviceProfile() { applyScreenSetting(facts_.screenWidth, facts_.screenHeight); }

void DeviceProfile::reset() {
  keepPending();  // read back below, so on disk first
  Facts fresh;
  applyScreenSetting(fresh.screenWidth, fresh.screenHeight);
  std::lock_guard lock(mutex_);
  facts_ = std::move(fresh);
  // Clearing these caches sends the next macAddress() to the host and the next deviceIdentifier()
  // to the sandbox file.
  macAddressRead_ = false;
  identifierOverride_.reset();
  identifierRoot_.clear();
  identifier_.clear();
}

std::optional<std::string> DeviceProfile::hostInterfaceAddress() {
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return std::nullopt;
  std::optional<std::string> found;
  for (ifaddrs* it = list; it && !found; it = it->ifa_next) {
    // An interface entry may have no address at all, hence the null test first; AF_PACKET entries
    // are the ones carrying a hardware address.
    if (!it->ifa_addr || it->ifa_addr->sa_family != AF_PACKET || (it->ifa_flags & IFF_LOOPBACK)) continue;
    const auto* link = reinterpret_cast<const sockaddr_ll*>(it->ifa_addr);
    if (link->sll_halen != 6) continue;
    const unsigned char* a = link->sll_addr;
    // The OR is zero only if all six bytes are zero, which is no usable address.
    if ((a[0] | a[1] | a[2] | a[3] | a[4] | a[5]) == 0) continue;
    // Six pairs of digits, five colons and the closing null make 18.
    char text[18];
    std::snprintf(text, sizeof text, "%02X:%02X:%02X:%02X:%02X:%02X", a[0], a[1], a[2], a[3], a[4], a[5]);
    found = text;
  }
  ::freeifaddrs(list);
  return found;
}

std::string DeviceProfile::deviceIdentifier() const {
  // Every request header asks: the file's path is made only when the
  // sandbox has moved.
  const Sandbox::Path root = Sandbox::root();
  // Held through loading as well, so two threads asking first cannot make two different
  // identifiers. The pending slot's mutex may be taken inside this one; reset() finishes with the
  // slot before locking here.
  std::lock_guard lock(mutex_);
  // The override wins without touching the file or the cached identifier, which serves again once
  // the override is removed.
  if (identifierOverride_) return *identifierOverride_;
  if (identifierRoot_ != root.native() || identifier_.empty()) {
    identifier_ = loadOrMakeIdentifier((Sandbox::library() / "DeviceIdentifier.plist").string());
    identifierRoot_ = root.native();
  }
  return identifier_;
}

std::string DeviceProfile::loadOrMakeIdentifier(const std::string& file) {
  FileSystem& fs = FileSystem::shared();
  if (fs.exists(file)) {
    std::string error;
    const Value stored = PropertyList::readFile(file, &error);
    const Value& id = stored[kIdentifierKey];
    if (id.isString() && isIdentifier(id.asString())) return id.asString();
    // Moves the bad file out of the way, so its content is not overwritten by the new identifier.
    const auto aside = fs.setAside(file);
    Log::warning(kLogCategory, "unreadable device identifier file" +
                                   (aside ? " set aside as " + aside->filename().string() : std::string()) +
                                   ", making a new identifier" + (error.empty() ? std::string() : ": " + error));
  }
  std::string made = makeIdentifier();
  // During the launch the write is postponed, yet the identifier is returned and used immediately.
  if (LaunchHold::isHeld())
    keepAfterLaunch(file, made);
  else
    keep(file, made);
  return made;
}

// Getters copy under the lock, so no caller keeps a reference into facts that a setter may be
// changing.
#define KIT_FACT_GETTER(type, name) \
  type DeviceProfile::name() const { \
    std::lock_guard lock(mutex_);     \
    return facts_.name;               \
  }
KIT_FACT_GETTER(std::string, model)
KIT_FACT_GETTER(std::string, machine)
KIT_FACT_GETTER(std::string, systemName)
KIT_FACT_GETTER(std::string, systemVersion)
KIT_FACT_GETTER(std::optional<std::string>, systemBuildVersion)
KIT_FACT_GETTER(double, screenWidth)
KIT_FACT_GETTER(double, screenHeight)
KIT_FACT_GETTER(double, screenScale)
KIT_FACT_GETTER(std::optional<std::string>, carrierName)
KIT_FACT_GETTER(std::optional<std::string>, radioAccessTechnology)
#undef KIT_FACT_GETTER

std::optional<std::string> DeviceProfile::macAddress() const {
  std::lock_guard lock(mutex_);
  // Asked of the host when first wanted: few starts need it.
  if (!macAddressRead_) {
    facts_.macAddress = hostInterfaceAddress();
    // The flag, not the value, records that the host was asked, so a result of nullopt is also
    // kept and not looked up again.
    macAddressRead_ = true;
  }
  return facts_.macAddress;
}

#define KIT_FACT_SETTER(type, setter, field) \
  void DeviceProfile::setter(type value) {   \
    std::lock_guard lock(mutex_);            \
    facts_.field = std::move(value);         \
  }
KIT_FACT_SETTER(std::string, setModel, model)
KIT_FACT_SETTER(std::string, setMachine, machine)
KIT_FACT_SETTER(std::string, setSystemName, systemName)
KIT_FACT_SETTER(std::string, setSystemVersion, systemVersion)
KIT_FACT_SETTER(std::optional<std::string>, setSystemBuildVersion, systemBuildVersion)
KIT_FACT_SETTER(double, setScreenScale, screenScale)
KIT_FACT_SETTER(std::optional<std::string>, setCarrierName, carrierName)
KIT_FACT_SETTER(std::optional<std::string>, setRadioAccessTechnology, radioAccessTechnology)
#undef KIT_FACT_SETTER

void DeviceProfile::setMacAddress(std::optional<std::string> value) {
  std::lock_guard lock(mutex_);
  facts_.macAddress = std::move(value);
  // Without this the next macAddress() would replace the given value with the host's; it also lets
  // nullopt stand as "no address".
  macAddressRead_ = true;
}

void DeviceProfile::setDeviceIdentifier(std::optional<std::string> value) {
  std::lock_guard lock(mutex_);
  identifierOverride_ = std::move(value);
}

void DeviceProfile::setScreenSize(double width, double height) {
  // Takes the size as given; the limits of 100 to 2000 apply only to KTLO_SCREEN.
  std::lock_guard lock(mutex_);
  facts_.screenWidth = width;
  facts_.screenHeight = height;
}

}  // namespace kit
