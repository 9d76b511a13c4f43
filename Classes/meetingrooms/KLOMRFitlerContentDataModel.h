#pragma once
// One option of a room-list filter group: the server's one-entry object
// {id: name}. Fields hold the reply's values unchanged (nil when absent).
#include "foundation/Value.h"

class KLOMRFitlerContentDataModel {
 public:
  // An object of exactly one entry gives both fields; anything else neither.
  static KLOMRFitlerContentDataModel paraDataModelFromDictionary(const kit::Value& dictionary);

  kit::Value dataID;
  kit::Value dataName;
};
