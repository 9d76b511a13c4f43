#pragma once
// The device's network kind and the reachability of a host, as the phone's
// reachability probe reports them. By default the kind follows this
// machine: no network when no interface but loopback is up, else Wi-Fi.
// Tests and the simulator fix the link with setNetworkStatus(); a cellular
// link's kind comes from the device profile's radio technology.
//
// Changes are announced with kit::notifications::kReachabilityChanged on the
// main run loop: object = the new status (0..5), user info = {kStatusKey:
// the status, kLinkKey: 0 not reachable, 1 cellular, 2 Wi-Fi}.
// Thread-safe.
#include <memory>
#include <optional>
#include <string>

namespace kit {

// The probe's statuses, in its numbering.
enum class NetworkStatus : int {
  NotReachable = 0,
  ReachableViaWiFi = 1,
  ReachableViaWWAN = 2,  // cellular, radio unknown
  ReachableVia2G = 3,    // EDGE or GPRS
  ReachableVia3G = 4,    // any other known radio
  ReachableVia4G = 5,    // LTE
};

class Reachability {
 public:
  static constexpr const char* kStatusKey = "status";
  static constexpr const char* kLinkKey = "link";

  // A probe for the general internet connection, or for a host name. The
  // probe asks about the route, not the host: every host has the device's
  // status.
  static std::shared_ptr<Reachability> reachabilityForInternetConnection();
  static std::shared_ptr<Reachability> reachabilityWithHostName(std::string hostName);

  NetworkStatus currentReachabilityStatus() const;
  bool isReachable() const { return currentReachabilityStatus() != NetworkStatus::NotReachable; }
  // "" for the general internet connection.
  const std::string& hostName() const { return hostName_; }

  // The device's status now.
  static NetworkStatus networkStatus();
  // Fixes the status (nullopt: follow this machine again). A cellular
  // status also sets the device profile's radio technology to one that
  // reads as that status. Posts the change notification when it changed.
  static void setNetworkStatus(std::optional<NetworkStatus> status);
  // While monitoring, this machine's interfaces are looked at every 2
  // seconds of clock time on the main run loop, and a change is posted.
  // Call on the main thread.
  static void startMonitoring();
  static void stopMonitoring();
  // 0 not reachable, 1 cellular, 2 Wi-Fi.
  static int linkCode(NetworkStatus status);

 private:
  explicit Reachability(std::string hostName) : hostName_(std::move(hostName)) {}
  static void announceIfChanged();
  const std::string hostName_;
};

}  // namespace kit
