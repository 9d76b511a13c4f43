#pragma once
// The camera as a capture session's input. It can be made only when the
// user lets the app use the camera: refused or restricted permission (or no
// camera) gives null with the reason. Not yet asked: the system asks, and
// the stand-in's user allows. Main thread only.
#include <memory>
#include <string>

namespace kit {

class CaptureDevice;

class CaptureDeviceInput {
 public:
  static std::shared_ptr<CaptureDeviceInput> deviceInputWithDevice_error(std::shared_ptr<CaptureDevice> device,
                                                                         std::string* error = nullptr);
  const std::shared_ptr<CaptureDevice>& device() const { return device_; }

  explicit CaptureDeviceInput(std::shared_ptr<CaptureDevice> device) : device_(std::move(device)) {}

 private:
  std::shared_ptr<CaptureDevice> device_;
};

}  // namespace kit
