#include "server/leave/LeaveService.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>

#include "foundation/PercentEncoding.h"
#include "server/Server.h"
#include "server/attendance/DemoMonth.h"
#include "server/numbered/MultipartParts.h"

namespace loopback {

namespace {

constexpr const char* kUploadPath = "/upload/attachments/";

bool isFamilyLeave(const std::string& type) { return type == "婚假" || type == "产检假"; }

// What the leave routes keep, per server.
class LeaveBook {
 public:
  void keepApplication(const std::string& user, kit::Value application) {
    std::lock_guard lock(mutex_);
    applications_[user].append(std::move(application));
  }
  kit::Value applicationsOf(const std::string& user) {
    std::lock_guard lock(mutex_);
    auto it = applications_.find(user);
    return it == applications_.end() ? kit::Value::array() : it->second;
  }
  std::string keepFile(std::string bytes) {
    std::lock_guard lock(mutex_);
    const std::string name = std::to_string(files_.size() + 1) + ".jpg";
    files_[name] = std::move(bytes);
    return name;
  }
  std::optional<std::string> file(const std::string& name) {
    std::lock_guard lock(mutex_);
    auto it = files_.find(name);
    if (it == files_.end()) return std::nullopt;
    return it->second;
  }

 private:
  std::mutex mutex_;
  std::map<std::string, kit::Value> applications_;
  std::map<std::string, std::string> files_;
};

std::map<const Server*, std::shared_ptr<LeaveBook>>& books() {
  static std::map<const Server*, std::shared_ptr<LeaveBook>> all;
  return all;
}
std::mutex booksMutex;

std::shared_ptr<LeaveBook> bookOf(Server& server) {
  std::lock_guard lock(booksMutex);
  auto& book = books()[&server];
  if (!book) book = std::make_shared<LeaveBook>();
  return book;
}

// A server made where an earlier one was (the same address) starts with
// an empty book, not the earlier one's applications.
std::shared_ptr<LeaveBook> newBookOf(Server& server) {
  std::lock_guard lock(booksMutex);
  return books()[&server] = std::make_shared<LeaveBook>();
}

kit::Value dictionaries(const Server& server) {
  auto demo = server.demoData().find("dictValues");
  return demo ? kit::Value::fromJSON(demo->body) : kit::Value::dictionary();
}

bool isKnownType(const Server& server, const std::string& type) {
  const kit::Value all = dictionaries(server);
  for (const kit::Value& name : all["hr_vatType"].asArray())
    if (name.asString() == type) return true;
  return false;
}

std::optional<double> number(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (*end != '\0' || !std::isfinite(value)) return std::nullopt;
  return value;
}

Reply vatDays(const kit::Value& p) {
  auto start = CivilDay::parse(p["startDate"].asString()), end = CivilDay::parse(p["endDate"].asString());
  if (!start || !end) return Reply::error("日期格式不正确");
  if (*end < *start) return Reply::error("结束日期不能小于开始日期");
  long days = 0;
  for (const DemoDay& day : DemoMonth::range(*start, *end))
    if (day.workday || isFamilyLeave(p["vatType"].asString())) ++days;
  return Reply::success(kit::Value::dictionary({{"days", std::to_string(days)}}));
}

Reply submit(Server& server, RecordedRequest& record) {
  const kit::Value& p = record.params;
  const std::string type = p["vatType"].asString();
  if (!isKnownType(server, type)) return refuse(record, "unknown \"vatType\" \"" + type + "\"");
  const bool nursing = type == "哺乳假";
  if (!nursing) {
    const std::string unit = p["holidayUnit"].asString();
    auto start = CivilDay::parse(p["startDate"].asString()), end = CivilDay::parse(p["endDate"].asString());
    auto time = number(p["vatTime"].asString());
    if (unit != "01" && unit != "02") return refuse(record, "\"holidayUnit\" is not \"01\" or \"02\"");
    if (!start || !end || *end < *start) return refuse(record, "\"startDate\" and \"endDate\" are not an ordered pair of dates");
    if (!time || *time <= 0 || (unit == "01" && *time > 8)) return refuse(record, "\"vatTime\" is not a duration of the unit");
  }
  if (p["vatReason"].asString() == "选填") return refuse(record, "the reason placeholder was sent as a reason");
  bookOf(server)->keepApplication(record.userName, p);
  return Reply::json(kit::Value::dictionary({{"errorCode", "0"}, {"errorMsg", "申请成功"}, {"content", kit::Value::dictionary()}}));
}

const MultipartParts::Part* partNamed(const std::vector<MultipartParts::Part>& parts, const std::string& name) {
  for (const auto& part : parts)
    if (part.name == name) return &part;
  return nullptr;
}

Reply upload(Server& server, const HttpRequest& request, RecordedRequest& record) {
  record.messageName = "common/upload";
  std::string reason;
  if (!server.mobileOffice().openIdentity(request, record, reason)) return refuse(record, reason);
  auto boundary = MultipartParts::boundaryOf(request.header("Content-Type"));
  if (!boundary) return refuse(record, "Content-Type is not multipart/form-data with a boundary", 400);
  std::vector<MultipartParts::Part> parts;
  if (!MultipartParts::parse(request.body, *boundary, parts, reason)) return refuse(record, "multipart body: " + reason, 400);
  const auto* encrypt = partNamed(parts, "encrypt");
  const auto* checksum = partNamed(parts, "checksum");
  const auto* file = partNamed(parts, "file");
  if (!encrypt || !checksum || !file || !file->fileName) return refuse(record, "the parts \"encrypt\", \"checksum\" and \"file\" are needed");
  // The upload names its sender only in the identity header; the seal is the
  // request layer's, without the user and device fields.
  record.userName = record.identity.ERP.value_or("");
  const std::string form = "encrypt=" + kit::percentEncode(encrypt->data) + "&checksum=" + checksum->data +
                           "&userName=" + kit::percentEncode(record.userName) + "&equipNo=upload";
  if (!server.mobileOffice().openSealed(form, record, reason, true)) return refuse(record, reason);
  if (record.params["fileType"].asString() != "02") return refuse(record, "\"fileType\" is not \"02\"");
  record.details = kit::Value::dictionary({{"fileName", *file->fileName},
                                           {"contentType", file->contentType.value_or("")},
                                           {"bytes", static_cast<long>(file->data.size())}});
  if (file->data.size() < 3 || static_cast<unsigned char>(file->data[0]) != 0xFF ||
      static_cast<unsigned char>(file->data[1]) != 0xD8)
    return refuse(record, "the file part is not a JPEG picture");
  // The company's server takes the JPEG bytes under the app's long-standing
  // PNG name and type only.
  if (*file->fileName != "1.png" || file->contentType != std::optional<std::string>("image/png"))
    return refuse(record, "the file part is not named \"1.png\" with type \"image/png\"");
  if (auto scripted = server.scripts().take(record.messageName)) return *scripted;
  const std::string name = bookOf(server)->keepFile(file->data);
  const std::string base = request.header("Host").empty() ? server.baseUrl(ListenerKind::Outer)
                                                          : "http://" + request.header("Host");
  return Reply::success(kit::Value::dictionary({{"url", base + kUploadPath + name}}));
}

}  // namespace

kit::Value LeaveService::applicationsOf(Server& server, const std::string& userName) {
  return bookOf(server)->applicationsOf(userName);
}

void LeaveService::install(Server& server) {
  auto book = newBookOf(server);
  server.route("GET|POST", "/kloMobile/(hr/getSurplusVatList|getDictValueList|hr/getVatDay|hr/submitVatApply)",
               [&server](const HttpRequest& request, RecordedRequest& record) {
                 record.messageName = request.captures.front();
                 std::string reason;
                 if (!server.mobileOffice().openIdentity(request, record, reason)) return refuse(record, reason);
                 if (!server.mobileOffice().openSealed(request.formText(), record, reason, request.formInQuery())) return refuse(record, reason);
                 if (auto scripted = server.scripts().take(record.messageName)) return *scripted;
                 const std::string& m = record.messageName;
                 const kit::Value& p = record.params;
                 if (m == "getDictValueList") {
                   const kit::Value all = dictionaries(server);
                   const kit::Value& values = all[p["dictTypeId"].asString()];
                   if (!values.isArray()) return Reply::error("没有这个字典");
                   return Reply::success(kit::Value::dictionary({{"dictValueList", values}}));
                 }
                 if (m == "hr/getVatDay") return vatDays(p);
                 if (m == "hr/submitVatApply") return submit(server, record);
                 auto demo = server.demoData().find("hr/surplusVatByType");
                 if (!demo) return refuse(record, "no demo leave lists", 404);
                 const kit::Value byType = kit::Value::fromJSON(demo->body);
                 const kit::Value& mine = byType[p["vatType"].asString()];
                 if (mine.isDictionary()) return Reply::success(mine);
                 return Reply::success(kit::Value::dictionary({{"surplusVatList", kit::Value::array()}, {"description", ""}}));
               });
  server.route("POST", "/kloMobile/common/upload",
               [&server](const HttpRequest& request, RecordedRequest& record) { return upload(server, request, record); });
  server.route("GET", std::string(kUploadPath) + "([0-9]+\\.jpg)", [book](const HttpRequest& request, RecordedRequest& record) {
    record.messageName = "attachment";
    auto bytes = book->file(request.captures.front());
    if (!bytes) return Reply::error("no such attachment", 404);
    return Reply::text(*bytes, "image/jpeg");
  });
}

}  // namespace loopback
