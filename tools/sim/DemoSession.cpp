#include "tools/sim/DemoSession.h"

#include <random>
#include <string>

#include "core/KTLOUserBasicInfo.h"
#include "core/PublicMethods.h"
#include "foundation/UserDefaults.h"
#include "server/Server.h"

namespace {

// The session key is made per seeding, as the server hands one out per login.
std::string freshSessionKey() {
  static constexpr char kAlphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnpqrstuvwxyz23456789";
  std::random_device random;
  std::uniform_int_distribution<std::size_t> pick(0, sizeof(kAlphabet) - 2);
  std::string key;
  for (int i = 0; i < 8; ++i) key += kAlphabet[pick(random)];
  return key;
}

}  // namespace

void DemoSession::signIn(loopback::Server& server) {
  const std::string key = freshSessionKey();
  server.seedSession(kUserName, key);

  auto& d = kit::UserDefaults::standardUserDefaults();
  auto set = [&d](const char* name, const std::string& value) { d.setObject_forKey(kit::Value(value), name); };
  set("userName", kUserName);
  set("realName", kRealName);
  set("ktAccount", "zhangsan_kt");
  set("sex", "男");
  set("isAttendance", "1");
  set("randomNum", key);
  set("openUDIDStr", PublicMethods::getOpenUDID());
  set("exit", "1111");
  d.synchronize();

  auto& user = KTLOUserBasicInfo::shareUserInfo();
  user.setUserName(std::string(kUserName));
  user.setRealName(std::string(kRealName));
  user.setSex(std::string("男"));
  user.setUserType(std::string("1"));
}
