#include "server/ReplyFault.h"

#include "foundation/Value.h"
#include "server/Reply.h"

namespace loopback {

void ReplyFault::applyTo(Reply& reply) const {
  if (errorCode) {
    reply.body = kit::Value::dictionary({{"errorCode", *errorCode}, {"errorMsg", errorMessage}}).toJSON();
    reply.contentType = "application/json;charset=UTF-8";
  }
  if (body) {
    reply.body = *body;
    reply.contentType = contentType;
  }
  if (status) reply.status = *status;
  if (logoutMessage) reply.withForcedLogout(*logoutMessage);
  if (drop) reply.dropConnection = true;
}

std::string ReplyFault::description() const {
  std::string out;
  auto add = [&out](const std::string& part) { out += (out.empty() ? "" : ", ") + part; };
  if (drop) add("dropped");
  if (status) add("HTTP " + std::to_string(*status));
  if (errorCode) add("errorCode " + *errorCode);
  if (logoutMessage) add("session ended");
  if (body) add("another body");
  return out.empty() ? "unchanged" : out;
}

}  // namespace loopback
