/*
 * Copies the reply's five fields into a plain model, neither checking nor converting them.
 */
#include "meetingrooms/KLOWorkPlaceDataModel.h"

KLOWorkPlaceDataModel KLOWorkPlaceDataModel::paraDataModelFromDataDictionary(const kit::Value& dictionary) {
  KLOWorkPlaceDataModel place;
  // Anything but a dictionary gives an untouched, default model instead of an error.
  if (!dictionary.isDictionary()) return place;
  place.code = dictionary["code"];
  place.source = dictionary["source"];
  place.name = dictionary["name"];
  place.parentRegionName = dictionary["parentRegionName"];
  place.status = dictionary["status"];
  return place;
}
