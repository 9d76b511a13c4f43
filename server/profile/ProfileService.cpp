#include "server/profile/ProfileService.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Value.h"
#include "server/Server.h"
#include "server/numbered/NumberedRequests.h"

namespace loopback {

namespace {

constexpr std::size_t kMostMatches = 50;
constexpr const char* kHeadPicturePath = "/upload/head/new/";

bool isPng(const std::string& bytes) { return bytes.rfind("\x89PNG\r\n\x1a\n", 0) == 0; }

// The head pictures uploaded here, served back at the address answered.
class HeadPictures {
 public:
  std::string keep(std::string bytes) {
    std::lock_guard lock(mutex_);
    pictures_.push_back(std::move(bytes));
    return std::to_string(pictures_.size()) + ".png";
  }
  std::optional<std::string> picture(const std::string& name) {
    std::lock_guard lock(mutex_);
    const std::size_t n = std::strtoul(name.c_str(), nullptr, 10);
    if (n == 0 || n > pictures_.size()) return std::nullopt;
    return pictures_[n - 1];
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> pictures_;
};

Reply headPictureUpload(Server& server, HeadPictures& pictures, const HttpRequest& request, RecordedRequest& record) {
  std::vector<MultipartParts::Part> parts;
  if (auto refusal = NumberedRequests::openUpload(server, request, record, parts)) return *refusal;
  const MultipartParts::Part* file = nullptr;
  bool other = false;
  for (const auto& part : parts) {
    if (part.name == "file" && part.fileName) file = &part;
    if (part.name == "headImage") other = true;
  }
  // Uploads of another type keep their demo answer.
  if (other || !file) return server.mobileOffice().messageReply(record.messageName, record);
  if (auto scripted = server.scripts().take(record.messageName)) return *scripted;
  if (!isPng(file->data) || file->contentType != std::optional<std::string>("image/png"))
    return refuse(record, "头像须为PNG图片");
  const std::string base = request.header("Host").empty() ? server.baseUrl(ListenerKind::Outer)
                                                          : "http://" + request.header("Host");
  const std::string address = base + kHeadPicturePath + pictures.keep(file->data);
  return answered(record, Reply::json(kit::Value::dictionary(
                              {{"errorCode", "0"},
                               {"errorMsg", "上传成功"},
                               {"content", kit::Value::dictionary({{"userIcon", address}})}})));
}

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string withoutBlanks(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != ' ') out += c;
  return out;
}

std::string initialsOf(const std::string& pinyin) {
  std::string out;
  bool start = true;
  for (char c : pinyin) {
    if (c == ' ') {
      start = true;
    } else if (start) {
      out += c;
      start = false;
    }
  }
  return out;
}

bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

bool matches(const kit::Value& person, const std::string& wanted) {
  const std::string key = lower(wanted);
  const std::string pinyin = lower(person["pinyin"].asString());
  return person["realName"].asString().find(wanted) != std::string::npos ||
         startsWith(withoutBlanks(pinyin), key) || startsWith(initialsOf(pinyin), key) ||
         lower(person["userName"].asString()).find(key) != std::string::npos ||
         person["mobile"].asString().find(wanted) != std::string::npos;
}

bool isMobileNumber(const std::string& text) {
  return text.size() == 11 && std::all_of(text.begin(), text.end(), [](unsigned char c) { return c >= '0' && c <= '9'; });
}

class Directory {
 public:
  explicit Directory(Server& server) : server_(server) {}

  Reply answer(const RecordedRequest& record) {
    const std::string& message = record.messageName;
    if (message == "unionLogout") {
      server_.sessions().remove(record.userName);
      return Reply::success(kit::Value("退出成功"));
    }
    std::lock_guard lock(mutex_);
    auto people = everyone(record.userName);
    if (!people) return Reply::error("no demo directory", 404);
    if (message == "getUserList") return search(*people, record.params["erpId"].asString());
    if (message == "getUserByErp") return person(*people, record.params["erpId"].asString());
    if (message == "updateUserMobile") return newMobile(record.userName, record.params["mobile"].asString());
    return Reply::error("unknown profile call \"" + message + "\"", 404);
  }

 private:
  std::optional<kit::Value> everyone(const std::string& userName) {
    auto demo = server_.demoData().find("getUserList", userName);
    if (!demo) return std::nullopt;
    kit::Value people = kit::Value::fromJSON(demo->body)["content"];
    if (!people.isArray()) return std::nullopt;
    kit::Value out = kit::Value::array();
    for (kit::Value entry : people.asArray()) {
      if (auto it = mobiles_.find(entry["userName"].asString()); it != mobiles_.end())
        entry.set("mobile", kit::Value(it->second));
      out.append(entry);
    }
    return out;
  }

  static Reply search(const kit::Value& people, const std::string& wanted) {
    kit::Value found = kit::Value::array();
    if (wanted.empty()) return Reply::success(found);
    for (const auto& entry : people.asArray()) {
      if (found.count() == kMostMatches) break;
      if (matches(entry, wanted)) found.append(entry);
    }
    return Reply::success(found);
  }

  static Reply person(const kit::Value& people, const std::string& erp) {
    for (const auto& entry : people.asArray())
      if (entry["userName"].asString() == erp) return Reply::success(entry);
    return Reply::error("查无此人");
  }

  Reply newMobile(const std::string& userName, const std::string& mobile) {
    if (!isMobileNumber(mobile)) return Reply::error("手机号格式不正确");
    mobiles_[userName] = mobile;
    return Reply::success(kit::Value("手机号修改成功"));
  }

  Server& server_;
  std::mutex mutex_;
  std::map<std::string, std::string> mobiles_;  // account name -> number changed here
};

}  // namespace

void ProfileService::install(Server& server) {
  auto directory = std::make_shared<Directory>(server);
  server.route("GET|POST", "/kloMobile/(getUserList|getUserByErp|updateUserMobile|unionLogout)",
               [&server, directory](const HttpRequest& request, RecordedRequest& record) {
                 if (auto early = server.mobileOffice().openBusiness(request, record)) return *early;
                 return answered(record, directory->answer(record));
               });
  auto pictures = std::make_shared<HeadPictures>();
  server.route("POST", NumberedRequests::kUploadPath, [&server, pictures](const HttpRequest& request, RecordedRequest& record) {
    return headPictureUpload(server, *pictures, request, record);
  });
  server.route("GET", std::string(kHeadPicturePath) + "([0-9]+\\.png)", [pictures](const HttpRequest& request, RecordedRequest& record) {
    record.messageName = "headPicture";
    auto bytes = pictures->picture(request.captures.front());
    if (!bytes) return Reply::error("no such picture", 404);
    return Reply::text(*bytes, "image/png");
  });
}

}  // namespace loopback
