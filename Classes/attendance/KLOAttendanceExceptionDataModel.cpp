/*
 * Builds one exception-day record by passing the whole dictionary to the inherited setter, which
 * fills its fields.
 */
#include "attendance/KLOAttendanceExceptionDataModel.h"

std::shared_ptr<KLOAttendanceExceptionDataModel> KLOAttendanceExceptionDataModel::paraExceptionDataModelFromDict(
    const kit::Value& dictionary) {
  auto model = std::make_shared<KLOAttendanceExceptionDataModel>();
  model->setValuesForKeysWithDictionary(dictionary);
  return model;
}
