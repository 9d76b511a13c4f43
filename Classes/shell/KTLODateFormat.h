#pragma once
// Process-wide date formatters with fixed patterns, so that screens do not
// make a formatter per cell. Each accessor makes its own formatter on its
// first call (safely from any thread) and answers the same one ever after;
// the formatters live for the process. They read the device's time zone and
// locale as they were at that first call. Use them on the main thread, and
// do not change their pattern: every caller shares them.
#include <memory>

#include "foundation/DateFormatter.h"

class KTLODateFormat : public kit::DateFormatter {
 public:
  using kit::DateFormatter::DateFormatter;

  // No pattern (the platform's default formatter).
  static std::shared_ptr<KTLODateFormat> shareDateFormatter();
  static std::shared_ptr<KTLODateFormat> shareDateFormatterWithYMD();     // "yyyy-MM-dd"
  static std::shared_ptr<KTLODateFormat> shareDateFormatterWithHMS();     // "HH:mm:ss"
  static std::shared_ptr<KTLODateFormat> shareDateFormatterWithYMDHMS();  // "yyyy-MM-dd HH:mm:ss"
};
