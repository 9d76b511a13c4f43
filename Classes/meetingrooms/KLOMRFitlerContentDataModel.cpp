/*
 * Splits an object such as {"3": "Third"} into dataID "3" and dataName "Third"; with two entries
 * neither is picked and both fields stay nil.
 */
#include "meetingrooms/KLOMRFitlerContentDataModel.h"

KLOMRFitlerContentDataModel KLOMRFitlerContentDataModel::paraDataModelFromDictionary(const kit::Value& dictionary) {
  KLOMRFitlerContentDataModel option;
  if (!dictionary.isDictionary() || dictionary.count() != 1) return option;
  const auto& only = *dictionary.asDictionary().begin();
  option.dataID = kit::Value(only.first);
  option.dataName = only.second;
  return option;
}
