/*
 * Asks for fingerprint consent when the device can evaluate it, and otherwise stores whether the
 * phone type has the sensor. Both paths end on the main queue, where storeChecked writes the two
 * keys together.
 */
#include "login/TouchIDManager.h"

#include "analytics/KTLOSimpleAnalyzeAndStatisticTool.h"
#include "device/LocalAuthentication.h"
#include "foundation/Dispatch.h"
#include "foundation/UserDefaults.h"
#include "shell/warningColumn.h"
#include "ui/Application.h"
#include "ui/Window.h"

namespace {

// touchIDIsOK carries the result, while touchIDIsChecked becomes true for either result.
void storeChecked(bool ok) {
  auto& defaults = kit::UserDefaults::standardUserDefaults();
  defaults.setBool_forKey(ok, "touchIDIsOK");
  defaults.setBool_forKey(true, "touchIDIsChecked");
  defaults.synchronize();
}

void toast(const char* text) {
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(2, text, kit::Application::shared().keyWindow(),
                                                                     2);
}

void consentAnswered(bool success, int code) {
  if (success) {
    toast("指纹解锁已添加");
    storeChecked(true);
    return;
  }
  // The listed codes settle the check just as success does; any other code leaves both stored keys
  // as they were.
  switch (code) {
    case kit::LAError::UserCancel:
      toast("取消指纹授权");
      storeChecked(true);
      break;
    case kit::LAError::AuthenticationFailed:
    case kit::LAError::UserFallback:
    case kit::LAError::SystemCancel:
      storeChecked(true);
      break;
    default:
      // Not settled: the check runs again at the next occasion.
      break;
  }
}

}  // namespace

void TouchIDManager::isTouchIDAvilableWithTips(bool) {
  constexpr auto policy = kit::LAPolicy::DeviceOwnerAuthenticationWithBiometrics;
  kit::LAContext context;
  context.setLocalizedFallbackTitle("手势");
  if (context.canEvaluatePolicy_error(policy, nullptr)) {
    context.evaluatePolicy_localizedReason_reply(policy, "授权以新增指纹解锁岚迅LO", [](bool success, int code) {
      // The reply may arrive on another queue, so both values are copied into the block that the
      // main queue runs later.
      kit::DispatchQueue::main().async([success, code] { consentAnswered(success, code); });
    });
    return;
  }
  // Queued as well, so the keys are not yet written when this call returns.
  kit::DispatchQueue::main().async(
      [] { storeChecked(KTLOSimpleAnalyzeAndStatisticTool::checkPhoneTypeIsHaveTouchID()); });
}
