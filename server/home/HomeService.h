#pragma once
// The home page's messages of the loopback server, answered from per-user
// state kept in memory over the demo data:
//
//   getIndexApplicationList  the demo header and function list; "isDaka",
//                            "daKaTime" and "workTime" follow the user's
//                            clock-in, the list follows an uploaded order,
//                            and "appList" is left out unless "isRoadApp"
//                            is "1"
//   daKaLog                  clocks the user in; only on the inner listener
//                            (outside the company network it is refused)
//   getDakaTime              the first clock-in of the day and the time on
//                            the job since
//   uploadInstalledApp       keeps the order in "installedAppStr" (a JSON
//                            list of {"appId","appOrder"}); a malformed one
//                            is refused and nothing is kept
//
// "todoNum" follows pendingApprovals once it knows the user.
// "getApplicationList", "getMyHomeManyDetails" and "myIdCard" come straight
// from the demo data. Requests are sealed and opened as every business
// message; a scripted reply (Server::script) answers in place of the state.
// Thread-safe: the state is behind one lock.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace loopback {

class Server;

class HomeService {
 public:
  using PendingApprovals = std::function<std::optional<std::size_t>(const std::string& userName)>;
  static void install(Server& server, PendingApprovals pendingApprovals = {});
};

}  // namespace loopback
