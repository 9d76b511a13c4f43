#pragma once
// One exception day of the attendance-exception application: the chosen
// exception type (missing, empty or "异常类型选择" while none is chosen),
// the day, its clock times, the hours of absence and the server's wording
// of the day's status. Shared, changed in place. Main thread.
#include <memory>

#include "attendance/KLOAttendanceBaseData.h"

class KLOAttendanceExceptionDataModel : public KLOAttendanceBaseData {
 public:
  static std::shared_ptr<KLOAttendanceExceptionDataModel> paraExceptionDataModelFromDict(const kit::Value& dictionary);

  Text applyType() const { return text("applyType"); }
  void setApplyType(Text value) { setText("applyType", std::move(value)); }
  Text baseDate() const { return text("baseDate"); }
  void setBaseDate(Text value) { setText("baseDate", std::move(value)); }
  Text startTime() const { return text("startTime"); }
  void setStartTime(Text value) { setText("startTime", std::move(value)); }
  Text endTime() const { return text("endTime"); }
  void setEndTime(Text value) { setText("endTime", std::move(value)); }
  Text applyHours() const { return text("applyHours"); }
  void setApplyHours(Text value) { setText("applyHours", std::move(value)); }
  Text attendanceStatus() const { return text("attendanceStatus"); }
  void setAttendanceStatus(Text value) { setText("attendanceStatus", std::move(value)); }

 protected:
  std::vector<std::string_view> ownFields() const override {
    return {"applyType", "baseDate", "startTime", "endTime", "applyHours", "attendanceStatus"};
  }
};
