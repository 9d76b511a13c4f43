/*
 * Plays the meeting-room messages over rooms, people and bookings loaded from the demo data and
 * then changed in memory. The route handler opens a request, hands it to RoomBook::answer, which
 * picks a method by message name, and fills the server address into the reply. Times are half-hour
 * slots counted from 9:00 and days are date texts in company time. A normal booking goes from
 * occupy, which creates a lock that expires, through supply, which fills it in, to confirm shortly
 * before it begins; a shake books in one step. Everything is under one mutex held for the whole
 * message.
 */
#include "server/meetingrooms/MeetingRoomService.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "foundation/Clock.h"
#include "foundation/FileSystem.h"
#include "foundation/Strings.h"
#include "foundation/TextForms.h"
#include "foundation/Value.h"
#include "server/Server.h"

namespace loopback {

namespace {

// Seconds added to the UTC clock so that a company day begins at a multiple of 86400.
constexpr double kCompanyZoneOffset = 8 * 3600;
constexpr int kClosingSlot = 22;      // 20:00; the last hour is closed
constexpr int kLongestSpanSlots = 4;  // two hours
constexpr const char* kTaken = "该时段已被他人预定，请重新选择";
constexpr const char* kBadTime = "预定时间不正确";

// Days since the epoch in company time. The day changes at 16:00 UTC: second 57599 is still day 0,
// while 57600 + 28800 = 86400 gives day 1.
long dayNumber(double seconds) { return static_cast<long>((seconds + kCompanyZoneOffset) / 86400); }

// The day number already includes the zone, so it is broken down as UTC. Local time would shift it
// a second time.
std::tm companyDay(long day) {
  const std::time_t t = static_cast<std::time_t>(day * 86400);
  std::tm parts{};
  gmtime_r(&t, &parts);
  return parts;
}

// Days are stored and compared as this text, so a date from a request has to be zero-padded in the
// same way to match.
std::string dateText(long day) {
  const std::tm parts = companyDay(day);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &parts);
  return text;
}

// The offset counts from today and the day is the matching day number. Later tabs show month and
// day without padding, and tm_mon needs the 1 because it counts from 0.
std::string tabText(long offset, long day) {
  if (offset == 0) return "今天";
  if (offset == 1) return "明天";
  const std::tm parts = companyDay(day);
  return std::to_string(parts.tm_mon + 1) + "月" + std::to_string(parts.tm_mday) + "日";
}

// "H:MM" on the half hour -> slot from 9:00; nothing otherwise.
std::optional<int> slotOf(const std::string& time) {
  // "10:30" gives 2 * 10 - 18 + 1 = 3. "8:30" gives -1 and is refused, as is "21:30" with 25. Slot
  // 24, which is 21:00, passes here although it lies after closing, so callers that book check
  // kClosingSlot themselves.
  const auto parts = kit::split(time, ":");
  if (parts.size() < 2 || parts[0].empty() || parts[1].size() != 2) return std::nullopt;
  for (char c : parts[0] + parts[1])
    if (c < '0' || c > '9') return std::nullopt;
  const int hour = kit::intValue(parts[0]), minute = kit::intValue(parts[1]);
  if (minute != 0 && minute != 30) return std::nullopt;
  const int slot = 2 * hour - 18 + (minute == 30 ? 1 : 0);
  if (slot < 0 || slot > 24) return std::nullopt;
  return slot;
}

// The reverse of slotOf: slot 3 gives 9 + 1 and ":30", so "10:30". The hour has no leading zero,
// as in "9:00".
std::string timeOf(int slot) { return std::to_string(9 + slot / 2) + (slot % 2 ? ":30" : ":00"); }
std::string spanOf(int start, int end) { return timeOf(start) + "-" + timeOf(end); }

// "YYYY-MM-DD H:MM:00" -> (day, slot).
std::optional<std::pair<std::string, int>> momentOf(const std::string& text) {
  // The seconds may be left out, but when present they must be "00". Of the date only the length
  // is checked here; the booking methods then compare it with the bookable days, which refuses
  // nonsense of the right length.
  const auto parts = kit::split(text, " ");
  if (parts.size() != 2 || parts[0].size() != 10) return std::nullopt;
  auto time = kit::split(parts[1], ":");
  if (time.size() == 3 && time[2] == "00") time.pop_back();
  if (time.size() != 2) return std::nullopt;
  auto slot = slotOf(time[0] + ":" + time[1]);
  if (!slot) return std::nullopt;
  return std::make_pair(parts[0], *slot);
}

// One entry serves as a lock, a booking waiting for confirmation or a confirmed booking, told
// apart by locked and confirmed. The time runs from start up to but not including end, so 2 to 4
// and 4 to 6 touch without overlapping.
struct Booking {
  std::string orderCode;
  std::string room;
  std::string day;
  int start = 0, end = 0;
  std::string user;
  std::string subject;
  std::string actorCount;
  bool locked = false;  // a lock still being filled in
  double lockedAt = 0;
  bool hidden = false;  // taken by a colleague only once someone asks
  bool confirmed = false;
  double createdAt = 0;
};

// The private methods take no lock of their own and rely on answer holding it. Pointers they hand
// out into bookings_ hold only until an entry is added or erased.
class RoomBook {
 public:
  explicit RoomBook(const DemoData& demo) : demo_(demo) {}

