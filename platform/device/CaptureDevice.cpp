#include "device/CaptureDevice.h"

namespace kit {

namespace {

CaptureDevice::AuthorizationStatus& statusOf(MediaType type) {
  static CaptureDevice::AuthorizationStatus video = CaptureDevice::AuthorizationStatus::NotDetermined;
  static CaptureDevice::AuthorizationStatus audio = CaptureDevice::AuthorizationStatus::NotDetermined;
  return type == MediaType::Video ? video : audio;
}

}  // namespace

CaptureDevice::AuthorizationStatus CaptureDevice::authorizationStatusForMediaType(MediaType type) {
  return statusOf(type);
}

void CaptureDevice::setAuthorizationStatusForMediaType(MediaType type, AuthorizationStatus status) {
  statusOf(type) = status;
}

}  // namespace kit
