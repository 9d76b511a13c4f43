#pragma once
// The attendance messages of the loopback server, over the demo month
// (DemoMonth) on the company's clock and per-user applications kept in
// memory:
//
//   currentDate                 the server's time now, "yyyy-MM-dd HH:mm:ss"
//                               (the chain request and numbered request 120)
//   calendarDate                a month: "date" "" the current one (dateDay
//                               today), "yyyy-M" another (dateDay its first);
//                               two months may be shown
//   attendanceCalendar          {"date","status"} from "start" to "end", days
//                               before today only
//   getAttendanceDetailsByDate  a day's clock times and result ("dateStr")
//   hr/getOvertimeInfo          a day's overtime
//   hr/getUnusualAtdList        the user's open exception days (the abnormal
//                               days of the last two weeks not yet submitted)
//   hr/saveUnusualAtdList       keeps "unusualAtdInfo" (JSON) as the user's list
//   hr/submitUnusualAtdList     the same, every day typed; the days leave the list
//   hr/getOvertimeList, hr/saveOvertimeList, hr/submitOvertimeList
//                               the same for "overtTimeInfo"; durations are
//                               0.5 to 24 hours in half hours
//   kaoqing                     the clock-in records of the last days, newest
//                               first (numbered request 122, inner server)
//
// A malformed body is refused with the error envelope and nothing is kept.
// Requests are opened as every sealed message; a scripted reply
// (Server::script) answers in place of the demo. Thread-safe.
namespace loopback {

class Server;

class AttendanceService {
 public:
  static void install(Server& server);
};

}  // namespace loopback