  Reply answer(const RecordedRequest& record) {
    std::lock_guard lock(mutex_);
    // Loading waits for the first message. That moment fixes today_, from which the demo bookings
    // and the bookable days are counted.
    if (!loaded_) load();
    // Done before the message is handled, so the methods below need not check a lock's age. An
    // expired lock simply is not found.
    dropExpiredLocks();
    const std::string& message = record.messageName;
    const kit::Value& p = record.params;
    if (message == "getWorkplaceByLntLat") return workplaceAt(p);
    if (message == "listCitys") return cities();
    if (message == "listMeetRoomGroupByEnName") return roomsByLetter(p);
    if (message == "findLikeMeetingRoomList") return roomsLike(record.userName, p);
    if (message == "getMeetIndex") return roomList(record.userName, p, true);
    if (message == "searchMeetRoom") return roomList(record.userName, p, false);
    if (message == "listTimeByMeetRoom") return timeList(record.userName, p);
    if (message == "getMeetRoomInfo") return roomInfo(record.userName, p);
    if (message == "listMyOrderMeetRoom") return myBookings(record.userName);
    if (message == "reserveOccupyMeetRoom") return confirm(record.userName, p);
    if (message == "occupyMeetRoom") return occupy(record.userName, p);
    if (message == "deleteOccupyMeetRoom") return release(record.userName, p);
    if (message == "supplyMeetRoom") return supply(record.userName, p);
    if (message == "addMyAttention") return follow(record.userName, p);
    if (message == "listMyAttention") return myFollows(record.userName);
    if (message == "deleteMyAttentionMeetRoom") return unfollow(record.userName, p);
    if (message == "getMeetRoomBookInfo") return bookInfo(record.userName, p);
    if (message == "shookMeetRoom") return shookRoom(record.userName, p);
    if (message == "shookReserve") return shookReserve(record.userName, p);
    return Reply::error("unknown meeting-room call \"" + message + "\"", 404);
  }

 private:
  void load() {
    // Set before the file is looked up, so a missing file is not searched for again and the book
    // stays empty.
    loaded_ = true;
    today_ = dayNumber(kit::Clock::nowSeconds());
    auto file = demo_.find("meetingrooms/rooms");
    if (!file) return;
    const kit::Value data = kit::Value::fromJSON(file->body);
    // The map orders rooms by code, which is the order in which the lists show them. A repeated
    // code keeps the last entry.
    for (const auto& room : data["rooms"].asArray()) rooms_[room["code"].asString()] = room;
    people_ = data["people"];
    workplaces_ = data["workplaces"];
    filters_ = data["filters"];
    for (const auto& [user, codes] : data["follows"].asDictionary())
      for (const auto& code : codes.asArray()) follows_[user].push_back(code.asString());
    for (const auto& entry : data["bookings"].asArray()) {
      auto start = slotOf(entry["start"].asString()), end = slotOf(entry["end"].asString());
      // An entry with an unreadable time or an end not after its start is left out, and it uses up
      // no order code.
      if (!start || !end || *end <= *start) continue;
      Booking b;
      b.orderCode = nextCode();
      b.room = entry["room"].asString();
      // "day" is an offset: 0 is today, 1 tomorrow. The demo bookings therefore stay current
      // whenever the server is started.
      b.day = dateText(today_ + entry["day"].asInteger());
      b.start = *start;
      b.end = *end;
      b.user = entry["user"].asString();
      b.subject = entry["subject"].asString();
      b.actorCount = entry["actorCount"].asString();
      // Such an entry is invisible in the lists until somebody tries to book over it, which plays
      // a colleague being faster.
      b.hidden = entry["takenWhenAsked"].asBool();
      b.confirmed = entry["confirmed"].asBool();
      b.createdAt = kit::Clock::nowSeconds() - 3600;
      bookings_.push_back(b);
    }
  }

  // Demo entries, locks and shake bookings draw on the same counter, so their codes do not
  // collide. The first is "MO000001".
  std::string nextCode() {
    char code[16];
    std::snprintf(code, sizeof code, "MO%06d", ++counter_);
    return code;
  }

  void dropExpiredLocks() {
    const double now = kit::Clock::nowSeconds();
    // A lock goes as soon as its age reaches the limit. Entries with locked off are kept however
    // old they are.
    std::erase_if(bookings_, [now](const Booking& b) {
      return b.locked && now - b.lockedAt >= MeetingRoomService::kLockSeconds;
    });
  }

  std::vector<std::string> bookableDays() const {
    std::vector<std::string> days;
    for (int i = 0; i < MeetingRoomService::kBookableDays; ++i) days.push_back(dateText(today_ + i));
    return days;
  }

  bool isBookableDay(const std::string& day) const {
    // Comparing texts also refuses an empty or malformed date, so callers need no separate format
    // check.
    const auto days = bookableDays();
    return std::find(days.begin(), days.end(), day) != days.end();
  }

  // The first slot that has not begun yet on the day.
  int firstOpenSlot(const std::string& day) const {
    // Other days are open from slot 0. That includes past days, so callers check isBookableDay as
    // well.
    if (day != dateText(dayNumber(kit::Clock::nowSeconds()))) return 0;
    const double now = kit::Clock::nowSeconds() + kCompanyZoneOffset;
    const double minutes = (now - std::floor(now / 86400) * 86400) / 60;
    // Rounds up to the next slot start. At 10:10 it is (610 - 540) / 30 = 2.33, so 3, which is
    // 10:30; at exactly 10:30 slot 3 is still open. Before 9:00 the value is negative and becomes
    // 0, and after closing it becomes 22, which leaves nothing free.
    const int passed = static_cast<int>(std::ceil((minutes - 9 * 60) / 30));
    return std::clamp(passed, 0, kClosingSlot);
  }

