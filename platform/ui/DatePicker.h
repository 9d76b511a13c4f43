#pragma once
// A control for picking a date, a time of day, both, or a count-down
// duration, on wheels (a PickerView inside it): year, month and day; hour
// and minute; day, hour and minute; hours and minutes. The wheels show the
// date in the picker's time zone and language (the device's when unset).
// Turning a wheel changes the date, kept within the minimum and maximum
// (a wheel turned past one springs back) and on the minute interval, and
// sends value-changed; setting the date in code sends nothing.
//
// Main thread only; value-changed actions run during the touch.
#include <memory>
#include <optional>
#include <vector>

#include "foundation/Date.h"
#include "foundation/Locale.h"
#include "foundation/TimeZone.h"
#include "ui/Control.h"

namespace kit {

class PickerView;
class Calendar;

enum class DatePickerMode { Time, Date, DateAndTime, CountDownTimer };

class DatePicker : public Control {
 public:
  static constexpr double kDefaultHeight = 216;
  // Years on the date wheel when no minimum or maximum says otherwise.
  static constexpr int kFirstYear = 1900;
  static constexpr int kLastYear = 2100;

  explicit DatePicker(const Rect& frame = {0, 0, 320, kDefaultHeight});
  ~DatePicker() override;

  DatePickerMode datePickerMode() const { return mode_; }
  void setDatePickerMode(DatePickerMode mode);
  // Unset: the device's zone and the current language, read when used.
  const std::optional<TimeZone>& timeZone() const { return timeZone_; }
  void setTimeZone(std::optional<TimeZone> zone);
  const std::optional<Locale>& locale() const { return locale_; }
  void setLocale(std::optional<Locale> locale);
  TimeZone effectiveTimeZone() const;
  Locale effectiveLocale() const;

  // Now (kit::Clock) when the picker is made. Set dates are kept within the
  // minimum and maximum.
  Date date() const { return date_; }
  void setDate(Date date) { setDate_animated(date, false); }
  void setDate_animated(Date date, bool animated);
  const std::optional<Date>& minimumDate() const { return minimumDate_; }
  void setMinimumDate(std::optional<Date> date);
  const std::optional<Date>& maximumDate() const { return maximumDate_; }
  void setMaximumDate(std::optional<Date> date);
  // 1 to 30, dividing 60 (another value is taken as 1); the minute wheel
  // steps by it.
  int minuteInterval() const { return minuteInterval_; }
  void setMinuteInterval(int minutes);
  // Count-down mode: seconds, at least a minute, below a day.
  double countDownDuration() const { return countDownDuration_; }
  void setCountDownDuration(double seconds);

  // ---- the wheels
  const std::shared_ptr<PickerView>& pickerView() const { return picker_; }
  // The row of each wheel that shows the date (count-down: the duration in
  // seconds since 1970 taken as a length), left to right; the test driver
  // turns the wheels to them.
  std::vector<long> rowsForDate(Date date) const;

  void layoutSubviews() override;

 private:
  class Wheels;
  friend class Wheels;
  enum class Column { Year, Month, Day, CalendarDay, Hour, Minute, CountHours, CountMinutes };

  std::vector<Column> columns() const;
  long rowCount(Column column) const;
  std::string title(Column column, long row) const;
  long rowFor(Column column, Date date) const;
  Calendar calendar() const;
  Date firstDay() const;  // the day wheel's row 0 (date-and-time mode)
  Date clampToLimits(Date date) const;
  void userTurned(long component, long row);
  void showDate();
  void rebuild();
  bool chineseLike() const;

  DatePickerMode mode_ = DatePickerMode::DateAndTime;
  std::optional<TimeZone> timeZone_;
  std::optional<Locale> locale_;
  Date date_;
  std::optional<Date> minimumDate_;
  std::optional<Date> maximumDate_;
  int minuteInterval_ = 1;
  double countDownDuration_ = 0;
  std::shared_ptr<PickerView> picker_;
  std::shared_ptr<Wheels> wheels_;
};

}  // namespace kit
