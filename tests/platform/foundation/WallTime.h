#pragma once
// Seconds since 1970 of a wall time, by the C library, so the date tests'
// tables do not check our code against itself.
#include <ctime>

namespace walltime {

inline double utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  std::tm tm{};
  tm.tm_year = y - 1900;
  tm.tm_mon = mo - 1;
  tm.tm_mday = d;
  tm.tm_hour = h;
  tm.tm_min = mi;
  tm.tm_sec = s;
  return static_cast<double>(timegm(&tm));
}

// Asia/Shanghai has been UTC+8 all year since 1992.
inline double shanghai(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return utc(y, mo, d, h, mi, s) - 8 * 3600;
}

}  // namespace walltime
