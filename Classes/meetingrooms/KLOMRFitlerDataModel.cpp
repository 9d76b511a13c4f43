/*
 * Builds a group from the caller's key and the group object; an option object without exactly one
 * entry is still added, with both its fields nil.
 */
#include "meetingrooms/KLOMRFitlerDataModel.h"

KLOMRFitlerDataModel KLOMRFitlerDataModel::paraDataModelWithKey_fromDictionary(const std::string& key,
                                                                              const kit::Value& group) {
  KLOMRFitlerDataModel model;
  model.fitlerContent = kit::Value(key);
  model.type = group["type"];
  for (const auto& option : group["value"].asArray())
    if (option.isDictionary()) model.dataArray.push_back(KLOMRFitlerContentDataModel::paraDataModelFromDictionary(option));
  return model;
}
