/*
 * Answers the attendance, overtime and clock-in messages. install registers two routes, one for
 * sealed messages and one for numbered requests, and both hand an opened request to the same
 * AttendanceBook, which picks the handler by message name under its lock. Day data comes from
 * DemoMonth and is measured against today on each call; the book itself stores a user's saved
 * lists and submitted exception days, in memory. Saving and submitting share a path: readBody
 * checks the whole body, then the list is kept as a draft or closed.
 */
#include "server/attendance/AttendanceService.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "foundation/Clock.h"
#include "foundation/Value.h"
#include "server/Server.h"
#include "server/attendance/DemoMonth.h"
#include "server/numbered/NumberedRequests.h"

namespace loopback {

namespace {

constexpr double kCompanyZoneOffset = 8 * 3600;
constexpr int kShownMonths = 2;
constexpr int kRecordDays = 20;  // days the clock-in records go back
constexpr int kOpenExceptionDays = 14;  // abnormal days that may still be applied for

// Shifts by eight hours and formats as UTC, so the text is UTC+8 time whatever the time zone of
// the machine.
std::string companyTime(double seconds) {
  const std::time_t t = static_cast<std::time_t>(seconds + kCompanyZoneOffset);
  std::tm parts{};
  gmtime_r(&t, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
  return text;
}

std::string hoursText(double hours) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", hours);
  return text;
}

Reply successWith(const kit::Value& content, const std::string& message) {
  return Reply::json(kit::Value::dictionary({{"errorCode", "0"}, {"errorMsg", message}, {"content", content}}));
}

// The month a "calendarDate" asks for: "" the current one, "yyyy-M" another.
std::optional<CivilDay> requestedMonth(const std::string& text, const CivilDay& today) {
  // Today keeps its day of the month, while a named month comes back as its day 1; monthOf sends
  // that day as dateDay.
  if (text.empty()) return today;
  const auto dash = text.find('-');
  if (dash == std::string::npos || dash == 0 || dash + 1 >= text.size()) return std::nullopt;
  // Digits alone may stand around the first dash, so "2024-05-01" fails at its second one. With
  // the length limits below, four and two digits, stoi can neither throw nor overflow.
  for (std::size_t i = 0; i < text.size(); ++i)
    if (i != dash && (text[i] < '0' || text[i] > '9')) return std::nullopt;
  if (dash > 4 || text.size() - dash - 1 > 2) return std::nullopt;
  const int year = std::stoi(text.substr(0, dash)), month = std::stoi(text.substr(dash + 1));
  if (year < 1970 || month < 1 || month > 12) return std::nullopt;
  return CivilDay{year, month, 1};
}

// Sends numbers as texts. dateDayOfWeek is the weekday of day 1 of the month, not of dateDay.
kit::Value monthOf(const CivilDay& shown) {
  return kit::Value::dictionary({{"dateDay", shown.text()},
                                 {"manyDaysInMonth", std::to_string(shown.daysInMonth())},
                                 {"dateDayOfWeek", std::to_string(shown.firstOfMonth().weekday())},
                                 {"showMaxMonth", std::to_string(kShownMonths)}});
}

// A day counts as complete once it is past. Today shows its clock-in but no clock-out, a later day
// shows neither, and both read "统计中".
kit::Value detailOf(const DemoDay& day, const CivilDay& today) {
  if (!(day.date < today))
    return kit::Value::dictionary({{"kqYgsb", day.date == today ? day.onDuty : ""}, {"kqYgxb", ""}, {"details", "统计中"}});
  return kit::Value::dictionary({{"kqYgsb", day.onDuty}, {"kqYgxb", day.offDuty}, {"details", day.details}});
}

std::string expiryOf(const CivilDay& date) {
  // Built on day 1 so that the target month's length is known before the day is set. 30 November
  // gives month 14, so February of the next year, with the day cut to 28 or 29.
  CivilDay out{date.year, date.month + 3, 1};
  if (out.month > 12) out = {out.year + 1, out.month - 12, 1};
  out.day = std::min(date.day, out.daysInMonth());
  return out.text();
}

kit::Value overtimeOf(const DemoDay& day, const CivilDay& today) {
  kit::Value out = detailOf(day, today);
  out.set("workOvertimeType", day.workday ? "工作日加班" : "休息日加班");
  out.set("returnType", "调休");
  out.set("baseDate", day.date.text());
  out.set("applyHours", day.date < today ? hoursText(day.overtimeHours) : "0.0");
  out.set("failureDate", expiryOf(day.date));
  return out;
}

// What one user has applied for.
struct Applications {
  bool exceptionsKept = false;  // a saved list replaces the demo's open days
  kit::Value exceptions = kit::Value::array();
  std::string exceptionRemark;
  // Days left out of the demo's open days; a saved list is sent back without regard to them.
  std::set<std::string> submittedDays;
  kit::Value overtime = kit::Value::array();
  std::string overtimeRemark;
};

bool isText(const kit::Value& v) { return v.isString(); }

// A body "<key>": {"<list>": [objects of texts], "remark"?: text}.
bool readBody(const kit::Value& params, const char* key, const char* listKey, kit::Value& list, std::string& remark,
              std::string& reason) {
  // The parameter is itself JSON text. list and remark are written after the last check, so a
  // false return leaves them alone and has set reason.
  const kit::Value body = kit::Value::fromJSON(params[key].asString());
  if (!body.isDictionary() || !body[listKey].isArray()) {
    reason = std::string("\"") + key + "\" is not a JSON object with a \"" + listKey + "\" list";
    return false;
  }
  if (body.contains("remark") && !isText(body["remark"])) {
    reason = "\"remark\" is not a text";
    return false;
  }
  for (const kit::Value& record : body[listKey].asArray()) {
    if (!record.isDictionary() || !CivilDay::parse(record["baseDate"].asString())) {
      reason = "a record without a valid \"baseDate\"";
      return false;
    }
    for (const auto& [field, value] : record.asDictionary())
      if (!isText(value)) {
        reason = "field \"" + field + "\" is not a text";
        return false;
      }
  }
  list = body[listKey];
  remark = body["remark"].asString();
  return true;
}

class AttendanceBook {
 public:
  Reply answer(RecordedRequest& record) {
    std::lock_guard lock(mutex_);
    // The clock is read once, so one reply works with a single today even when midnight passes.
    const double now = kit::Clock::nowSeconds();
    const CivilDay today = CivilDay::at(now);
    const std::string& m = record.messageName;
    const kit::Value& p = record.params;
    if (m == "currentDate") return Reply::success(kit::Value::dictionary({{"serverDate", companyTime(now)}}));
    if (m == "calendarDate") return calendar(p, today);
    if (m == "attendanceCalendar") return records(p, today);
    if (m == "getAttendanceDetailsByDate" || m == "hr/getOvertimeInfo") {
      auto date = CivilDay::parse(p["dateStr"].asString());
      if (!date) return Reply::error("日期格式不正确");
      const DemoDay day = DemoMonth::day(*date);
      return Reply::success(m == "hr/getOvertimeInfo" ? overtimeOf(day, today) : detailOf(day, today));
    }
    if (m == "kaoqing") return clockInRecords(today);
    // Creates the user's entry on first use; the messages above answer the same for all users and
    // do not need it.
    Applications& mine = users_[record.userName];
    if (m == "hr/getUnusualAtdList") return exceptionList(mine, today);
    if (m == "hr/getOvertimeList")
      return Reply::success(kit::Value::dictionary({{"overTimeList", mine.overtime}, {"remark", mine.overtimeRemark}}));
    if (m == "hr/saveUnusualAtdList" || m == "hr/submitUnusualAtdList") return keepExceptions(mine, record);
    if (m == "hr/saveOvertimeList" || m == "hr/submitOvertimeList") return keepOvertime(mine, record);
    return Reply::error("unknown attendance call \"" + m + "\"", 404);
  }

