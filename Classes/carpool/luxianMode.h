#pragma once
// A list row of a driver's offer: a plain value holder, every field a text copied from the reply as
// received (nil when the reply lacks the key); nothing is parsed.
#include <initializer_list>
#include <optional>
#include <string>

#include "foundation/Value.h"

class luxianMode {
 public:
  using Text = std::optional<std::string>;
  // Fills the named fields from the reply element; the others stay as they are.
  void fillFrom(const kit::Value& element, std::initializer_list<const char*> keys);
  bool setField(const std::string& key, Text value);
  Text field(const std::string& key) const;

  Text id;
  Text photos;
  Text publishName;
  Text cost;
  Text seatsNum;
  Text offPosition;
  Text onPosition;
  Text time;
};
