// ktlo-app: the application's process entry. It starts the application
// through its delegate, against the servers the build settings name
// (KTLO_SETTING_ServerOuterBase and the like override them), in the sandbox
// given by --sandbox DIR or $KTLO_SANDBOX.
//
// --first-screen-report: once the launch has put its first screen on the
// window, print "first-screen maxrss-kb N" (the peak resident memory so
// far) and exit; the cold-start benchmark times the process up to that line.
// --entry-report: the same line as soon as main() is entered, before any of
// the launch: what starting the program costs by itself.
#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "foundation/RunLoop.h"
#include "foundation/Sandbox.h"
#include "foundation/WorkerThreads.h"
#include "shell/AppDelegate.h"
#include "shell/AppMain.h"
#include "ui/Application.h"
#include "ui/ViewController.h"
#include "ui/WebView.h"
#include "ui/Window.h"

namespace {

// The launch begins with an empty plain root; the first screen replaces it.
bool firstScreenShown(const AppDelegate& app) {
  auto window = app.window();
  if (!window || !window->rootViewController()) return false;
  return window->rootViewController()->className() != "ViewController";
}

int reportPeakMemory() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("first-screen maxrss-kb %ld\n", usage.ru_maxrss);
  std::fflush(stdout);
  return 0;
}

int reportFirstScreen(const AppDelegate& app) {
  auto& loop = kit::RunLoop::main();
  while (!firstScreenShown(app)) loop.runOnce(0.05);
  return reportPeakMemory();
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--entry-report") == 0) return reportPeakMemory();
  kit::RunLoop::main();
  kit::Sandbox::configure(argc, argv);
  kit::WebView::setPageEngine(kit::WebView::PageEngine::WebKit);
  bool report = false;
  for (int i = 1; i < argc; ++i) report = report || std::strcmp(argv[i], "--first-screen-report") == 0;
  int status = 0;
  {
    auto app = AppMain::launch();
    if (!app) {
      std::fprintf(stderr, "ktlo-app: the application did not launch\n");
      return 1;
    }
    status = report ? reportFirstScreen(*app) : AppMain::runUntilTerminated();
    if (kit::Application::shared().hasLaunched()) kit::Application::shared().terminate();
  }
  // The screens went above, on this thread; no worker runs past main's return.
  kit::WorkerThreads::stopAll();
  return status;
}
