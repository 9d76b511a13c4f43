#pragma once
// The camera and microphone as far as the app asks about them: whether the
// user lets the app use them. The answer is the system's side: tests and
// the simulator set it. A fresh installation has not been asked.
// Main thread only.
namespace kit {

enum class MediaType { Video, Audio };

class CaptureDevice {
 public:
  // The phone's values.
  enum class AuthorizationStatus { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

  static AuthorizationStatus authorizationStatusForMediaType(MediaType type);
  // System side.
  static void setAuthorizationStatusForMediaType(MediaType type, AuthorizationStatus status);
};

}  // namespace kit