  // What the user sees as taken: others' bookings and every lock but the user's own.
  std::vector<const Booking*> takenOn(const std::string& room, const std::string& day, const std::string& user) const {
    // The user's own finished bookings count as taken. Only their lock is left out, so the time
    // they are filling in still looks free to them. Hidden entries are left out as well, which is
    // why the booking methods search bookings_ directly.
    std::vector<const Booking*> taken;
    for (const auto& b : bookings_)
      if (b.room == room && b.day == day && !b.hidden && !(b.locked && b.user == user)) taken.push_back(&b);
    std::sort(taken.begin(), taken.end(), [](const Booking* a, const Booking* b) { return a->start < b->start; });
    return taken;
  }

  // Free time in whole hours where it can, a half hour where it cannot.
  kit::Value freeSpans(const std::string& room, const std::string& day, const std::string& user) const {
    // One flag per slot up to closing. The loop over bookings stops at kClosingSlot because a demo
    // booking may run to slot 24, past the end of this vector.
    std::vector<bool> open(kClosingSlot, true);
    for (int s = 0; s < firstOpenSlot(day); ++s) open[s] = false;
    for (const Booking* b : takenOn(room, day, user))
      for (int s = b->start; s < b->end && s < kClosingSlot; ++s) open[s] = false;
    kit::Value free = kit::Value::array();
    // Pairs are taken greedily from the left. With slots 0 to 2 open and 3 taken, the result is
    // "9:00-10:00" and then "10:00-10:30". Hours start wherever the free time starts, so they can
    // begin at half past.
    for (int s = 0; s < kClosingSlot;) {
      if (!open[s]) {
        ++s;
      } else if (s + 1 < kClosingSlot && open[s + 1]) {
        free.append(kit::Value(spanOf(s, s + 2)));
        s += 2;
      } else {
        free.append(kit::Value(spanOf(s, s + 1)));
        s += 1;
      }
    }
    return free;
  }

  // "lng,lat" in the map service's coordinates; nothing when malformed.
  static std::optional<std::pair<double, double>> pointOf(const std::string& text) {
    const auto parts = kit::split(text, ",");
    if (parts.size() != 2) return std::nullopt;
    // strtod leaves end at the first character it did not use: at the start when there was no
    // number, before the terminator when something follows. It also accepts "nan" and "inf", hence
    // the isfinite checks.
    char* end = nullptr;
    const double lng = std::strtod(parts[0].c_str(), &end);
    if (end == parts[0].c_str() || *end) return std::nullopt;
    const double lat = std::strtod(parts[1].c_str(), &end);
    if (end == parts[1].c_str() || *end || !std::isfinite(lng) || !std::isfinite(lat)) return std::nullopt;
    return std::make_pair(lng, lat);
  }

