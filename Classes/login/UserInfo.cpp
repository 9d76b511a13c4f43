/*
 * Makes the shared UserInfo on first use; a test reset overwrites it in place, so references stay
 * valid.
 */
#include "login/UserInfo.h"

#include "foundation/TestResets.h"

UserInfo& UserInfo::sharedManager() {
  static UserInfo* shared = [] {
    auto* made = new UserInfo();
    kit::addResetForTesting([made] { *made = UserInfo(); });
    return made;
  }();
  return *shared;
}
