#pragma once
// One day of a month's attendance record list: the full date as the server
// sends it ("yyyy-MM-dd"), the day number after its last "-" (a leading
// zero may stay; comparisons use its integer value) and the status ("0"
// abnormal, anything else normal). Shared, changed in place. Main thread.
#include <memory>
#include <vector>

#include "attendance/KLOAttendanceBaseData.h"

class KLOAttendanceRecordDataModel : public KLOAttendanceBaseData {
 public:
  using List = std::vector<std::shared_ptr<KLOAttendanceRecordDataModel>>;

  // One record per dictionary of the array, in order ("date" into dateYMD
  // and, from it, date; "status"); other elements are skipped.
  static List paraAttendanceRecordDataArrayFromDictArray(const kit::Value& array);

  Text dateYMD() const { return text("dateYMD"); }
  void setDateYMD(Text value) { setText("dateYMD", std::move(value)); }
  Text date() const { return text("date"); }
  void setDate(Text value) { setText("date", std::move(value)); }
  Text status() const { return text("status"); }
  void setStatus(Text value) { setText("status", std::move(value)); }

 protected:
  std::vector<std::string_view> ownFields() const override { return {"dateYMD", "date", "status"}; }
};
