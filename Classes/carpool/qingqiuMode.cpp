/*
 * Copies chosen texts of a reply element into a row by key: fillFrom looks each key up through
 * carPoolRecordField and passes the result to setField, while field reads a value back by the same
 * six keys.
 */
#include "carpool/qingqiuMode.h"

#include "carpool/CarPoolRecordField.h"

void qingqiuMode::fillFrom(const kit::Value& element, std::initializer_list<const char*> keys) {
  for (const char* key : keys) setField(key, carPoolRecordField(element, key));
}

bool qingqiuMode::setField(const std::string& key, Text value) {
  if (key == "id") return (id = std::move(value), true);
  if (key == "photos") return (photos = std::move(value), true);
  if (key == "publishName") return (publishName = std::move(value), true);
  if (key == "offPosition") return (offPosition = std::move(value), true);
  if (key == "onPosition") return (onPosition = std::move(value), true);
  if (key == "time") return (time = std::move(value), true);
  return false;
}

// A nil answer means either a field without text or an unknown key; only setField reports an
// unknown key.
qingqiuMode::Text qingqiuMode::field(const std::string& key) const {
  if (key == "id") return id;
  if (key == "photos") return photos;
  if (key == "publishName") return publishName;
  if (key == "offPosition") return offPosition;
  if (key == "onPosition") return onPosition;
  if (key == "time") return time;
  return std::nullopt;
}
