/*
 * Copies the login state out of the keychain field by field, then answers the presence and expiry
 * questions from that copy. Both expiry checks share one age test and differ only in the interval
 * they pass. The static calls bypass the copy and go to the keychain helper each time.
 */
#include "loginsdk/PXLoginKeychainHelper.h"

#include "foundation/Date.h"
#include "loginsdk/PXLoginSSKeychainHelper.h"

PXLoginKeychainHelper::PXLoginKeychainHelper() : loginInfo_(getLoginInfo()) {}

PXLoginKeychainInfo PXLoginKeychainHelper::getLoginInfo() {
  PXLoginKeychainInfo info;
  info.account = PXLoginSSKeychainHelper::getAccount();
  info.password = PXLoginSSKeychainHelper::getPassword();
  info.pin = PXLoginSSKeychainHelper::getPIN();
  info.a2 = PXLoginSSKeychainHelper::getA2();
  info.a2CreateTime = PXLoginSSKeychainHelper::getA2CreateTime();
  info.a2ExpiredInterval = PXLoginSSKeychainHelper::getA2ExpiredInterval();
  info.a2RefreshInterval = PXLoginSSKeychainHelper::getA2RefreshInterval();
  return info;
}

bool PXLoginKeychainHelper::existUser() const { return loginInfo_.account && !loginInfo_.account->empty(); }

bool PXLoginKeychainHelper::existA2() const { return !loginInfo_.a2.empty(); }

bool PXLoginKeychainHelper::olderThan(std::int32_t seconds) const {
  // With no creation time the age is unknown, so the A2 counts as both expired and due for
  // refresh.
  if (!loginInfo_.a2CreateTime) return true;
  // Strictly greater: with an interval of 3600, an age of 3600 s passes as fresh and 3601 s is
  // old.
  return kit::Date::now().timeIntervalSinceDate(*loginInfo_.a2CreateTime) > seconds;
}

bool PXLoginKeychainHelper::a2Expired() const { return olderThan(loginInfo_.a2ExpiredInterval); }

bool PXLoginKeychainHelper::a2NeedRefresh() const { return olderThan(loginInfo_.a2RefreshInterval); }

PXLoginTGTInfo PXLoginKeychainHelper::getTGTInfo() const {
  PXLoginTGTInfo tgt;
  tgt.pin = loginInfo_.pin;
  tgt.a2 = loginInfo_.a2;
  tgt.a2CreateTime = loginInfo_.a2CreateTime;
  tgt.a2ExpiredInterval = loginInfo_.a2ExpiredInterval;
  tgt.a2RefreshInterval = loginInfo_.a2RefreshInterval;
  return tgt;
}

std::string PXLoginKeychainHelper::guid() { return PXLoginSSKeychainHelper::getGUID(); }