  // The work places within reach of the position (nearest first) with
  // status "1"; for no position or none in reach the first work place,
  // status "0".
  Reply workplaceAt(const kit::Value& p) const {
    constexpr double kReachKm = 20;
    std::vector<std::pair<double, kit::Value>> near;
    if (auto here = pointOf(p["lntlat"].asString())) {
      for (const auto& place : workplaces_.asArray()) {
        auto there = pointOf(place["lntlat"].asString());
        if (!there) continue;
        // A flat approximation, close enough over 20 km. A degree of longitude shrinks with the
        // cosine of the latitude. At latitude 60, 0.1 degrees each way gives 0.1 * 0.5 * 111.32 =
        // 5.6 km and 11.1 km, together about 12.4 km and within reach.
        const double dx = (there->first - here->first) * std::cos(here->second * M_PI / 180) * 111.32;
        const double dy = (there->second - here->second) * 110.57;
        const double km = std::hypot(dx, dy);
        if (km <= kReachKm) near.emplace_back(km, place);
      }
      // A stable sort keeps places at equal distance in the order of the data.
      std::stable_sort(near.begin(), near.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    }
    // Must be decided before the fallback below adds a place, or the answer would claim status "1"
    // for a position that matched nothing.
    const bool located = !near.empty();
    if (!located && workplaces_.count()) near.emplace_back(0, workplaces_[std::size_t{0}]);
    kit::Value codes = kit::Value::array(), names = kit::Value::array();
    for (const auto& [km, place] : near) {
      // The answer has a single source field, taken from the nearest place, so places from another
      // source are left out.
      if (place["source"] != near.front().second["source"]) continue;
      codes.append(place["code"]);
      names.append(place["name"]);
    }
    const kit::Value first = near.empty() ? kit::Value::dictionary() : near.front().second;
    return Reply::success(kit::Value::dictionary({
        {"code", codes},
        {"name", names},
        {"source", first["source"]},
        {"parentRegionName", first["city"]},
        {"status", kit::Value(located ? "1" : "0")},
    }));
  }

  // An unknown or empty code falls back to the first work place, and to an empty dictionary when
  // there are none. Callers therefore answer for that place and do not report an error.
  kit::Value workplaceOf(const std::string& code) const {
    for (const auto& place : workplaces_.asArray())
      if (place["code"].asString() == code) return place;
    return workplaces_.count() ? workplaces_[std::size_t{0}] : kit::Value::dictionary();
  }

  kit::Value dayTabs() const {
    kit::Value days = kit::Value::array();
    const auto all = bookableDays();
    // One dictionary with a single date per day, in an array, so the order of the days is carried
    // by the array.
    for (std::size_t i = 0; i < all.size(); ++i)
      days.append(kit::Value::dictionary({{all[i], kit::Value(tabText(static_cast<long>(i), today_ + static_cast<long>(i)))}}));
    return days;
  }

  static bool passes(const kit::Value& room, const kit::Value& p, bool hasFree) {
    // The filter sends "0" for no choice, so both "0" and an empty text mean that the condition
    // does not apply.
    auto chosen = [&](const char* key) {
      const std::string v = p[key].asString();
      return v.empty() || v == "0" ? std::string() : v;
    };
    if (!chosen("status").empty() && !hasFree) return false;
    if (const auto floor = chosen("floor"); !floor.empty() && room["floor"].asString() != floor) return false;
    // Choice 1 means under 10 people, 2 means 10 to 20 and 3 means over 20. A room for 20 passes 2
    // and fails 3.
    if (const auto people = chosen("people"); !people.empty()) {
      const int n = kit::intValue(room["people"].asString());
      if ((people == "1" && n >= 10) || (people == "2" && (n < 10 || n > 20)) || (people == "3" && n <= 20))
        return false;
    }
    // The devices as a bit set: 1 projector, 2 video, 4 telephone.
    const int devices = kit::intValue(p["device"].asString());
    // Every chosen device must be present: 5 is 1 + 4, so the room needs both a projector and a
    // telephone. With 0 no bit is set and any room passes.
    const std::pair<int, const char*> flags[] = {{1, "projection"}, {2, "video"}, {4, "phone"}};
    for (const auto& [bit, key] : flags)
      if ((devices & bit) && room[key].asString() != "1") return false;
    return true;
  }

  // The index of a work place (getMeetIndex) or its rooms for a day and a filter (searchMeetRoom).
  Reply roomList(const std::string& user, const kit::Value& p, bool index) {
    const kit::Value place = workplaceOf(p["code"].asString());
    const std::string code = place["code"].asString();
    // The index shows today whatever date was sent; a search takes the date from the request and
    // falls back to today when it is empty.
    std::string day = index ? dateText(today_) : p["date"].asString();
    if (day.empty()) day = dateText(today_);
    if (!isBookableDay(day)) return Reply::error("该日期不在可预定范围内");
    kit::Value rooms = kit::Value::array();
    for (const auto& [roomCode, room] : rooms_) {
      if (room["wcode"].asString() != code) continue;
      const kit::Value free = freeSpans(roomCode, day, user);
      // The free spans are worked out before the filter because the status choice depends on them.
      // The index ignores the filter.
      if (!index && !passes(room, p, free.count() > 0)) continue;
      rooms.append(listRow(room, free));
    }
    kit::Value content = kit::Value::dictionary({{"code", place["code"]}, {"name", place["name"]}, {"source", place["source"]}});
    content.set("date", dayTabs());
    for (const char* key : {"status", "floor", "people", "device"}) content.set(key, filters_[key]);
    content.set("rs", rooms);
    return Reply::success(content);
  }

  // A room as the lists show it, with its first free time.
  static kit::Value listRow(const kit::Value& room, const kit::Value& free) {
    kit::Value row = kit::Value::dictionary();
    for (const char* key : {"code", "name", "position", "people", "projection", "video", "phone"}) row.set(key, room[key]);
    // The first span is the earliest, since freeSpans goes through the day from the morning on.
    row.set("freeTimeStr", free.count() ? free[std::size_t{0}] : kit::Value("暂无空闲"));
    return row;
  }

  // The work places by city, cities in the order they first appear.
  Reply cities() const {
    kit::Value list = kit::Value::array();
    // The map sorts its keys by name, so this list remembers the order of appearance.
    std::vector<std::string> order;
    std::map<std::string, kit::Value> children;
    for (const auto& place : workplaces_.asArray()) {
      const std::string city = place["city"].asString();
      if (!children.count(city)) {
        order.push_back(city);
        children[city] = kit::Value::array();
      }
      children[city].append(
          kit::Value::dictionary({{"name", place["name"]}, {"code", place["code"]}, {"source", place["source"]}}));
    }
    for (const auto& city : order) {
      // A city enters the map together with its first place, so taking entry 0 below is within
      // range.
      const kit::Value& places = children[city];
      list.append(kit::Value::dictionary({{"name", kit::Value(city)},
                                          {"childrenNum", kit::Value(std::to_string(places.count()))},
                                          {"source", places[std::size_t{0}]["source"]},
                                          {"children", places}}));
    }
    return Reply::success(list);
  }

  // A work place's rooms grouped by the first letter of their names' reading.
  Reply roomsByLetter(const kit::Value& p) const {
    const std::string code = workplaceOf(p["code"].asString())["code"].asString();
    kit::Value groups = kit::Value::dictionary();
    for (const auto& [roomCode, room] : rooms_) {
      if (room["wcode"].asString() != code) continue;
      // enName is used as the group key exactly as it stands in the data. Rooms without one are
      // gathered under "#".
      const std::string letter = room["enName"].asString().empty() ? "#" : room["enName"].asString();
      // The group is taken out, extended and set again under its letter, so the first room of a
      // letter and later ones follow the same path.
      kit::Value group = groups.contains(letter) ? groups[letter] : kit::Value::array();
      group.append(kit::Value::dictionary({{"name", room["name"]}, {"code", room["code"]}}));
      groups.set(letter, group);
    }
    return Reply::success(groups);
  }

  // A work place's rooms whose name or position holds the text, with the days.
  Reply roomsLike(const std::string& user, const kit::Value& p) {
    const std::string code = workplaceOf(p["code"].asString())["code"].asString();
    const std::string text = p["name"].asString();
    const std::string day = dateText(today_);
    kit::Value rooms = kit::Value::array();
    for (const auto& [roomCode, room] : rooms_) {
      // The empty text needs its own test: find would report it at position 0 of every name and
      // list all rooms.
      if (room["wcode"].asString() != code || text.empty()) continue;
      if (room["name"].asString().find(text) == std::string::npos &&
          room["position"].asString().find(text) == std::string::npos)
        continue;
      // The free time shown is today's, although the day tabs offer the later days too.
      const kit::Value free = freeSpans(roomCode, day, user);
      rooms.append(listRow(room, free));
    }
    return Reply::success(kit::Value::dictionary({{"rs", rooms}, {"date", dayTabs()}}));
  }

  Reply timeList(const std::string& user, const kit::Value& p) {
    const std::string room = p["code"].asString();
    if (!rooms_.count(room)) return Reply::error("会议室不存在");
    std::string day = p["date"].asString();
    // Unlike roomInfo, an empty date is not replaced by today here; it is refused as outside the
    // bookable days.
    if (!isBookableDay(day)) return Reply::error("该日期不在可预定范围内");
    return Reply::success(kit::Value::dictionary({{"status", p["status"]}, {"time", freeSpans(room, day, user)}}));
  }

  Reply roomInfo(const std::string& user, const kit::Value& p) {
    auto room = rooms_.find(p["code"].asString());
    if (room == rooms_.end()) return Reply::error("会议室不存在");
    std::string day = p["date"].asString();
    if (day.empty()) day = dateText(today_);
    if (!isBookableDay(day)) return Reply::error("该日期不在可预定范围内");
    kit::Value content = kit::Value::dictionary();
    for (const char* key : {"code", "name", "position", "people", "projection", "video", "phone"})
      content.set(key, room->second[key]);
    // The index operator creates an empty list for a user who follows nothing yet.
    const auto& mine = follows_[user];
    content.set("attention", kit::Value(std::find(mine.begin(), mine.end(), room->first) != mine.end() ? "1" : "0"));
    content.set("date", dayTabs());

    kit::Value ordered = kit::Value::array();
    // Both lists take the same user's view. The user's own lock is missing from the ordered times
    // and its slots appear among the free ones.
    for (const Booking* b : takenOn(room->first, day, user)) ordered.append(kit::Value(spanOf(b->start, b->end)));
    const kit::Value free = freeSpans(room->first, day, user);
    content.set("freeTimeList", free);
    content.set("orderTimeList", ordered);
    return Reply::success(content);
  }

  Reply occupy(const std::string& user, const kit::Value& p) {
    const std::string room = p["code"].asString();
    if (!rooms_.count(room)) return Reply::error("会议室不存在");
    auto from = momentOf(p["startTime"].asString()), to = momentOf(p["endTime"].asString());
    // Both moments must fall on one day and the end must come later, so the slot arithmetic below
    // works with a positive length.
    if (!from || !to || from->first != to->first || to->second <= from->second) return Reply::error(kBadTime);
    if (to->second > kClosingSlot) return Reply::error("20:00以后不可预定");
    // 10:00 to 12:00 is slots 2 to 6, a length of 4 and just allowed. An end at 12:30 makes it 5
    // and is refused.
    if (to->second - from->second > kLongestSpanSlots) return Reply::error("每次预定不能超过2个小时");
    const std::string& day = from->first;
    if (!isBookableDay(day)) return Reply::error("该日期不在可预定范围内");
    if (from->second < firstOpenSlot(day)) return Reply::error("该时段已过，请选择其他时段");
    const std::string before = p["beforeOrderCode"].asString();
    // When the user picks another time, their earlier lock goes first, or it would block an
    // overlapping new choice. This comes after the checks above, so a request with bad times
    // leaves the old lock alone. If the new time turns out to be taken, the old lock is gone all
    // the same.
    if (!before.empty())
      std::erase_if(bookings_, [&](const Booking& b) { return b.locked && b.orderCode == before && b.user == user; });
    bool taken = false;
    for (auto& b : bookings_) {
      // Skips entries that do not overlap. For a wish of 2 to 4, an entry 4 to 6 is skipped
      // because 4 <= 4, while 3 to 5 counts.
      if (b.room != room || b.day != day || b.end <= from->second || to->second <= b.start) continue;
      // The loop runs on after a hit, so every hidden entry in the wanted time comes to light and
      // the next list shows them as taken.
      b.hidden = false;  // a colleague took it in the meantime
      taken = true;
    }
    if (taken) return Reply::error(kTaken);
    Booking lock;
    lock.orderCode = nextCode();
    lock.room = room;
    lock.day = day;
    lock.start = from->second;
    lock.end = to->second;
    lock.user = user;
    // The lock blocks the time for other users until supply turns it into a booking, release
    // removes it or it expires.
    lock.locked = true;
    lock.lockedAt = kit::Clock::nowSeconds();
    bookings_.push_back(lock);
    return Reply::success(kit::Value::dictionary({{"meetingOrderCode", kit::Value(lock.orderCode)}}));
  }

  // Finds locks only, so supply cannot be applied to a booking that is already complete. bookingOf
  // below finds both kinds.
  Booking* lockOf(const std::string& code) {
    for (auto& b : bookings_)
      if (b.locked && b.orderCode == code) return &b;
    return nullptr;
  }

  Booking* bookingOf(const std::string& code) {
    for (auto& b : bookings_)
      if (b.orderCode == code) return &b;
    return nullptr;
  }

  // Releases a lock or cancels a booking of the user's.
  Reply release(const std::string& user, const kit::Value& p) {
    Booking* lock = bookingOf(p["meetingOrderCode"].asString());
    // Answering success makes a repeated release harmless, also when the lock expired before the
    // app let go of it.
    if (!lock) return Reply::success(kit::Value::dictionary());  // already gone
    if (lock->user != user) return Reply::error("无权释放该时段");
    // Copied because lock points into bookings_, whose elements move while erase_if is still
    // comparing codes.
    const std::string code = lock->orderCode;
    std::erase_if(bookings_, [&](const Booking& b) { return b.orderCode == code; });
    return Reply::success(kit::Value::dictionary());
  }

  Reply supply(const std::string& user, const kit::Value& p) {
    Booking* lock = lockOf(p["meetingOrderCode"].asString());
    // An expired lock and one held by somebody else get the same answer.
    if (!lock || lock->user != user) return Reply::error("锁定已失效，请重新选择时段");
    const std::string subject = p["subject"].asString();
    // Counted in UTF-16 units, not bytes: a common Chinese character takes three bytes in UTF-8
    // but counts as one here. Both 5 and 20 are allowed.
    const std::size_t length = kit::utf16Length(subject);
    if (length < 5 || length > 20) return Reply::error("会议主题应为5-20个字符");
    const std::string count = p["participants"].asString();
    // At most four digits are accepted, which keeps the number small before it is converted.
    // "0000" consists of digits but is refused by the check for a positive count.
    const bool digits = !count.empty() && count.size() <= 4 &&
                        std::all_of(count.begin(), count.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits || kit::intValue(count) <= 0) return Reply::error("参与人数不正确");
    // With the flag cleared the entry no longer expires. It keeps the order code the app received
    // for the lock.
    lock->locked = false;
    lock->createdAt = kit::Clock::nowSeconds();
    lock->subject = subject;
    lock->actorCount = count;
    return Reply::success(kit::Value::dictionary({{"meetingOrderCode", kit::Value(lock->orderCode)}}));
  }

  // Clock seconds at which a booking begins.
  double startOf(const Booking& b) const {
    // A booking stores its day as text, so the day number is found by trying the days from today_
    // onwards. Slot 3 then gives (540 + 90) * 60 = 37800 seconds after company midnight, and
    // taking off the zone offset turns that into clock time.
    for (int i = 0; i < MeetingRoomService::kBookableDays + 30; ++i)
      if (dateText(today_ + i) == b.day)
        return static_cast<double>(today_ + i) * 86400 - kCompanyZoneOffset + (9 * 60 + b.start * 30) * 60;
    // A day outside the searched range counts as long past, which keeps the booking out of
    // myBookings.
    return 0;
  }

  static std::string clockText(double seconds) {
    // The zone is added before the UTC breakdown, the opposite of the step in startOf. Hours are
    // padded here, "09:30", whereas timeOf writes "9:30".
    const std::time_t t = static_cast<std::time_t>(seconds + kCompanyZoneOffset);
    std::tm parts{};
    gmtime_r(&t, &parts);
    char text[24];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &parts);
    return text;
  }

