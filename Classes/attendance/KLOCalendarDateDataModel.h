#pragma once
// The description of one month as "calendarDate" answers it: the server's
// day of that month (today for the current month), the number of its days,
// the weekday of its first day (1 Sunday to 7 Saturday) and how many months
// may be shown. Year, month and day are split from oneDay only when it has
// exactly three parts. A plain record, shared. Main thread.
#include <memory>

#include "attendance/KLOAttendanceBaseData.h"

class KLOCalendarDateDataModel : public KLOAttendanceBaseData {
 public:
  static std::shared_ptr<KLOCalendarDateDataModel> paraCalendarDateFromDict(const kit::Value& content);

  Text oneDay() const { return text("oneDay"); }
  void setOneDay(Text value) { setText("oneDay", std::move(value)); }
  Text dateDay() const { return text("dateDay"); }
  void setDateDay(Text value) { setText("dateDay", std::move(value)); }
  Text manyDaysInMonth() const { return text("manyDaysInMonth"); }
  void setManyDaysInMonth(Text value) { setText("manyDaysInMonth", std::move(value)); }
  Text dateDayOfWeek() const { return text("dateDayOfWeek"); }
  void setDateDayOfWeek(Text value) { setText("dateDayOfWeek", std::move(value)); }
  Text showMaxMonth() const { return text("showMaxMonth"); }
  void setShowMaxMonth(Text value) { setText("showMaxMonth", std::move(value)); }
  int dateYear() const { return dateYear_; }
  int dateMonth() const { return dateMonth_; }

 protected:
  std::vector<std::string_view> ownFields() const override {
    return {"oneDay", "dateDay", "manyDaysInMonth", "dateDayOfWeek", "showMaxMonth"};
  }

 private:
  int dateYear_ = 0;
  int dateMonth_ = 0;
};
