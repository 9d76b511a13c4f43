#include "foundation/TestResets.h"

#include <mutex>
#include <vector>

namespace kit {

namespace {
std::mutex gMutex;
std::vector<std::function<void()>>& hooks() {
  static auto* list = new std::vector<std::function<void()>>;  // outlives static destructors
  return *list;
}
}  // namespace

void addResetForTesting(std::function<void()> reset) {
  std::lock_guard lock(gMutex);
  hooks().push_back(std::move(reset));
}

void runResetsForTesting() {
  // A hook may make another singleton, which adds its own: that one is
  // fresh already and waits for the next run.
  std::vector<std::function<void()>> now;
  {
    std::lock_guard lock(gMutex);
    now = hooks();
  }
  for (auto it = now.rbegin(); it != now.rend(); ++it) (*it)();
}

}  // namespace kit