  kit::Value orderObject(const Booking& b) const {
    // at() throws for an unknown room. occupy and shookReserve check the room before they store
    // it; a demo booking has to name a room from the same data.
    const kit::Value& room = rooms_.at(b.room);
    const kit::Value& person = people_[b.user];
    const double starts = startOf(b);
    // Whole minutes rounded down: 90 seconds before the start gives 1. Once the booking has begun
    // the number is negative, with -1 already after 30 seconds.
    const long remain = static_cast<long>(std::floor((starts - kit::Clock::nowSeconds()) / 60));
    kit::Value order = kit::Value::dictionary();
    for (const char* key : {"code", "name", "position", "projection", "video", "phone", "floor"}) order.set(key, room[key]);
    order.set("volume", room["people"]);
    order.set("source", room["source"]);
    order.set("meetingOrderCode", kit::Value(b.orderCode));
    order.set("createTime", kit::Value(clockText(b.createdAt)));
    // A user without an entry among the people is shown by user name.
    order.set("createUserName", person["realName"].isString() ? person["realName"] : kit::Value(b.user));
    order.set("startTime", kit::Value(b.day + " " + timeOf(b.start)));
    order.set("endTime", kit::Value(b.day + " " + timeOf(b.end)));
    order.set("subject", kit::Value(b.subject));
    order.set("participants", kit::Value(b.actorCount));
    order.set("remainTime", kit::Value(std::to_string(remain)));
    order.set("status", kit::Value(b.confirmed ? "1" : "0"));
    order.set("ynConfirm", kit::Value(b.confirmed ? "Y" : "N"));
    return order;
  }

