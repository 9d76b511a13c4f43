/*
 * Gathers the facts and text forms the analytics code needs. Most functions read their source anew
 * on each call: user defaults, the device profile, the kernel's interface list or a reachability
 * probe. Only the event container lives on between calls, as one process-wide map that callers
 * change through the returned reference. The exception row draws these together: it joins the
 * name, reason and stack of an exception with the device facts and a time stamp, and returns them
 * as JSON text.
 */
#include "analytics/KLAUtil.h"

#include <ifaddrs.h>
#include <linux/if_link.h>
#include <net/if.h>
#include <netpacket/packet.h>

#include <cstring>

#include "analytics/KLAConstants.h"
#include "analytics/KLADeviceInfo.h"
#include "analytics/KLAEvent.h"
#include "analytics/KLAException.h"
#include "analytics/KLAReachability.h"
#include "foundation/BuildSettings.h"
#include "foundation/Date.h"
#include "foundation/DeviceProfile.h"
#include "foundation/Strings.h"
#include "foundation/TestResets.h"
#include "foundation/TextForms.h"
#include "foundation/UserDefaults.h"
#include "ui/Application.h"

namespace {

constexpr const char* kSessionTimesKey = "session_times";
constexpr const char* kFirstUseKey = "kla_fs";
// Both limits count UTF-16 units, not bytes, because they are compared with kit::utf16Length.
constexpr std::size_t kErrorNameLimit = 1024;
constexpr std::size_t kCallStackLimit = 10240;

// A missing text is tested first, so the dereference is reached only when there is one. A text
// such as " \n" trims to nothing and fails like a missing one.
bool hasText(const std::optional<std::string>& text) {
  return text && !kit::trim(*text, kit::CharacterSet::WhitespaceAndNewlines).empty();
}

// The sums of the sent and received counters of the link-level entries.
struct ByteCounts {
  std::uint32_t sent = 0;
  std::uint32_t received = 0;
};

// Walks one snapshot of the interfaces. When getifaddrs fails there is no list to free, and the
// zeros the struct starts with are returned.
ByteCounts interfaceByteCounts() {
  ByteCounts counts;
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return counts;
  for (ifaddrs* entry = list; entry; entry = entry->ifa_next) {
    // getifaddrs lists an interface once per address family, and only the AF_PACKET entry carries
    // the link counters. Without this test the cast of ifa_data below would read data of another
    // kind.
    if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_PACKET) continue;
    if (!(entry->ifa_flags & (IFF_UP | IFF_RUNNING))) continue;
    // Two characters are compared, so every interface whose name begins with "lo" is left out, not
    // just "lo" itself.
    if (!entry->ifa_data || !entry->ifa_name || std::strncmp(entry->ifa_name, "lo", 2) == 0) continue;
    const auto* stats = static_cast<const rtnl_link_stats*>(entry->ifa_data);
    // The sums are unsigned 32-bit, so going past 4294967295 starts again from 0 and is well
    // defined, which a signed sum would not be.
    counts.sent += stats->tx_bytes;
    counts.received += stats->rx_bytes;
  }
  ::freeifaddrs(list);
  return counts;
}

std::string joinedFrames(const std::vector<std::string>& frames) { return kit::join(frames, "\n"); }

}  // namespace

bool KLAUtil::validateAppkey(const std::optional<std::string>& appKey) { return hasText(appKey); }
bool KLAUtil::validateEventId(const std::optional<std::string>& eventId) { return hasText(eventId); }

std::int64_t KLAUtil::getTimeStamp() { return kit::Date::now().wholeMillisecondsSince1970(); }

// The map is created on first use and never deleted, so a reference to it stays valid even while
// statics are destroyed at exit. The test reset empties the same map instead of replacing it,
// which keeps references already handed out usable.
std::unordered_map<std::string, KLAEvent>& KLAUtil::eventContainer() {
  static auto* container = [] {
    auto* made = new std::unordered_map<std::string, KLAEvent>;
    made->reserve(10);
    kit::addResetForTesting([made] { made->clear(); });
    return made;
  }();
  return *container;
}

std::optional<std::string> KLAUtil::parseDictToJson(const kit::Value& dictionary) {
  if (dictionary.isNil()) return std::nullopt;
  return dictionary.toJSON();
}

// Empty data is answered before the parser is called. The shape is checked after parsing, so valid
// JSON such as [1] gives nil here, while parseJsonToArray accepts it.
kit::Value KLAUtil::parseJsonToDict(const kit::Bytes& data) {
  if (data.empty()) return kit::Value();
  kit::Value value = kit::Value::fromJSONData(data);
  return value.isDictionary() ? value : kit::Value();
}

kit::Value KLAUtil::parseJsonToArray(const kit::Bytes& data) {
  if (data.empty()) return kit::Value();
  kit::Value value = kit::Value::fromJSONData(data);
  return value.isArray() ? value : kit::Value();
}

