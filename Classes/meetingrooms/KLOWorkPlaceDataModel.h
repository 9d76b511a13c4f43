#pragma once
// The work-place lookup's reply ("getWorkplaceByLntLat"): the candidate
// codes and their names (lists, in the server's order), their source
// system, the city, and status "1" when the position was located there.
// Fields hold the reply's values unchanged (nil when absent).
#include "foundation/Value.h"

class KLOWorkPlaceDataModel {
 public:
  static KLOWorkPlaceDataModel paraDataModelFromDataDictionary(const kit::Value& dictionary);

  kit::Value code;
  kit::Value source;
  kit::Value name;
  kit::Value parentRegionName;
  kit::Value status;
};
