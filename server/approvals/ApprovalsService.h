#pragma once
// The to-do approvals of the loopback server, answered from per-user state
// kept in memory over the demo requests of the data folder's
// "approvals/tasks.json" (every user starts with a copy; arrival times are
// set back from the server's clock by each request's "ageMinutes" when a
// user is first seen):
//
//   myTaskListSaf            one page ("page", from 1) of kPageSize pending
//                            requests, newest first
//   myTaskListByConditionSaf the pending requests grouped by arrival
//                            ("type" 1: "今天", "最近一周", "更早") or by
//                            kind (2)
//   myApplyListSaf           the demo applications the user has under way
//   submitApplication        approves ("submitResult" 1) or rejects (2, with
//                            "submitComments") the "reqIds" joined by ",";
//                            ids that are not pending (already processed or
//                            unknown) fail and come back joined by "||"
//   getApplicationDetail     the basic and business sections and sub-table
//                            entries of "reqId", pending or processed
//   getApplicationSubDetail  the records of "subCode" of the request
//                            "processInstanceId"
//   myApproveListSaf         the steps of one of the user's applications
//   getUserErpNoManager      the person record of the account "erpId"
//   queryTaskListSaf         the pending requests of the applicant whose
//                            ERP account is "queryApplyer"
//   GET todoIndex            the to-do list as a page, its query sealed as
//                            a GET request's
//
// Requests are sealed and opened as every business message; a scripted
// reply (Server::script) answers in place of the state. pendingCount feeds
// the home page's to-do count. Thread-safe: the state is behind one lock.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace loopback {

class Server;

class ApprovalsService {
 public:
  static constexpr std::size_t kPageSize = 10;
  // How many requests wait for the user (a new user gets the demo requests).
  using PendingCount = std::function<std::optional<std::size_t>(const std::string& userName)>;
  static PendingCount install(Server& server);
};

}  // namespace loopback
