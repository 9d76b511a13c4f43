/*
 * Folds the six network states of the kit probe into the three the login SDK knows, so its callers
 * never see the radio generation.
 */
#include "loginsdk/PXLoginReachability.h"

#include "net/Reachability.h"

PXLoginReachability PXLoginReachability::reachabilityForInternetConnection() {
  return PXLoginReachability(kit::Reachability::reachabilityForInternetConnection());
}

PXLoginReachability::NetworkStatus PXLoginReachability::currentReachabilityStatus() const {
  switch (probe_->currentReachabilityStatus()) {
    case kit::NetworkStatus::NotReachable:
      return NotReachable;
    case kit::NetworkStatus::ReachableViaWiFi:
      return ReachableViaWiFi;
    case kit::NetworkStatus::ReachableViaWWAN:
    case kit::NetworkStatus::ReachableVia2G:
    case kit::NetworkStatus::ReachableVia3G:
    case kit::NetworkStatus::ReachableVia4G:
      return ReachableViaWWAN;
  }
  // Reached only by a value with no case above, which then reads as no network.
  return NotReachable;
}
