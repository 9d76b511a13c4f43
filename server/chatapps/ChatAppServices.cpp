#include "server/chatapps/ChatAppServices.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "foundation/BuildSettings.h"
#include "foundation/Value.h"
#include "server/FormText.h"
#include "server/Server.h"

namespace loopback {

namespace {

// The tokens handed out, by token: the open id each belongs to.
struct IssuedTokens {
  std::mutex mutex;
  std::map<std::string, std::string> openIds;
  std::map<std::string, std::string> openIdByCode;
  int next = 1;
};

std::map<std::string, std::string> queryOf(const HttpRequest& request) {
  std::map<std::string, std::string> fields;
  for (const auto& [key, value] : FormText::split(request.query)) {
    auto decodedKey = FormText::percentDecode(key);
    auto decodedValue = FormText::percentDecode(value);
    if (decodedKey && decodedValue && !fields.contains(*decodedKey)) fields[*decodedKey] = *decodedValue;
  }
  return fields;
}

std::string field(const std::map<std::string, std::string>& fields, const std::string& name) {
  auto found = fields.find(name);
  return found == fields.end() ? std::string() : found->second;
}

Reply weChatError(RecordedRequest& record, int code, const std::string& message) {
  record.refused = true;
  record.reason = message;
  return Reply::json(kit::Value::dictionary({{"errcode", code}, {"errmsg", message}}));
}

bool matchesSetting(const char* name, const std::string& given) {
  const auto expected = kit::BuildSettings::find(name);
  return expected && !expected->empty() && *expected == given;
}

Reply accessToken(Server& server, IssuedTokens& issued, const HttpRequest& request, RecordedRequest& record) {
  record.messageName = ChatAppServices::kTokenMessage;
  const auto fields = queryOf(request);
  const std::string code = field(fields, "code");
  const bool appIdMatches = matchesSetting("WeChatAppId", field(fields, "appid"));
  const bool secretMatches = matchesSetting("WeChatAppSecret", field(fields, "secret"));
  record.details = kit::Value::dictionary({{"appid", field(fields, "appid")},
                                           {"appidMatches", appIdMatches},
                                           {"secretMatches", secretMatches},
                                           {"code", code},
                                           {"grant_type", field(fields, "grant_type")}});
  if (auto scripted = server.scripts().take(record.messageName)) return *scripted;
  if (!appIdMatches) return weChatError(record, 40013, "invalid appid");
  if (!secretMatches) return weChatError(record, 40125, "invalid appsecret");
  if (field(fields, "grant_type") != "authorization_code") return weChatError(record, 40002, "invalid grant_type");
  if (code.empty()) return weChatError(record, 41008, "missing code");

  std::lock_guard<std::mutex> lock(issued.mutex);
  const int n = issued.next++;
  auto [at, fresh] = issued.openIdByCode.try_emplace(code, "oWX" + std::to_string(1000 + n));
  if (!fresh) return weChatError(record, 40163, "code been used");
  const std::string token = "wxtoken-" + std::to_string(n);
  issued.openIds[token] = at->second;
  return Reply::json(kit::Value::dictionary({{"access_token", token},
                                             {"expires_in", 7200},
                                             {"refresh_token", "wxrefresh-" + std::to_string(n)},
                                             {"openid", at->second},
                                             {"scope", "snsapi_userinfo"}}));
}

Reply userInfo(Server& server, IssuedTokens& issued, const HttpRequest& request, RecordedRequest& record) {
  record.messageName = ChatAppServices::kUserInfoMessage;
  const auto fields = queryOf(request);
  const std::string token = field(fields, "access_token");
  const std::string openId = field(fields, "openid");
  record.details = kit::Value::dictionary({{"openid", openId}});
  if (auto scripted = server.scripts().take(record.messageName)) return *scripted;
  {
    std::lock_guard<std::mutex> lock(issued.mutex);
    auto found = issued.openIds.find(token);
    if (found == issued.openIds.end()) return weChatError(record, 40001, "invalid credential, access_token is invalid");
    if (found->second != openId) return weChatError(record, 40003, "invalid openid");
  }
  return Reply::json(kit::Value::dictionary({{"openid", openId},
                                             {"nickname", "微信用户"},
                                             {"sex", 1},
                                             {"province", "Beijing"},
                                             {"city", "Beijing"},
                                             {"country", "CN"},
                                             {"headimgurl", ""},
                                             {"privilege", kit::Value::array()}}));
}

Reply weiboUser(Server& server, const HttpRequest& request, RecordedRequest& record) {
  record.messageName = ChatAppServices::kWeiboUserMessage;
  const auto fields = queryOf(request);
  const std::string uid = field(fields, "uid");
  record.details = kit::Value::dictionary({{"uid", uid}, {"hasToken", !field(fields, "access_token").empty()}});
  if (auto scripted = server.scripts().take(record.messageName)) return *scripted;
  if (field(fields, "access_token").empty() || uid.empty()) {
    record.refused = true;
    record.reason = "no token or uid";
    return Reply::json(kit::Value::dictionary({{"error", "auth faild!"},
                                               {"error_code", 21301},
                                               {"request", "/2/users/show.json"}}),
                       400);
  }
  return Reply::json(kit::Value::dictionary(
      {{"idstr", uid}, {"screen_name", "微博用户"}, {"name", "微博用户"}, {"profile_image_url", ""}}));
}

}  // namespace

void ChatAppServices::install(Server& server) {
  auto issued = std::make_shared<IssuedTokens>();
  server.route("GET", "/sns/oauth2/access_token", [&server, issued](const HttpRequest& request, RecordedRequest& record) {
    return accessToken(server, *issued, request, record);
  });
  server.route("GET", "/sns/userinfo", [&server, issued](const HttpRequest& request, RecordedRequest& record) {
    return userInfo(server, *issued, request, record);
  });
  server.route("GET", "/2/users/show\\.json", [&server](const HttpRequest& request, RecordedRequest& record) {
    return weiboUser(server, request, record);
  });
}

}  // namespace loopback
