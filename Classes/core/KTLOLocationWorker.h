#pragma once
// One position fix from the location service, handed to a finished block,
// or a failure handed to a failed block. Creating the worker starts
// locating at once when location services are on and the app is not
// refused; otherwise it shows the "turn on location" alert and reports
// failure (with no error) to the failed block as soon as one is set.
//
// Made with init() and shared; the screen that asks keeps it alive while it
// waits (the location manager holds it only weakly). The blocks are kept
// until replaced and run on the main thread, from the main run loop; a block
// that captures its screen should capture it weakly where the screen may go.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "device/Location.h"
#include "device/LocationManager.h"
#include "foundation/Object.h"

class KTLOLocationWorker : public kit::Object, public kit::LocationManagerDelegate {
 public:
  using FinishedLocation = std::function<void(const kit::Location& location)>;
  // Nullopt when no error came with the failure (locating is off, or the fix
  // was less accurate than asked).
  using FaliedLocation = std::function<void(const std::optional<kit::LocationError>& error)>;

  static constexpr const char* kNoLocationMessage =
      "您的手机没有开启定位功能，请在 设置->隐私->定位服务 开启权限并允许岚迅LO访问位置信息  后重试";
  static constexpr const char* kFailedToast = "定位失败";
  // Accuracy limits below this are not checked.
  static constexpr float kAccuracyCheckFrom = 10;

  static std::shared_ptr<KTLOLocationWorker> init();
  ~KTLOLocationWorker() override;

  // A new location manager, asked for when-in-use authorisation on system
  // version 8 and later, at the best accuracy, updating.
  void getUserLocation();
  // Starts the manager's updates again; nothing before there is a manager.
  void startLocation();

  // Metres. From 10 on, a fix less accurate than this fails; below 10 any
  // fix is taken. 0 after creation.
  float horizontalAccuracy() const { return horizontalAccuracy_; }
  void setHorizontalAccuracy(float metres) { horizontalAccuracy_ = metres; }

  const FinishedLocation& finishedLocation() const { return finishedLocation_; }
  void setFinishedLocation(FinishedLocation block);
  const FaliedLocation& faliedLocation() const { return faliedLocation_; }
  // Called at once with nullopt when the worker could not locate at creation.
  void setFaliedLocation(FaliedLocation block);

  // ---- the location manager's reports
  void locationManager_didChangeAuthorizationStatus(kit::LocationManager& manager,
                                                    kit::AuthorizationStatus status) override;
  void locationManager_didUpdateLocations(kit::LocationManager& manager,
                                          const std::vector<kit::Location>& locations) override;
  void locationManager_didFailWithError(kit::LocationManager& manager, const kit::LocationError& error) override;

 private:
  KTLOLocationWorker() = default;
  static void showFailedToast();
  void fail(const std::optional<kit::LocationError>& error);

  std::shared_ptr<kit::LocationManager> locationManager_;
  kit::LocationCoordinate2D currentCoordinate_;
  bool noLocation_ = false;
  float horizontalAccuracy_ = 0;
  FinishedLocation finishedLocation_;
  FaliedLocation faliedLocation_;
};
