#pragma once
// The keychain's login state as read once, at construction, and the
// login-state questions the client service asks of it. It doesn't follow
// later keychain changes: the client makes a new helper after each save.
// Times are measured with kit::Clock. Immutable after construction, so
// safe to read from any thread.
#include <string>

#include "loginsdk/PXLoginKeychainInfo.h"
#include "loginsdk/PXLoginTGTInfo.h"

class PXLoginKeychainHelper {
 public:
  // Reads the keychain (getLoginInfo).
  PXLoginKeychainHelper();

  // The stored state, read afresh.
  static PXLoginKeychainInfo getLoginInfo();

  // The stored account is non-empty.
  bool existUser() const;
  // The stored A2 holds bytes.
  bool existA2() const;
  // More seconds than the expiry interval have passed since the A2 was
  // made; YES without a creation time.
  bool a2Expired() const;
  // The same against the refresh interval.
  bool a2NeedRefresh() const;
  // pin, a2, creation time and both intervals of the state read.
  PXLoginTGTInfo getTGTInfo() const;
  static std::string guid();

  const PXLoginKeychainInfo& loginInfo() const { return loginInfo_; }

 private:
  bool olderThan(std::int32_t seconds) const;

  PXLoginKeychainInfo loginInfo_;
};
