#pragma once
// The driver's offer of one submit of the publish or edit form: plain texts.
#include <optional>
#include <string>

class SiJiMode {
 public:
  std::optional<std::string> publishType, dateType, time, onPosition, offPosition, seatsNum, cost, content;
};
