/*
 * Turns the command line into a SimOptions in one left-to-right pass, then checks the combinations
 * once everything is read, so the order of the options does not matter. A repeated option keeps
 * its last value. On false, error holds the reason and the options may be partly filled.
 */
#include "tools/sim/SimOptions.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "foundation/Sandbox.h"

const char* simUsage() {
  return "usage: ktlo [--sandbox DIR] [--fresh] [--signed-in [--as ACCOUNT]] [--offline]\n"
         "            [--server-outer URL --server-inner URL]\n"
         "            [--script FILE] [--shot FILE]\n"
         "  --sandbox DIR     the app's folder, kept between runs\n"
         "  --fresh           start with an empty sandbox\n"
         "  --signed-in       the demo employee zhangsan is already signed in (past the launch advert)\n"
         "  --as ACCOUNT      with --signed-in: another demo employee (lisi, wang\"wu\\bj)\n"
         "  --offline         the device starts with no network\n"
         "  --server-outer/--server-inner URL   use these servers, not the embedded one\n"
         "  --script FILE     run the commands of FILE, exit 1 at the first failing step\n"
         "  --shot FILE       a picture of the screen at the end of the run\n";
}

bool parseSimOptions(int argc, char** argv, SimOptions& o, std::string& error) {
  const char* env = std::getenv("KTLO_SANDBOX");
  // An empty variable counts as unset. This is only the default: --sandbox overwrites it below.
  o.sandbox = env && *env ? std::filesystem::path(env) : kit::Sandbox::defaultRoot();
  const std::vector<std::string> valued = {"--sandbox", "--server-outer", "--server-inner", "--script", "--shot",
                                           "--as"};
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      // Parsing goes on after this, so "--help --bogus" still returns false.
      o.help = true;
    } else if (a == "--fresh") {
      o.fresh = true;
    } else if (a == "--signed-in") {
      o.signedIn = true;
    } else if (a == "--offline") {
      o.offline = true;
    } else if (std::find(valued.begin(), valued.end(), a) != valued.end()) {
      // The next argument is taken whatever it looks like: "--script --fresh" names a script
      // "--fresh" and leaves fresh unset.
      if (i + 1 >= argc || std::string(argv[i + 1]).empty()) {
        error = a + " needs a value";
        return false;
      }
      const std::string v = argv[++i];
      if (a == "--sandbox") o.sandbox = v;
      else if (a == "--server-outer") o.outerUrl = v;
      else if (a == "--server-inner") o.innerUrl = v;
      else if (a == "--script") o.script = v;
      else if (a == "--as") o.account = v;
      else o.shot = v;
    } else {
      error = "unknown option " + a;
      return false;
    }
  }
  // Simulator::start dereferences innerUrl after testing outerUrl alone, so one without the other
  // must not pass.
  if (o.outerUrl.has_value() != o.innerUrl.has_value()) {
    error = "--server-outer and --server-inner go together";
    return false;
  }
  if (o.account != "zhangsan" && !o.signedIn) {
    error = "--as names who --signed-in signs in";
    return false;
  }
  if (o.signedIn && o.outerUrl) {
    error = "--signed-in seeds the embedded server's session; it cannot go with --server-outer";
    return false;
  }
  return true;
}
