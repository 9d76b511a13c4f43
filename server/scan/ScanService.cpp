/*
 * Answers a scanned text by looking up the part after its first "#" in a table of targets. The
 * route opens the identity, then the sealed form, and refuses with the reason if either fails;
 * only then may a scripted reply or the lookup answer.
 */
#include "server/scan/ScanService.h"


#include "foundation/FileSystem.h"
#include "foundation/Strings.h"
#include "server/Server.h"

namespace loopback {

namespace {

// The table is read on each lookup. A file that is absent or holds no dictionary counts as an
// empty table, so every code is then unknown.
kit::Value readCodes(const Server& server) {
  const auto text = kit::FileSystem::shared().read(server.demoData().folder() / "scan" / "codes.json");
  if (!text) return kit::Value::dictionary({});
  auto codes = kit::Value::fromJSON(*text);
  return codes.isDictionary() ? codes : kit::Value::dictionary({});
}

Reply lookUp(const Server& server, const HttpRequest& request, RecordedRequest& record) {
  const kit::Value& content = record.params["content"];
  const std::string text = content.isString() ? content.asString() : "";
  const auto hash = text.find('#');
  const kit::Value codes = readCodes(server);
  // "host#a#b" looks up "a#b". Without "#" an empty value stands in, which fails the dictionary
  // test below.
  const kit::Value& target = hash == std::string::npos ? kit::Value() : codes[text.substr(hash + 1)];
  if (!target.isDictionary()) {
    record.reason = "no such code";
    return Reply::error(ScanService::kUnknown);
  }
  // The client's own Host header is used, so the page address is one the client already reached.
  const std::string here = "http://" + request.header("Host");
  kit::Value answer = kit::Value::dictionary({});
  answer.set("type", target["type"]);
  answer.set("msg", kit::Value(kit::replaceAll(target["msg"].asString(), "{server}", here)));
  return Reply::success(answer);
}

}  // namespace

void ScanService::install(Server& server) {
  server.route("GET|POST", "/kloMobile/(scan)", [&server](const HttpRequest& request, RecordedRequest& record) {
    record.messageName = kMessage;
    std::string reason;
    if (!server.mobileOffice().openIdentity(request, record, reason)) return refuse(record, reason);
    if (!server.mobileOffice().openSealed(request.formText(), record, reason, request.formInQuery())) return refuse(record, reason);
    if (auto scripted = server.scripts().take(record.messageName)) return *scripted;
    return lookUp(server, request, record);
  });
}

}  // namespace loopback
