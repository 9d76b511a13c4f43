/*
 * Turns the server's exception list into a model and back again for sending. Both directions use
 * kListKey, so they cannot drift apart.
 */
#include "attendance/KLOAttendanceExceptionListDataModel.h"

#include "core/KTLONetworkUtilityHelper.h"

std::shared_ptr<KLOAttendanceExceptionListDataModel> KLOAttendanceExceptionListDataModel::paraExceptionListDataModelFromDict(const kit::Value& content) {
  auto model = std::make_shared<KLOAttendanceExceptionListDataModel>();
  model->setRemark(KTLONetworkUtilityHelper::textOf(content["remark"]));
  // Elements are not filtered, so record i stands for element i of the server's array.
  for (const kit::Value& element : content[kListKey].asArray())
    model->list_.push_back(Record::paraExceptionDataModelFromDict(element));
  return model;
}

kit::Value KLOAttendanceExceptionListDataModel::properties_aps() const {
  kit::Value records = kit::Value::array();
  for (const auto& record : list_) records.append(record->properties_aps());
  kit::Value out = kit::Value::dictionary({{kListKey, records}});
  // An absent remark leaves its key out of the dictionary instead of sending an empty one.
  if (auto r = remark()) out.set("remark", kit::Value(*r));
  return out;
}
