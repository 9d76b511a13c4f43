#pragma once
// The fingerprint check as the app sees it: whether the device can check
// the owner by fingerprint now (and why not), and a prompt with a reason and
// a fallback button whose answer comes later.
//
// The device's side is set by tests and the simulator: whether checks can
// run (setCanEvaluateError), and how each prompt is answered (answerPrompt
// for the oldest open prompt). Until answered, a prompt stays open.
// The reply runs on the checker's own serial queue, never on the caller's
// thread; callers move to the main thread themselves.
//
// A fresh device can check (a phone with a passcode and an enrolled finger).
// Thread-safe.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kit {

enum class LAPolicy { DeviceOwnerAuthenticationWithBiometrics = 1 };

// The phone's error codes.
namespace LAError {
inline constexpr int AuthenticationFailed = -1;
inline constexpr int UserCancel = -2;
inline constexpr int UserFallback = -3;
inline constexpr int SystemCancel = -4;
inline constexpr int PasscodeNotSet = -5;
inline constexpr int TouchIDNotAvailable = -6;
inline constexpr int TouchIDNotEnrolled = -7;
}  // namespace LAError

class LAContext {
 public:
  // success, and the error code when not (0 on success).
  using Reply = std::function<void(bool success, int errorCode)>;

  // What an open prompt shows.
  struct Prompt {
    std::string reason;
    std::string fallbackTitle;
  };

  // The title of the prompt's fallback button; empty shows the system's.
  const std::string& localizedFallbackTitle() const { return fallbackTitle_; }
  void setLocalizedFallbackTitle(std::string title) { fallbackTitle_ = std::move(title); }

  // True when the policy can be evaluated now; otherwise false with the
  // reason's code in errorCode (when given).
  bool canEvaluatePolicy_error(LAPolicy policy, int* errorCode) const;
  // Opens a prompt. When the device cannot check, the reply comes at once
  // (on the checker's queue) with the reason's code.
  void evaluatePolicy_localizedReason_reply(LAPolicy policy, const std::string& localizedReason, Reply reply);

  // ---- the device's side (tests, simulator)
  // nullopt: checks can run; a code: they cannot, for that reason.
  static void setCanEvaluateError(std::optional<int> errorCode);
  // The prompts still waiting for the user, oldest first.
  static std::vector<Prompt> openPrompts();
  // The user answers the oldest open prompt: success, or the error code
  // (cancel, fallback, failed...). False when no prompt is open.
  static bool answerPrompt(bool success, int errorCode = 0);
  // How many prompts were ever opened (answered or not).
  static int promptCount();
  // The device's defaults again; open prompts are dropped unanswered.
  static void reset();

 private:
  std::string fallbackTitle_;
};

}  // namespace kit
