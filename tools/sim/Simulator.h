#pragma once
// The simulator: the sandbox, the embedded servers, the application, and a
// command loop over the UI driver. Commands come from the terminal or from a
// script file; with a script, a failing step ends the run with status 1.
#include <filesystem>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace loopback {
class Server;
}

struct SimOptions {
  std::filesystem::path sandbox;        // kept between runs
  bool fresh = false;                   // start from an empty sandbox
  std::optional<std::string> outerUrl;  // real servers: no embedded server
  std::optional<std::string> innerUrl;
  std::optional<std::filesystem::path> script;
  std::optional<std::filesystem::path> shot;  // picture after the script
  bool help = false;
};

bool parseSimOptions(int argc, char** argv, SimOptions& options, std::string& error);
const char* simUsage();

class Simulator {
 public:
  explicit Simulator(SimOptions options);
  ~Simulator();

  bool start(std::string& error);
  // The command loop; the process's exit status.
  int run();
  // One command line; false when it failed (the reason printed).
  bool execute(const std::string& line);

 private:
  bool loop(std::istream& in, bool stopOnFailure);
  void printScreen() const;
  bool shoot(const std::filesystem::path& file) const;

  SimOptions options_;
  std::unique_ptr<loopback::Server> server_;
  bool quit_ = false;
};
