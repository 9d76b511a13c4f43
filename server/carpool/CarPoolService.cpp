/*
 * Runs a car-pool board in memory: entries and people are loaded from two JSON files at install,
 * and later changes are not written back. Requests pass openBusiness and then Board::answer, which
 * holds one lock for the whole call and picks the action by message name. The actions share
 * entries_, kept newest first, and hand around pointers into it, which is why they must run under
 * that lock. Changing an entry requires that the signed-in user published it.
 */
#include "server/carpool/CarPoolService.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "foundation/FileSystem.h"
#include "foundation/PercentEncoding.h"
#include "foundation/Value.h"
#include "server/Server.h"

namespace loopback {

namespace {

constexpr const char* kNoData = "查询无数据";
constexpr const char* kGone = "该信息不存在或已撤回";
constexpr const char* kNotYours = "只能操作自己发布的信息";

kit::Value readJson(const std::filesystem::path& file) {
  // A file that cannot be read is parsed as empty text, so here it looks the same as an empty
  // file.
  return kit::Value::fromJSON(kit::FileSystem::shared().read(file).value_or(""));
}

std::string text(const kit::Value& params, const char* key) {
  const kit::Value& v = params[key];
  // A parameter that is not a string reads as "", the same as a blank one.
  return v.isString() ? v.asString() : "";
}

bool digitsOnly(const std::string& s) {
  // The emptiness test is needed because std::all_of is true for an empty range.
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

class Board {
 public:
  explicit Board(const std::filesystem::path& folder) {
    const kit::Value entries = readJson(folder / "carpool" / "entries.json");
    // At least 1, since list divides by it.
    pageSize_ = std::max<long>(1, entries["pageSize"].asInteger(5));
    for (const auto& e : entries["entries"].asArray()) entries_.push_back(e);
    const kit::Value people = readJson(folder / "carpool" / "people.json");
    for (const auto& p : people["people"].asArray()) people_.push_back(p);
  }

  Reply answer(const std::string& message, const std::string& user, const kit::Value& params) {
    // Held until the reply is built, because the actions use pointers into entries_ that another
    // request could make stale.
    std::lock_guard lock(mutex_);
    if (message == "listCarInfo") return list(params);
    if (message == "getCarInfo") return detail(params);
    if (message == "listAllSelfCarInfo") return own(user, params);
    if (message == "publishCarInfo") return publish(user, params);
    if (message == "editCarInfo") return edit(user, params);
    if (message == "deleteCarInfo") return withdraw(user, params);
    if (message == "orderCarInfo") return book(user, params);
    if (message == "getUserByErpList") return person(params);
    return Reply::error("unknown car-pool call \"" + message + "\"", 404);
  }

 private:
  // The pointer is good until publish inserts or withdraw erases; do not keep it across either.
  kit::Value* find(const std::string& id) {
    for (auto& e : entries_)
      if (e["id"].asString() == id) return &e;
    return nullptr;
  }

  static kit::Value row(const kit::Value& e) {
    kit::Value r = kit::Value::dictionary();
    for (const char* key : {"id", "publishType", "publishName", "photos", "onPosition", "offPosition", "time"})
      r.set(key, e[key]);
    // Seats and cost belong to type "0" entries; rows of the other type leave the keys out.
    if (e["publishType"].asString() == "0") {
      r.set("seatsNum", e["seatsNum"]);
      r.set("cost", e["cost"]);
    }
    return r;
  }

  Reply list(const kit::Value& params) {
    const std::string type = text(params, "publishType");
    const std::string page = text(params, "page");
    if (type != "0" && type != "1") return Reply::error("publishType 不正确");
    if (!digitsOnly(page) || std::stol(page) < 1) return Reply::error("页码不正确");
    const std::string keyword = text(params, "search");
    // Pointers spare copying the entries, and they hold because nothing changes entries_ before
    // the rows are built.
    std::vector<const kit::Value*> shown;
    for (const auto& e : entries_) {
      // A booked entry drops out of this list but can still be found by detail and by its
      // publisher's own list.
      if (e["publishType"].asString() != type || e["booked"].asString() == "1") continue;
      // The keyword may occur in either place name, compared byte for byte; an empty one lets
      // every entry of the type through.
      if (!keyword.empty() && e["onPosition"].asString().find(keyword) == std::string::npos &&
          e["offPosition"].asString().find(keyword) == std::string::npos)
        continue;
      shown.push_back(&e);
    }
    // Rounds up: 11 entries at 5 a page make (11 + 4) / 5 = 3 pages.
    const long total = static_cast<long>((shown.size() + static_cast<std::size_t>(pageSize_) - 1) / static_cast<std::size_t>(pageSize_));
    kit::Value content = kit::Value::array();
    const std::size_t first = static_cast<std::size_t>((std::stol(page) - 1) * pageSize_);
    // Past the last page the loop does not run, and the reply is a success with empty content.
    for (std::size_t i = first; i < shown.size() && i < first + static_cast<std::size_t>(pageSize_); ++i)
      content.append(row(*shown[i]));
    return Reply::json(kit::Value::dictionary(
        {{"errorCode", "0"}, {"errorMsg", ""}, {"totalpage", std::to_string(total)}, {"content", content}}));
  }

  Reply detail(const kit::Value& params) {
    const kit::Value* e = find(text(params, "id"));
    if (!e) return Reply::error(kGone);
    kit::Value content = kit::Value::dictionary();
    // Adds what row leaves out, such as the publisher's code, the remark and the coordinates. The
    // booking fields are not part of the reply.
    for (const char* key : {"id", "erpCode", "publishType", "publishName", "photos", "dateType", "time", "onPosition",
                            "offPosition", "content", "onPositionLonLat", "offPositionLonLat"})
      content.set(key, (*e)[key]);
    if ((*e)["publishType"].asString() == "0") {
      content.set("seatsNum", (*e)["seatsNum"]);
      content.set("cost", (*e)["cost"]);
    }
    return Reply::success(content);
  }

  Reply own(const std::string& user, const kit::Value& params) {
    // The code in the request has to name the signed-in user; it does not select whose entries are
    // shown.
    if (text(params, "erpCode") != user) return Reply::error(kNotYours);
    kit::Value content = kit::Value::array();
    for (const auto& e : entries_)
      if (e["erpCode"].asString() == user) content.append(row(e));
    // Having no entries is answered as an error, not as an empty list.
    if (content.count() == 0) return Reply::error(kNoData);
    return Reply::success(content);
  }

  // Why the fields of a publish or edit are refused; empty when fine.
  static std::string check(const kit::Value& params, const std::string& type) {
    // The first failing field decides the message. publish passes the type from the request, edit
    // the one stored in the entry.
    if (type != "0" && type != "1") return "身份不正确";
    const std::string date = text(params, "dateType");
    if (date != "0" && date != "1") return "日期类型不正确";
    if (text(params, "time").empty()) return "时间不能为空";
    if (text(params, "onPosition").empty()) return "起始地点不能为空";
    if (text(params, "offPosition").empty()) return "终点不能为空";
    if (type == "0") {
      if (!digitsOnly(text(params, "seatsNum")) || std::stol(text(params, "seatsNum")) < 1) return "座位数不正确";
      // A flag of "0" or "1", not an amount.
      const std::string cost = text(params, "cost");
      if (cost != "0" && cost != "1") return "价格不正确";
    }
    // The remark arrives percent-encoded. It is decoded here just to refuse a malformed one; fill
    // decodes it again to store it.
    const auto remark = kit::percentDecode(text(params, "content"));
    if (!remark) return "备注不正确";
    return "";
  }

  void fill(kit::Value& e, const kit::Value& params, bool keepPoints) {
    // Expects parameters that passed check and an entry whose publishType is already set, since
    // the next test reads it from the entry.
    for (const char* key : {"dateType", "time", "onPosition", "offPosition"}) e.set(key, params[key]);
    if (e["publishType"].asString() == "0") {
      e.set("seatsNum", params["seatsNum"]);
      e.set("cost", params["cost"]);
    }
    std::string remark = kit::percentDecode(text(params, "content")).value_or("");
    // A single space stands for no remark and is stored as empty text.
    if (remark == " ") remark.clear();
    e.set("content", remark);
    // Publishing sets both coordinates, empty if not sent. An edit passes keepPoints, so an empty
    // "onPositionLonLat" leaves the stored point as it is.
    for (const char* key : {"onPositionLonLat", "offPositionLonLat"})
      if (!keepPoints || !text(params, key).empty()) e.set(key, text(params, key));
  }

  Reply publish(const std::string& user, const kit::Value& params) {
    if (text(params, "erpCode") != user) return Reply::error(kNotYours);
    const std::string type = text(params, "publishType");
    // Checked before the counter moves, so a refused publication uses up no id.
    if (std::string why = check(params, type); !why.empty()) return Reply::error(why);
    // The first id is "C3001". The counter does not go back when an entry is withdrawn, so its
    // number is not given out again.
    kit::Value e = kit::Value::dictionary({{"id", "C" + std::to_string(3000 + ++published_)},
                                           {"publishType", type},
                                           {"erpCode", user}});
    const kit::Value* card = personOf(user);
    // Without a card in people.json the user name itself is shown, with no photo.
    e.set("publishName", card ? (*card)["realName"] : kit::Value(user));
    e.set("photos", card ? (*card)["photoUrl"] : kit::Value(""));
    fill(e, params, false);
    // Inserting at the front keeps the newest-first order that list and own rely on; it also
    // invalidates pointers obtained from find.
    entries_.insert(entries_.begin(), e);
    return Reply::success(kit::Value::dictionary({{"id", e["id"]}}));
  }

  Reply edit(const std::string& user, const kit::Value& params) {
    kit::Value* e = find(text(params, "id"));
    if (!e) return Reply::error(kGone);
    // Both the stored publisher and the code in the request must be the signed-in user.
    if ((*e)["erpCode"].asString() != user || text(params, "erpCode") != user) return Reply::error(kNotYours);
    // fill leaves publishType alone, so a different type is refused here instead of being silently
    // ignored.
    if (text(params, "publishType") != (*e)["publishType"].asString()) return Reply::error("身份不能修改");
    // The whole check precedes fill, so a refused edit leaves the entry unchanged.
    if (std::string why = check(params, (*e)["publishType"].asString()); !why.empty()) return Reply::error(why);
    fill(*e, params, true);
    return Reply::success(kit::Value::dictionary());
  }

  Reply withdraw(const std::string& user, const kit::Value& params) {
    const std::string id = text(params, "id");
    // Searches by iterator instead of through find, because erase needs one.
    auto at = std::find_if(entries_.begin(), entries_.end(), [&](const kit::Value& e) { return e["id"].asString() == id; });
    if (at == entries_.end()) return Reply::error(kGone);
    if ((*at)["erpCode"].asString() != user) return Reply::error(kNotYours);
    entries_.erase(at);
    return Reply::success(kit::Value::dictionary());
  }

  Reply book(const std::string& user, const kit::Value& params) {
    kit::Value* e = find(text(params, "carInfoid"));
    if (!e) return Reply::error(kGone);
    if ((*e)["erpCode"].asString() != user) return Reply::error(kNotYours);
    // From here on list skips the entry. Booking again overwrites passenger and driver, while an
    // edit leaves these three fields alone.
    e->set("booked", "1");
    e->set("passenger", params["passenger"]);
    e->set("driver", params["driver"]);
    return Reply::success(kit::Value::dictionary());
  }

  const kit::Value* personOf(const std::string& erp) const {
    for (const auto& p : people_)
      if (p["userName"].asString() == erp) return &p;
    return nullptr;
  }

  Reply person(const kit::Value& params) {
    const kit::Value* p = personOf(text(params, "erpId"));
    if (!p) return Reply::error(kNoData);
    // A single match is still wrapped in an array, so the content is a list.
    return Reply::success(kit::Value::array({*p}));
  }

  // Guards entries_ and published_; the page size and people_ stay as the constructor set them.
  std::mutex mutex_;
  long pageSize_ = 5;
  std::vector<kit::Value> entries_;  // newest first
  std::vector<kit::Value> people_;
  int published_ = 0;
};

}  // namespace

void CarPoolService::install(Server& server) {
  // The handler's copy of the pointer keeps the board alive, so requests handled through this
  // route see the same entries.
  auto board = std::make_shared<Board>(server.demoData().folder());
  server.route(
      "GET|POST",
      "/kloMobile/(listCarInfo|getCarInfo|publishCarInfo|editCarInfo|listAllSelfCarInfo|deleteCarInfo|orderCarInfo|"
      "getUserByErpList)",
      [&server, board](const HttpRequest& request, RecordedRequest& record) {
        if (auto early = server.mobileOffice().openBusiness(request, record)) return *early;
        return board->answer(record.messageName, record.userName, record.params);
      });
}

}  // namespace loopback
