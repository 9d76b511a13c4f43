#pragma once
// Dotted version strings compared part by part as numbers, so "3.10" is newer
// than "3.9.9" and "3.2" equals "3.2.0". Used by the version check and the
// settings and about screens. Stateless; any thread.
#include <string>

class KTLOVersionCompare {
 public:
  // -1 when a is older than b, 0 when equal, 1 when newer. A part that is
  // not a number (or is missing) counts as 0; surrounding blanks are ignored.
  static int compare(const std::string& a, const std::string& b);
  // compare(current, offered) < 0.
  static bool isOlder_than(const std::string& current, const std::string& offered) {
    return compare(current, offered) < 0;
  }
};
