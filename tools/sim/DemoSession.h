#pragma once
// A demo employee already signed in, as the sign-in screen leaves a
// device: the embedded server knows the session under a fresh key, and the
// user defaults hold the account, the key, the device, "exit" = "1111" and
// the user type, so the application starts on the tabs. The employee's
// facts come from the server's demo accounts.
//
// Call before the application launches (the current-user record loads from
// the defaults at first use). Main thread only.
namespace loopback {
class Server;
}

#include <string>

class DemoSession {
 public:
  // False with the reason when the demo data has no such account.
  static bool signIn(loopback::Server& server, const std::string& account, std::string& error);
};