 private:
  static Reply calendar(const kit::Value& p, const CivilDay& today) {
    auto month = requestedMonth(p["date"].asString(), today);
    if (!month) return Reply::error("日期格式不正确");
    return Reply::success(monthOf(*month));
  }

  static Reply records(const kit::Value& p, const CivilDay& today) {
    auto start = CivilDay::parse(p["start"].asString()), end = CivilDay::parse(p["end"].asString());
    if (!start || !end) return Reply::error("日期格式不正确");
    kit::Value out = kit::Value::array();
    // Today and later days are left out even when the range covers them, as their status is still
    // open.
    for (const DemoDay& day : DemoMonth::range(*start, *end))
      if (day.date < today)
        out.append(kit::Value::dictionary({{"date", day.date.text()}, {"status", day.abnormal ? "0" : "1"}}));
    return Reply::success(out);
  }

  static Reply clockInRecords(const CivilDay& today) {
    kit::Value out = kit::Value::array();
    const auto days = DemoMonth::range(today.plusDays(-kRecordDays), today.plusDays(-1));
    // Lists the range in reverse; days off are skipped, so a call can return fewer than
    // kRecordDays entries.
    for (auto day = days.rbegin(); day != days.rend(); ++day)
      if (day->workday)
        out.append(kit::Value::dictionary({{"kaoqingTime", day->date.text()}, {"returnStauts", day->status}}));
    return Reply::success(out);
  }

