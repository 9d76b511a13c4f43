#include "login/FuWuQiSwitch.h"

#include "foundation/BuildSettings.h"
#include "foundation/UserDefaults.h"
#include "shell/warningColumn.h"
#include "ui/Label.h"
#include "ui/TextField.h"

FuWuQiSwitch::FuWuQiSwitch(bool withSecondTest, std::weak_ptr<kit::Label> label, std::weak_ptr<kit::View> place)
    : withSecondTest_(withSecondTest), label_(std::move(label)), place_(std::move(place)) {}

void FuWuQiSwitch::reset() {
  if (auto label = label_.lock()) label->setText(std::string(kProduction));
}

std::vector<std::string> FuWuQiSwitch::otherEntries() const {
  std::vector<std::string> entries = {kPreRelease, kTest};
  if (withSecondTest_) entries.emplace_back(kSecondTest);
  entries.emplace_back(kCustom);
  return entries;
}

void FuWuQiSwitch::selectedFuWuQiAction() {
  sheet_ = kit::ActionSheet::initWithTitle_delegate_cancelButtonTitle_destructiveButtonTitle_otherButtonTitles(
      std::string(kTitle), weak_from_this(), std::string(kCancel), std::string(kProduction), otherEntries());
  if (auto place = place_.lock()) sheet_->showInView(place);
}

std::optional<std::pair<std::string, std::string>> FuWuQiSwitch::pairFor(const std::string& entry) {
  auto setting = [](const char* name) { return kit::BuildSettings::get(name); };
  if (entry == kProduction) return std::make_pair(setting("ServerOuterBase"), setting("ServerInnerBase"));
  if (entry == kPreRelease) return std::make_pair(setting("ServerPreReleaseOuterBase"), setting("ServerInnerBase"));
  if (entry == kTest) return std::make_pair(setting("ServerTestBase"), setting("ServerTestBase"));
  if (entry == kSecondTest) return std::make_pair(setting("ServerSecondTestBase"), setting("ServerSecondTestBase"));
  return std::nullopt;
}

bool FuWuQiSwitch::fuWuQiPeiZhi(const std::string& entry) {
  if (entry == kSecondTest && !withSecondTest_) return false;
  auto pair = pairFor(entry);
  if (!pair) return false;
  store(pair->first, pair->second, entry);
  return true;
}

void FuWuQiSwitch::actionSheet_clickedButtonAtIndex(kit::ActionSheet& sheet, long buttonIndex) {
  if (buttonIndex == sheet.cancelButtonIndex()) return;
  const std::string entry = sheet.buttonTitleAtIndex(buttonIndex);
  if (entry == kCustom)
    askForCustomAddress();
  else
    fuWuQiPeiZhi(entry);
}

void FuWuQiSwitch::askForCustomAddress() {
  customAlert_ = kit::AlertView::initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles(
      std::string(kCustomTitle), std::nullopt, {}, std::string(kCancel), {"确定"});
  customAlert_->setAlertViewStyle(kit::AlertViewStyle::PlainTextInput);
  if (auto field = customAlert_->textFieldAtIndex(0)) field->setText(std::string(kCustomPrefill));
  std::weak_ptr<FuWuQiSwitch> weak = weak_from_this();
  customAlert_->setClickedBlock([weak](kit::AlertView&, long index) {
    if (auto self = weak.lock()) self->customAnswered(index);
  });
  customAlert_->show();
}

void FuWuQiSwitch::customAnswered(long buttonIndex) {
  auto alert = std::move(customAlert_);
  if (!alert || buttonIndex == alert->cancelButtonIndex()) return;
  auto field = alert->textFieldAtIndex(0);
  const std::string address = field ? field->text() : std::string();
  if (address.empty() || address == kCustomPrefill) {
    warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(1, std::string(kEmptyCustomText), place_.lock(),
                                                                        3);
    return;
  }
  store(address, address, address);
}

void FuWuQiSwitch::store(const std::string& outer, const std::string& inner, const std::string& title) {
  auto& defaults = kit::UserDefaults::standardUserDefaults();
  defaults.setObject_forKey(kit::Value(outer), "serverWai");
  defaults.setObject_forKey(kit::Value(inner), "serverNei");
  defaults.synchronize();
  if (auto label = label_.lock()) label->setText(title);
}
