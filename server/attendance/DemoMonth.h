#pragma once
// The demo attendance of the loopback server: a fixed pattern over the
// calendar, so the current and the previous month (on the company's clock,
// China time) hold normal days, late arrivals, missing clock-ins, early
// leaves and overtime evenings, the same on every run for the same dates.
// Plain values; thread-safe.
#include <optional>
#include <string>
#include <vector>

namespace loopback {

struct CivilDay {
  int year = 1970, month = 1, day = 1;

  // "yyyy-MM-dd"; parse reads exactly that shape with a real date.
  std::string text() const;
  static std::optional<CivilDay> parse(const std::string& text);
  // The company's date at a kit::Clock moment.
  static CivilDay at(double clockSeconds);
  long serial() const;  // days since 1970-01-01
  static CivilDay fromSerial(long days);
  int weekday() const;  // 1 Sunday ... 7 Saturday
  int daysInMonth() const;
  CivilDay firstOfMonth() const { return {year, month, 1}; }
  CivilDay previousMonth() const;
  CivilDay plusDays(long days) const { return fromSerial(serial() + days); }
  bool operator==(const CivilDay&) const = default;
  bool operator<(const CivilDay& other) const { return serial() < other.serial(); }
};

// One day's record as the servers word it.
struct DemoDay {
  CivilDay date;
  bool workday = true;
  bool abnormal = false;
  std::string onDuty;   // "HH:mm:ss", empty when not clocked
  std::string offDuty;
  std::string details;  // "_" a blank, "," between two lines
  std::string status;   // the records' word: "正常", "迟到", "缺卡", "早退", "休息"
  double absentHours = 0;
  double overtimeHours = 0;  // after 19:00, or the whole day on a rest day
};

class DemoMonth {
 public:
  static DemoDay day(const CivilDay& date);
  // Days from first to last (both included), in order.
  static std::vector<DemoDay> range(const CivilDay& first, const CivilDay& last);
};

}  // namespace loopback
