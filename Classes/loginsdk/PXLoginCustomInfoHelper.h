#pragma once
// Small conversions of the login SDK: a version text packed into a number,
// the network kind as text, the keychain's date text, IPv4 texts and a
// fast-click guard. The date formatter and the fast-click time are shared by
// the process and meant for the main thread (both lock all the same).
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/Date.h"

class PXLoginCustomInfoHelper {
 public:
  // The text's parts (split at `separator`, each read by its leading
  // digits) packed last part highest: "9.2" gives the bytes 2, 9, 0, 0 from
  // the top, "8.1.2" gives 2, 1, 8, 0. 0 for nil, empty text, or other than
  // 1 to 4 parts.
  static std::int32_t getIntFromString_separator(const std::optional<std::string>& text, const std::string& separator);
  // "WIFI", "3G" (any cellular link) or "Newwork Not Connected".
  static std::string getNetworkType();
  // "yyyy-MM-dd HH:mm:ss" in the device's time zone (fixed when the shared
  // formatter is first used); nil for nil.
  static std::optional<std::string> stringFromDate(const std::optional<kit::Date>& date);
  // nil for nil, empty or unreadable text.
  static std::optional<kit::Date> dateFromString(const std::optional<std::string>& text);
  // The address in network byte order as the standard parser (inet_aton)
  // reads it; 0 for nil, empty or unreadable text.
  static std::uint32_t getIntFromIP4(const std::optional<std::string>& text);
  // The dotted text of an address in network byte order.
  static std::string getIP4FromInt(std::uint32_t address);
  // True when the previous accepted call lies less than `milliseconds` back
  // (a negative interval counts as 500); otherwise this call is accepted.
  // Reads kit::Clock.
  static bool fastClicked(double milliseconds);
  static bool fastClicked() { return fastClicked(500); }
};
