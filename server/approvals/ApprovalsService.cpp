/*
 * Answers the approval messages and the to-do web page from a per-user list of pending and
 * processed requests. install registers two routes that share one ApprovalBook; a request must
 * open before the book sees it, and the book picks the handler by message name. A user's list is
 * built from the demo file on first use and afterwards changes through submit. Applications, their
 * steps and people are read from the file again on each call. The public methods of the book take
 * its lock, and the private ones rely on it being held.
 */
#include "server/approvals/ApprovalsService.h"

#include <algorithm>
#include <ctime>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "foundation/Clock.h"
#include "foundation/FileSystem.h"
#include "foundation/Strings.h"
#include "foundation/Value.h"
#include "server/Server.h"

namespace loopback {

namespace {

constexpr double kCompanyZoneOffset = 8 * 3600;
// An alternation for the route pattern in install. A new message needs its name here and a branch
// in ApprovalBook::answer; with the name alone it ends in the 404 there.
constexpr const char* kMessages =
    "myTaskListSaf|myTaskListByConditionSaf|myApplyListSaf|submitApplication|getApplicationDetail|"
    "getApplicationSubDetail|myApproveListSaf|getUserErpNoManager|queryTaskListSaf";

// Formats a UTC time as wall time at UTC+8, whatever the time zone of the machine: second 0
// becomes 08:00:00. The fields have fixed widths and run from year to second, so string order is
// time order; the sort in tasksOf and the week test in groups rely on that.
std::string companyTimeText(double seconds) {
  const std::time_t t = static_cast<std::time_t>(seconds + kCompanyZoneOffset);
  std::tm parts{};
  gmtime_r(&t, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
  return text;
}

// submit moves a request from pending to processed. pending keeps the order set by tasksOf, since
// nothing is inserted later; processed is keyed by reqId and lets detail and subDetail still show
// a decided request.
struct UserTasks {
  std::vector<kit::Value> pending;  // newest first
  std::map<std::string, kit::Value> processed;
};

class ApprovalBook {
 public:
  explicit ApprovalBook(std::filesystem::path file) : file_(std::move(file)) {}

  Reply answer(const std::string& message, const std::string& user, const kit::Value& params) {
    std::lock_guard lock(mutex_);
    // Runs for all messages, so a user's arrival times are fixed by the first call of any kind,
    // even one that does not read the tasks.
    UserTasks& tasks = tasksOf(user);
    if (message == "myTaskListSaf") return page(tasks, params);
    if (message == "myTaskListByConditionSaf") return groups(tasks, params);
    if (message == "myApplyListSaf") return applications();
    if (message == "submitApplication") return submit(tasks, params);
    if (message == "getApplicationDetail") return detail(tasks, params);
    if (message == "getApplicationSubDetail") return subDetail(tasks, params);
    if (message == "myApproveListSaf") return timeLine(params);
    if (message == "getUserErpNoManager") return person(params);
    if (message == "queryTaskListSaf") return byApplicant(tasks, params);
    return Reply::error("unknown approval call \"" + message + "\"", 404);
  }

  // The to-do page: the pending requests as a plain list.
  std::string todoPage(const std::string& user) {
    std::lock_guard lock(mutex_);
    std::string rows;
    for (const auto& task : tasksOf(user).pending)
      rows += "<li><b>" + htmlText(task["reqName"].asString()) + "</b><br><span>" +
              htmlText(task["reqUserName"].asString()) + " · " + htmlText(task["taskTime"].asString()) +
              "</span></li>";
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><meta name=\"viewport\" "
           "content=\"width=device-width\"><title>待办</title><style>body{margin:0;font:14px sans-serif}"
           "ul{list-style:none;margin:0;padding:0}li{padding:10px 15px;border-bottom:1px solid #e5e5e5}"
           "span{color:#989898;font-size:12px}</style><script>function jBtnFilter(){"
           "document.body.classList.toggle('filtered');}"
           "window.onload=function(){location.href='objc://showShaiXuanBtn:/1';};</script></head><body><ul>" +
           (rows.empty() ? std::string("<li>亲,暂无待办</li>") : rows) + "</ul></body></html>";
  }

  std::optional<std::size_t> pendingCount(const std::string& user) {
    std::lock_guard lock(mutex_);
    // Without a user there is no count; returning here also keeps an entry for the empty name from
    // being created.
    if (user.empty()) return std::nullopt;
    return tasksOf(user).pending.size();
  }

 private:
  // Creates the user's state on first use. The reference survives the adding of other users, but
  // may be used only under the lock.
  UserTasks& tasksOf(const std::string& user) {
    auto found = users_.find(user);
    if (found != users_.end()) return found->second;
    UserTasks& tasks = users_[user];
    const double now = kit::Clock::nowSeconds();
    const kit::Value demo = demoTasks();
    for (kit::Value task : demo.asArray()) {
      // A request with ageMinutes 90, first seen at 10:00, gets 08:30 and keeps that time in later
      // calls.
      const std::string time = companyTimeText(now - task["ageMinutes"].asDouble() * 60);
      task.set("taskTime", kit::Value(time));
      // basis is a copy, so it has to be set back into the task. The first "@submitted" in its
      // value, 10 characters, gives way to the arrival time cut to minutes.
      kit::Value basis = task["basis"];
      if (basis.isDictionary()) {
        std::string values = basis["value"].asString();
        if (auto at = values.find("@submitted"); at != std::string::npos) values.replace(at, 10, time.substr(0, 16));
        basis.set("value", kit::Value(values));
        task.set("basis", basis);
      }
      tasks.pending.push_back(task);
    }
    std::stable_sort(tasks.pending.begin(), tasks.pending.end(), [](const kit::Value& a, const kit::Value& b) {
      return a["taskTime"].asString() > b["taskTime"].asString();
    });
    return tasks;
  }

  kit::Value demoTasks() const {
    kit::Value data = readDemoFile();
    return data["tasks"].isArray() ? data["tasks"] : kit::Value::array();
  }

  // What the lists show of a request.
  static kit::Value listItem(const kit::Value& task) {
    kit::Value item = kit::Value::dictionary();
    for (const char* key : {"reqId", "reqName", "reqUserName", "taskTime", "keywords"}) item.set(key, task[key]);
    return item;
  }

  // Accepts a whole number from 1 up; a missing page means 1. "2x" is refused because stol
  // consumes one of its two characters. Text without digits or beyond the range of long makes stol
  // throw, which also ends as nullopt.
  static std::optional<long> pageNumber(const kit::Value& text) {
    if (text.isNil()) return 1;
    try {
      std::size_t used = 0;
      const long page = std::stol(text.asString(), &used);
      if (used != text.asString().size() || page < 1) return std::nullopt;
      return page;
    } catch (...) {
      return std::nullopt;
    }
  }

  static Reply page(const UserTasks& tasks, const kit::Value& params) {
    const auto number = pageNumber(params["page"]);
    if (!number) return Reply::error("页码不正确");
    kit::Value items = kit::Value::array();
    // With 23 pending requests page 3 starts at index 20 and holds three; page 4 starts past the
    // end and is an empty list, not an error.
    const std::size_t first = static_cast<std::size_t>(*number - 1) * ApprovalsService::kPageSize;
    for (std::size_t i = first; i < tasks.pending.size() && i < first + ApprovalsService::kPageSize; ++i)
      items.append(listItem(tasks.pending[i]));
    return Reply::success(items);
  }

  // By arrival ("今天", "最近一周", "更早", type 1) or by kind (type 2), each
  // group newest first, groups in their first request's order.
  static Reply groups(const UserTasks& tasks, const kit::Value& params) {
    const std::string type = params["type"].asString();
    if (type != "1" && type != "2") return Reply::error("查询类型不正确");
    const std::string today = companyTimeText(kit::Clock::nowSeconds()).substr(0, 10);
    // Seven times 24 hours back to the second, not to midnight: at 09:00 a request from 08:00
    // seven days ago is already in "更早".
    const std::string weekAgo = companyTimeText(kit::Clock::nowSeconds() - 7 * 86400);
    kit::Value grouped = kit::Value::dictionary();
    for (const auto& task : tasks.pending) {
      const std::string time = task["taskTime"].asString();
      std::string group = task["category"].asString();
      // Today must be tested first, since a time of today also passes the week test.
      if (type == "1") group = time.substr(0, 10) == today ? "今天" : time >= weekAgo ? "最近一周" : "更早";
      kit::Value items = grouped[group].isArray() ? grouped[group] : kit::Value::array();
      items.append(listItem(task));
      grouped.set(group, items);
    }
    return Reply::success(grouped);
  }

  // The same list for all users. Times count back from now on each call, so reqTime moves along
  // with the clock, unlike taskTime, which tasksOf fixes.
  Reply applications() const {
    const kit::Value data = readDemoFile();
    kit::Value list = kit::Value::array();
    const double now = kit::Clock::nowSeconds();
    for (const auto& entry : data["applications"].asArray()) {
      kit::Value item = kit::Value::dictionary();
      for (const char* key : {"reqId", "reqName", "currentTaskAssigneerName"}) item.set(key, entry[key]);
      item.set("reqTime", kit::Value(companyTimeText(now - entry["ageMinutes"].asDouble() * 60).substr(0, 16)));
      list.append(item);
    }
    return Reply::success(list);
  }

  // Result, reason and ids are checked before anything changes, so a call turned down here leaves
  // the tasks as they were. After that each id stands alone: found ones are moved, the others
  // reported. The reply is a success even if all ids failed, so the outcome is in msg and reqIds.
  static Reply submit(UserTasks& tasks, const kit::Value& params) {
    const std::string result = params["submitResult"].asString();
    if (result != "1" && result != "2") return Reply::error("审批结果不正确");
    const std::string comments = kit::trim(params["submitComments"].asString());
    if (result == "2" && comments.empty()) return Reply::error("请填写拒绝的原因");
    std::vector<std::string> ids;
    for (auto& id : kit::split(params["reqIds"].asString(), ","))
      if (!id.empty()) ids.push_back(id);
    if (ids.empty()) return Reply::error("请选择要审批的申请");
    std::vector<std::string> failed;
    // An id given twice succeeds and then fails: "a,a" with a pending moves it, finds nothing the
    // second time, and answers "成功1条,失败1条" with reqIds "a".
    for (const auto& id : ids) {
      auto at = std::find_if(tasks.pending.begin(), tasks.pending.end(),
                             [&id](const kit::Value& task) { return task["reqId"].asString() == id; });
      if (at == tasks.pending.end()) {
        failed.push_back(id);
        continue;
      }
      // Copied before the erase, which destroys the element that the iterator refers to.
      kit::Value done = *at;
      done.set("submitResult", kit::Value(result));
      done.set("submitComments", kit::Value(comments));
      tasks.processed[id] = done;
      tasks.pending.erase(at);
    }
    std::string joined;
    for (std::size_t i = 0; i < failed.size(); ++i) joined += (i ? "||" : "") + failed[i];
    const std::size_t done = ids.size() - failed.size();
    std::string msg;
    if (failed.empty())
      msg = result == "1" ? "审批成功" : "已拒绝";
    else if (done == 0)
      msg = "审批失败,申请已被处理";
    else
      msg = "成功" + std::to_string(done) + "条,失败" + std::to_string(failed.size()) + "条";
    return Reply::success(kit::Value::dictionary({{"msg", kit::Value(msg)}, {"reqIds", kit::Value(joined)}}));
  }

  // Looks among the pending requests first, then the processed ones; null for an unknown id. The
  // pointer goes into the containers, so it holds until the next change of the tasks.
  static const kit::Value* find(const UserTasks& tasks, const std::string& id) {
    for (const auto& task : tasks.pending)
      if (task["reqId"].asString() == id) return &task;
    auto done = tasks.processed.find(id);
    return done == tasks.processed.end() ? nullptr : &done->second;
  }

  static Reply detail(const UserTasks& tasks, const kit::Value& params) {
    const kit::Value* task = find(tasks, params["reqId"].asString());
    if (!task) return Reply::error("该申请不存在或已被删除");
    kit::Value subList = kit::Value::array();
    for (const auto& entry : (*task)["subList"].asArray()) subList.append(entry);
    return Reply::success(kit::Value::dictionary(
        {{"basis", (*task)["basis"]}, {"business", (*task)["business"]}, {"subList", subList}}));
  }

  static Reply subDetail(const UserTasks& tasks, const kit::Value& params) {
    const kit::Value* task = find(tasks, params["processInstanceId"].asString());
    if (!task) return Reply::error("该申请不存在或已被删除");
    const kit::Value& rows = (*task)["subTables"][params["subCode"].asString()];
    if (!rows.isArray()) return Reply::error("子表不存在");
    kit::Value records = kit::Value::array();
    for (const auto& row : rows.asArray()) records.append(kit::Value::dictionary({{"columnsValue", row}}));
    return Reply::success(records);
  }

  // Works byte by byte, which leaves UTF-8 text whole because the bytes of its multi-byte
  // characters are all above 0x7F.
  static std::string htmlText(const std::string& text) {
    std::string out;
    for (char c : text) {
      if (c == '<') out += "&lt;";
      else if (c == '>') out += "&gt;";
      else if (c == '&') out += "&amp;";
      else if (c == '"') out += "&quot;";
      else out += c;
    }
    return out;
  }

  kit::Value demoFile() const { return readDemoFile(); }

  // The steps of one of the demo applications: done steps with their times,
  // then the pending ones with an empty "endTime".
  Reply timeLine(const kit::Value& params) const {
    const kit::Value data = demoFile();
    const double now = kit::Clock::nowSeconds();
    for (const auto& entry : data["applications"].asArray()) {
      if (entry["reqId"].asString() != params["reqId"].asString()) continue;
      kit::Value steps = kit::Value::array();
      // Step times count from the submission: with ageMinutes 120 and doneMinutesAfterSubmit 30
      // the step ended 90 minutes ago.
      const double submitted = now - entry["ageMinutes"].asDouble() * 60;
      for (const auto& step : entry["steps"].asArray()) {
        kit::Value shown = kit::Value::dictionary();
        for (const char* key : {"taskName", "submitRealName", "submitUserName", "completed"}) shown.set(key, step[key]);
        const bool done = step["completed"].asString() == "true";
        shown.set("endTime", kit::Value(done ? companyTimeText(submitted + step["doneMinutesAfterSubmit"].asDouble() * 60)
                                             : std::string()));
        steps.append(shown);
      }
      return Reply::success(steps);
    }
    // An unknown reqId gives an empty list, where detail gives an error.
    return Reply::success(kit::Value::array());
  }

  Reply person(const kit::Value& params) const {
    const kit::Value data = demoFile();
    kit::Value found = kit::Value::array();
    for (const auto& entry : data["people"].asArray())
      if (entry["userName"].asString() == params["erpId"].asString()) found.append(entry);
    return Reply::success(found);
  }

  // Pending requests of one applicant, by the applicant's ERP account
  // (blanks around it and letter case do not count).
  static Reply byApplicant(const UserTasks& tasks, const kit::Value& params) {
    const std::string wanted = kit::lowercase(kit::trim(params["queryApplyer"].asString()));
    // An empty name would match requests whose reqUserErp is empty.
    if (wanted.empty()) return Reply::error("请输入申请人的ERP账号");
    kit::Value items = kit::Value::array();
    for (const auto& task : tasks.pending)
      if (kit::lowercase(task["reqUserErp"].asString()) == wanted) items.append(listItem(task));
    return Reply::success(items);
  }

  // Not cached, so a changed file shows at once in applications, steps and people, but not in the
  // tasks of users already known.
  kit::Value readDemoFile() const { return kit::Value::fromJSON(kit::FileSystem::shared().read(file_).value_or("")); }

  std::filesystem::path file_;
  std::mutex mutex_;
  std::map<std::string, UserTasks> users_;
};

}  // namespace

// The book is shared by both routes and the returned function and lives as long as one of them.
// The routes also hold the server by reference, so it must outlive them.
ApprovalsService::PendingCount ApprovalsService::install(Server& server) {
  auto book = std::make_shared<ApprovalBook>(server.demoData().folder() / "approvals" / "tasks.json");
  server.route("GET|POST", std::string("/kloMobile/(") + kMessages + ")",
               [&server, book](const HttpRequest& request, RecordedRequest& record) {
                 if (auto early = server.mobileOffice().openBusiness(request, record)) return *early;
                 return answered(record, book->answer(record.messageName, record.userName, record.params));
               });
  // The to-do web page: opened like a sealed GET, its token spent once.
  server.route("GET", "/kloMobile/todoIndex", [&server, book](const HttpRequest& request, RecordedRequest& record) {
    record.messageName = "todoIndex";
    std::string reason;
    if (!server.mobileOffice().openSealed(request.query, record, reason, true)) {
      record.refused = true;
      return Reply::text(reason, "text/plain;charset=UTF-8", 403);
    }
    // Taken after opening, so a refused request does not use up a scripted reply.
    if (auto scripted = server.scripts().take(record.messageName)) return *scripted;
    return Reply::text(book->todoPage(record.userName), "text/html;charset=UTF-8");
  });
  return [book](const std::string& user) { return book->pendingCount(user); };
}

}  // namespace loopback
