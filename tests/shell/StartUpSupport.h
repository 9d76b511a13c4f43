#pragma once
// What the start-up and push tests share: the loopback servers with every
// company service, the build's server addresses pointed at them, and the
// signed-in state a previous run would have left.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/BuildSettings.h"
#include "foundation/ClassRegistry.h"
#include "foundation/Sandbox.h"
#include "foundation/UserDefaults.h"
#include "server/CompanyServices.h"
#include "server/Server.h"

namespace startup {

class Servers {
 public:
  Servers() {
    loopback::ServerOptions options;
    options.stateFolder = kit::Sandbox::tmp() / "server-state";
    server_ = std::make_unique<loopback::Server>(options);
    loopback::installCompanyServices(*server_);
    std::string error;
    EXPECT_TRUE(server_->start(&error)) << error;
    kit::BuildSettings::override("ServerOuterBase", server_->baseUrl(loopback::ListenerKind::Outer));
    kit::BuildSettings::override("ServerInnerBase", server_->baseUrl(loopback::ListenerKind::Inner));
  }
  ~Servers() { server_->stop(); }
  loopback::Server* operator->() { return server_.get(); }

 private:
  std::unique_ptr<loopback::Server> server_;
};

// "exit" = "1111" and a user type, as the login screen leaves them.
inline void signIn(const char* userType = "1") {
  auto& d = kit::UserDefaults::standardUserDefaults();
  d.setObject_forKey(kit::Value("1111"), "exit");
  d.setObject_forKey(kit::Value("zhangsan"), "userName");
  if (userType) d.setObject_forKey(kit::Value(userType), "isAttendance");
  d.synchronize();
}

// A signed-in session against `server`: its addresses, the user, the
// session key it was seeded with and the device; replies are read only
// while signed in.
inline void storeSession(loopback::Server& server, const char* user, const char* sessionKey) {
  auto& d = kit::UserDefaults::standardUserDefaults();
  d.setObject_forKey(kit::Value(server.baseUrl(loopback::ListenerKind::Outer)), "serverWai");
  d.setObject_forKey(kit::Value(server.baseUrl(loopback::ListenerKind::Inner)), "serverNei");
  d.setObject_forKey(kit::Value(user), "userName");
  d.setObject_forKey(kit::Value(sessionKey), "randomNum");
  d.setObject_forKey(kit::Value("UDID-0001"), "openUDIDStr");
  d.setObject_forKey(kit::Value("1111"), "exit");
}

inline const kit::PlaceholderRecord* recordOf(const kit::Object* object) {
  auto* placeholder = dynamic_cast<const kit::Placeholder*>(object);
  return placeholder ? &placeholder->placeholderRecord() : nullptr;
}

}  // namespace startup
