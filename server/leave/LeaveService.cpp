#include "server/leave/LeaveService.h"

#include "foundation/Value.h"
#include "server/Server.h"

namespace loopback {

void LeaveService::install(Server& server) {
  server.route("GET|POST", "/kloMobile/(hr/getSurplusVatList)", [&server](const HttpRequest& request, RecordedRequest& record) {
    record.messageName = request.captures.front();
    std::string reason;
    if (!server.mobileOffice().openIdentity(request, record, reason)) return refuse(record, reason);
    if (!server.mobileOffice().openSealed(request.formText(), record, reason)) return refuse(record, reason);
    if (auto scripted = server.scripts().take(record.messageName)) return *scripted;
    auto demo = server.demoData().find("hr/surplusVatByType");
    if (!demo) return refuse(record, "no demo leave lists", 404);
    const kit::Value byType = kit::Value::fromJSON(demo->body);
    const kit::Value& mine = byType[record.params["vatType"].asString()];
    if (mine.isDictionary()) return Reply::success(mine);
    return Reply::success(kit::Value::dictionary({{"surplusVatList", kit::Value::array()}, {"description", ""}}));
  });
}

}  // namespace loopback
