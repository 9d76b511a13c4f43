#pragma once
// What the add-record form hands to the overtime application: the chosen
// day's overtime record. Main thread.
#include <memory>

class KLOAttendanceOverTimeByDateDataModel;

class KLOASAddRecordViewDelegate {
 public:
  virtual ~KLOASAddRecordViewDelegate() = default;
  virtual void addRecordWithData(const std::shared_ptr<KLOAttendanceOverTimeByDateDataModel>& data) = 0;
};
