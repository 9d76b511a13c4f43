#pragma once
// What a route answers: status, body, headers, and the faults a test can ask
// for (a real-time delay before answering, a connection closed without reply).
#include <memory>
#include <string>

#include "server/HttpRequest.h"

namespace kit {
class Value;
}

namespace loopback {

class ReplyGate;

struct Reply {
  int status = 200;
  std::string body;
  std::string contentType = "application/json;charset=UTF-8";
  Headers headers;
  // Real seconds to wait before answering (or dropping); cut short when the
  // listener stops.
  double delaySeconds = 0;
  // Close the connection without sending anything.
  bool dropConnection = false;
  // Answered only once the gate opens (or the listener stops; at most 10 s).
  std::shared_ptr<ReplyGate> gate;

  // The value written as JSON.
  static Reply json(const kit::Value& value, int status = 200);
  // {"errorCode":"0","errorMsg":"","content":content}
  static Reply success(const kit::Value& content);
  // {"errorCode":"1","errorMsg":message}
  static Reply error(const std::string& message, int status = 200);
  static Reply text(std::string body, std::string contentType = "text/plain;charset=UTF-8", int status = 200);
  static Reply dropped();

  Reply& withStatus(int code);
  Reply& withHeader(std::string name, std::string value);
  Reply& withDelay(double seconds);
  Reply& heldBy(std::shared_ptr<ReplyGate> gate);
  // Adds "CONTENT_HEAD" holding the percent-encoded "0000#" + message, the
  // header by which the server ends the app's session.
  Reply& withForcedLogout(const std::string& message);
};

}  // namespace loopback
