// Push payloads as the push service hands them over, into the signed-in
// app: opened from a tap (the routing by "type", the lock check), arriving
// while the app runs, and as in-app messages. After each input the screens
// go back to the home tab so every run starts alike.
#include <memory>

#include "FuzzSupport.h"
#include "foundation/BuildSettings.h"
#include "foundation/UserDefaults.h"
#include "foundation/Value.h"
#include "sdk/PushService.h"
#include "server/CompanyServices.h"
#include "server/Server.h"
#include "shell/AppDelegate.h"
#include "shell/AppMain.h"
#include "testing/AppHarness.h"
#include "ui/Application.h"
#include "ui/NavigationController.h"
#include "ui/TabBarController.h"
#include "ui/Window.h"

namespace {

// These two live as long as the process: the initializer fills them once, and each input then runs
// against the same server and the same launched app.
std::unique_ptr<loopback::Server> gServer;
std::shared_ptr<AppDelegate> gApp;

// Without a tab controller there is nothing to put back. Otherwise a presented page goes first,
// then the selected tab returns to 0 and the navigation controllers among the tabs pop to their
// roots.
void resetScreens() {
  auto tabs = gApp->tabVC();
  if (!tabs) return;
  tabs->dismissViewControllerAnimated_completion(false);
  tabs->setSelectedIndex(0);
  for (const auto& child : tabs->viewControllers())
    if (auto nav = std::dynamic_pointer_cast<kit::NavigationController>(child)) nav->popToRootViewControllerAnimated(false);
  // Each pass removes the lock page it finds, so the loop ends when no view with that tag is left,
  // even if several were stacked.
  if (auto key = kit::Application::shared().keyWindow())
    while (auto lock = key->viewWithTag(AppDelegate::kLockPageTag)) lock->removeFromSuperview();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  auto& harness = kit::testing::AppHarness::shared();
  kit::Log::setSink([](kit::Log::Level, std::string_view, std::string_view) {});
  loopback::ServerOptions options;
  options.stateFolder = harness.sandbox() / "server-state";
  gServer = std::make_unique<loopback::Server>(options);
  loopback::installCompanyServices(*gServer);
  std::string error;
  if (!gServer->start(&error)) std::abort();
  // The addresses and the sign-in defaults are put in place before the launch below, so the app
  // already finds them when it starts.
  kit::BuildSettings::override("ServerOuterBase", gServer->baseUrl(loopback::ListenerKind::Outer));
  kit::BuildSettings::override("ServerInnerBase", gServer->baseUrl(loopback::ListenerKind::Inner));
  auto& d = kit::UserDefaults::standardUserDefaults();
  d.setObject_forKey(kit::Value("1111"), "exit");
  d.setObject_forKey(kit::Value("zhangsan"), "userName");
  d.setObject_forKey(kit::Value("1"), "isAttendance");
  d.synchronize();
  gApp = AppMain::launch();
  if (!gApp) std::abort();
  // The left test comes first, so the window is asked for only once a tab controller exists.
  harness.pumpUntil([] { return gApp->tabVC() && gApp->window()->rootViewController() == gApp->tabVC(); }, 30);
  if (!gApp->tabVC()) std::abort();
  harness.advance(5);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto& harness = kit::testing::AppHarness::shared();
  // The parsed value goes on unchecked, so JSON that is not an object, such as [1], reaches the
  // handlers too.
  const kit::Value payload = kit::Value::fromJSON(fuzzsupport::textOf(data, size));
  auto& app = kit::Application::shared();
  app.becomeActive();
  kit::PushService::deliverRemoteNotification(payload, false);
  app.resignActive();
  // Set between the two notifications, so the one delivered with true meets an inactive app with
  // this default present.
  kit::UserDefaults::standardUserDefaults().setObject_forKey(kit::Value("1"), "isHaveLocalPsw");
  kit::PushService::deliverRemoteNotification(payload, true);
  kit::PushService::deliverCustomMessage(payload);
  // Work the deliveries queued gets its turn before the reset; otherwise pages it opens could
  // appear during the next input.
  harness.pump();
  harness.advance(1);
  resetScreens();
  harness.pump();
  return 0;
}