  // The user's coming bookings: "confirmedOrder" those awaiting the user's
  // confirmation, "progressOrder" the confirmed ones.
  Reply myBookings(const std::string& user) const {
    std::vector<const Booking*> mine;
    const double now = kit::Clock::nowSeconds();
    for (const auto& b : bookings_)
      if (b.user == user && !b.locked && startOf(b) + (b.end - b.start) * 1800 > now) mine.push_back(&b);
    std::sort(mine.begin(), mine.end(), [this](const Booking* a, const Booking* b) { return startOf(*a) < startOf(*b); });
    kit::Value waiting = kit::Value::array(), confirmed = kit::Value::array();
    for (const Booking* b : mine) (b->confirmed ? confirmed : waiting).append(orderObject(*b));
    return Reply::success(kit::Value::dictionary({{"confirmedOrder", waiting}, {"progressOrder", confirmed}}));
  }

  // A booking can be confirmed from half an hour before it begins.
  Reply confirm(const std::string& user, const kit::Value& p) {
    Booking* b = bookingOf(p["meetingOrderCode"].asString());
    // A lock has to be filled in by supply before it can be confirmed. Until then it is answered
    // like a missing booking.
    if (!b || b->locked || b->user != user) return Reply::error("预定不存在或已取消");
    // Confirming twice is answered as success and changes nothing.
    if (b->confirmed) return Reply::success(kit::Value::dictionary());
    // Exactly 30 minutes before the start is already accepted. There is no later limit here, so a
    // meeting that has begun can still be confirmed.
    if (startOf(*b) - kit::Clock::nowSeconds() > 30 * 60) return Reply::error("会议开始前30分钟内才可确认");
    b->confirmed = true;
    return Reply::success(kit::Value::dictionary());
  }

