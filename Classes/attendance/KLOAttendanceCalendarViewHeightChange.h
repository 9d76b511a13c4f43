#pragma once
// What a host of the attendance calendar hears, on the main thread. Every
// operation is optional (empty here). The host is a screen: the calendar
// puts its no-network placeholders on the host's view.
#include <memory>

class KLOAttendanceOverTimeByDateDataModel;

class KLOAttendanceCalendarViewHeightChange {
 public:
  virtual ~KLOAttendanceCalendarViewHeightChange() = default;
  // After every month load: the calendar's full height (grid and detail
  // panel included) and whether the month needs more than five rows.
  virtual void viewHeightHadChanged_sixRows(double height, bool sixRows) {}
  // The overtime calendar, after every successful day load.
  virtual void getDateDetailData(const std::shared_ptr<KLOAttendanceOverTimeByDateDataModel>& data) {}
  virtual void getCalendarDataFailed() {}
  virtual void getCalendarDataSuccessed() {}
};
