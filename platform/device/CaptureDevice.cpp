/*
 * Simulates camera permission and hardware with process-wide state, while the torch and flash
 * modes live in the one back-camera object. Permission and hardware flags are independent:
 * defaultDeviceWithMediaType looks only at the hardware, so a device can be had while permission
 * is denied.
 */
#include "device/CaptureDevice.h"

#include "foundation/Log.h"
#include "foundation/TestResets.h"

namespace kit {

namespace {

// Returns a reference so that the getter, the setter and the test reset share one variable per
// media type.
CaptureDevice::AuthorizationStatus& statusOf(MediaType type) {
  static CaptureDevice::AuthorizationStatus video = CaptureDevice::AuthorizationStatus::NotDetermined;
  static CaptureDevice::AuthorizationStatus audio = CaptureDevice::AuthorizationStatus::NotDetermined;
  return type == MediaType::Video ? video : audio;
}

struct Hardware {
  bool camera = true;
  bool torch = true;
  std::shared_ptr<CaptureDevice> back;
};

Hardware& hardware() {
  static Hardware h;
  return h;
}

// Between two tests of one process: a camera with a torch, not yet asked
// for, as in a new process.
const ResetForTesting kForgottenBetweenTests([] {
  statusOf(MediaType::Video) = CaptureDevice::AuthorizationStatus::NotDetermined;
  statusOf(MediaType::Audio) = CaptureDevice::AuthorizationStatus::NotDetermined;
  // Also drops the back camera, so the next request makes a new one, unlocked and with torch and
  // flash off.
  hardware() = Hardware();
});

}  // namespace

CaptureDevice::AuthorizationStatus CaptureDevice::authorizationStatusForMediaType(MediaType type) {
  return statusOf(type);
}

void CaptureDevice::setAuthorizationStatusForMediaType(MediaType type, AuthorizationStatus status) {
  statusOf(type) = status;
}

std::shared_ptr<CaptureDevice> CaptureDevice::defaultDeviceWithMediaType(MediaType type) {
  Hardware& h = hardware();
  if (type != MediaType::Video || !h.camera) return nullptr;
  // Made on first request and then kept. Setting the camera absent hides it without destroying it,
  // so when present again it is the same object with the same modes.
  if (!h.back) h.back = std::make_shared<CaptureDevice>();
  return h.back;
}

void CaptureDevice::setCameraPresent(bool present) { hardware().camera = present; }

void CaptureDevice::setTorchPresent(bool present) { hardware().torch = present; }

bool CaptureDevice::hasTorch() const { return hardware().torch; }

// Torch and flash share one flag; neither can be removed alone.
bool CaptureDevice::hasFlash() const { return hardware().torch; }

// The lock is a flag, not a count: one unlock ends it after any number of locks.
bool CaptureDevice::lockForConfiguration() {
  locked_ = true;
  return true;
}

void CaptureDevice::unlockForConfiguration() { locked_ = false; }

bool CaptureDevice::setTorchMode(TorchMode mode) {
  if (!locked_ || !hasTorch()) {
    // When the device is unlocked and also has no torch, the missing lock is the reason logged.
    Log::warning("camera", locked_ ? "torch change refused: no torch" : "torch change refused: not locked for configuration");
    return false;
  }
  torch_ = mode;
  return true;
}

bool CaptureDevice::setFlashMode(FlashMode mode) {
  if (!locked_ || !hasFlash()) {
    Log::warning("camera", locked_ ? "flash change refused: no flash" : "flash change refused: not locked for configuration");
    return false;
  }
  flash_ = mode;
  return true;
}

}  // namespace kit