bool KLAUtil::isHorizontal() {
  auto orientation = kit::Application::shared().statusBarOrientation();
  return orientation == kit::InterfaceOrientation::LandscapeLeft ||
         orientation == kit::InterfaceOrientation::LandscapeRight;
}

std::int64_t KLAUtil::getSessionTimes() {
  return kit::UserDefaults::standardUserDefaults().integerForKey(kSessionTimesKey);
}

void KLAUtil::setSessionTimes(std::int64_t times) {
  kit::UserDefaults::standardUserDefaults().setInteger_forKey(times, kSessionTimesKey);
}

// The text is stored as given; the yyyyMMdd form is up to the caller, as nothing here checks it.
void KLAUtil::setFirstUseTime(const std::string& yyyyMMdd) {
  kit::UserDefaults::standardUserDefaults().setObject_forKey(kit::Value(yyyyMMdd), kFirstUseKey);
}

std::optional<std::string> KLAUtil::getFirstUseTime() {
  return kit::UserDefaults::standardUserDefaults().stringForKey(kFirstUseKey);
}

std::string KLAUtil::getOSVersion() {
  auto& device = kit::DeviceProfile::current();
  return device.systemName() + "|" + device.systemVersion();
}

// Height comes first, and %.0f rounds to whole points, so a screen 320 wide and 568 high gives
// "568x320".
std::string KLAUtil::getScreenResolution() {
  auto& device = kit::DeviceProfile::current();
  return kit::format("%.0fx%.0f", {device.screenHeight(), device.screenWidth()});
}

std::string KLAUtil::getDeviceType() { return kit::DeviceProfile::current().machine(); }

// The carrier name must match in full; a name with anything added to it falls through to -1, the
// same answer as having no carrier.
std::int32_t KLAUtil::getCarrier() {
  auto name = kit::DeviceProfile::current().carrierName();
  if (!name) return -1;
  if (*name == "中国电信") return 0;
  if (*name == "中国移动") return 1;
  if (*name == "中国联通") return 2;
  return -1;
}

// Makes a new probe for the configured host on each call. Any status not listed, including no
// connection, ends in the default branch.
std::string KLAUtil::getNetworkInfo() {
  auto probe = KLAReachability::reachabilityWithHostName(kit::BuildSettings::get(KLAConstants::kNetworkHostSetting));
  switch (probe.currentReachabilityStatus()) {
    case KLAReachability::ReachableViaWiFi:
      return "WIFI";
    case KLAReachability::ReachableVia2G:
      return "2G";
    case KLAReachability::ReachableVia3G:
      return "3G";
    case KLAReachability::ReachableVia4G:
      return "4G";
    default:
      return "-1";
  }
}

std::string KLAUtil::getUDID() { return kit::DeviceProfile::current().deviceIdentifier(); }

// Each of the two getters takes its own snapshot, so a pair of calls can describe slightly
// different moments. The cast keeps the 32 bits: a sum of 3000000000 comes back as -1294967296, so
// callers must be ready for negative values.
std::int32_t KLAUtil::getUploadByte() { return static_cast<std::int32_t>(interfaceByteCounts().sent); }
std::int32_t KLAUtil::getDownloadByte() { return static_cast<std::int32_t>(interfaceByteCounts().received); }

std::string KLAUtil::getSdkVersion() { return "1.2.3"; }

// Only the handed-in stack is cut to its limit; the exception's own symbols go in whole. With name
// "A", reason "b" and frames "f1" and "f2", error_name is "A,b" and error_msg is "A,b,f1", a line
// break and "f2".
std::string KLAUtil::handleException_withCallStack(const KLAException& exception,
                                                   const std::vector<std::string>& callStack) {
  std::string stack;
  if (!exception.callStackSymbols().empty()) {
    stack = joinedFrames(exception.callStackSymbols());
  } else {
    stack = joinedFrames(callStack);
    if (kit::utf16Length(stack) > kCallStackLimit) stack = kit::substringToIndex(stack, kCallStackLimit);
  }
  std::string name = exception.name() + "," + exception.reason();
  // Cutting happens before the row is filled, so error_name and the start of error_msg hold the
  // same shortened text.
  if (kit::utf16Length(name) > kErrorNameLimit) name = kit::substringToIndex(name, kErrorNameLimit);

  auto& device = KLADeviceInfo::getDevice();
  kit::Value row{kit::Dictionary()};
  row.set("app_key", kit::Value(device.APP_KEY()));
  row.set("d", device.DEVICE_TYPE());
  row.set("c", kit::Value(device.APP_VERSION()));
  row.set("os", device.OS_VERSION());
  row.set("error_name", name);
  row.set("error_msg", name + "," + stack);
  row.set("time", static_cast<long long>(getTimeStamp()));
  return row.toJSON();
}
