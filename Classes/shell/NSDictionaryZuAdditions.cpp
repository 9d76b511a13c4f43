/*
 * Turns a dictionary entry into text, so callers need not check whether it came as string or
 * number.
 */
#include "shell/NSDictionaryZuAdditions.h"

#include "foundation/TextForms.h"

std::string NSDictionaryZuAdditions::stringForKey(const kit::Value& dictionary, std::string_view key) {
  const kit::Value& value = dictionary[key];
  if (value.isString()) return value.asString();
  if (value.isNumber()) return kit::describe(value);
  return "";
}
