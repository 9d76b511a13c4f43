#pragma once
// The overtime of one day as the overtime calendar reports it ("hr/getOvertimeInfo"):
// the day's detail (inherited clock times and result) and its own overtime
// type, compensation kind, day, duration in hours and expiry date. Its
// dictionary form holds only its own fields. Shared. Main thread.
#include <memory>

#include "attendance/KLORecordDetailByDateDataModel.h"

class KLOAttendanceOverTimeByDateDataModel : public KLORecordDetailByDateDataModel {
 public:
  static std::shared_ptr<KLOAttendanceOverTimeByDateDataModel> paraExceptionListDataModelFromDict(
      const kit::Value& content);

  Text workOvertimeType() const { return text("workOvertimeType"); }
  void setWorkOvertimeType(Text value) { setText("workOvertimeType", std::move(value)); }
  Text returnType() const { return text("returnType"); }
  void setReturnType(Text value) { setText("returnType", std::move(value)); }
  Text baseDate() const { return text("baseDate"); }
  void setBaseDate(Text value) { setText("baseDate", std::move(value)); }
  Text applyHours() const { return text("applyHours"); }
  void setApplyHours(Text value) { setText("applyHours", std::move(value)); }
  Text failureDate() const { return text("failureDate"); }
  void setFailureDate(Text value) { setText("failureDate", std::move(value)); }

 protected:
  std::vector<std::string_view> ownFields() const override {
    return {"workOvertimeType", "returnType", "baseDate", "applyHours", "failureDate"};
  }
  std::vector<std::string_view> allFields() const override {
    auto fields = detailFields();
    for (auto f : ownFields()) fields.push_back(f);
    return fields;
  }
};
