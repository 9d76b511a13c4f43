#pragma once
// One filter group of the room list ("status", "floor", "people" or
// "device"): its key, its "type" and its options from "value".
#include <string>
#include <vector>

#include "foundation/Value.h"
#include "meetingrooms/KLOMRFitlerContentDataModel.h"

class KLOMRFitlerDataModel {
 public:
  // A group that is not an object still gives a group: the key, no type,
  // no options. Elements of "value" that are not objects are skipped.
  static KLOMRFitlerDataModel paraDataModelWithKey_fromDictionary(const std::string& key, const kit::Value& group);

  kit::Value fitlerContent;
  kit::Value type;
  std::vector<KLOMRFitlerContentDataModel> dataArray;
};
