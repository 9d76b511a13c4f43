#pragma once
// The dictionary category that skips nil values: a nil value leaves the
// dictionary unchanged, so an earlier value under the key stays.
#include <string>

#include "foundation/Value.h"

class NSMutableDictionarySafeObject {
 public:
  static void setSafeObject_forKey(kit::Value& dictionary, const kit::Value& value, const std::string& key);
};
