#pragma once
// One day a meeting room can be booked on: the server's one-entry object
// {dateReal: dateShow}. dateReal goes back to the server, dateShow is the
// tab's text. Fields hold the reply's values unchanged (nil when absent).
#include "foundation/Value.h"

class KLOMRDateDataModel {
 public:
  // An object of exactly one entry gives both fields; any other value
  // gives a day with neither. Never fails.
  static KLOMRDateDataModel paraDataModelFromDictionary(const kit::Value& dictionary);

  kit::Value dateReal;
  kit::Value dateShow;
};
