/*
 * Builds one day's overtime from a reply, filling the model through the inherited dictionary
 * setter.
 */
#include "attendance/KLOAttendanceOverTimeByDateDataModel.h"

std::shared_ptr<KLOAttendanceOverTimeByDateDataModel>
KLOAttendanceOverTimeByDateDataModel::paraExceptionListDataModelFromDict(const kit::Value& content) {
  auto model = std::make_shared<KLOAttendanceOverTimeByDateDataModel>();
  model->setValuesForKeysWithDictionary(content);
  return model;
}
