#pragma once
// The simulator: the sandbox, the embedded servers (or the given ones), the
// application launched through its real entry, and a command loop over the
// UI driver. Commands come from the terminal or from a script file; with a
// script, a failing step ends the run with status 1.
//
// The application runs on a manual clock (see MainLoopPump): every step
// that acts on it lets kStepSeconds pass, so animations and transitions
// finish, and "wait" moves the clock on purpose. Main thread only.
#include <filesystem>
#include <istream>
#include <memory>
#include <string>

#include "server/CompanyServices.h"
#include "tools/sim/SimCommand.h"
#include "tools/sim/SimOptions.h"

namespace loopback {
class Server;
}
class MainLoopPump;
class ServerControls;

class Simulator {
 public:
  static constexpr double kStepSeconds = 0.5;
  static constexpr double kAdvertPatience = 10;
  static constexpr double kHomeSettleSeconds = 2;

  explicit Simulator(SimOptions options);
  ~Simulator();

  bool start(std::string& error);
  // The command loop; the process's exit status.
  int run();
  // One command line; false when it failed (the reason printed).
  bool execute(const std::string& line);

 private:
  bool prepareSandbox(std::string& error);
  bool startServer(std::string& error);
  void pointStoredAddressesHere();
  bool loop(std::istream& in, bool isScript);
  // "" when the command did its work, else why not.
  std::string perform(const SimCommand& command);
  std::string sendPushTapped(const kit::Value& payload);
  std::string performOnServer(const SimCommand& command);
  // After launch with the demo employee signed in: the clock moves until
  // the launch advert has gone (at most kAdvertPatience seconds) and the
  // home page has offered the gesture (at most kHomeSettleSeconds more).
  void waitOutLaunchAdvert();
  void printScreen() const;
  void printServers() const;
  std::string shoot(const std::filesystem::path& file) const;

  SimOptions options_;
  std::unique_ptr<loopback::Server> server_;
  loopback::CompanyServices services_;
  std::unique_ptr<MainLoopPump> pump_;
  std::unique_ptr<ServerControls> controls_;
  double startTime_ = 0;
  bool quit_ = false;
  bool failed_ = false;  // some step failed
};