  // The rooms the user follows, each with its work place and bookable days.
  Reply myFollows(const std::string& user) {
    kit::Value rooms = kit::Value::array();
    const std::string today = dateText(dayNumber(kit::Clock::nowSeconds()));
    for (const auto& code : follows_[user]) {
      auto room = rooms_.find(code);
      // A followed code without a room is skipped in the answer but stays in the user's list.
      if (room == rooms_.end()) continue;
      kit::Value row = kit::Value::dictionary();
      for (const char* key : {"code", "name", "position", "people", "projection", "video", "phone", "wcode"})
        row.set(key, room->second[key]);
      const kit::Value free = freeSpans(code, today, user);
      row.set("freeTimeStr", free.count() ? free[std::size_t{0}] : kit::Value("暂无空闲"));
      row.set("date", dayTabs());
      rooms.append(row);
    }
    return Reply::success(kit::Value::dictionary({{"rs", rooms}}));
  }

  Reply follow(const std::string& user, const kit::Value& p) {
    const std::string room = p["roomCode"].asString();
    if (!rooms_.count(room)) return Reply::error("会议室不存在");
    auto& mine = follows_[user];
    // Following a room twice keeps its first position and adds no second entry.
    if (std::find(mine.begin(), mine.end(), room) == mine.end()) mine.push_back(room);
    return Reply::success(kit::Value::dictionary());
  }

  // The signed-in user's own list only, whatever "name" says.
  Reply unfollow(const std::string& user, const kit::Value& p) {
    auto& mine = follows_[user];
    // The codes come separated by commas. One that is not in the list changes nothing, and the
    // answer is success either way.
    for (const auto& code : kit::split(p["codes"].asString(), ","))
      mine.erase(std::remove(mine.begin(), mine.end(), code), mine.end());
    return Reply::success(kit::Value::dictionary());
  }

  Reply bookInfo(const std::string& user, const kit::Value& p) {
    const std::string room = p["code"].asString();
    auto from = momentOf(p["startTime"].asString()), to = momentOf(p["endTime"].asString());
    if (!from || !to) return Reply::error(kBadTime);
    // takenOn sorts by start, so the earliest booking that overlaps the asked time is described.
    // The user's own lock and hidden entries are not in it, and for those the answer is that
    // nothing is booked.
    for (const Booking* b : takenOn(room, from->first, user)) {
      if (b->end <= from->second || to->second <= b->start) continue;
      // For a lock only this hint is given, since its subject and number of people are not filled
      // in yet.
      if (b->locked) return Reply::success(kit::Value::dictionary({{"tips", kit::Value("该时段正被他人锁定，请稍后再看")}}));
      const kit::Value& person = people_[b->user];
      const std::string day = b->day;
      return Reply::success(kit::Value::dictionary({
          {"name", kit::Value(b->user)},
          {"icon", person["icon"]},
          {"realName", person["realName"]},
          {"phone", person["phone"]},
          {"subject", kit::Value(b->subject)},
          {"startTime", kit::Value(day + " " + timeOf(b->start))},
          {"endTime", kit::Value(day + " " + timeOf(b->end))},
          {"actorCount", kit::Value(b->actorCount)},
      }));
    }
    return Reply::success(kit::Value::dictionary({{"tips", kit::Value("该时段暂无预定")}}));
  }

  // Writes the form momentOf reads, so the times offered by shookRoom can be sent back to
  // shookReserve unchanged.
  static std::string momentText(const std::string& day, int slot) { return day + " " + timeOf(slot) + ":00"; }

  // A free room of the work place today, the next one on each shake: its
  // first free span from now, with the number of rooms still free today.
  Reply shookRoom(const std::string& user, const kit::Value& p) {
    const std::string code = workplaceOf(p["workplaceCode"].asString())["code"].asString();
    const std::string day = dateText(dayNumber(kit::Clock::nowSeconds()));
    // The pointers lead into rooms_, which does not change after load. A room enters with its
    // first free span, and one without free time is left out.
    std::vector<std::pair<const kit::Value*, kit::Value>> free;
    for (const auto& [roomCode, room] : rooms_) {
      if (room["wcode"].asString() != code) continue;
      kit::Value spans = freeSpans(roomCode, day, user);
      if (spans.count()) free.emplace_back(&room, spans[std::size_t{0}]);
    }
    kit::Value content = kit::Value::dictionary({{"meetCount", kit::Value(static_cast<std::int64_t>(free.size()))}});
    // With no free room the answer holds just the count 0 and no reservation.
    if (free.empty()) return Reply::success(content);
    // Each user has a counter of their own. With three free rooms the turns 0, 1, 2, 3 pick rooms
    // 0, 1, 2 and then 0 again. The list is built anew on each shake, so the rotation shifts when
    // rooms fill up. Nothing is held for the user by the offer.
    const auto& [room, span] = free[shakeTurn_[user]++ % free.size()];
    const auto ends = kit::split(span.asString(), "-");
    const int start = slotOf(ends.at(0)).value_or(0), end = slotOf(ends.at(1)).value_or(0);
    content.set("reservation", kit::Value::dictionary({
                                   {"name", (*room)["name"]},
                                   {"position", (*room)["position"]},
                                   {"code", (*room)["code"]},
                                   {"source", (*room)["source"]},
                                   {"startTime", kit::Value(momentText(day, start))},
                                   {"endTime", kit::Value(momentText(day, end))},
                                   {"subject", kit::Value("摇一摇快速预定")},
                                   {"participants", kit::Value("1")},
                               }));
    return Reply::success(content);
  }

