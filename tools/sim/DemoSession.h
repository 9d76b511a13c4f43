#pragma once
// The demo employee already signed in, as the sign-in screen leaves a
// device: the embedded server knows the session under a fresh key, and the
// user defaults hold the account, the key, the device, "exit" = "1111" and
// the user type, so the application starts on the tabs.
//
// Call before the application launches (the current-user record loads from
// the defaults at first use). Main thread only.
namespace loopback {
class Server;
}

class DemoSession {
 public:
  static constexpr const char* kUserName = "zhangsan";
  static constexpr const char* kRealName = "张三";

  static void signIn(loopback::Server& server);
};
