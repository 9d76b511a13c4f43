#pragma once
// The overtime list the server returns for the application: its records in
// the server's order ("overTimeList") and the application's remark. The screen
// edits the record list in place and sends the list back in its dictionary
// form. Shared. Main thread.
#include <memory>
#include <vector>

#include "attendance/KLOAttendanceBaseData.h"
#include "attendance/KLOAttendanceOverTimeDataModel.h"

class KLOAttendanceOverTimeListDataModel : public KLOAttendanceBaseData {
 public:
  using Record = KLOAttendanceOverTimeDataModel;
  using List = std::vector<std::shared_ptr<Record>>;
  static constexpr const char* kListKey = "overTimeList";

  // "remark", and one record per element of "overTimeList" (none when missing).
  static std::shared_ptr<KLOAttendanceOverTimeListDataModel> paraExceptionListDataModelFromDict(const kit::Value& content);

  // The record list (each record's dictionary form) under "overTimeList" and the
  // remark when there is one.
  kit::Value properties_aps() const override;

  List& overTimeList() { return list_; }
  const List& overTimeList() const { return list_; }
  Text remark() const { return text("remark"); }
  void setRemark(Text value) { setText("remark", std::move(value)); }

 protected:
  std::vector<std::string_view> ownFields() const override { return {"remark"}; }

 private:
  List list_;
};
