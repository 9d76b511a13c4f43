#pragma once
// The WeChat or QQ token of a WeChat or QQ login. A plain value; the tokens
// are secrets: never log them.
#include <cstdint>
#include <optional>
#include <string>

class PXLoginWXQQTokenInfo {
 public:
  std::optional<std::string> accessToken;
  std::int32_t expireTime = 0;
  std::optional<std::string> refreshToken;
  std::optional<std::string> openID;
  std::optional<std::string> scope;
};
