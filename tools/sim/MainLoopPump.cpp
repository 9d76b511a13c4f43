#include "tools/sim/MainLoopPump.h"

#include <algorithm>
#include <chrono>

#include "core/KTLONetworkAgent.h"
#include "loginsdk/PXLoginServiceBase.h"
#include "foundation/Clock.h"
#include "foundation/Dispatch.h"
#include "foundation/RunLoop.h"
#include "ui/WebView.h"
#include "net/HttpClient.h"

namespace {

using steady = std::chrono::steady_clock;

// What the toolkit's own threads post back arrives within this; work on
// our background queues is waited for as it stands (workerBusy).
constexpr double kQuietSeconds = 0.03;

double since(steady::time_point start) { return std::chrono::duration<double>(steady::now() - start).count(); }

// Work on the background queues, which will post its result back; the
// login SDK's exchanges among it are the network's (and may be held).
bool workerBusy() {
  const std::size_t tasks = kit::DispatchQueue::workerTasksUnderWay();
  const int exchanges = PXLoginServiceBase::exchangesUnderWay();
  return tasks > static_cast<std::size_t>(std::max(0, exchanges));
}

}  // namespace

bool MainLoopPump::networkBusy() const {
  auto& agent = KTLONetworkAgent::sharedInstance();
  if (kit::WebView::anyLoading()) return true;
  // The login SDK's exchanges too: each waits on a background queue, from
  // before its packet is sent until its result is handed to the main loop.
  const std::size_t transfers = agent.manager().operationCount() + kit::HttpClient::shared().operationCount() +
                                static_cast<std::size_t>(PXLoginServiceBase::exchangesUnderWay());
  const std::size_t held = holds_.waiting ? holds_.waiting() : 0;
  if (transfers > held) return true;
  // A request between its token step and its transfer.
  return transfers == 0 && !agent.requestsRecord().empty();
}

bool MainLoopPump::waitForNetwork() {
  auto& loop = kit::RunLoop::main();
  const auto start = steady::now();
  while (networkBusy()) {
    if (since(start) > kNetworkPatience) return false;
    loop.runOnce(0.005);
  }
  loop.runPosted();
  return true;
}

bool MainLoopPump::settle() {
  auto& loop = kit::RunLoop::main();
  const auto start = steady::now();
  auto lastActivity = steady::now();
  for (;;) {
    const bool ran = loop.runOnce(0.005);
    if (ran || networkBusy() || workerBusy()) lastActivity = steady::now();
    if (since(lastActivity) >= kQuietSeconds) return true;
    if (since(start) > kNetworkPatience) return false;
  }
}

void MainLoopPump::advance(double seconds) {
  auto& loop = kit::RunLoop::main();
  const double target = clock_.now() + std::max(0.0, seconds);
  waitForNetwork();
  for (;;) {
    const double now = clock_.now();
    auto next = loop.nextDueTime();
    if (auto due = holds_.nextDue ? holds_.nextDue() : std::nullopt; due && (!next || *due < *next)) next = due;
    double to = next && *next <= target ? *next : target;
    // A timer due now fires at once; the clock still moves a little so a
    // timer that keeps rescheduling itself at the same moment cannot hold it.
    if (to <= now) to = std::min(target, now + 0.001);
    clock_.advance(to - now);
    if (holds_.reached) holds_.reached(clock_.now());
    if (networkBusy()) waitForNetwork();
    if (clock_.now() >= target - 1e-6) break;
  }
}
