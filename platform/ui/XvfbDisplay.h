#pragma once
// The X display the page engine draws on. When the process has none
// (DISPLAY unset, as on a build machine), it starts an Xvfb server of its
// own on a display the server picks, reachable only with a fresh random
// cookie kept in a private authority file, and points DISPLAY and
// XAUTHORITY at it.
// The server ends with the process.
#include <string>

namespace kit {

class XvfbDisplay {
 public:
  // The display to use, starting Xvfb the first time when none is set.
  // Empty (with the reason logged) when no server could be started.
  static std::string ensure();
  // Whether ensure() started a server of its own.
  static bool started();
};

}  // namespace kit
