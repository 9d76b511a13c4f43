#pragma once
// A process-wide record of the signed-in user kept by the older sign-in
// screens; nothing reads it. Main thread only.
#include <optional>
#include <string>

class UserInfo {
 public:
  // Made once, lives for the process.
  static UserInfo& sharedManager();

  const std::optional<std::string>& userName() const { return userName_; }
  void setUserName(std::optional<std::string> name) { userName_ = std::move(name); }
  bool isLogin() const { return isLogin_; }
  void setIsLogin(bool on) { isLogin_ = on; }
  const std::optional<std::string>& picURL() const { return picURL_; }
  void setPicURL(std::optional<std::string> url) { picURL_ = std::move(url); }
  const std::optional<std::string>& tipIconURL() const { return tipIconURL_; }
  void setTipIconURL(std::optional<std::string> url) { tipIconURL_ = std::move(url); }

 private:
  std::optional<std::string> userName_;
  bool isLogin_ = false;
  std::optional<std::string> picURL_;
  std::optional<std::string> tipIconURL_;
};
