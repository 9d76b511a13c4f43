/*
 * Wraps a kit::Reachability probe chosen by one of the two factories and translates its answer
 * into this class's own enum. Copies share the probe, and no status is cached here, so two calls
 * in a row may differ.
 */
#include "analytics/KLAReachability.h"

#include "net/Reachability.h"

KLAReachability KLAReachability::reachabilityForInternetConnection() {
  return KLAReachability(kit::Reachability::reachabilityForInternetConnection());
}

KLAReachability KLAReachability::reachabilityWithHostName(const std::string& hostName) {
  return KLAReachability(kit::Reachability::reachabilityWithHostName(hostName));
}

KLAReachability::NetworkStatus KLAReachability::currentReachabilityStatus() const {
  // The platform's probe already numbers its statuses as this one does.
  switch (probe_->currentReachabilityStatus()) {
    case kit::NetworkStatus::NotReachable:
      return NotReachable;
    case kit::NetworkStatus::ReachableViaWiFi:
      return ReachableViaWiFi;
    case kit::NetworkStatus::ReachableViaWWAN:
      return ReachableViaWWAN;
    case kit::NetworkStatus::ReachableVia2G:
      return ReachableVia2G;
    case kit::NetworkStatus::ReachableVia3G:
      return ReachableVia3G;
    case kit::NetworkStatus::ReachableVia4G:
      return ReachableVia4G;
  }
  // Reached only if the probe returns a value outside the cases above; it then counts as offline.
  return NotReachable;
}
