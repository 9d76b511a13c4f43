#pragma once
// One overtime day of the overtime application: overtime type,
// compensation kind, the day, its clock times, the duration in hours (a
// decimal such as "1.5") and the expiry date. Shared, changed in place.
// Main thread.
#include <memory>

#include "attendance/KLOAttendanceBaseData.h"

class KLOAttendanceOverTimeDataModel : public KLOAttendanceBaseData {
 public:
  static std::shared_ptr<KLOAttendanceOverTimeDataModel> paraExceptionDataModelFromDict(const kit::Value& dictionary);

  Text workOvertimeType() const { return text("workOvertimeType"); }
  void setWorkOvertimeType(Text value) { setText("workOvertimeType", std::move(value)); }
  Text returnType() const { return text("returnType"); }
  void setReturnType(Text value) { setText("returnType", std::move(value)); }
  Text baseDate() const { return text("baseDate"); }
  void setBaseDate(Text value) { setText("baseDate", std::move(value)); }
  Text startTime() const { return text("startTime"); }
  void setStartTime(Text value) { setText("startTime", std::move(value)); }
  Text endTime() const { return text("endTime"); }
  void setEndTime(Text value) { setText("endTime", std::move(value)); }
  Text applyHours() const { return text("applyHours"); }
  void setApplyHours(Text value) { setText("applyHours", std::move(value)); }
  Text failureDate() const { return text("failureDate"); }
  void setFailureDate(Text value) { setText("failureDate", std::move(value)); }

 protected:
  std::vector<std::string_view> ownFields() const override {
    return {"workOvertimeType", "returnType", "baseDate", "startTime", "endTime", "applyHours", "failureDate"};
  }
};