  static Reply exceptionList(Applications& mine, const CivilDay& today) {
    // Without a saved list the open days are worked out anew: abnormal, recent and not yet
    // submitted. A saved list goes back as it was saved, even if empty or with older days.
    if (!mine.exceptionsKept) {
      kit::Value list = kit::Value::array();
      for (const DemoDay& day : DemoMonth::range(today.plusDays(-kOpenExceptionDays), today.plusDays(-1)))
        if (day.abnormal && !mine.submittedDays.count(day.date.text()))
          list.append(kit::Value::dictionary({{"applyType", ""},
                                              {"baseDate", day.date.text()},
                                              {"startTime", day.onDuty},
                                              {"endTime", day.offDuty},
                                              {"applyHours", hoursText(day.absentHours)},
                                              {"attendanceStatus", day.status}}));
      return Reply::success(kit::Value::dictionary({{"unusualAtdList", list}, {"remark", mine.exceptionRemark}}));
    }
    return Reply::success(kit::Value::dictionary({{"unusualAtdList", mine.exceptions}, {"remark", mine.exceptionRemark}}));
  }

  static Reply keepExceptions(Applications& mine, RecordedRequest& record) {
    kit::Value list;
    std::string remark, reason;
    if (!readBody(record.params, "unusualAtdInfo", "unusualAtdList", list, remark, reason)) return refuse(record, reason);
    const bool submit = record.messageName == "hr/submitUnusualAtdList";
    // Checked on submit alone, so a draft may be saved with types still open. The text "异常类型选择"
    // counts as no choice, like an empty one.
    if (submit)
      for (const kit::Value& day : list.asArray())
        if (day["applyType"].asString().empty() || day["applyType"].asString() == "异常类型选择")
          return Reply::error("请为每一天选择异常类型");
    if (!submit) {
      mine.exceptionsKept = true;
      mine.exceptions = list;
      mine.exceptionRemark = remark;
      return successWith(kit::Value::dictionary(), "保存成功");
    }
    // Marks the sent days and drops the draft, so the next list holds the open demo days without
    // them. A drafted day missing from the submitted list shows again if it is still open.
    for (const kit::Value& day : list.asArray()) mine.submittedDays.insert(day["baseDate"].asString());
    mine.exceptionsKept = false;
    mine.exceptions = kit::Value::array();
    mine.exceptionRemark.clear();
    return successWith(kit::Value::dictionary(), "提交成功，请等待审批");
  }

  static Reply keepOvertime(Applications& mine, RecordedRequest& record) {
    kit::Value list;
    std::string remark, reason;
    if (!readBody(record.params, "overtTimeInfo", "overTimeList", list, remark, reason)) return refuse(record, reason);
    for (const kit::Value& day : list.asArray()) {
      const std::string hours = day["applyHours"].asString();
      char* end = nullptr;
      const double value = std::strtod(hours.c_str(), &end);
      // An empty text is caught apart, since strtod then stops at its end too. Doubling turns half
      // hours into whole numbers: 1.5 gives 3 and passes, 1.3 gives 2.6 and is refused. "nan"
      // passes the range tests but fails the last one.
      if (hours.empty() || *end != '\0' || value < 0.5 || value > 24 || std::fmod(value * 2, 1) != 0)
        return refuse(record, "\"applyHours\" of " + day["baseDate"].asString() + " is not 0.5 to 24 in half hours");
    }
    // The submitted records are not kept; hr/getOvertimeList then returns an empty list until a
    // new save.
    if (record.messageName == "hr/submitOvertimeList") {
      mine.overtime = kit::Value::array();
      mine.overtimeRemark.clear();
      return successWith(kit::Value::dictionary(), "提交成功，请等待审批");
    }
    mine.overtime = list;
    mine.overtimeRemark = remark;
    return successWith(kit::Value::dictionary(), "保存成功");
  }

  std::mutex mutex_;
  std::map<std::string, Applications> users_;
};

// An alternation for the route pattern; each name also needs its branch in answer. currentDate and
// kaoqing are not listed because they have a route of their own.
constexpr const char* kSealedMessages =
    "calendarDate|attendanceCalendar|getAttendanceDetailsByDate|hr/getOvertimeInfo|hr/getUnusualAtdList|"
    "hr/saveUnusualAtdList|hr/submitUnusualAtdList|hr/getOvertimeList|hr/saveOvertimeList|hr/submitOvertimeList";

}  // namespace

void AttendanceService::install(Server& server) {
  // The book lives as long as either route. Both routes hold the server by reference, so it must
  // outlive them.
  auto book = std::make_shared<AttendanceBook>();
  server.route("GET|POST", std::string("/kloMobile/(") + kSealedMessages + ")",
               [&server, book](const HttpRequest& request, RecordedRequest& record) {
                 if (auto early = server.mobileOffice().openBusiness(request, record)) return *early;
                 return answered(record, book->answer(record));
               });
  // Sent both as numbered requests and (the date) by the chain request.
  server.route("GET|POST|PUT|DELETE", "/kloMobile/(currentDate|kaoqing)",
               [&server, book](const HttpRequest& request, RecordedRequest& record) {
                 if (auto refusal = NumberedRequests::open(server, request, record)) return *refusal;
                 // Looked up after opening, so a refused request does not use up a scripted reply.
                 if (auto scripted = server.scripts().take(record.messageName)) return *scripted;
                 return book->answer(record);
               });
}

}  // namespace loopback
