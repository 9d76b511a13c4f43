#include "login/UserInfo.h"

UserInfo& UserInfo::sharedManager() {
  static UserInfo* shared = new UserInfo();
  return *shared;
}