  // Books the offered span straight away (no lock): refused when it is past
  // or taken, and when the user booked it already.
  Reply shookReserve(const std::string& user, const kit::Value& p) {
    const std::string room = p["code"].asString();
    if (!rooms_.count(room)) return Reply::error("会议室不存在");
    auto from = momentOf(p["startTime"].asString()), to = momentOf(p["endTime"].asString());
    if (!from || !to || from->first != to->first || to->second <= from->second) return Reply::error(kBadTime);
    // The same limits as in occupy, but with one common message for both.
    if (to->second > kClosingSlot || to->second - from->second > kLongestSpanSlots) return Reply::error(kBadTime);
    const std::string& day = from->first;
    if (!isBookableDay(day)) return Reply::error("该日期不在可预定范围内");
    if (from->second < firstOpenSlot(day)) return Reply::error("该时段已过，请选择其他时段");
    for (auto& b : bookings_) {
      if (b.room != room || b.day != day || b.end <= from->second || to->second <= b.start) continue;
      // Told apart from a clash with others so that a second tap on the same offer gets its own
      // message. A different span that merely overlaps the user's booking counts as taken.
      if (b.user == user && !b.locked && b.start == from->second && b.end == to->second)
        return Reply::error("您已预定该时段，请勿重复提交");
      // Unlike occupy, this stops at the first overlapping entry, so only that one is brought to
      // light.
      b.hidden = false;
      return Reply::error(kTaken);
    }
    // locked stays off, so the booking does not expire and needs no supply. It still waits for
    // confirm like any other.
    Booking booking;
    booking.orderCode = nextCode();
    booking.room = room;
    booking.day = day;
    booking.start = from->second;
    booking.end = to->second;
    booking.user = user;
    booking.subject = p["subject"].asString();
    booking.actorCount = p["participants"].asString();
    booking.createdAt = kit::Clock::nowSeconds();
    bookings_.push_back(booking);
    return Reply::success(kit::Value::dictionary({{"meetingOrderCode", kit::Value(booking.orderCode)}}));
  }

  // Held by reference, so the demo data must outlive the book. It belongs to the server whose
  // route keeps the book.
  const DemoData& demo_;
  std::map<std::string, std::size_t> shakeTurn_;
  std::mutex mutex_;
  bool loaded_ = false;
  long today_ = 0;
  int counter_ = 0;
  std::map<std::string, kit::Value> rooms_;
  kit::Value people_;
  kit::Value workplaces_;
  kit::Value filters_;
  // Locks and bookings together, in the order they were made. Adding or erasing moves entries, so
  // a pointer or reference into it must not be kept across either.
  std::vector<Booking> bookings_;
  std::map<std::string, std::vector<std::string>> follows_;  // in the order followed
};

}  // namespace

void MeetingRoomService::install(Server& server) {
  // The handler's copy of this pointer keeps the book alive as long as the route. The messages
  // share it, so a lock made by one is seen by the next.
  auto book = std::make_shared<RoomBook>(server.demoData());
  // A new message needs its name both in this pattern and in answer; with the pattern alone it
  // would end in the 404 there.
  server.route("GET|POST",
               "/kloMobile/(getMeetIndex|searchMeetRoom|listTimeByMeetRoom|getMeetRoomInfo|occupyMeetRoom|deleteOccupyMeetRoom|supplyMeetRoom|addMyAttention|"
               "deleteMyAttentionMeetRoom|getMeetRoomBookInfo|listMyOrderMeetRoom|reserveOccupyMeetRoom|listMyAttention|"
               "getWorkplaceByLntLat|listCitys|listMeetRoomGroupByEnName|findLikeMeetingRoomList|shookMeetRoom|shookReserve)",
               [&server, book](const HttpRequest& request, RecordedRequest& record) {
                 // Whatever the opening answers goes out as it is, and the book is then neither
                 // loaded nor changed.
                 if (auto early = server.mobileOffice().openBusiness(request, record)) return *early;
                 Reply reply = book->answer(record);
                 if (reply.status != 200) record.refused = true;
                 const std::string host = request.header("Host");
                 // Addresses in the demo data carry the placeholder "{server}". It is replaced by
                 // the host the client itself used, so icons load from the same server under any
                 // address or port. Without a Host header the placeholder stays.
                 if (!host.empty()) reply.body = kit::replaceAll(reply.body, "{server}", "http://" + host);
                 return reply;
               });
  // The name pattern keeps the path inside the icons folder.
  server.route("GET", "/meetingrooms/icons/([a-z]+\\.png)", [&server](const HttpRequest& request,
                                                                      RecordedRequest& record) {
    record.messageName = "meetingrooms/icons";
    const auto bytes =
        kit::FileSystem::shared().read(server.demoData().folder() / "meetingrooms" / "icons" / request.captures.at(0));
    // An icon missing from the folder is answered with a plain 404, not with the error envelope of
    // the messages.
    if (!bytes) return Reply::text("no such file", "text/plain;charset=UTF-8", 404);
    return Reply::text(*bytes, "image/png");
  });
}

}  // namespace loopback
