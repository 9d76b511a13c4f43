#pragma once
// The older screens' digest helper. Stateless; any thread.
#include <string>
#include <string_view>

class KTLONsstringTool {
 public:
  // 32 lower-case hex digits of the MD5 of the UTF-8 text ("" included).
  static std::string strWithMD5(std::string_view text);
};
