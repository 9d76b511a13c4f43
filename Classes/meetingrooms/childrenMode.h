#pragma once
// One work place of a city in the picker's tree.
#include <string>

class childrenMode {
 public:
  std::string code;
  std::string name;
  std::string source;
};
