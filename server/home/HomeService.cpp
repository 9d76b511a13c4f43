#include "server/home/HomeService.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "foundation/Clock.h"
#include "foundation/Value.h"
#include "server/Server.h"

namespace loopback {

namespace {

// The company's clocks run on China time.
constexpr double kCompanyZoneOffset = 8 * 3600;

struct UserDay {
  std::optional<double> clockedInAt;      // the first clock-in, clock seconds
  std::vector<std::string> order;         // appIds, as uploaded
};

std::tm companyTime(double seconds) {
  const std::time_t t = static_cast<std::time_t>(seconds + kCompanyZoneOffset);
  std::tm parts{};
  gmtime_r(&t, &parts);
  return parts;
}

std::string formatted(double seconds, const char* pattern) {
  const std::tm parts = companyTime(seconds);
  char text[32];
  std::strftime(text, sizeof text, pattern, &parts);
  return text;
}

long dayOf(double seconds) { return static_cast<long>((seconds + kCompanyZoneOffset) / 86400); }

class HomeBook {
 public:
  HomeBook(const DemoData& demo, HomeService::PendingApprovals pendingApprovals)
      : demo_(demo), pendingApprovals_(std::move(pendingApprovals)) {}

  Reply answer(const RecordedRequest& record) {
    std::lock_guard lock(mutex_);
    UserDay& day = days_[record.userName];
    const double now = kit::Clock::nowSeconds();
    if (day.clockedInAt && dayOf(*day.clockedInAt) != dayOf(now)) day.clockedInAt.reset();
    const std::string& message = record.messageName;
    if (message == "getIndexApplicationList") return home(day, record, now);
    if (message == "daKaLog") return clockIn(day, record, now);
    if (message == "getDakaTime") return Reply::success(clockTimes(day, now));
    if (message == "uploadInstalledApp") return keepOrder(day, record.params);
    return Reply::error("unknown home call \"" + message + "\"", 404);
  }

 private:
  static std::string onJobText(const UserDay& day, double now) {
    if (!day.clockedInAt) return "未打卡";
    const long minutes = static_cast<long>((now - *day.clockedInAt) / 60);
    return "已在岗" + std::to_string(minutes / 60) + "小时" + std::to_string(minutes % 60) + "分";
  }

  static kit::Value clockTimes(const UserDay& day, double now) {
    return kit::Value::dictionary({{"workTime", kit::Value(onJobText(day, now))},
                                   {"dakaTime", kit::Value(day.clockedInAt ? formatted(*day.clockedInAt, "%H:%M") : "")}});
  }

  Reply home(const UserDay& day, const RecordedRequest& record, double now) {
    const kit::Value& params = record.params;
    auto demo = demo_.find("getIndexApplicationList", record.userName);
    if (!demo) return Reply::error("no demo home page", 404);
    kit::Value reply = kit::Value::fromJSON(demo->body);
    kit::Value content = reply["content"];
    if (day.clockedInAt) {
      content.set("isDaka", kit::Value("1"));
      content.set("daKaTime", kit::Value(formatted(*day.clockedInAt, "%H:%M")));
      content.set("workTimeMin", kit::Value(std::to_string(static_cast<long>((now - *day.clockedInAt) / 60))));
    }
    content.set("workTime", kit::Value(onJobText(day, now)));
    if (pendingApprovals_)
      if (auto count = pendingApprovals_(record.userName)) content.set("todoNum", kit::Value(std::to_string(*count)));
    if (params["isRoadApp"].asString() != "1")
      content.remove("appList");
    else if (!day.order.empty())
      content.set("appList", ordered(content["appList"], day.order));
    return Reply::success(content);
  }

  // The uploaded order first, then what it leaves out, in demo order (the
  // "更多" entry stays last).
  static kit::Value ordered(const kit::Value& list, const std::vector<std::string>& order) {
    kit::Value result = kit::Value::array();
    std::vector<bool> taken(list.count(), false);
    for (const auto& id : order)
      for (std::size_t i = 0; i < list.count(); ++i)
        if (!taken[i] && list[i]["appID"].asString() == id && list[i]["appName"].asString() != "更多") {
          result.append(list[i]);
          taken[i] = true;
        }
    for (std::size_t i = 0; i < list.count(); ++i)
      if (!taken[i] && list[i]["appName"].asString() != "更多") result.append(list[i]);
    for (std::size_t i = 0; i < list.count(); ++i)
      if (list[i]["appName"].asString() == "更多") result.append(list[i]);
    return result;
  }

  static Reply clockIn(UserDay& day, const RecordedRequest& record, double now) {
    if (record.listener != ListenerKind::Inner) return Reply::error("请连接公司内网后打卡");
    if (!day.clockedInAt) day.clockedInAt = now;
    return Reply::success(kit::Value::dictionary({{"currentDate", kit::Value(formatted(now, "%Y-%m-%d %H:%M:%S"))}}));
  }

  static Reply keepOrder(UserDay& day, const kit::Value& params) {
    std::string error;
    const kit::Value list = kit::Value::fromJSON(params["installedAppStr"].asString(), &error);
    if (!list.isArray()) return Reply::error("应用顺序不正确");
    std::vector<std::pair<long, std::string>> slots;
    for (const auto& entry : list.asArray()) {
      const kit::Value& id = entry["appId"];
      const kit::Value& slot = entry["appOrder"];
      if (!id.isString() || !slot.isString()) return Reply::error("应用顺序不正确");
      try {
        slots.emplace_back(std::stol(slot.asString()), id.asString());
      } catch (...) {
        return Reply::error("应用顺序不正确");
      }
    }
    std::stable_sort(slots.begin(), slots.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    day.order.clear();
    for (auto& slot : slots) day.order.push_back(slot.second);
    return Reply::success(kit::Value::dictionary());
  }

  const DemoData& demo_;
  HomeService::PendingApprovals pendingApprovals_;
  std::mutex mutex_;
  std::map<std::string, UserDay> days_;
};

}  // namespace

void HomeService::install(Server& server, PendingApprovals pendingApprovals) {
  auto book = std::make_shared<HomeBook>(server.demoData(), std::move(pendingApprovals));
  server.route("GET|POST", "/kloMobile/(getIndexApplicationList|daKaLog|getDakaTime|uploadInstalledApp)",
               [&server, book](const HttpRequest& request, RecordedRequest& record) {
                 if (auto early = server.mobileOffice().openBusiness(request, record)) return *early;
                 return answered(record, book->answer(record));
               });
}

}  // namespace loopback
