#pragma once
// The map SDK's manager, standing in for the vendor's library: the
// application starts it once with its access key and a general delegate
// that hears the network and permission states the service reports.
//
// The vendor's side, for tests and the simulator: the key the application
// started with, and the states the service reports (reportNetworkState,
// reportPermissionState, told to the delegate at once).
//
// Main thread only. The manager holds its delegate weakly; the started key
// lives for the process and is never logged.
#include <memory>
#include <optional>
#include <string>

namespace kit {

// Every operation is optional. State 0 means fine.
class MapGeneralDelegate {
 public:
  virtual ~MapGeneralDelegate() = default;
  virtual void onGetNetworkState(int state) {}
  virtual void onGetPermissionState(int state) {}
};

class MapManager {
 public:
  // Answers whether the service took the start: a key was given.
  bool start_generalDelegate(const std::string& accessKey, std::weak_ptr<MapGeneralDelegate> delegate);

  // ---- the vendor's side
  static std::optional<std::string> startedAccessKey();
  static int startCount();
  static void reportNetworkState(int state);
  static void reportPermissionState(int state);
};

}  // namespace kit
