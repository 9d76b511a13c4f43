#pragma once
// The library's reachability probe: the network status in the probe's
// numbering, read from the device's reachability (kit::Reachability) each
// time it is asked. Thread-safe.
#include <memory>
#include <string>

namespace kit {
class Reachability;
}

class KLAReachability {
 public:
  enum NetworkStatus : int {
    NotReachable = 0,
    ReachableViaWiFi = 1,
    ReachableViaWWAN = 2,  // cellular, no radio technology known
    ReachableVia2G = 3,
    ReachableVia3G = 4,
    ReachableVia4G = 5,
  };

  // The general internet connection: every "is the network reachable" test
  // of the library asks this one.
  static KLAReachability reachabilityForInternetConnection();
  static KLAReachability reachabilityWithHostName(const std::string& hostName);

  NetworkStatus currentReachabilityStatus() const;
  bool isReachable() const { return currentReachabilityStatus() != NotReachable; }

 private:
  explicit KLAReachability(std::shared_ptr<kit::Reachability> probe) : probe_(std::move(probe)) {}

  std::shared_ptr<kit::Reachability> probe_;
};
