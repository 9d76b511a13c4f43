/*
 * Builds the application delegate through the class registry, hands it to the application object,
 * then turns the main run loop until the terminate notification arrives. registerClasses must come
 * before createAs, which finds the class by its registered name.
 */
#include "shell/AppMain.h"

#include "foundation/ClassRegistry.h"
#include "foundation/NotificationCenter.h"
#include "foundation/RunLoop.h"
#include "shell/AppDelegate.h"
#include "ui/Application.h"

std::shared_ptr<AppDelegate> AppMain::launch(const kit::Value& launchOptions) {
  kit::RunLoop::main();
  AppDelegate::registerClasses();
  auto delegate = kit::ClassRegistry::shared().createAs<AppDelegate>("AppDelegate");
  if (!delegate) return nullptr;
  if (!kit::Application::shared().launch(delegate, launchOptions)) return nullptr;
  return delegate;
}

int AppMain::runUntilTerminated() {
  bool terminated = false;
  auto token = kit::NotificationCenter::defaultCenter().addObserver(
      &terminated, kit::notifications::kApplicationWillTerminate, [&](const kit::Notification&) { terminated = true; });
  auto& loop = kit::RunLoop::main();
  while (!terminated) loop.runOnce(1.0);
  // The observer writes to a local variable through a reference, so it must be gone before this
  // function returns.
  kit::NotificationCenter::defaultCenter().removeObserver(token);
  return 0;
}
