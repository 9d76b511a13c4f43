/*
 * Answers the message box calls of the loopback server from one in-memory box per user, and serves
 * the icons of the message types. The route handler lets the mobile office code open each request
 * first, then passes the message name, user and parameters to a shared Box. Box takes its lock,
 * finds the user's messages and settings, creating them from the demo data on first use, and picks
 * the method by message name. Reads and changes work directly on that stored state, so a deletion
 * or a cleared unread mark shows in the user's next call.
 */
#include "server/messages/MessageBoxService.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "foundation/FileSystem.h"
#include "foundation/Value.h"
#include "server/Server.h"

namespace loopback {

namespace {

// reqId is sent to the client only for messages of type "02", and may be empty there too, as in a
// general reminder.
struct Message {
  std::string id, title, time, content, reqId;
};

// The unread mark belongs to the whole type, not to single messages. An empty appId means the type
// is tied to no application, and the list of types then leaves the field out.
struct MessageType {
  std::string code, name, appId;
  bool unread = false;
  // The order matters: the first message is the preview in the list of types, and pages are cut
  // from the front.
  std::vector<Message> messages;  // newest first
};

struct UserBox {
  std::vector<MessageType> types;
  // An empty dictionary means that no settings were recorded yet; save() tells the first record
  // from later ones by this.
  kit::Value setting = kit::Value::dictionary();
};

// The demo employee's messages; every user starts with a copy.
std::vector<MessageType> demoTypes() {
  std::vector<MessageType> types;
  MessageType system{"01", "系统消息", "", true, {}};
  const char* notices[][3] = {
      {"系统升级通知", "2026-01-05 08:30", "移动办公平台将于1月10日22:00至24:00进行系统升级，期间暂停服务，请提前做好安排。"},
      {"新版本发布", "2026-01-04 18:00", "岚迅LO 3.2.0版本已发布，新增会议室摇一摇预订功能，欢迎更新体验。"},
      {"元旦放假安排", "2026-01-03 10:15", "根据国家规定，元旦放假时间为1月1日至1月3日，1月4日（周日）正常上班。"},
      {"年会报名开始", "2026-01-02 09:00", "2026年度年会将于1月23日举行，请于1月15日前在年会专区完成报名。"},
      {"考勤规则调整", "2025-12-31 16:40", "自2026年1月起，弹性上班时间调整为8:30至9:30，请各位同事知悉。"},
      {"信息安全提醒", "2025-12-30 11:20", "近期出现仿冒公司邮箱的钓鱼邮件，请勿点击来历不明的链接。"},
      {"福利券发放", "2025-12-29 14:00", "第四季度福利券已发放至您的账户，请在福利专区查看并于3月31日前使用。"},
      {"通讯录更新", "2025-12-26 09:30", "公司通讯录已完成年度更新，如信息有误请联系人力资源部。"},
      {"班车时刻调整", "2025-12-24 17:00", "冬季班车时刻表自12月28日起执行，末班车发车时间调整为19:30。"},
      {"体检预约提醒", "2025-12-22 10:00", "年度体检预约将于12月31日截止，尚未预约的同事请尽快完成预约。"},
      {"办公区维修", "2025-12-19 15:30", "A座12层卫生间将于本周六进行维修，给您带来不便敬请谅解。"},
      {"食堂菜单更新", "2025-12-17 11:00", "员工餐厅本周起新增粤式早茶窗口，营业时间为7:30至9:00。"},
      {"圣诞活动预告", "2025-12-15 09:45", "12月24日下午将在一楼大厅举办圣诞联欢活动，欢迎大家参加。"},
  };
  // Numbers the notices from S1001 in the order of the table, so the newest has the lowest number.
  // Deletion looks an id up across the types, so ids must differ between types as well.
  int n = 1;
  for (auto& notice : notices)
    system.messages.push_back({"S" + std::to_string(1000 + n++), notice[0], notice[1], notice[2], ""});
  types.push_back(system);

  // The other types' messages: id, title, time, content and (to-dos only)
  // the request they stand for.
  types.push_back({"02", "待办消息", "", true, {
      {"B2001", "请假申请待审批", "2026-01-05 08:45", "李四提交的年假申请（1月8日至1月9日，共2天）等待您审批。", "REQ20260105001"},
      {"B2002", "加班申请待审批", "2026-01-04 19:10", "王五提交的加班申请（1月3日 18:00-21:00）等待您审批。", "REQ20260104007"},
      {"B2003", "考勤异常待审批", "2026-01-04 09:20", "赵六提交的考勤异常说明（1月2日 忘记打卡）等待您审批。", "REQ20260104002"},
      {"B2004", "您有新的待办", "2026-01-03 10:00", "您有3条待办事项尚未处理，请及时查看。", ""},
  }});
  types.push_back({"03", "打卡消息", "", false, {
      {"D3001", "上班打卡提醒", "2026-01-05 08:50", "亲,早上好,上班记得打卡哦~", ""},
      {"D3002", "下班打卡提醒", "2026-01-04 18:00", "亲,辛苦啦,下班记得打卡哦~", ""},
      {"D3003", "上班打卡提醒", "2026-01-04 08:50", "亲,早上好,上班记得打卡哦~", ""},
  }});
  types.push_back({"99", "移动学习", "mlearn", true, {
      {"H9001", "新课程上线", "2026-01-05 09:00", "《高效沟通的七个习惯》课程已上线，完成学习可获得2学分。", ""},
      {"H9002", "学习任务提醒", "2026-01-03 15:00", "您的必修课程《信息安全基础》将于1月10日到期，请尽快完成。", ""},
      {"H9003", "考试成绩发布", "2025-12-30 17:30", "您参加的《项目管理入门》结业考试成绩为92分，恭喜通过。", ""},
  }});
  return types;
}

kit::Value defaultOuterSources() {
  return kit::Value::array({
      kit::Value::dictionary({{"code", "mlearn"}, {"name", "移动学习"}, {"isEnable", "1"}}),
      kit::Value::dictionary({{"code", "ehr"}, {"name", "人力资源"}, {"isEnable", "1"}}),
  });
}

// Two digits, ":", two digits; hours 00 to 23, minutes 00 to 59.
bool isClockTime(const std::string& text) {
  // Reads without a bounds check, so the length test must stay first in the condition below; its
  // short circuit protects the reads.
  auto digit = [&](std::size_t i) { return text[i] >= '0' && text[i] <= '9'; };
  if (text.size() != 5 || text[2] != ':' || !digit(0) || !digit(1) || !digit(3) || !digit(4)) return false;
  // "23:59" gives 2 * 10 + 3 = 23 and 59 and passes; "24:00" gives 24 and is refused.
  const int hour = (text[0] - '0') * 10 + (text[1] - '0');
  const int minute = (text[3] - '0') * 10 + (text[4] - '0');
  return hour <= 23 && minute <= 59;
}

// Why a setting value is refused; empty when it is fine.
std::string checkSetting(const std::string& key, const kit::Value& value, kit::Value& parsed) {
  if (!value.isString()) return key + " is not a text";
  const std::string& text = value.asString();
  // The text itself is what gets stored, unless the key is outerMsgConfig, which replaces it with
  // the decoded array.
  parsed = value;
  if (key == "backlogMsgEnable" || key == "dakaMsgEnable")
    return text == "0" || text == "1" ? "" : key + " must be \"0\" or \"1\"";
  if (key == "backlogMsgType" || key == "dakaMsgStep")
    return text == "01" || text == "02" ? "" : key + " must be \"01\" or \"02\"";
  if (key == "startWorkTime" || key == "endWorkTime")
    return isClockTime(text) ? "" : key + " must be a time from \"00:00\" to \"23:59\"";
  if (key == "outerMsgConfig") {
    kit::Value sources = kit::Value::fromJSON(text);
    if (!sources.isArray()) return "outerMsgConfig is not a JSON array";
    // An empty array passes, as there is no entry to refuse. One bad entry refuses the whole
    // value.
    for (const auto& source : sources.asArray()) {
      if (!source["code"].isString() || !source["isEnable"].isString()) return "outerMsgConfig has an entry without code or isEnable";
      const std::string& on = source["isEnable"].asString();
      if (on != "0" && on != "1") return "outerMsgConfig isEnable must be \"0\" or \"1\"";
    }
    // Kept decoded, so getSetting returns an array here, the same shape as the default sources.
    parsed = sources;
    return "";
  }
  // Each key in kSettingKeys has a rule above. A key added there without one would be accepted
  // with any text.
  return "";
}

// The keys that save() looks for; a parameter with another name is ignored, not refused.
constexpr const char* kSettingKeys[] = {"backlogMsgEnable", "backlogMsgType", "dakaMsgEnable", "dakaMsgStep",
                                        "startWorkTime",    "endWorkTime",    "outerMsgConfig"};

// The private methods work on references and pointers into boxes_ and take no lock themselves, so
// they must be called only from answer(), which holds the lock until the reply is built.
class Box {
 public:
  Reply answer(const std::string& message, const std::string& user, const kit::Value& params) {
    std::lock_guard<std::mutex> lock(mutex_);
    UserBox& box = boxOf(user);
    if (message == "msgBox/getMsgType") return types(box);
    if (message == "msgBox/getMsgListByType") return list(box, params);
    if (message == "msgBox/deleteMsgById") return deleteOne(box, params);
    if (message == "msgBox/emptyMsgByType") return empty(box, params);
    if (message == "msgBox/getSetting") return Reply::success(box.setting);
    if (message == "msgBox/saveSetting") return save(box, params, false);
    if (message == "msgBox/initSetting") return save(box, params, true);
    return Reply::error("unknown message box call \"" + message + "\"", 404);
  }

