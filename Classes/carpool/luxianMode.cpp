#include "carpool/luxianMode.h"

#include "carpool/CarPoolRecordField.h"

void luxianMode::fillFrom(const kit::Value& element, std::initializer_list<const char*> keys) {
  for (const char* key : keys) setField(key, carPoolRecordField(element, key));
}

bool luxianMode::setField(const std::string& key, Text value) {
  if (key == "id") return (id = std::move(value), true);
  if (key == "photos") return (photos = std::move(value), true);
  if (key == "publishName") return (publishName = std::move(value), true);
  if (key == "cost") return (cost = std::move(value), true);
  if (key == "seatsNum") return (seatsNum = std::move(value), true);
  if (key == "offPosition") return (offPosition = std::move(value), true);
  if (key == "onPosition") return (onPosition = std::move(value), true);
  if (key == "time") return (time = std::move(value), true);
  return false;
}

luxianMode::Text luxianMode::field(const std::string& key) const {
  if (key == "id") return id;
  if (key == "photos") return photos;
  if (key == "publishName") return publishName;
  if (key == "cost") return cost;
  if (key == "seatsNum") return seatsNum;
  if (key == "offPosition") return offPosition;
  if (key == "onPosition") return onPosition;
  if (key == "time") return time;
  return std::nullopt;
}
