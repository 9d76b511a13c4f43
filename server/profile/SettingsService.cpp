/*
 * One route takes both settings messages and answers in two stages: the request is opened first,
 * then either a scripted reply or the checked demo reply goes back. A request that fails to open
 * leaves with its refusal at once, so it reaches neither the scripts nor the checks. The checks
 * rely on the sender's name and the parameters held in the record.
 */
#include "server/profile/SettingsService.h"

#include "foundation/Value.h"
#include "server/FormText.h"
#include "server/MobileOfficeApi.h"
#include "server/Server.h"
#include "server/numbered/NumberedRequests.h"

namespace loopback {

namespace {

Reply checked(Server& server, RecordedRequest& record) {
  const kit::Value& params = record.params;
  if (record.messageName == "version") {
    if (params["type"].asString() != "iphone") return Reply::error(SettingsService::kWrongType);
  } else {
    if (params["userName"].asString() != record.userName) return Reply::error(SettingsService::kNotTheSender);
    const auto content = FormText::percentDecode(params["content"].asString());
    // Text that cannot be percent-decoded gives no value and gets the same reply as empty
    // feedback.
    if (!content || content->empty()) return Reply::error(SettingsService::kEmptyFeedback);
  }
  return server.mobileOffice().messageReply(record.messageName, record);
}

}  // namespace

void SettingsService::install(Server& server) {
  server.route("GET|POST", "/kloMobile/(version|opinionFeedback)",
               [&server](const HttpRequest& request, RecordedRequest& record) {
                 if (auto refusal = NumberedRequests::open(server, request, record)) return *refusal;
                 if (auto scripted = server.scripts().take(record.messageName)) return answered(record, *scripted);
                 return answered(record, checked(server, record));
               });
}

}  // namespace loopback
