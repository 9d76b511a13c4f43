#pragma once
// The login SDK's view of the network: Wi-Fi, cellular or none, read from
// the device's reachability (kit::Reachability) each time it is asked.
// Thread-safe.
#include <memory>

namespace kit {
class Reachability;
}

class PXLoginReachability {
 public:
  enum NetworkStatus : int {
    NotReachable = 0,
    ReachableViaWiFi = 1,
    ReachableViaWWAN = 2,  // cellular, whatever the radio
  };

  // The probe of the general internet connection.
  static PXLoginReachability reachabilityForInternetConnection();

  NetworkStatus currentReachabilityStatus() const;

 private:
  explicit PXLoginReachability(std::shared_ptr<kit::Reachability> probe) : probe_(std::move(probe)) {}

  std::shared_ptr<kit::Reachability> probe_;
};
