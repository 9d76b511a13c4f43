#pragma once
// One day's attendance detail: the on-duty and off-duty clock times and the
// day's result text ("_" stands for a blank, "," separates two lines).
// Shared. Main thread.
#include <memory>

#include "attendance/KLOAttendanceBaseData.h"

class KLORecordDetailByDateDataModel : public KLOAttendanceBaseData {
 public:
  static std::shared_ptr<KLORecordDetailByDateDataModel> paraDetailDataFromDict(const kit::Value& content);

  Text kqYgsb() const { return text("kqYgsb"); }
  void setKqYgsb(Text value) { setText("kqYgsb", std::move(value)); }
  Text kqYgxb() const { return text("kqYgxb"); }
  void setKqYgxb(Text value) { setText("kqYgxb", std::move(value)); }
  Text details() const { return text("details"); }
  void setDetails(Text value) { setText("details", std::move(value)); }

 protected:
  std::vector<std::string_view> ownFields() const override { return {"kqYgsb", "kqYgxb", "details"}; }
  // The detail fields alone, for derived classes that add theirs.
  std::vector<std::string_view> detailFields() const { return KLORecordDetailByDateDataModel::ownFields(); }
};
