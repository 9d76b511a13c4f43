#pragma once
// Reading reply fields that may come as texts or numbers. Any thread.
#include <string>
#include <string_view>

#include "foundation/Value.h"

class NSDictionaryZuAdditions {
 public:
  // The value when it is a text, a number's "%@" text, else "" (also for a
  // missing key or a dictionary that is not one).
  static std::string stringForKey(const kit::Value& dictionary, std::string_view key);
};
