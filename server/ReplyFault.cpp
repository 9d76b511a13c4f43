/*
 * Applies a fault's optional parts to a reply. instead() starts from a fresh Reply and applyTo()
 * changes one already made, both following the same precedence between the parts.
 */
#include "server/ReplyFault.h"

#include "foundation/Value.h"
#include "server/Reply.h"

namespace loopback {

namespace {

const char* reasonOf(int status) {
  switch (status) {
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 413: return "Payload Too Large";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    // Other codes get a phrase by range: 599 gives "Server Error", 418 "Client Error" and 302
    // "Status".
    default: return status >= 500 ? "Server Error" : status >= 400 ? "Client Error" : "Status";
  }
}

}  // namespace

std::string errorPage(int status) {
  const std::string title = std::to_string(status) + " " + reasonOf(status);
  return "<html>\r\n<head><title>" + title + "</title></head>\r\n<body>\r\n<center><h1>" + title +
         "</h1></center>\r\n<hr><center>nginx</center>\r\n</body>\r\n</html>\r\n";
}

// Tests whether the parts are set, not their values, so an empty body still counts.
bool ReplyFault::answersInstead() const { return status || errorCode || body; }

Reply ReplyFault::instead() const {
  Reply reply;
  applyTo(reply);
  // applyTo() copies the drop flag too; clearing it here keeps this reply one that is sent.
  reply.dropConnection = false;
  return reply;
}

// Order matters: a set body overwrites the error envelope, and the error page is used only when
// neither is set. Status 500 with errorCode "7" sends the envelope under HTTP 500; status 500
// alone sends the page.
void ReplyFault::applyTo(Reply& reply) const {
  if (errorCode) {
    reply.body = kit::Value::dictionary({{"errorCode", *errorCode}, {"errorMsg", errorMessage}}).toJSON();
    reply.contentType = "application/json;charset=UTF-8";
  }
  if (body) {
    reply.body = *body;
    reply.contentType = contentType;
  }
  if (status) {
    reply.status = *status;
    if (!body && !errorCode) {
      reply.body = errorPage(*status);
      reply.contentType = "text/html";
    }
  }
  if (logoutMessage) reply.withForcedLogout(*logoutMessage);
  if (drop) reply.dropConnection = true;
}

std::string ReplyFault::description() const {
  std::string out;
  // Puts the separator before every part but the first, so a drop with status 503 reads "dropped,
  // HTTP 503".
  auto add = [&out](const std::string& part) { out += (out.empty() ? "" : ", ") + part; };
  if (drop) add("dropped");
  if (status) add("HTTP " + std::to_string(*status));
  if (errorCode) add("errorCode " + *errorCode);
  if (logoutMessage) add("session ended");
  if (body) add("another body");
  return out.empty() ? "unchanged" : out;
}

}  // namespace loopback
