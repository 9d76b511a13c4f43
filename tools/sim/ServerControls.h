#pragma once
// The simulator's hand on the embedded server: the next reply of a message
// fails, is another file, is held until released or until the clock has
// moved past a delay; and the record of what the server received, printed
// with the opened parameters but never a key, password or token.
//
// Held and delayed replies wait on a loopback::ReplyGate each; gates open in
// the order the commands release them, so their replies arrive in that
// order. The server still ends a wait after its own limit, and the app's
// request still times out after its own seconds (both real time).
// Main thread only.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Value.h"

namespace loopback {
class Server;
class ReplyGate;
struct RecordedRequest;
}  // namespace loopback

class ServerControls {
 public:
  explicit ServerControls(loopback::Server& server) : server_(server) {}

  // The next reply of the message: HTTP status (with the server's error
  // page), dropped, an error code, a session-ending header. A status, an
  // error code or a file answers in the route's place, so the server's
  // state stays as it was. "" or why not.
  std::string failWithStatus(const std::string& message, int status);
  std::string drop(const std::string& message);
  std::string failWithErrorCode(const std::string& message, int code, const std::string& text);
  std::string endSession(const std::string& message, const std::string& text);
  // The file in place of the body, with the status when one is given.
  std::string replyWithFile(const std::string& message, const std::filesystem::path& file,
                            std::optional<int> status = std::nullopt);

  void hold(const std::string& message);
  // Opens the oldest held gate of the message not yet open.
  std::string release(const std::string& message);
  // Holds the next reply until the clock has moved seconds past its
  // request's arrival.
  void delay(const std::string& message, double seconds);
  // Opens the delayed gates that are due at the time.
  void clockReached(double now);
  std::optional<double> nextDelayDue() const;
  // Replies waiting at the server for a gate.
  std::size_t heldReplies() const;

  // One line per request received since the last call (all kept ones with
  // all), oldest first.
  std::string log(bool all);
  static std::string describe(const loopback::RecordedRequest& record);
  // Values under names that hold keys, passwords or tokens are masked.
  static bool isSecretName(const std::string& name);
  static kit::Value masked(const kit::Value& params);

 private:
  struct Held {
    std::string message;
    std::shared_ptr<loopback::ReplyGate> gate;
    std::optional<double> delay;  // seconds after the request came
    std::optional<double> due() const;
  };
  void forget();

  loopback::Server& server_;
  std::vector<Held> held_;
  std::uint64_t loggedUpTo_ = 0;
};
