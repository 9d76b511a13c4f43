#pragma once
// Shared helpers every screen uses: colours from hexadecimal texts, the
// loading indicators and placeholders put on a view and found again by
// their tags, and the page and click hooks of the analytics library.
//
// Tags of the shared views:
//   10086 loading ring on the application delegate's window
//   10089 loading ring on a given view
//   10088 GIF loading page on a given view
//   the caller's tag for a placeholder on a given view
// Class operations only; main thread only. A null view, or no window yet,
// does nothing.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ui/Color.h"

namespace kit {
class View;
}  // namespace kit

class KTLOBaseUtilityHelper {
 public:
  static constexpr int kWindowLoadingTag = 10086;
  static constexpr int kGifLoadingTag = 10088;
  static constexpr int kViewLoadingTag = 10089;
  static constexpr double kRingSide = 40;
  static constexpr const char* kGifName = "pageLoading";

  using TapBlock = std::function<void(const std::shared_ptr<kit::View>& view)>;

  // ---- colour
  // Trimmed of white space and line ends, upper-cased, a leading "0X" and
  // then a leading "#" dropped; characters 0-1, 2-3 and 4-5 are read as
  // hexadecimal red, green and blue (each pair up to its first non-hex
  // character), alpha 1. Fewer than six characters left give black.
  static kit::Color colorWithHexString(const std::optional<std::string>& text);

  // ---- loading ring (KTLOLoadingView)
  // The view arguments of the window forms are ignored: the ring goes on
  // the application delegate's window, replacing the one there.
  static void showLoadingOnSuperview(const std::shared_ptr<kit::View>& view);
  static void showLoadingVerticalDistance_onSuperview(double y, const std::shared_ptr<kit::View>& view);
  // A ring centred on the view, 64 points higher when that stays inside it.
  static void showLoadingVerticalDistanceOnTheview(const std::shared_ptr<kit::View>& view);
  // Turns the view's touch handling on and removes its ring (10089).
  static void dismissLoadingViewOnTheSuperview(const std::shared_ptr<kit::View>& view);
  // Turns the window's touch handling on and removes the window's ring (10086).
  static void dismissLoadingViewOnSuperview(const std::shared_ptr<kit::View>& view);

  // ---- placeholders (KTLODefaultView), under the caller's tag
  static void showDefaultViewTips_tapAction_tag_onSuperView(const std::optional<std::string>& tips, TapBlock tapAction,
                                                            int tag, const std::shared_ptr<kit::View>& view);
  static void showNoDataDefaultViewTips_tag_onSuperView(const std::optional<std::string>& tips, int tag,
                                                        const std::shared_ptr<kit::View>& view);
  static void showNoNetDefaultViewTapAction_tag_onSuperView(TapBlock tapAction, int tag,
                                                            const std::shared_ptr<kit::View>& view);
  static void dismissDefaultViewWithTag_OnSuperview(int tag, const std::shared_ptr<kit::View>& view);
  static void dismissNoDataDefaultViewWithTag_OnSuperview(int tag, const std::shared_ptr<kit::View>& view);
  static void dismissNoNetDefaultViewWithTag_OnSuperview(int tag, const std::shared_ptr<kit::View>& view);

  // ---- GIF loading page (KLGIFLoadingView "pageLoading")
  static void showGifImageLoadingOnView(const std::shared_ptr<kit::View>& view);
  static void dismissGifImageOnView(const std::shared_ptr<kit::View>& view);

  // ---- analytics hooks (KLALibrary)
  static void addClickEventWithID(const std::optional<std::string>& eventId);
  static void beginPageView(const std::optional<std::string>& pageName);
  static void endPageView(const std::optional<std::string>& pageName);
};
