/*
 * Makes a camera input after checking the device first and the video permission second.
 */
#include "device/CaptureDeviceInput.h"

#include "device/CaptureDevice.h"

namespace kit {

std::shared_ptr<CaptureDeviceInput> CaptureDeviceInput::deviceInputWithDevice_error(
    std::shared_ptr<CaptureDevice> device, std::string* error) {
  using Status = CaptureDevice::AuthorizationStatus;
  // The reason is written only if the caller passed a place for it; success leaves that string
  // untouched.
  auto fail = [error](const char* reason) {
    if (error) *error = reason;
    return std::shared_ptr<CaptureDeviceInput>();
  };
  if (!device) return fail("no camera");
  const Status status = CaptureDevice::authorizationStatusForMediaType(MediaType::Video);
  if (status == Status::Denied) return fail("the user has not allowed the camera");
  if (status == Status::Restricted) return fail("the camera is restricted on this device");
  // Grants permission for the whole process, so later status queries see Authorized. Without a
  // camera this point isn't reached and the status stays undecided.
  if (status == Status::NotDetermined)
    CaptureDevice::setAuthorizationStatusForMediaType(MediaType::Video, Status::Authorized);
  return std::make_shared<CaptureDeviceInput>(std::move(device));
}

}  // namespace kit
