/*
 * Gives access by key name to the text fields of a car-pool record. fillFrom reads the listed keys
 * from a decoded element and stores each through setField, while field reads them back. The key
 * lists in setField and field have to stay in step, or a value could be stored and not found
 * again.
 */
#include "carpool/LuXianDetail.h"

#include "carpool/CarPoolRecordField.h"

void LuXianDetail::fillFrom(const kit::Value& element, std::initializer_list<const char*> keys) {
  // Fields not listed keep their former value. A key that setField does not know is skipped, as
  // its result is not looked at.
  for (const char* key : keys) setField(key, carPoolRecordField(element, key));
}

bool LuXianDetail::setField(const std::string& key, Text value) {
  if (key == "id") return (id = std::move(value), true);
  if (key == "erpCode") return (erpCode = std::move(value), true);
  if (key == "photos") return (photos = std::move(value), true);
  if (key == "dateType") return (dateType = std::move(value), true);
  if (key == "publishName") return (publishName = std::move(value), true);
  if (key == "cost") return (cost = std::move(value), true);
  if (key == "seatsNum") return (seatsNum = std::move(value), true);
  if (key == "offPosition") return (offPosition = std::move(value), true);
  if (key == "onPosition") return (onPosition = std::move(value), true);
  if (key == "time") return (time = std::move(value), true);
  if (key == "content") return (content = std::move(value), true);
  return false;
}

LuXianDetail::Text LuXianDetail::field(const std::string& key) const {
  if (key == "id") return id;
  if (key == "erpCode") return erpCode;
  if (key == "photos") return photos;
  if (key == "dateType") return dateType;
  if (key == "publishName") return publishName;
  if (key == "cost") return cost;
  if (key == "seatsNum") return seatsNum;
  if (key == "offPosition") return offPosition;
  if (key == "onPosition") return onPosition;
  if (key == "time") return time;
  if (key == "content") return content;
  // An unknown key looks the same to the caller as a known field that holds no value.
  return std::nullopt;
}
