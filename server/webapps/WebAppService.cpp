/*
 * Hands a signed-in session over to a web application and serves the pages that application opens.
 * The hand-over opens the identity and the sealed form, lets a scripted reply answer, then checks
 * the user and the application before it makes fresh cookies. The address it returns points at the
 * page route registered beside it, so an application's "page" must fit that route's name pattern
 * to be found.
 */
#include "server/webapps/WebAppService.h"


#include "crypto/Base64.h"
#include "crypto/Des.h"
#include "crypto/Hex.h"
#include "crypto/SecureRandom.h"
#include "foundation/BuildSettings.h"
#include "foundation/FileSystem.h"
#include "foundation/TextForms.h"
#include "server/Server.h"

namespace loopback {

namespace {

std::string hostOnly(const std::string& host) {
  if (!host.empty() && host.front() == '[') return host.substr(0, host.find(']') + 1);
  return host.substr(0, host.find(':'));
}

// Each byte becomes two digits, so 16 bytes give 32 characters.
std::string randomHex(std::size_t bytes) { return kit::Hex::encode(kit::SecureRandom::bytes(bytes)); }

std::optional<kit::Value> readApps(const Server& server) {
  const auto text = kit::FileSystem::shared().read(server.demoData().folder() / "webapps" / "apps.json");
  if (!text) return std::nullopt;
  auto apps = kit::Value::fromJSON(*text);
  if (!apps.isDictionary()) return std::nullopt;
  return apps;
}

Reply handOver(Server& server, const HttpRequest& request, RecordedRequest& record, const std::string& headerKey) {
  const kit::Value& params = record.params;
  if (params["userName_erp"].asString() != record.userName) {
    record.refused = true;
    record.reason = "the hand-over names another user than the one signed in";
    return Reply::error("登录信息已失效，请重新登录");
  }
  const auto apps = readApps(server);
  // The id may arrive as something other than a string, such as a number; it is turned into text
  // because the applications are keyed by text.
  const std::string appId = params["appId"].isString() ? params["appId"].asString() : kit::describe(params["appId"]);
  if (!apps || !(*apps)[appId].isDictionary()) {
    record.reason = "no such web application";
    return Reply::error("该应用暂未开放，敬请期待");
  }
  const kit::Value& app = (*apps)[appId];
  const std::string host = request.header("Host");
  const std::string ticket = randomHex(16);
  // The hex text of the ticket is sealed, not the 16 bytes behind it. The same ticket goes out
  // readable in cookieInfo2, so a holder of the header key can compare the two.
  const auto sealed = kit::Des::encryptEcb(kit::bytesOf(ticket), kit::Des::keyFromText(headerKey));
  kit::Value content = kit::Value::dictionary({});
  content.set("url", kit::Value("http://" + host + "/h5/" + app["page"].asString()));
  content.set("domain", kit::Value(hostOnly(host)));
  content.set("cookieInfoSize", kit::Value("4"));
  content.set("cookieInfo1", kit::Value("JSESSIONID=" + randomHex(12)));
  content.set("cookieInfo2", kit::Value("KTLOTICKET=" + ticket));
  content.set("cookieInfo3", kit::Value(kit::Base64::encode(sealed)));
  content.set("isNativeHead", app["isNativeHead"]);
  content.set("isShare", app["isShare"]);
  return Reply::success(content);
}

}  // namespace

void WebAppService::install(Server& server) {
  // The key is settled once, at installation, with the server's option before the build setting;
  // later changes to either do not reach the handler.
  const std::string headerKey = server.options().headerKey.value_or(kit::BuildSettings::get("HeaderKey"));
  server.route("GET|POST", "/kloMobile/(kloAskInfoTransfer)",
               [&server, headerKey](const HttpRequest& request, RecordedRequest& record) {
                 record.messageName = kMessage;
                 std::string reason;
                 if (!server.mobileOffice().openIdentity(request, record, reason)) return refuse(record, reason);
                 if (!server.mobileOffice().openSealed(request.formText(), record, reason, request.formInQuery()))
                   return refuse(record, reason);
                 if (auto scripted = server.scripts().take(record.messageName)) return *scripted;
                 // This must come before the hand-over: an empty "userName_erp" would equal an
                 // empty user name and pass the comparison there.
                 if (record.userName.empty()) return refuse(record, "the request names no user");
                 return handOver(server, request, record, headerKey);
               });
  // The name pattern keeps the path inside the pages' folder.
  server.route("GET", "/h5/([A-Za-z0-9_-]+\\.(html|png))", [&server](const HttpRequest& request, RecordedRequest& record) {
    record.messageName = "h5/pages";
    const auto bytes = kit::FileSystem::shared().read(server.demoData().folder() / "webapps" / request.captures.at(0));
    if (!bytes) return Reply::text("no such page", "text/plain;charset=UTF-8", 404);
    // The groups nest: "/h5/a.png" captures "a.png" first and "png" second.
    const bool picture = request.captures.at(1) == "png";
    return Reply::text(*bytes, picture ? "image/png" : "text/html;charset=UTF-8");
  });
}

}  // namespace loopback
