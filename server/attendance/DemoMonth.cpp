/*
 * Turns dates into day counts since 1970-01-01 and back, and derives an attendance record from
 * nothing but the date. Date steps go through the day count: range walks the serials, turns each
 * into a date again and asks day for its record, and the weekday is read off the serial too.
 * Nothing is stored between calls, so equal dates give equal records.
 */
#include "server/attendance/DemoMonth.h"

#include <cmath>
#include <cstdio>

namespace loopback {

namespace {

constexpr double kCompanyZoneOffset = 8 * 3600;

bool isDigits(const std::string& text, std::size_t from, std::size_t count) {
  // A span that runs past the end of the text counts as not digits.
  for (std::size_t i = from; i < from + count; ++i)
    if (i >= text.size() || text[i] < '0' || text[i] > '9') return false;
  return true;
}

}  // namespace

std::string CivilDay::text() const {
  char out[16];
  std::snprintf(out, sizeof out, "%04d-%02d-%02d", year, month, day);
  return out;
}

std::optional<CivilDay> CivilDay::parse(const std::string& text) {
  // The shape is settled first, so the std::stoi calls below get plain digits and cannot throw.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !isDigits(text, 0, 4) || !isDigits(text, 5, 2) ||
      !isDigits(text, 8, 2))
    return std::nullopt;
  CivilDay d{std::stoi(text.substr(0, 4)), std::stoi(text.substr(5, 2)), std::stoi(text.substr(8, 2))};
  // The month is tested before daysInMonth, which indexes a table of twelve. "2023-02-29" is
  // refused here, "2024-02-29" passes.
  if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > CivilDay{d.year, d.month, 1}.daysInMonth())
    return std::nullopt;
  return d;
}

// Days from civil, after Howard Hinnant's public-domain algorithm.
long CivilDay::serial() const {
  // Years are counted from March, so a leap day falls at the end of its year. For 1970-01-01 y is
  // 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080 - 719468 gives 0.
  const int y = year - (month <= 2 ? 1 : 0);
  const long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long>(doe) - 719468;
}

CivilDay CivilDay::fromSerial(long z) {
  z += 719468;
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long y = static_cast<long>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return {static_cast<int>(y + (m <= 2 ? 1 : 0)), static_cast<int>(m), static_cast<int>(d)};
}

CivilDay CivilDay::at(double clockSeconds) {
  // Rounds down, not toward zero, so moments before 1970 land on the right day. 16:00 UTC on
  // 1970-01-01 is 57600 + 28800 = 86400 seconds, already 1970-01-02 here.
  return fromSerial(static_cast<long>(std::floor((clockSeconds + kCompanyZoneOffset) / 86400)));
}

int CivilDay::weekday() const {
  const long s = serial();  // 1970-01-01 was a Thursday (5)
  // The added 7 keeps the remainder from going negative before 1970: serial -1 gives (-1 + 7 + 4)
  // % 7 + 1 = 4, a Wednesday.
  return static_cast<int>(((s % 7) + 7 + 4) % 7) + 1;
}

int CivilDay::daysInMonth() const {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

CivilDay CivilDay::previousMonth() const { return month == 1 ? CivilDay{year - 1, 12, 1} : CivilDay{year, month - 1, 1}; }

DemoDay DemoMonth::day(const CivilDay& date) {
  DemoDay out;
  out.date = date;
  const int w = date.weekday();
  const int d = date.day;
  char on[16], off[16];
  // Clock-ins fall between 08:40 and 08:58; day 20 gives "08:41:20".
  std::snprintf(on, sizeof on, "08:%02d:%02d", 40 + d % 19, (d * 7) % 60);
  std::snprintf(off, sizeof off, "18:%02d:%02d", (d * 3) % 40, (d * 11) % 60);
  if (w == 1 || w == 7) {
    out.workday = false;
    out.status = "休息";
    out.details = "休息日";
    if (d % 5 == 2) {  // now and then a Saturday or Sunday at the office
      out.onDuty = "09:58:20";
      out.offDuty = "15:31:05";
      out.details = "休息日加班,5.5小时";
      out.overtimeHours = 5.5;
    }
    return out;
  }
  out.onDuty = on;
  out.offDuty = off;
  out.status = "正常";
  out.details = "正常";
  // The first match wins. Day 25 fits both this test and the overtime one below, and on a weekday
  // is a late arrival without overtime.
  if (d % 11 == 3) {
    out.abnormal = true;
    out.status = "迟到";
    out.onDuty = "09:17:42";
    out.details = "迟到_17分钟";
    out.absentHours = 0.5;
  } else if (d % 13 == 7) {
    out.abnormal = true;
    out.status = "缺卡";
    out.onDuty.clear();
    out.details = "上班未打卡,请申请考勤异常";
    out.absentHours = 4;
  } else if (d % 17 == 12) {
    out.abnormal = true;
    out.status = "早退";
    out.offDuty = "17:21:09";
    out.details = "早退_39分钟";
    out.absentHours = 1;
  } else if (d % 4 == 1) {
    // offDuty holds a copy of the earlier text, so the rewritten buffer has to be assigned again.
    std::snprintf(off, sizeof off, "21:%02d:%02d", (d * 5) % 30, (d * 13) % 60);
    out.offDuty = off;
    out.details = "正常,加班2.5小时";
    out.overtimeHours = 2.5;
  }
  return out;
}

std::vector<DemoDay> DemoMonth::range(const CivilDay& first, const CivilDay& last) {
  std::vector<DemoDay> out;
  // A first day after the last one gives an empty list.
  for (long s = first.serial(); s <= last.serial(); ++s) out.push_back(day(CivilDay::fromSerial(s)));
  return out;
}

}  // namespace loopback
