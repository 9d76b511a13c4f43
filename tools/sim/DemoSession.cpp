/*
 * Puts the embedded server and the device's stored state into agreement about one signed-in demo
 * account. The account's facts are read from the server's accounts file first, so an unknown
 * account fails before anything is changed. One fresh key then goes both to the server's session
 * and to the user defaults, and the same facts fill the shared user record.
 */
#include "tools/sim/DemoSession.h"

#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "core/KTLOUserBasicInfo.h"
#include "core/PublicMethods.h"
#include "foundation/UserDefaults.h"
#include "foundation/Value.h"
#include "server/Server.h"
#include "server/login/SignInService.h"

namespace {

// The session key is made per seeding, as the server hands one out per login.
std::string freshSessionKey() {
  static constexpr char kAlphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnpqrstuvwxyz23456789";
  std::random_device random;
  // Both ends of the distribution are included and sizeof counts the closing NUL: 56 characters
  // make sizeof 57, so the last index is 55.
  std::uniform_int_distribution<std::size_t> pick(0, sizeof(kAlphabet) - 2);
  std::string key;
  for (int i = 0; i < 8; ++i) key += kAlphabet[pick(random)];
  return key;
}

}  // namespace

bool DemoSession::signIn(loopback::Server& server, const std::string& account, std::string& error) {
  std::ifstream in(server.options().dataFolder / loopback::SignInBook::kAccountsFile, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const kit::Value accounts = kit::Value::fromJSON(text.str())["accounts"];
  kit::Value facts;
  for (const auto& entry : accounts.asArray())
    if (entry["userName"].asString() == account) facts = entry["content"];
  // Without a match facts keeps its nil value, which is not a dictionary, so this one check covers
  // both an unknown account and an entry without usable content.
  if (!facts.isDictionary()) {
    error = "the demo data has no account " + account;
    return false;
  }
  const std::string key = freshSessionKey();
  server.seedSession(account, key);
  // Signed in on this device before: the server knows the device.
  if (auto book = loopback::SignInService::bookOf(server)) book->confirm(account, PublicMethods::getOpenUDID());

  auto& d = kit::UserDefaults::standardUserDefaults();
  auto set = [&d](const char* name, const std::string& value) { d.setObject_forKey(kit::Value(value), name); };
  const std::string realName = facts["realName"].asString(), sex = facts["sex"].asString();
  const std::string type = facts["isAttendance"].asString();
  set("userName", account);
  set("realName", realName);
  set("ktAccount", facts["ktAccount"].asString());
  set("sex", sex);
  set("isAttendance", type);
  set("randomNum", key);
  set("openUDIDStr", PublicMethods::getOpenUDID());
  set("exit", "1111");
  d.synchronize();

  // The shared record is set directly as well, so it agrees with the defaults even if it was
  // loaded before them.
  auto& user = KTLOUserBasicInfo::shareUserInfo();
  user.setUserName(account);
  user.setRealName(realName);
  user.setSex(sex);
  user.setUserType(type);
  return true;
}
