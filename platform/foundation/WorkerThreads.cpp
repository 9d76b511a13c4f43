#include "foundation/WorkerThreads.h"

#include <chrono>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "foundation/RunLoop.h"

namespace kit {

namespace {

struct Adopted {
  std::thread thread;
  std::shared_ptr<const std::atomic<bool>> ended;
};

struct Registry {
  std::mutex mutex;
  std::uint64_t next = 1;
  std::map<std::uint64_t, WorkerThreads::Stop> owners;
  std::vector<Adopted> adopted;
};

Registry& registry() {
  // Never destroyed: owners leave it from their destructors, statics included.
  static Registry* r = new Registry;
  return *r;
}

// The adopted threads that have ended, taken out of the list to be joined.
std::vector<Adopted> takeEnded(Registry& r, bool all) {
  std::vector<Adopted> out;
  for (auto it = r.adopted.begin(); it != r.adopted.end();) {
    if (all || it->ended->load()) {
      out.push_back(std::move(*it));
      it = r.adopted.erase(it);
    } else {
      ++it;
    }
  }
  return out;
}

}  // namespace

std::uint64_t WorkerThreads::enlist(Stop stopAndJoin) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  const std::uint64_t token = r.next++;
  r.owners.emplace(token, std::move(stopAndJoin));
  return token;
}

void WorkerThreads::leave(std::uint64_t token) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  r.owners.erase(token);
}

void WorkerThreads::adopt(std::thread thread, std::shared_ptr<const std::atomic<bool>> ended) {
  Registry& r = registry();
  std::vector<Adopted> done;
  {
    std::lock_guard lock(r.mutex);
    done = takeEnded(r, false);
    r.adopted.push_back({std::move(thread), std::move(ended)});
  }
  for (auto& a : done) a.thread.join();
}

void WorkerThreads::waitFor(const std::function<bool()>& ended) {
  const bool onMain = RunLoop::isMainThread();
  while (!ended()) {
    if (onMain) RunLoop::main().runPosted();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

void WorkerThreads::stopAll() {
  Registry& r = registry();
  // Each round stops what the one before started again; work that keeps
  // making work would go round for ever, so the rounds are bounded.
  constexpr int kRounds = 16;
  for (int round = 0; round < kRounds; ++round) {
    std::vector<Stop> owners;
    std::vector<Adopted> adopted;
    {
      std::lock_guard lock(r.mutex);
      for (auto& [token, stop] : r.owners) owners.push_back(stop);
      adopted = takeEnded(r, true);
    }
    bool any = !adopted.empty();
    for (auto& a : adopted) {
      waitFor([&] { return a.ended->load(); });
      a.thread.join();
    }
    for (auto& stop : owners) any |= stop();
    if (!any) return;
  }
}

}  // namespace kit
