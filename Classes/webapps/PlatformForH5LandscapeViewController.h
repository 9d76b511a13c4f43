#pragma once
// The web-application container that may turn sideways (the app shell
// allows every orientation while it is the visible screen). It runs a web
// application as PlatformForH5ViewController does, but its page may only
// leave ("backToHomePage:") and scan ("openScannerOfH5Platform:", trusted
// pages only), and its share button opens an empty share panel. Made from
// the interface file "PlatformForH5LandscapeViewController" or by class
// name; the home grid opens it for the application 32.
#include <memory>
#include <optional>
#include <string>

#include "webapps/PlatformForH5ViewController.h"

class PlatformForH5LandscapeViewController : public PlatformForH5ViewController {
 public:
  static constexpr const char* kNibName = "PlatformForH5LandscapeViewController";

  static void registerClass();
  static std::shared_ptr<PlatformForH5LandscapeViewController> initWithNibName_bundle(
      const std::optional<std::string>& nibName, const std::optional<std::string>& bundle);
  PlatformForH5LandscapeViewController();

  std::shared_ptr<kit::WebView> platformWebViewLandScape() const { return platformWebViewLandScape_.lock(); }
  void setPlatformWebViewLandScape(const std::shared_ptr<kit::WebView>& web) { platformWebViewLandScape_ = web; }

 protected:
  std::shared_ptr<kit::WebView> containerWebView() const override {
    auto web = platformWebViewLandScape();
    return web ? web : platformWebView();  // made without its file: the default view's
  }
  bool servesWholeBridge() const override { return false; }

 private:
  std::weak_ptr<kit::WebView> platformWebViewLandScape_;
};
