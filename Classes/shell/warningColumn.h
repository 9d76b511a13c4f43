#pragma once
// Toasts and progress panels over a view: a caller names a style code, a
// text, the host view and a delay in whole seconds, and gets a new HUD panel
// on the host that the message styles hide after the delay.
//
// Style codes of baseHideLoadingShow_messageNSString_place_afterDelay:
//   0 spinner with the text, stays until dismissed (the delay is ignored)
//   1 error icon "icon_error.png" with the text
//   2 the text alone
//   3 "打卡成功" with the text below, small
//   4 error icon with the text small
//   5 "绑定成功" with the text below, small
// Codes 1 to 5 hide after the delay; any other code shows a bare spinner
// panel that stays.
//
// Panels are owned by their host view and leave it when they are hidden, so
// "the top-most panel" is always one that is still shown. Class operations
// only, no state between calls; main thread only. A null host does nothing.
#include <memory>
#include <optional>
#include <string>

namespace kit {
class ProgressHUD;
class View;
}  // namespace kit

class warningColumn {
 public:
  static constexpr const char* kErrorIcon = "icon_error.png";
  static constexpr const char* kClockInTitle = "打卡成功";
  static constexpr const char* kBindTitle = "绑定成功";

  static void baseHideLoadingShow_messageNSString_place_afterDelay(int code, const std::optional<std::string>& message,
                                                                   const std::shared_ptr<kit::View>& place,
                                                                   int delay);
  // A spinner panel with the title as its details text; stays until dismissed.
  static void showHUDWithTitle_inPlace(const std::optional<std::string>& title,
                                       const std::shared_ptr<kit::View>& place);
  // Hides, animated, the top-most shown panel of the host.
  static void dissMissHUDFromPlace(const std::shared_ptr<kit::View>& place);
  // Hides, animated, every shown panel of the host.
  static void dissMIssAllHUDFromePlace(const std::shared_ptr<kit::View>& place);

  // Declared for instances of the class; no operation uses it.
  std::shared_ptr<kit::ProgressHUD> _loadingHUD;
};
