#pragma once
// One city of the work-place tree the picker shows: its name, source
// system, the server's count of its work places (as text) and the work
// places themselves, in reply order. Closed when created.
#include <string>
#include <vector>

#include "meetingrooms/childrenMode.h"

class workplaceMode {
 public:
  bool openUp = false;
  std::string cityName;
  std::string source;
  std::string childrenNum;
  std::string rowNubers;
  std::vector<childrenMode> childrenModeArray;
};
