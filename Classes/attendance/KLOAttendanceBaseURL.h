#pragma once
// The server base addresses the attendance screens use: the outer one (user
// default "serverWai", else the build's outer address), the inner one
// ("serverNei", else the build's inner address), and the choice by user
// default "isInnner" ("1" inner, "0" or missing outer, any other value the
// inner-network probe's answer). Class operations; main thread.
#include <functional>
#include <string>

class KLOAttendanceBaseURL {
 public:
  static std::string outer();
  static std::string inner();
  // Runs `use` with the chosen address: at once for "1", "0" or a missing
  // value, else from the probe's answer (possibly never, when the probe's
  // reply is not a dictionary).
  static void choose(std::function<void(const std::string& baseUrl)> use);
};
