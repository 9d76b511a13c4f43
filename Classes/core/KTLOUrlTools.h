#pragma once
// Addresses from texts that may hold characters an address cannot. Any thread.
#include <string>
#include <string_view>

class KTLOUrlTools {
 public:
  // The text with what an address may not hold as it stands (space, '"',
  // '%', "<>[\]^`{|}", controls, every non-ASCII byte) percent-escaped over
  // UTF-8; reserved characters such as "?&=#/" are kept.
  static std::string makeUrlWithstr(std::string_view text);
};
