#pragma once
// An exception as the analytics library records it, in place of the phone's
// exception object: a name, a reason, a user-info dictionary and the call
// stack taken when it was raised. It can be thrown; raise() takes the stack
// first, as the phone does when an exception is raised. A plain value.
#include <exception>
#include <string>
#include <vector>

#include "foundation/Value.h"

class KLAException : public std::exception {
 public:
  KLAException(std::string name, std::string reason, kit::Value userInfo = kit::Value(),
               std::vector<std::string> callStackSymbols = {});

  const std::string& name() const { return name_; }
  const std::string& reason() const { return reason_; }
  const kit::Value& userInfo() const { return userInfo_; }
  // Empty until raised (or given).
  const std::vector<std::string>& callStackSymbols() const { return callStackSymbols_; }
  void setCallStackSymbols(std::vector<std::string> symbols) { callStackSymbols_ = std::move(symbols); }

  const char* what() const noexcept override { return reason_.c_str(); }

  // Takes the calling thread's stack and throws this exception.
  [[noreturn]] void raise();

 private:
  std::string name_;
  std::string reason_;
  kit::Value userInfo_;
  std::vector<std::string> callStackSymbols_;
};
