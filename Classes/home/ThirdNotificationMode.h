#pragma once
// One outside source of messages in the notification settings: its code,
// its name and whether its messages are on ("1") or off ("0").
#include <optional>
#include <string>

class ThirdNotificationMode {
 public:
  using Text = std::optional<std::string>;
  const Text& code() const { return code_; }
  void setCode(Text v) { code_ = std::move(v); }
  const Text& isEnable() const { return isEnable_; }
  void setIsEnable(Text v) { isEnable_ = std::move(v); }
  const Text& name() const { return name_; }
  void setName(Text v) { name_ = std::move(v); }

 private:
  Text code_, isEnable_, name_;
};