 private:
  UserBox& boxOf(const std::string& user) {
    auto found = boxes_.find(user);
    // Each user gets a separate copy of the demo messages, so one user's deletions don't touch
    // another's. References to map elements stay valid when later users are added.
    if (found == boxes_.end()) found = boxes_.emplace(user, UserBox{demoTypes(), kit::Value::dictionary()}).first;
    return found->second;
  }

  // Null when the code is unknown. The pointer leads into the user's vector of types, which keeps
  // its length once the box exists.
  static MessageType* typeOf(UserBox& box, const std::string& code) {
    for (auto& type : box.types)
      if (type.code == code) return &type;
    return nullptr;
  }

  Reply types(UserBox& box) {
    kit::Value content = kit::Value::array();
    for (const auto& type : box.types) {
      // Shows the newest message as preview, or a placeholder when there is none. Listing the
      // types leaves the unread marks alone; opening a type's list clears its mark.
      kit::Value entry = kit::Value::dictionary({{"typeCode", type.code},
                                                 {"typeName", type.name},
                                                 {"content", type.messages.empty() ? "暂无消息" : type.messages[0].content},
                                                 {"time", type.messages.empty() ? "" : type.messages[0].time},
                                                 {"imgUrl", "{server}/msgBox/icons/" + type.code + ".png"},
                                                 {"hasUnread", type.unread && !type.messages.empty() ? "1" : "0"}});
      if (!type.appId.empty()) entry.set("appId", type.appId);
      content.append(entry);
    }
    return Reply::success(content);
  }

