/*
 * Asks a newly made reachability probe for its status on each call and turns the answer into a
 * code or a yes or no.
 */
#include "shell/CheckNetwork.h"

#include <memory>

#include "foundation/BuildSettings.h"
#include "net/Reachability.h"

namespace {

std::shared_ptr<kit::Reachability> probe() {
  // An empty host setting counts as a missing one.
  if (auto host = kit::BuildSettings::find("NetworkProbeHost"); host && !host->empty())
    return kit::Reachability::reachabilityWithHostName(*host);
  return kit::Reachability::reachabilityForInternetConnection();
}

}  // namespace

long CheckNetwork::codeForStatus(int probeStatus) {
  switch (probeStatus) {
    case 0: return 0;   // not reachable
    case 1: return 2;   // Wi-Fi
    case 2: return 5;   // cellular, radio unknown
    case 3: return 3;   // 2G
    case 4: return 1;   // 3G
    case 5: return 5;   // LTE
    default: return 10;
  }
}

long CheckNetwork::chexkNetwork() { return codeForStatus(static_cast<int>(probe()->currentReachabilityStatus())); }

// Tests the raw status, not the code, so a status that codeForStatus maps to 10 still counts as a
// network.
bool CheckNetwork::isExistenceNetwork() {
  return probe()->currentReachabilityStatus() != kit::NetworkStatus::NotReachable;
}
