/*
 * Hands out four shared formatters, one made without a pattern and three with fixed patterns for
 * date, time or both. Repeated calls to one function return the same object, so a change made
 * through one pointer reaches every other holder.
 */
#include "shell/KTLODateFormat.h"

#include <string>

// Function-local statics: made once, on the first call, under the
// language's thread-safe initialisation.

std::shared_ptr<KTLODateFormat> KTLODateFormat::shareDateFormatter() {
  static const auto formatter = std::make_shared<KTLODateFormat>();
  return formatter;
}

std::shared_ptr<KTLODateFormat> KTLODateFormat::shareDateFormatterWithYMD() {
  static const auto formatter = std::make_shared<KTLODateFormat>(std::string("yyyy-MM-dd"));
  return formatter;
}

std::shared_ptr<KTLODateFormat> KTLODateFormat::shareDateFormatterWithHMS() {
  static const auto formatter = std::make_shared<KTLODateFormat>(std::string("HH:mm:ss"));
  return formatter;
}

std::shared_ptr<KTLODateFormat> KTLODateFormat::shareDateFormatterWithYMDHMS() {
  static const auto formatter = std::make_shared<KTLODateFormat>(std::string("yyyy-MM-dd HH:mm:ss"));
  return formatter;
}
