/*
 * Registers the sideways container under its class and interface name and builds its views in
 * code. Loading the application, trust and page events all run in the base class, which reaches
 * the web view made here through containerWebView.
 */
#include "webapps/PlatformForH5LandscapeViewController.h"

#include "ui/Window.h"

namespace {

kit::NibViews buildInterfaceFile(kit::Object* owner) {
  const kit::Rect screen = kit::Screen::bounds();
  auto root = std::make_shared<kit::View>(screen);
  root->setBackgroundColor(kit::Color::whiteColor());
  auto web = std::make_shared<kit::WebView>(kit::Rect(0, 0, screen.width(), screen.height() - 64));
  root->addSubview(web);
  // The screen keeps only a weak reference, so web is put into root first and lives as long as
  // that view tree.
  if (auto* page = dynamic_cast<PlatformForH5LandscapeViewController*>(owner)) page->setPlatformWebViewLandScape(web);
  return {root};
}

}  // namespace

void PlatformForH5LandscapeViewController::registerClass() {
  PlatformForH5ViewController::registerClass();
  kit::registerNibScreen<PlatformForH5LandscapeViewController>("PlatformForH5LandscapeViewController", kNibName,
                                                               buildInterfaceFile);
}

std::shared_ptr<PlatformForH5LandscapeViewController> PlatformForH5LandscapeViewController::initWithNibName_bundle(
    const std::optional<std::string>& nibName, const std::optional<std::string>&) {
  registerClass();
  return makeWithNibName<PlatformForH5LandscapeViewController>(nibName);
}

PlatformForH5LandscapeViewController::PlatformForH5LandscapeViewController() = default;
