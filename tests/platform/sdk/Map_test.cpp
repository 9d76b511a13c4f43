// The map service stand-in: the start records its key, the delegate is held
// weakly and hears the states the service reports.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "sdk/MapService.h"

namespace {

struct States : kit::MapGeneralDelegate {
  std::vector<int> network, permission;
  void onGetNetworkState(int s) override { network.push_back(s); }
  void onGetPermissionState(int s) override { permission.push_back(s); }
};

TEST(MapManager, StartRecordsTheKeyAndReportsReachTheDelegate) {
  kit::MapManager manager;
  auto states = std::make_shared<States>();
  EXPECT_FALSE(manager.start_generalDelegate("", states)) << "no key, no start";
  EXPECT_FALSE(kit::MapManager::startedAccessKey());
  EXPECT_EQ(kit::MapManager::startCount(), 0);

  EXPECT_TRUE(manager.start_generalDelegate("Gk7pQ2mX9vR4tL8wB3nZ6cY1", states));
  EXPECT_EQ(kit::MapManager::startedAccessKey(), "Gk7pQ2mX9vR4tL8wB3nZ6cY1");
  EXPECT_EQ(kit::MapManager::startCount(), 1);
  kit::MapManager::reportNetworkState(0);
  kit::MapManager::reportPermissionState(-300);
  EXPECT_EQ(states->network, std::vector<int>{0});
  EXPECT_EQ(states->permission, std::vector<int>{-300});

  states.reset();
  kit::MapManager::reportPermissionState(0);  // a gone delegate is not told
}

}  // namespace
