/*
 * Builds the replies that routes return. The static makers fill a fresh Reply, with both envelope
 * makers going through json(), which keeps the default JSON content type; the other methods change
 * a reply in place and return it, so calls can be chained.
 */
#include "server/Reply.h"

#include "foundation/Value.h"
#include "server/FormText.h"
#include "server/ReplyGate.h"

namespace loopback {

Reply Reply::json(const kit::Value& value, int status) {
  Reply reply;
  reply.status = status;
  reply.body = value.toJSON();
  return reply;
}

Reply Reply::success(const kit::Value& content) {
  kit::Value envelope = kit::Value::dictionary({{"errorCode", "0"}, {"errorMsg", ""}});
  envelope.set("content", content);
  return json(envelope);
}

Reply Reply::error(const std::string& message, int status) {
  return json(kit::Value::dictionary({{"errorCode", "1"}, {"errorMsg", message}}), status);
}

Reply Reply::text(std::string body, std::string contentType, int status) {
  Reply reply;
  reply.status = status;
  reply.body = std::move(body);
  reply.contentType = std::move(contentType);
  return reply;
}

Reply Reply::dropped() {
  Reply reply;
  // The status stays 200 and the body empty; the flag alone tells a dropped reply from an empty
  // success.
  reply.dropConnection = true;
  return reply;
}

Reply& Reply::withStatus(int code) {
  status = code;
  return *this;
}

Reply& Reply::withHeader(std::string name, std::string value) {
  // Appends without searching for the name, so a second call with the same name keeps both
  // entries.
  headers.emplace_back(std::move(name), std::move(value));
  return *this;
}

Reply& Reply::withDelay(double seconds) {
  delaySeconds = seconds;
  return *this;
}

Reply& Reply::heldBy(std::shared_ptr<ReplyGate> held) {
  gate = std::move(held);
  return *this;
}

Reply& Reply::withForcedLogout(const std::string& message) {
  return withHeader("CONTENT_HEAD", FormText::percentEncode("0000#" + message));
}

}  // namespace loopback
