/*
 * Builds a day's detail by passing the whole reply to the inherited key-value setter.
 */
#include "attendance/KLORecordDetailByDateDataModel.h"

std::shared_ptr<KLORecordDetailByDateDataModel> KLORecordDetailByDateDataModel::paraDetailDataFromDict(
    const kit::Value& content) {
  auto model = std::make_shared<KLORecordDetailByDateDataModel>();
  model->setValuesForKeysWithDictionary(content);
  return model;
}
