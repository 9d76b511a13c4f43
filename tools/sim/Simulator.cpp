#include "tools/sim/Simulator.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "foundation/BuildSettings.h"
#include "foundation/Clock.h"
#include "foundation/RunLoop.h"
#include "foundation/Sandbox.h"
#include "server/CompanyServices.h"
#include "server/Server.h"
#include "shell/AppMain.h"
#include "testing/UiDriver.h"
#include "ui/Application.h"
#include "ui/Painter.h"
#include "ui/Placeholders.h"
#include "ui/Window.h"

using kit::testing::UiDriver;

const char* simUsage() {
  return "usage: ktlo [--sandbox DIR] [--fresh] [--server-outer URL --server-inner URL]\n"
         "            [--script FILE] [--shot FILE]\n"
         "commands: screen | tap TEXT | tag N | type TEXT | alert BUTTON | wait SECONDS\n"
         "          | shot FILE | servers | help | quit\n";
}

bool parseSimOptions(int argc, char** argv, SimOptions& o, std::string& error) {
  o.sandbox = kit::Sandbox::defaultRoot();
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto next = [&]() -> std::optional<std::string> {
      if (i + 1 >= argc) {
        error = a + " needs a value";
        return std::nullopt;
      }
      return std::string(argv[++i]);
    };
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--fresh") {
      o.fresh = true;
    } else if (a == "--sandbox" || a == "--server-outer" || a == "--server-inner" || a == "--script" ||
               a == "--shot") {
      auto v = next();
      if (!v) return false;
      if (a == "--sandbox") o.sandbox = *v;
      else if (a == "--server-outer") o.outerUrl = *v;
      else if (a == "--server-inner") o.innerUrl = *v;
      else if (a == "--script") o.script = *v;
      else o.shot = *v;
    } else {
      error = "unknown option " + a;
      return false;
    }
  }
  if (o.outerUrl.has_value() != o.innerUrl.has_value()) {
    error = "--server-outer and --server-inner go together";
    return false;
  }
  return true;
}

Simulator::Simulator(SimOptions options) : options_(std::move(options)) {}

Simulator::~Simulator() {
  if (server_) server_->stop();
}

bool Simulator::start(std::string& error) {
  kit::RunLoop::main();
  if (options_.fresh) {
    std::error_code ec;
    std::filesystem::remove_all(options_.sandbox, ec);
  }
  kit::Sandbox::use(options_.sandbox);

  if (options_.outerUrl) {
    kit::BuildSettings::override("ServerOuterBase", *options_.outerUrl);
    kit::BuildSettings::override("ServerInnerBase", *options_.innerUrl);
  } else {
    loopback::ServerOptions so;
    so.stateFolder = options_.sandbox / "server-state";
    server_ = std::make_unique<loopback::Server>(so);
    loopback::installCompanyServices(*server_);
    if (!server_->start(&error)) return false;
    kit::BuildSettings::override("ServerOuterBase", server_->baseUrl(loopback::ListenerKind::Outer));
    kit::BuildSettings::override("ServerInnerBase", server_->baseUrl(loopback::ListenerKind::Inner));
  }
  kit::installPlaceholders();
  if (!AppMain::launch()) {
    error = "the application did not launch";
    return false;
  }
  kit::RunLoop::main().runOnce(0);
  return true;
}

int Simulator::run() {
  execute("servers");
  if (options_.script) {
    std::ifstream in(*options_.script);
    if (!in) {
      std::fprintf(stderr, "ktlo: cannot read %s\n", options_.script->c_str());
      return 1;
    }
    if (!loop(in, true)) return 1;
    if (options_.shot && !shoot(*options_.shot)) return 1;
    return 0;
  }
  loop(std::cin, false);
  return 0;
}

bool Simulator::loop(std::istream& in, bool stopOnFailure) {
  std::string line;
  while (!quit_ && (std::cout << "ktlo> " << std::flush, std::getline(in, line))) {
    if (line.empty() || line[0] == '#') continue;
    if (!execute(line) && stopOnFailure) return false;
  }
  return true;
}

void Simulator::printScreen() const {
  std::string dump = UiDriver::dumpScreen();
  std::cout << (dump.empty() ? std::string("(no window on screen)\n") : dump);
}

bool Simulator::shoot(const std::filesystem::path& file) const {
  auto window = kit::Application::shared().keyWindow();
  if (!window) {
    std::cout << "no window to picture\n";
    return false;
  }
  return kit::Painter::writePNG(*window, file, 2);
}

bool Simulator::execute(const std::string& line) {
  std::istringstream words(line);
  std::string command;
  words >> command;
  std::string rest;
  std::getline(words >> std::ws, rest);
  auto fail = [&](const std::string& why) {
    std::cout << "failed: " << why << "\n";
    return false;
  };
  bool ok = true;
  if (command == "quit" || command == "exit") {
    quit_ = true;
    return true;
  } else if (command == "help") {
    std::cout << simUsage();
    return true;
  } else if (command == "servers") {
    std::cout << "outer server " << kit::BuildSettings::get("ServerOuterBase") << "\ninner server "
              << kit::BuildSettings::get("ServerInnerBase") << "\nsandbox " << options_.sandbox.string() << "\n";
    return true;
  } else if (command == "screen") {
  } else if (command == "tap") {
    if (!UiDriver::tapText(rest)) return fail("nothing tappable shows \"" + rest + "\"");
  } else if (command == "tag") {
    auto view = UiDriver::findTag(std::atoi(rest.c_str()));
    if (!view || !UiDriver::tap(view)) return fail("nothing tappable has tag " + rest);
  } else if (command == "type") {
    if (!UiDriver::type(rest)) return fail("no text input has the focus");
  } else if (command == "alert") {
    if (!UiDriver::answerAlert(rest)) return fail("no alert shows a button \"" + rest + "\"");
  } else if (command == "wait") {
    double seconds = std::atof(rest.c_str());
    kit::RunLoop::main().runUntil([] { return false; }, kit::Clock::nowSeconds() + seconds);
  } else if (command == "shot") {
    if (rest.empty() || !shoot(rest)) return fail("no picture written");
    std::cout << "wrote " << rest << "\n";
    return true;
  } else {
    return fail("unknown command " + command + " (try help)");
  }
  kit::RunLoop::main().runOnce(0);
  printScreen();
  return ok;
}
