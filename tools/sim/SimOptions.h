#pragma once
// The simulator's command-line options.
#include <filesystem>
#include <optional>
#include <string>

struct SimOptions {
  std::filesystem::path sandbox;        // kept between runs
  bool fresh = false;                   // start from an empty sandbox
  bool signedIn = false;                // the demo employee signed in (embedded server only)
  std::string account = "zhangsan";     // who --signed-in signs in (--as)
  bool offline = false;                 // the device starts with no network
  std::optional<std::string> outerUrl;  // real servers: no embedded server
  std::optional<std::string> innerUrl;
  std::optional<std::filesystem::path> script;
  std::optional<std::filesystem::path> shot;  // picture at the end of the run
  bool help = false;
};

// The sandbox defaults to $KTLO_SANDBOX, else the user's data folder.
bool parseSimOptions(int argc, char** argv, SimOptions& options, std::string& error);
const char* simUsage();
