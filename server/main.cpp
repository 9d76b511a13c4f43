// ktlo-server: the loopback stand-in of the company's servers as a program,
// for the simulator and for trying the app by hand. Runs until SIGINT or SIGTERM.
#include <pthread.h>

#include <charconv>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/BuildSettings.h"
#include "foundation/Log.h"
#include "server/Server.h"
#include "server/CompanyServices.h"

namespace {

constexpr const char* kUsage =
    "usage: ktlo-server [--host ADDR] [--allow-remote] [--outer-port N] [--inner-port N]\n"
    "                   [--https-port N] [--state DIR] [--data DIR] [--seed USER:KEY]...\n"
    "  --host ADDR      address to listen on (default 127.0.0.1; loopback only unless --allow-remote)\n"
    "  --outer-port N   outer server port (default: the port of setting ServerOuterBase; 0 picks one)\n"
    "  --inner-port N   inner-network server port (default: the port of setting ServerInnerBase)\n"
    "  --https-port N   HTTPS port (default 0: a free port)\n"
    "  --state DIR      where signed-in sessions are kept (default <source>/build/server-state)\n"
    "  --data DIR       demo replies, <message>.json (default <source>/server/data)\n"
    "  --seed USER:KEY  sign USER in with session key KEY (repeatable)\n";

// The port of a base address setting such as "http://127.0.0.1:18080".
int settingPort(const char* name) {
  // A missing setting gives 0, which leaves the choice of port to the server.
  auto base = kit::BuildSettings::find(name);
  return base ? loopback::portOf(*base) : 0;
}

bool parsePort(std::string_view text, int& port) {
  // The whole text must be a number: "80x" stops before the end and "" does not parse. "-1" and
  // "70000" parse but fail the range check. The value in port counts only when the result is true.
  auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), port);
  return failure == std::errc() && end == text.data() + text.size() && port >= 0 && port < 65536;
}

// The result is the exit status: 2 for a bad command line, while a server that fails to start
// gives 1.
int usageError(const std::string& message) {
  std::cerr << "ktlo-server: " << message << "\n" << kUsage;
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  loopback::ServerOptions options;
  // The defaults are set before the flags are read, so a flag overrides its setting.
  options.outerPort = settingPort("ServerOuterBase");
  options.innerPort = settingPort("ServerInnerBase");
  options.stateFolder = std::filesystem::path(KTLO_SOURCE_DIR) / "build" / "server-state";
  // Seeds are collected here because the server exists only after the whole command line has been
  // read.
  std::vector<std::pair<std::string, std::string>> seeds;

  for (int i = 1; i < argc; ++i) {
    std::string_view flag = argv[i];
    if (flag == "--help" || flag == "-h") {
      std::cout << kUsage;
      return 0;
    }
    if (flag == "--allow-remote") {
      options.allowRemote = true;
      continue;
    }
    // From here on a flag needs a value, so a flag without one has to be handled above this check.
    if (i + 1 >= argc) return usageError("missing value after " + std::string(flag));
    std::string value = argv[++i];
    if (flag == "--host") {
      options.host = value;
    } else if (flag == "--outer-port" || flag == "--inner-port" || flag == "--https-port") {
      // The port is parsed into a local and stored only when valid. The conditional below yields
      // the option itself, so one assignment serves the three flags.
      int port = 0;
      if (!parsePort(value, port)) return usageError("bad port " + value);
      (flag == "--outer-port"   ? options.outerPort
       : flag == "--inner-port" ? options.innerPort
                                : options.httpsPort) = port;
    } else if (flag == "--state") {
      options.stateFolder = value;
    } else if (flag == "--data") {
      options.dataFolder = value;
    } else if (flag == "--seed") {
      // The first colon divides the text, so a key may contain colons: "anna:k:1" gives user
      // "anna" and key "k:1". An empty user is refused.
      auto colon = value.find(':');
      if (colon == std::string::npos || colon == 0) return usageError("--seed wants USER:KEY");
      seeds.emplace_back(value.substr(0, colon), value.substr(colon + 1));
    } else {
      return usageError("unknown flag " + std::string(flag));
    }
  }

  // The workers inherit this mask, so the signals reach only sigwait below.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  kit::Log::setPrintLevel(kit::Log::Level::Info);
  loopback::Server server(options);
  loopback::installCompanyServices(server);
  // Routes and seeded sessions are in place before start, so the first request already finds them.
  for (const auto& [user, key] : seeds) server.seedSession(user, key);
  std::string error;
  if (!server.start(&error)) {
    std::cerr << "ktlo-server: " << error << "\n";
    return 1;
  }
  // Printed after start, when ports given as 0 have been chosen. The flush matters because main
  // blocks next and a reader on a pipe would otherwise see nothing.
  std::cout << "outer  " << server.baseUrl(loopback::ListenerKind::Outer) << "\n"
            << "inner  " << server.baseUrl(loopback::ListenerKind::Inner) << "\n"
            << "https  " << server.baseUrl(loopback::ListenerKind::Https) << "  (trust "
            << server.certificatePath().string() << ")\n"
            << "state  " << options.stateFolder.string() << "\n"
            << "data   " << options.dataFolder.string() << "\n"
            << std::flush;

  int received = 0;
  // A stop signal that arrived during start is still pending because it was blocked, and sigwait
  // returns it at once.
  sigwait(&stopSignals, &received);
  std::cout << "stopping\n" << std::flush;
  server.stop();
  return 0;
}
