#pragma once
// The A2 ticket a login client holds in memory: its PIN, the ticket bytes,
// when it was made and its two intervals. A plain value; a secret: never
// log it.
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/Bytes.h"
#include "foundation/Date.h"

class PXLoginTGTInfo {
 public:
  std::optional<std::string> pin;
  kit::Bytes a2;
  std::optional<kit::Date> a2CreateTime;
  std::int32_t a2ExpiredInterval = 0;  // seconds
  std::int32_t a2RefreshInterval = 0;  // seconds
};
