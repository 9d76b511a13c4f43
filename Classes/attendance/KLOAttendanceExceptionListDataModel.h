#pragma once
// The exception list the server returns for the application: its records in
// the server's order ("unusualAtdList") and the application's remark. The screen
// edits the record list in place and sends the list back in its dictionary
// form. Shared. Main thread.
#include <memory>
#include <vector>

#include "attendance/KLOAttendanceBaseData.h"
#include "attendance/KLOAttendanceExceptionDataModel.h"

class KLOAttendanceExceptionListDataModel : public KLOAttendanceBaseData {
 public:
  using Record = KLOAttendanceExceptionDataModel;
  using List = std::vector<std::shared_ptr<Record>>;
  static constexpr const char* kListKey = "unusualAtdList";

  // "remark", and one record per element of "unusualAtdList" (none when missing).
  static std::shared_ptr<KLOAttendanceExceptionListDataModel> paraExceptionListDataModelFromDict(const kit::Value& content);

  // The record list (each record's dictionary form) under "unusualAtdList" and the
  // remark when there is one.
  kit::Value properties_aps() const override;

  List& unusualAtdList() { return list_; }
  const List& unusualAtdList() const { return list_; }
  Text remark() const { return text("remark"); }
  void setRemark(Text value) { setText("remark", std::move(value)); }

 protected:
  std::vector<std::string_view> ownFields() const override { return {"remark"}; }

 private:
  List list_;
};
