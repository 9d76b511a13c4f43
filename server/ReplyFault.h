#pragma once
// A change to the next reply of a message: another HTTP status (with the
// server's error page), a dropped connection, an error code in the
// envelope, the header that ends the app's session, or another body. The
// simulator's fault commands set these; a test may too.
//
// A fault that answers in the route's place (a status, an error code, a
// body) is what the server said instead of doing the work: the routes see
// it as a scripted reply and change no state. A dropped connection and the
// session-ending header come after the route answered, as from a server
// that failed while answering (the body stays for the header).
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
  // In place of the body, with its type. With a status alone the body is
  // the server's error page for the status.
  std::optional<std::string> body;
  std::string contentType = "application/json;charset=UTF-8";

  // Whether the fault answers in the route's place.
  bool answersInstead() const;
  // The reply the route is not asked for (answersInstead only).
  Reply instead() const;
  void applyTo(Reply& reply) const;
  // A short account for the simulator's answers: "HTTP 500", "dropped", ...
  std::string description() const;
};

// The HTML page a web server answers an error status with.
std::string errorPage(int status);

}  // namespace loopback
