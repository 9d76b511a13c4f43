#pragma once
// A car-pool record's field as the reply sent it: a text as it is, any
// other value by its "%@" text; nil when the key is missing (or null).
#include <optional>
#include <string>

#include "foundation/TextForms.h"
#include "foundation/Value.h"

inline std::optional<std::string> carPoolRecordField(const kit::Value& element, const char* key) {
  const kit::Value& value = element[key];
  if (value.isNil() || value.isNull()) return std::nullopt;
  if (value.isString()) return value.asString();
  return kit::describe(value);
}
