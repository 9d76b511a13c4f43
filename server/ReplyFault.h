#pragma once
// A change to the next reply of a message, made after its route answered
// (the route still runs, as a server that failed while answering would):
// another HTTP status, a dropped connection, an error code in the envelope,
// the header that ends the app's session, or another body. The simulator's
// fault commands set these; a test may too.
#include <optional>
#include <string>

namespace loopback {

struct Reply;

struct ReplyFault {
  std::optional<int> status;
  bool drop = false;
  // The client's HTTP layer sends a request again, once, when a connection
  // it kept open closes without a reply: a resend within a second is
  // dropped too, so the app sees the failure.
  bool dropResend = true;
  // {"errorCode":<code>,"errorMsg":<message>} in place of the body.
  std::optional<std::string> errorCode;
  std::string errorMessage;
  // "CONTENT_HEAD" with this message; the body stays.
  std::optional<std::string> logoutMessage;
  // In place of the body, with its type.
  std::optional<std::string> body;
  std::string contentType = "application/json;charset=UTF-8";

  void applyTo(Reply& reply) const;
  // A short account for the simulator's answers: "HTTP 500", "dropped", ...
  std::string description() const;
};

}  // namespace loopback
