#pragma once
// A list row of a passenger's request: a plain value holder, every field a text copied from the reply as
// received (nil when the reply lacks the key); nothing is parsed.
#include <initializer_list>
#include <optional>
#include <string>

#include "foundation/Value.h"

class qingqiuMode {
 public:
  using Text = std::optional<std::string>;
  // Fills the named fields from the reply element; the others stay as they are.
  void fillFrom(const kit::Value& element, std::initializer_list<const char*> keys);
  bool setField(const std::string& key, Text value);
  Text field(const std::string& key) const;

  Text id;
  Text photos;
  Text publishName;
  Text offPosition;
  Text onPosition;
  Text time;
};
