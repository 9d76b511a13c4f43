/*
 * Keeps the latest accepted start in one record shared by all MapManager objects and passes
 * reported states straight to its delegate.
 */
#include "sdk/MapService.h"

#include "foundation/TestResets.h"

namespace kit {

namespace {

struct MapState {
  std::optional<std::string> key;
  int starts = 0;
  std::weak_ptr<MapGeneralDelegate> delegate;
};

MapState& state() {
  static MapState s;
  return s;
}

// Between two tests of one process: the map service not started, as in a new process.
const ResetForTesting kForgottenBetweenTests([] { state() = MapState(); });

}  // namespace

bool MapManager::start_generalDelegate(const std::string& accessKey, std::weak_ptr<MapGeneralDelegate> delegate) {
  // A refused start leaves the earlier key, count and delegate as they were.
  if (accessKey.empty()) return false;
  state().key = accessKey;
  ++state().starts;
  // A later start replaces the delegate.
  state().delegate = std::move(delegate);
  return true;
}

std::optional<std::string> MapManager::startedAccessKey() { return state().key; }
int MapManager::startCount() { return state().starts; }

void MapManager::reportNetworkState(int s) {
  // Before a start, or once the delegate is gone, the report is dropped.
  if (auto d = state().delegate.lock()) d->onGetNetworkState(s);
}

void MapManager::reportPermissionState(int s) {
  if (auto d = state().delegate.lock()) d->onGetPermissionState(s);
}

}  // namespace kit
