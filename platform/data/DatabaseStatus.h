#pragma once
// The outcome of a database call: success, or SQLite's result code with the
// message the connection gave at the time. Nothing in the data layer throws;
// every failure comes back as one of these.
#include <string>

namespace kit {

class DatabaseStatus {
 public:
  DatabaseStatus() = default;  // success
  DatabaseStatus(int code, std::string message) : code_(code), message_(std::move(message)) {}
  static DatabaseStatus success() { return {}; }

  bool ok() const { return code_ == 0; }
  // SQLite's extended result code (0 for success), for logs and predicates.
  int code() const { return code_; }
  const std::string& message() const { return message_; }

  // The file is damaged or is not a database at all.
  bool isCorrupt() const;
  // Another connection holds the lock past the busy timeout.
  bool isBusy() const;
  bool isConstraintViolation() const;
  // "<message> (code N)", or "ok".
  std::string description() const;

 private:
  int code_ = 0;
  std::string message_;
};

}  // namespace kit