  Reply list(UserBox& box, const kit::Value& params) {
    MessageType* type = typeOf(box, params["typeCode"].asString());
    if (!type) return Reply::error("消息类型不存在");
    // The application is compared only when the type has one and the request names one; a request
    // without appId is accepted.
    if (!type->appId.empty() && params.contains("appId") && params["appId"].asString() != type->appId)
      return Reply::error("应用不存在");
    long page = 0;
    // std::stol throws on text that doesn't start with a number and on values out of range; both
    // become an error reply.
    try {
      page = std::stol(params["pageNo"].asString());
    } catch (...) {
      return Reply::error("页码不正确");
    }
    if (page < 1) return Reply::error("页码不正确");
    // Cleared only after the checks, so a refused request leaves the mark. Any accepted page
    // clears it for the whole type.
    type->unread = false;
    kit::Value content = kit::Value::array();
    // Page 1 starts at index 0 and page 2 at kPageSize. A page past the last message gives an
    // empty list, not an error.
    const std::size_t first = static_cast<std::size_t>(page - 1) * MessageBoxService::kPageSize;
    for (std::size_t i = first; i < type->messages.size() && i < first + MessageBoxService::kPageSize; ++i) {
      const Message& m = type->messages[i];
      kit::Value entry = kit::Value::dictionary({{"id", m.id}, {"title", m.title}, {"time", m.time}, {"content", m.content}});
      if (type->code == "02") entry.set("reqId", m.reqId);
      content.append(entry);
    }
    return Reply::success(content);
  }

