#pragma once
// The free-time segments of one room on one day ("listTimeByMeetRoom"):
// "status" and the list "time", as received.
#include "foundation/Value.h"

class KLOMRFreeOrBusyTimeListDataModel {
 public:
  static KLOMRFreeOrBusyTimeListDataModel paraDataModelFromDataDictionary(const kit::Value& content);

  kit::Value status;
  kit::Value time;
};
