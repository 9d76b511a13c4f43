#include "core/NSMutableDictionarySafeObject.h"

void NSMutableDictionarySafeObject::setSafeObject_forKey(kit::Value& dictionary, const kit::Value& value,
                                                         const std::string& key) {
  if (value.isNil()) return;
  dictionary.set(key, value);
}
