// ktlo: runs the application on Linux against the embedded loopback servers
// (or the servers given), and lets a person or a script drive it by commands.
#include <cstdio>
#include <string>

#include "tools/sim/SimCommand.h"
#include "tools/sim/SimOptions.h"
#include "tools/sim/Simulator.h"

int main(int argc, char** argv) {
  SimOptions options;
  std::string error;
  if (!parseSimOptions(argc, argv, options, error)) {
    std::fprintf(stderr, "ktlo: %s\n%s", error.c_str(), simUsage());
    return 2;
  }
  if (options.help) {
    std::fputs(simUsage(), stdout);
    std::fputs(simCommandHelp(), stdout);
    return 0;
  }
  Simulator sim(options);
  if (!sim.start(error)) {
    std::fprintf(stderr, "ktlo: %s\n", error.c_str());
    return 1;
  }
  return sim.run();
}
