#pragma once
// The game box's host screen and the native side of its script bridge.
//
// The screen shows the engine's view, ranges the deployed beacons and reads
// the compass while it is shown, and follows the game's notifications: it
// leaves on "ktmap-exitApp" and lays the web page overlay over itself on
// "ktmap-openWebPage".
//
// Its class operations are what the game script may call by name (see
// GameScriptBridge); their state (the beacon and script-text queues, the
// heading, the user record, the overlay) is process-wide and survives the
// screen. Paths the script passes are relative to Documents and may not
// leave it. Main thread, apart from the queues, which lock per operation.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "device/LocationManager.h"
#include "foundation/Value.h"
#include "ui/ViewController.h"

namespace kit {
class WebView;
}

class RootViewController : public kit::ViewController, public kit::LocationManagerDelegate {
 public:
  static constexpr const char* kRegionName = "KTMAP-ZB";
  static constexpr const char* kProximityUUIDSetting = "GameBeaconProximityUUID";
  static constexpr std::size_t kBeaconQueueLimit = 100;

  // No nib and no bundle: the entry gives the screen the engine's view.
  RootViewController();
  ~RootViewController() override;

  // Notifications, the Bluetooth manager, the location manager and the
  // beacon regions.
  void viewDidLoad() override;
  void viewDidAppear(bool animated) override;
  void viewDidDisappear(bool animated) override;

  std::shared_ptr<kit::LocationManager> locationManager() const { return locationManager_; }
  // Proximity UUID to region name.
  const std::map<std::string, std::string>& supportedProximityUUIDs() const { return supportedProximityUUIDs_; }
  // One region per supported UUID (the arrays stay empty).
  const std::map<kit::BeaconRegion, kit::Array>& rangedRegions() const { return rangedRegions_; }

  // ---- location reports
  void locationManager_didRangeBeacons_inRegion(kit::LocationManager& manager, const std::vector<kit::Beacon>& beacons,
                                                const kit::BeaconRegion& region) override;
  void locationManager_didUpdateHeading(kit::LocationManager& manager, const kit::Heading& heading) override;

  // ---- class operations of the script bridge
  static std::string getDeviceInfo();
  static std::string nativeGetAppSize();
  // The oldest beacon record, as pretty JSON; nothing when none waits.
  static std::optional<std::string> getBeaconInfo();
  static int getDirection();
  static std::optional<std::string> getUserInfo();
  static void setErpInfo(const kit::Dictionary& info);
  static int runJsCode(const std::string& code);
  static std::optional<std::string> getJsCode();
  static bool isFileExist(const std::string& path);
  static std::optional<std::string> readFileOnSdcard(const std::string& path);
  static std::string writeFileOnSdcard_content(const std::string& path, const std::string& content);
  static std::optional<std::string> readCompressedFile(const std::string& path);
  // Full paths: from inside the game bundle to a new file inside Documents.
  static bool copyAssetToSpecificPath_toSpecificPath(const std::string& source, const std::string& destination);
  static std::string queryMapData_suffix_sql(const std::string& mapName, const std::optional<std::string>& suffix,
                                             const std::string& sql);
  static std::optional<std::string> createMapQuery_suffix_sql(const std::string& mapName,
                                                              const std::optional<std::string>& suffix,
                                                              const std::string& sql);
  static std::optional<std::string> queryMapDataByPage_suffix_queryId_pageSize(const std::string& mapName,
                                                                               const std::optional<std::string>& suffix,
                                                                               const std::string& queryId,
                                                                               const kit::Value& pageSize);
  static std::string nativeQueryAppData(const std::string& sql);
  static std::optional<std::string> execUpdateAppSql(const std::string& sql);
  static void startDownload_savePath_saveFileName_funcName(const std::string& webUri, const std::string& savePath,
                                                           const std::string& saveFileName,
                                                           const std::string& funcName);
  // top: pixels from the top of the screen, a number or numeric text.
  static void openWebPage_top(const std::string& address, const kit::Value& top);
  static void closeWebPage();
  static void showLoading();
  static void hideLoading();
  // Posts "ktmap-exitApp" then "ktmap-exitApp2".
  static void exitApp();

  // The current overlay, or null.
  static std::shared_ptr<kit::WebView> gameWebView();
  static constexpr const char* kAppDatabase = "app_info";

 private:
  void observeNotifications();
  void buildBeaconRegions();

  std::shared_ptr<kit::LocationManager> locationManager_;
  std::map<std::string, std::string> supportedProximityUUIDs_;
  std::map<kit::BeaconRegion, kit::Array> rangedRegions_;
};
