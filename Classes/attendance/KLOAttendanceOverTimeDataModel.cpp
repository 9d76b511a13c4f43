/*
 * Builds one overtime record of the application by passing its dictionary to the inherited setter.
 */
#include "attendance/KLOAttendanceOverTimeDataModel.h"

std::shared_ptr<KLOAttendanceOverTimeDataModel> KLOAttendanceOverTimeDataModel::paraExceptionDataModelFromDict(
    const kit::Value& dictionary) {
  auto model = std::make_shared<KLOAttendanceOverTimeDataModel>();
  model->setValuesForKeysWithDictionary(dictionary);
  return model;
}
