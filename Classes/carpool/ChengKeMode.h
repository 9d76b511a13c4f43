#pragma once
// The passenger's request of one submit of the publish or edit form: plain texts.
#include <optional>
#include <string>

class ChengKeMode {
 public:
  std::optional<std::string> publishType, dateType, time, onPosition, offPosition, content;
};
