/*
 * Builds, styles and shows HUD panels on a host view. Both show operations take a fresh panel from
 * newPanel, fill it, add it to the host and then show it; the styled one also lets applyStyle
 * decide whether a delayed hide follows. Nothing is kept here between calls, so the dismiss
 * operations find panels through the host alone.
 */
#include "shell/warningColumn.h"

#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/ProgressHUD.h"

namespace {

using Mode = kit::ProgressHUD::Mode;

std::shared_ptr<kit::View> errorIcon() {
  return std::make_shared<kit::ImageView>(kit::Image::imageNamed(warningColumn::kErrorIcon));
}

// A new panel over the host that leaves it once hidden: a hidden panel left
// behind would be found again by the top-most lookups of later callers.
std::shared_ptr<kit::ProgressHUD> newPanel(const std::shared_ptr<kit::View>& place) {
  auto hud = kit::ProgressHUD::initWithView(place);
  hud->setRemoveFromSuperViewOnHide(true);
  return hud;
}

// Applies one row of the style table; answers whether the panel hides by itself.
bool applyStyle(kit::ProgressHUD& hud, int code, const std::optional<std::string>& message) {
  // The answer is what separates messages from progress panels: true makes the caller schedule a
  // hide, false leaves the panel up until someone dismisses it.
  switch (code) {
    case 0:
      hud.setMode(Mode::Indeterminate);
      hud.setLabelText(message);
      return false;
    case 1:
      hud.setMode(Mode::CustomView);
      hud.setCustomView(errorIcon());
      hud.setLabelText(message);
      return true;
    case 2:
      // Custom mode without a custom view leaves the text with neither spinner nor icon beside it.
      hud.setMode(Mode::CustomView);
      hud.setLabelText(message);
      return true;
    case 3:
      hud.setMode(Mode::CustomView);
      hud.setLabelText(std::string(warningColumn::kClockInTitle));
      // The caller's message goes to the details label because the fixed title already takes the
      // main one.
      hud.setDetailsLabelText(message);
      return true;
    case 4:
      hud.setMode(Mode::CustomView);
      hud.setCustomView(errorIcon());
      hud.setDetailsLabelText(message);
      return true;
    case 5:
      hud.setMode(Mode::CustomView);
      hud.setLabelText(std::string(warningColumn::kBindTitle));
      hud.setDetailsLabelText(message);
      return true;
    // An unknown code sets neither mode nor text, so the panel keeps what it was created with and
    // the message is dropped.
    default:
      return false;
  }
}

}  // namespace

void warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(int code,
                                                                        const std::optional<std::string>& message,
                                                                        const std::shared_ptr<kit::View>& place,
                                                                        int delay) {
  if (!place) return;
  auto hud = newPanel(place);
  // The style is applied before the panel is shown, and its answer is held until after. Code 1
  // with a delay of 2 hides after 2.0 seconds; code 0 with the same delay stays.
  const bool hides = applyStyle(*hud, code, message);
  place->addSubview(hud);
  hud->show(true);
  // After the show: showing cancels a pending delayed hide.
  if (hides) hud->hide_afterDelay(true, static_cast<double>(delay));
}

void warningColumn::showHUDWithTitle_inPlace(const std::optional<std::string>& title,
                                             const std::shared_ptr<kit::View>& place) {
  if (!place) return;
  auto hud = newPanel(place);
  // No mode is set, so the panel keeps its initial one, and no hide is scheduled: the caller has
  // to pair this with a dismiss on the same host.
  hud->setDetailsLabelText(title);
  place->addSubview(hud);
  hud->show(true);
}

void warningColumn::dissMissHUDFromPlace(const std::shared_ptr<kit::View>& place) {
  kit::ProgressHUD::hideHUDForView_animated(place, true);
}

void warningColumn::dissMIssAllHUDFromePlace(const std::shared_ptr<kit::View>& place) {
  kit::ProgressHUD::hideAllHUDsForView_animated(place, true);
}
