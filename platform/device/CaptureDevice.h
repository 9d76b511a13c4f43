#pragma once
// The camera and microphone as far as the app asks about them: whether the
// user lets the app use them, and the back camera with its torch and flash.
// Permission and hardware are the system's side: tests and the simulator
// set them. A fresh installation has not been asked; the camera has a torch
// and a flash. Main thread only.
#include <memory>

namespace kit {

enum class MediaType { Video, Audio };
enum class TorchMode { Off = 0, On = 1, Auto = 2 };
enum class FlashMode { Off = 0, On = 1, Auto = 2 };

class CaptureDevice {
 public:
  // The phone's values.
  enum class AuthorizationStatus { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

  static AuthorizationStatus authorizationStatusForMediaType(MediaType type);
  // System side.
  static void setAuthorizationStatusForMediaType(MediaType type, AuthorizationStatus status);

  // The back camera for Video (one per process, so its torch stays as the
  // app left it); null without a camera, and for Audio.
  static std::shared_ptr<CaptureDevice> defaultDeviceWithMediaType(MediaType type);
  // System side: whether the device has a camera, and whether it has a torch and flash.
  static void setCameraPresent(bool present);
  static void setTorchPresent(bool present);

  bool hasTorch() const;
  bool hasFlash() const;
  // Torch and flash change only while the device is locked for
  // configuration; a change outside the lock is refused (the phone throws).
  bool lockForConfiguration();
  void unlockForConfiguration();
  bool isLockedForConfiguration() const { return locked_; }
  TorchMode torchMode() const { return torch_; }
  bool setTorchMode(TorchMode mode);
  FlashMode flashMode() const { return flash_; }
  bool setFlashMode(FlashMode mode);

  CaptureDevice() = default;

 private:
  bool locked_ = false;
  TorchMode torch_ = TorchMode::Off;
  FlashMode flash_ = FlashMode::Off;
};

}  // namespace kit
