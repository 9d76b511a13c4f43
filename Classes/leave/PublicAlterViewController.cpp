/*
 * Shows an alert with itself as the delegate, so the tap on the alert's one button comes back here
 * and leads to the login screen.
 */
#include "leave/PublicAlterViewController.h"

#include <mutex>

#include "foundation/ClassRegistry.h"
#include "shell/AppDelegate.h"

void PublicAlterViewController::registerClass() {
  static std::once_flag once;
  std::call_once(once, [] {
    kit::ClassRegistry::shared().registerClass(
        "PublicAlterViewController", [](const std::string& initializer, const kit::Array&) -> std::shared_ptr<kit::Object> {
          // Any other initializer name yields null instead of a screen; the arguments are ignored.
          if (initializer != "init" && initializer != "initWithNibName:bundle:") return nullptr;
          return make<PublicAlterViewController>();
        });
  });
}

void PublicAlterViewController::showAlter(const std::string& message) {
  kit::AlertView::initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles(
      std::string("提醒"), message, selfAs<kit::AlertViewDelegate>(), std::string("确定"), {})
      ->show();
}

void PublicAlterViewController::alertView_clickedButtonAtIndex(kit::AlertView&, long buttonIndex) {
  // "确定" is passed as the cancel title with no further titles, so index 0 is its tap and other
  // indexes are ignored.
  if (buttonIndex != 0) return;
  if (auto app = AppDelegate::shared()) app->showLoginView();
}