  Reply deleteOne(UserBox& box, const kit::Value& params) {
    const std::string id = params["msgId"].asString();
    // The request names no type, so each type is searched until the id is found. Deleting the same
    // id again ends in the error below.
    for (auto& type : box.types) {
      auto at = std::find_if(type.messages.begin(), type.messages.end(), [&](const Message& m) { return m.id == id; });
      if (at == type.messages.end()) continue;
      type.messages.erase(at);
      return Reply::success(kit::Value::dictionary());
    }
    return Reply::error("消息不存在或已删除");
  }

  Reply empty(UserBox& box, const kit::Value& params) {
    MessageType* type = typeOf(box, params["typeCode"].asString());
    if (!type) return Reply::error("消息类型不存在");
    type->messages.clear();
    type->unread = false;
    return Reply::success(kit::Value::dictionary());
  }

  // All keys are checked before any is kept. The first record also gets
  // the keys nobody sent: the to-do defaults and the outside sources.
  Reply save(UserBox& box, const kit::Value& params, bool onlyWhenEmpty) {
    // Accepted values are gathered here first, so a refusal halfway through leaves the stored
    // settings unchanged.
    kit::Value changes = kit::Value::dictionary();
    for (const char* key : kSettingKeys) {
      if (!params.contains(key)) continue;
      kit::Value parsed;
      if (std::string why = checkSetting(key, params[key], parsed); !why.empty()) return Reply::error("设置不正确：" + why);
      changes.set(key, parsed);
    }
    // initSetting never overwrites recorded settings: it reports success and drops the values
    // sent. They were checked before this, so a bad value is still refused.
    if (onlyWhenEmpty && box.setting.count() > 0) return Reply::success(kit::Value::dictionary());
    // Defaults go in before the changes, so sent values win. A first save with only
    // backlogMsgEnable "0" records "0", type "01" and the default sources.
    if (box.setting.count() == 0) {
      box.setting = kit::Value::dictionary({{"backlogMsgEnable", "1"}, {"backlogMsgType", "01"}});
      box.setting.set("outerMsgConfig", defaultOuterSources());
    }
    for (const auto& key : changes.asDictionary().keys()) box.setting.set(key, changes[key]);
    return Reply::success(kit::Value::dictionary());
  }

  std::mutex mutex_;
  std::map<std::string, UserBox> boxes_;
};

}  // namespace

void MessageBoxService::install(Server& server) {
  // The handler's copy of this pointer keeps the box alive after install() returns, and all
  // requests to the route share it. The server is captured by reference and must outlive the
  // handler.
  auto box = std::make_shared<Box>();
  server.route("GET|POST", "/kloMobile/(msgBox/[A-Za-z]+)", [&server, box](const HttpRequest& request,
                                                                            RecordedRequest& record) {
    // A reply from this step ends the request before the box is touched, so no user box is created
    // for it.
    if (auto early = server.mobileOffice().openBusiness(request, record)) return *early;
    return answered(record, box->answer(record.messageName, record.userName, record.params));
  });
  // The name pattern keeps the path inside the icons folder.
  server.route("GET", "/msgBox/icons/([0-9]{2}\\.png)", [&server](const HttpRequest& request, RecordedRequest& record) {
    record.messageName = "msgBox/icons";
    // The captured name is two digits and ".png", which fits the imgUrl that types() builds from a
    // code, such as "02.png".
    const auto bytes =
        kit::FileSystem::shared().read(server.demoData().folder() / "msgBox" / "icons" / request.captures.at(0));
    if (!bytes) return Reply::text("no such file", "text/plain;charset=UTF-8", 404);
    return Reply::text(*bytes, "image/png");
  });
}

}  // namespace loopback
