// The web-application container on the real page engine: opening it on a
// loopback demo application until its page has finished loading (probe,
// hand-over, cookies, page load, title and user-name scripts), and the peak
// memory of the app with one open container, the engine's helper processes
// (web and network processes, and the X server when one was started)
// counted apart.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "foundation/ClassRegistry.h"
#include "foundation/BuildSettings.h"
#include "foundation/Log.h"
#include "foundation/UserDefaults.h"
#include "net/Reachability.h"
#include "server/CompanyServices.h"
#include "server/Server.h"
#include "shell/AppDelegate.h"
#include "testing/AppHarness.h"
#include "ui/NavigationController.h"
#include "ui/WebEngine.h"
#include "ui/WebView.h"
#include "ui/Window.h"
#include "webapps/PlatformForH5ViewController.h"

namespace {

// Times the opening of a web container against an in-process server and then reads peak memory
// with one container held open. One Setup object serves both benchmarks: its members bring up the
// harness, the page engine and the server, and its constructor points the app's settings at that
// server and puts a navigation controller on screen. Each measurement pushes a container through
// open(), which pumps the app until the page is loaded, and close() pops back to the root so the
// next open starts from the same place.
struct Setup {
  // The value itself carries nothing. The initializer is here because members are initialized in
  // declaration order, so the harness exists and the engine is chosen before the server and the
  // constructor body run.
  bool harness = [] {
    kit::testing::AppHarness::shared();
    kit::Log::setPrintLevel(kit::Log::Level::Error);
    std::atexit([] { kit::testing::AppHarness::shared().tearDown(); });
    kit::WebView::setPageEngine(kit::WebView::PageEngine::WebKit);
    return true;
  }();
  loopback::Server server{[] {
    loopback::ServerOptions options;
    options.https = false;
    return options;
  }()};
  std::shared_ptr<kit::Window> window;
  std::shared_ptr<kit::NavigationController> nav;

  Setup() {
    loopback::installCompanyServices(server);
    // The same user and session pair goes into the user defaults below; the two must stay equal
    // for the app's stored session to be one the server was given.
    server.seedSession("zhangsan", "K3y4Sess");
    server.start();
    kit::BuildSettings::override("ServerOuterBase", server.baseUrl(loopback::ListenerKind::Outer));
    kit::BuildSettings::override("ServerInnerBase", server.baseUrl(loopback::ListenerKind::Inner));
    kit::Reachability::setNetworkStatus(kit::NetworkStatus::ReachableViaWiFi);
    auto& defaults = kit::UserDefaults::standardUserDefaults();
    defaults.setObject_forKey(kit::Value("zhangsan"), "userName");
    defaults.setObject_forKey(kit::Value("K3y4Sess"), "randomNum");
    defaults.setObject_forKey(kit::Value("BENCH-1"), "openUDIDStr");
    defaults.setObject_forKey(kit::Value("1111"), "exit");
    AppDelegate::registerClasses();
    window = std::make_shared<kit::Window>(kit::Screen::bounds());
    nav = kit::NavigationController::initWithRootViewController(std::make_shared<kit::ViewController>());
    window->setRootViewController(nav);
    window->makeKeyAndVisible();
  }

  // Looks at direct subviews only and gives null while there is no web view among them, which the
  // wait in open() takes as not loaded yet.
  std::shared_ptr<kit::WebView> webOf(PlatformForH5ViewController& c) {
    for (auto& v : c.view()->subviews())
      if (auto web = std::dynamic_pointer_cast<kit::WebView>(v)) return web;
    return nullptr;
  }

  // Opens the welfare application and waits until its page has loaded.
  std::shared_ptr<PlatformForH5ViewController> open() {
    auto c = kit::ClassRegistry::shared().createAs<PlatformForH5ViewController>(
        "PlatformForH5ViewController", "initWithNibName:bundle:",
        {kit::Value("PlatformForH5ViewController"), kit::Value()});
    c->setValue_forKey(kit::Value("201"), "appId");
    nav->pushViewController_animated(c, false);
    // An idle web view alone proves little, as it is also idle before a load begins. The address
    // shows that the welfare page was reached, and the title that the page's name has arrived at
    // the controller.
    kit::testing::AppHarness::shared().pumpUntil(
        [&] {
          auto web = webOf(*c);
          return web && !web->isLoading() && web->currentURL().find("/h5/welfare.html") != std::string::npos &&
                 c->title() == std::optional<std::string>("员工福利");
        },
        30);
    return c;
  }
  void close() {
    nav->popToRootViewControllerAnimated(false);
    kit::testing::AppHarness::shared().advance(1);
    kit::testing::AppHarness::shared().pump();
  }
};

// Built on first use and never deleted, so both benchmarks share one server and window, and no
// destructor of Setup runs at exit alongside the harness's tearDown.
Setup& setup() {
  static auto* s = new Setup;
  return *s;
}

// The label is six characters long, so the number is read from offset 6: "VmHWM:   5120 kB" gives
// 5120. A process that has already gone has no status file and counts as 0.
long peakKb(int pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  return 0;
}

void BM_OpenContainerUntilLoaded(benchmark::State& state) {
  auto& s = setup();
  if (!kit::WebEngine::shared() && kit::WebEngine::shared()->available()) {
    state.SkipWithError("the page engine is not available");
    return;
  }
  s.close();
  s.open();  // the engine's first page, outside the measure
  s.close();
  for (auto _ : state) {
    auto c = s.open();
    benchmark::DoNotOptimize(c);
    state.PauseTiming();
    s.close();
    state.ResumeTiming();
  }
}
// Wall-clock time is needed because much of a load is spent in the engine's helper processes,
// which this thread's CPU time would leave out.
BENCHMARK(BM_OpenContainerUntilLoaded)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

void BM_PeakMemoryWithOneContainer(benchmark::State& state) {
  auto& s = setup();
  if (!kit::WebEngine::shared() && kit::WebEngine::shared()->available()) {
    state.SkipWithError("the page engine is not available");
    return;
  }
  std::shared_ptr<PlatformForH5ViewController> c;
  for (auto _ : state) c = s.open();
  // ru_maxrss is in kB on Linux, the same unit as peakKb, so the two can be added. It is the
  // highest value since the process started, not the present one.
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  long helpers = 0;
  // Read before close(), while the container is still held. Each helper's own peak is added, so
  // peaks of 150000 and 50000 give 200000 even if they were reached at different moments.
  for (int pid : kit::WebEngine::shared()->helperProcessIds()) helpers += peakKb(pid);
  state.counters["app_peak_kb"] = static_cast<double>(usage.ru_maxrss);
  state.counters["engine_helpers_peak_kb"] = static_cast<double>(helpers);
  state.counters["total_peak_kb"] = static_cast<double>(usage.ru_maxrss + helpers);
  s.close();
}
BENCHMARK(BM_PeakMemoryWithOneContainer)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
