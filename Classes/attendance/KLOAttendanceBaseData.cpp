/*
 * Keeps a record's fields in a map from name to text, where an absent key means no value. Access
 * by key first checks the name against allFields(), then goes through text() and setText().
 */
#include "attendance/KLOAttendanceBaseData.h"

#include <algorithm>

#include "core/KTLONetworkUtilityHelper.h"

kit::Value KLOAttendanceBaseData::properties_aps() const {
  kit::Value out = kit::Value::dictionary();
  for (std::string_view field : ownFields())
    if (auto value = text(field)) out.set(std::string(field), kit::Value(*value));
  return out;
}

void KLOAttendanceBaseData::setValuesForKeysWithDictionary(const kit::Value& dictionary) {
  for (const auto& [key, value] : dictionary.asDictionary()) setValue_forKey(value, key);
}

bool KLOAttendanceBaseData::names(std::string_view field) const {
  const auto fields = allFields();
  return std::find(fields.begin(), fields.end(), field) != fields.end();
}

bool KLOAttendanceBaseData::setValue_forKey(const kit::Value& value, const std::string& key) {
  if (!names(key)) return false;
  // When textOf yields nothing, setText erases the earlier text; the result is still true, because
  // it reports a known key, not a stored value.
  setText(key, KTLONetworkUtilityHelper::textOf(value));
  return true;
}

kit::Value KLOAttendanceBaseData::valueForKey(const std::string& key) const {
  if (!names(key)) return kit::Object::valueForKey(key);
  return kit::Value(text(key));
}

KLOAttendanceBaseData::Text KLOAttendanceBaseData::text(std::string_view field) const {
  auto it = values_.find(field);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void KLOAttendanceBaseData::setText(std::string_view field, Text value) {
  // Nothing is stored for a missing value, so text() can tell it from an empty text.
  if (value)
    values_.insert_or_assign(std::string(field), std::move(*value));
  else if (auto it = values_.find(field); it != values_.end())
    values_.erase(it);
}
