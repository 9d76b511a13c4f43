/*
 * Takes a day from an object whose single key is itself data; the count check keeps begin() from
 * being dereferenced on an empty object.
 */
#include "meetingrooms/KLOMRDateDataModel.h"

KLOMRDateDataModel KLOMRDateDataModel::paraDataModelFromDictionary(const kit::Value& dictionary) {
  KLOMRDateDataModel day;
  if (!dictionary.isDictionary() || dictionary.count() != 1) return day;
  const auto& only = *dictionary.asDictionary().begin();
  day.dateReal = kit::Value(only.first);
  day.dateShow = only.second;
  return day;
}
