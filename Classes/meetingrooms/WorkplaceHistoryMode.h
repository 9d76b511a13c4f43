#pragma once
// One entry of the local work-place list ("historyWorkplace") the picker
// searches by name.
#include <string>

#include "foundation/Value.h"

class WorkplaceHistoryMode {
 public:
  // Missing keys leave their fields empty.
  static WorkplaceHistoryMode returnWorkplaceHistoryModeFromDic(const kit::Value& dictionary);

  std::string name;
  std::string city;
  std::string code;
  std::string source;
};
