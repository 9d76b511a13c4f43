#include "net/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <mutex>

#include "foundation/DeviceProfile.h"
#include "foundation/NotificationCenter.h"
#include "foundation/RunLoop.h"
#include "foundation/Timer.h"

namespace kit {

namespace {

enum class Link { None, WiFi, Cellular };

std::mutex gMutex;
std::optional<Link> gOverride;
std::optional<NetworkStatus> gLastAnnounced;
std::shared_ptr<Timer> gMonitor;  // main thread only

Link hostLink() {
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return Link::None;
  bool up = false;
  for (ifaddrs* it = list; it && !up; it = it->ifa_next) {
    if (!it->ifa_addr) continue;
    const int family = it->ifa_addr->sa_family;
    if (family != AF_INET && family != AF_INET6) continue;
    const unsigned flags = it->ifa_flags;
    up = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
  }
  ::freeifaddrs(list);
  return up ? Link::WiFi : Link::None;
}

NetworkStatus cellularStatus() {
  auto radio = DeviceProfile::current().radioAccessTechnology();
  if (!radio) return NetworkStatus::ReachableViaWWAN;
  if (*radio == radio::kLTE) return NetworkStatus::ReachableVia4G;
  if (*radio == radio::kEdge || *radio == radio::kGPRS) return NetworkStatus::ReachableVia2G;
  return NetworkStatus::ReachableVia3G;
}

NetworkStatus statusOf(Link link) {
  switch (link) {
    case Link::None: return NetworkStatus::NotReachable;
    case Link::WiFi: return NetworkStatus::ReachableViaWiFi;
    case Link::Cellular: return cellularStatus();
  }
  return NetworkStatus::NotReachable;
}

void postChange(NetworkStatus status) {
  const int code = static_cast<int>(status);
  Value info = Value::dictionary({{Reachability::kStatusKey, code}, {Reachability::kLinkKey, Reachability::linkCode(status)}});
  NotificationCenter::defaultCenter().post(notifications::kReachabilityChanged, Value(code), info);
}

}  // namespace

std::shared_ptr<Reachability> Reachability::reachabilityForInternetConnection() {
  return std::shared_ptr<Reachability>(new Reachability(""));
}

std::shared_ptr<Reachability> Reachability::reachabilityWithHostName(std::string hostName) {
  return std::shared_ptr<Reachability>(new Reachability(std::move(hostName)));
}

NetworkStatus Reachability::currentReachabilityStatus() const { return networkStatus(); }

NetworkStatus Reachability::networkStatus() {
  std::optional<Link> fixed;
  {
    std::lock_guard lock(gMutex);
    fixed = gOverride;
  }
  return statusOf(fixed ? *fixed : hostLink());
}

int Reachability::linkCode(NetworkStatus status) {
  switch (status) {
    case NetworkStatus::NotReachable: return 0;
    case NetworkStatus::ReachableViaWiFi: return 2;
    default: return 1;
  }
}

void Reachability::setNetworkStatus(std::optional<NetworkStatus> status) {
  {
    std::lock_guard lock(gMutex);
    if (!gLastAnnounced) {
      // The status before this change is the baseline of the first announcement.
      gLastAnnounced = statusOf(gOverride ? *gOverride : hostLink());
    }
    if (!status) {
      gOverride.reset();
    } else if (*status == NetworkStatus::NotReachable) {
      gOverride = Link::None;
    } else if (*status == NetworkStatus::ReachableViaWiFi) {
      gOverride = Link::WiFi;
    } else {
      gOverride = Link::Cellular;
    }
  }
  if (status) {
    auto& profile = DeviceProfile::current();
    switch (*status) {
      case NetworkStatus::ReachableViaWWAN: profile.setRadioAccessTechnology(std::nullopt); break;
      case NetworkStatus::ReachableVia2G: profile.setRadioAccessTechnology(radio::kEdge); break;
      case NetworkStatus::ReachableVia3G: profile.setRadioAccessTechnology(radio::kWCDMA); break;
      case NetworkStatus::ReachableVia4G: profile.setRadioAccessTechnology(radio::kLTE); break;
      default: break;
    }
  }
  announceIfChanged();
}

void Reachability::announceIfChanged() {
  const NetworkStatus now = networkStatus();
  {
    std::lock_guard lock(gMutex);
    if (gLastAnnounced && *gLastAnnounced == now) return;
    const bool first = !gLastAnnounced;
    gLastAnnounced = now;
    if (first) return;  // nothing to compare with yet
  }
  if (RunLoop::isMainThread()) postChange(now);
  else RunLoop::main().post([now] { postChange(now); });
}

void Reachability::startMonitoring() {
  if (!RunLoop::isMainThread()) {
    RunLoop::main().post([] { startMonitoring(); });
    return;
  }
  if (gMonitor && gMonitor->isValid()) return;
  announceIfChanged();  // sets the baseline
  gMonitor = Timer::scheduled(2.0, true, [](Timer&) { announceIfChanged(); });
}

void Reachability::stopMonitoring() {
  if (!RunLoop::isMainThread()) {
    RunLoop::main().post([] { stopMonitoring(); });
    return;
  }
  if (gMonitor) gMonitor->invalidate();
  gMonitor = nullptr;
}

}  // namespace kit
