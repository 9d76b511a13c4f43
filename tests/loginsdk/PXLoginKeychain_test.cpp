#include <gtest/gtest.h>
#include <sys/stat.h>

#include <regex>

#include "data/Keychain.h"
#include "foundation/Date.h"
#include "foundation/UserDefaults.h"
#include "loginsdk/PXLoginBase64.h"
#include "loginsdk/PXLoginClientService.h"
#include "loginsdk/PXLoginCustomInfoHelper.h"
#include "loginsdk/PXLoginKeychainHelper.h"
#include "loginsdk/PXLoginSSKeychainHelper.h"
#include "testing/AppHarness.h"

namespace {

using Store = PXLoginSSKeychainHelper;

kit::testing::AppHarness& harness() { return kit::testing::AppHarness::shared(); }

std::optional<std::string> item(const char* service, const char* account) {
  return kit::Keychain().copyText(service, account);
}

void saveLogin(const std::optional<std::string>& account, const std::optional<std::string>& password,
               const std::optional<std::string>& pin, const kit::Bytes& a2, std::optional<kit::Date> created,
               std::int32_t expired, std::int32_t refresh) {
  Store::saveAccount_password_pin_a2_a2CreateTime_a2ExpiredInterval_a2RefreshInterval(account, password, pin, a2,
                                                                                      created, expired, refresh);
}

const kit::Bytes kTicket = {0xFB, 0xFF, 0x00, 0x41};

TEST(PXLoginSSKeychainHelper, StoresEachItemInItsTextForm) {
  const kit::Date created = kit::Date::now();
  saveLogin("alice", "pw", "PIN1", kTicket, created, 86400, 3600);

  EXPECT_EQ(item(Store::kLoginService, "PXLoginAccount"), "alice");
  EXPECT_EQ(item(Store::kLoginService, "PXLoginPasswd"), "pw");
  EXPECT_EQ(item(Store::kLoginService, "PXLoginPIN"), "PIN1");
  EXPECT_EQ(item(Store::kLoginService, "PXLoginA2"), "-_8AQQ");  // URL-safe, no padding
  EXPECT_EQ(item(Store::kLoginService, "PXLoginA2CreateTime"), PXLoginCustomInfoHelper::stringFromDate(created));
  EXPECT_EQ(item(Store::kLoginService, "PXLoginA2ExpiredTime"), "86400");
  EXPECT_EQ(item(Store::kLoginService, "PXLoginA2RefreshTime"), "3600");

  EXPECT_EQ(Store::getAccount(), "alice");
  EXPECT_EQ(Store::getA2(), kTicket);
  EXPECT_EQ(Store::getA2CreateTime(), created);
  EXPECT_EQ(Store::getA2ExpiredInterval(), 86400);
  EXPECT_EQ(Store::getA2RefreshInterval(), 3600);
}

TEST(PXLoginSSKeychainHelper, EmptyValuesLeaveTheStoredItems) {
  saveLogin("alice", "pw", "PIN1", kTicket, kit::Date::now(), 86400, 3600);
  // A login without a password, a reply without record 0xe.
  saveLogin("bob", "", std::nullopt, {}, std::nullopt, 0, -5);

  EXPECT_EQ(Store::getAccount(), "bob");
  EXPECT_EQ(Store::getPassword(), "pw");
  EXPECT_EQ(Store::getPIN(), "PIN1");
  EXPECT_EQ(Store::getA2(), kTicket);
  EXPECT_EQ(Store::getA2ExpiredInterval(), 86400);
  EXPECT_EQ(Store::getA2RefreshInterval(), 3600);
}

TEST(PXLoginSSKeychainHelper, MissingOrUnreadableItemsReadAsNothing) {
  EXPECT_EQ(Store::getAccount(), std::nullopt);
  EXPECT_TRUE(Store::getA2().empty());
  EXPECT_EQ(Store::getA2CreateTime(), std::nullopt);
  EXPECT_EQ(Store::getA2ExpiredInterval(), 0);

  kit::Keychain keychain;
  keychain.setText(Store::kLoginService, "PXLoginAccount", "");
  keychain.setText(Store::kLoginService, "PXLoginA2", "***");
  keychain.setText(Store::kLoginService, "PXLoginA2CreateTime", "yesterday");
  EXPECT_EQ(Store::getAccount(), std::nullopt);
  EXPECT_TRUE(Store::getA2().empty());
  EXPECT_EQ(Store::getA2CreateTime(), std::nullopt);
}

TEST(PXLoginSSKeychainHelper, WeChatAndQQItemsFollowTheSameRules) {
  Store::saveAccessToken_expireTime_refreshToken_openID_scope("AT", 7200, "RT", "OID", "snsapi");
  Store::saveAccessToken_expireTime_refreshToken_openID_scope("", 0, std::nullopt, "OID2", "");
  EXPECT_EQ(Store::getAccessToken(), "AT");
  EXPECT_EQ(item(Store::kWXQQService, "PXLoginWXQQExpireTime"), "7200");
  EXPECT_EQ(Store::getExpireTime(), 7200);
  EXPECT_EQ(Store::getRefreshToken(), "RT");
  EXPECT_EQ(Store::getOpenID(), "OID2");
  EXPECT_EQ(Store::getScope(), "snsapi");

  Store::removeAllWX();
  EXPECT_EQ(Store::getAccessToken(), std::nullopt);
  EXPECT_EQ(Store::getOpenID(), std::nullopt);
  EXPECT_EQ(Store::getExpireTime(), 0);
}

TEST(PXLoginSSKeychainHelper, RemovalsKeepWhatTheyPromise) {
  saveLogin("alice", "pw", "PIN1", kTicket, kit::Date::now(), 86400, 3600);
  Store::saveAccessToken_expireTime_refreshToken_openID_scope("AT", 7200, "RT", "OID", "snsapi");
  const std::string guid = Store::getGUID();

  Store::removeAllButAccount();
  EXPECT_EQ(Store::getAccount(), "alice");
  EXPECT_EQ(Store::getPassword(), std::nullopt);
  EXPECT_EQ(Store::getPIN(), std::nullopt);
  EXPECT_TRUE(Store::getA2().empty());
  EXPECT_EQ(Store::getA2CreateTime(), std::nullopt);
  EXPECT_EQ(Store::getA2ExpiredInterval(), 0);
  EXPECT_EQ(Store::getA2RefreshInterval(), 0);

  Store::removeAll();
  EXPECT_EQ(Store::getAccount(), std::nullopt);
  EXPECT_EQ(Store::getGUID(), guid);
  EXPECT_EQ(Store::getAccessToken(), "AT");
}

TEST(PXLoginSSKeychainHelper, GUIDIsMadeOnceAndKeptInAPrivateFile) {
  const std::string guid = Store::getGUID();
  EXPECT_TRUE(std::regex_match(guid, std::regex("[0-9A-F]{32}"))) << guid;
  EXPECT_EQ(item(Store::kGUIDService, "PXLoginGUID"), guid);
  EXPECT_EQ(Store::getGUID(), guid);
  EXPECT_EQ(PXLoginKeychainHelper::guid(), guid);

  struct stat info {};
  const auto file = kit::Keychain().folder() / *kit::Keychain::fileNameForService(Store::kGUIDService);
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  Store::removeGUID();
  EXPECT_NE(Store::getGUID(), guid);
}

// ---- login-state tests ---------------------------------------------------------

TEST(PXLoginKeychainHelper, AnswersFromTheStateReadAtConstruction) {
  PXLoginKeychainHelper empty;
  EXPECT_FALSE(empty.existUser());
  EXPECT_FALSE(empty.existA2());
  EXPECT_TRUE(empty.a2Expired());
  EXPECT_TRUE(empty.a2NeedRefresh());

  saveLogin("alice", "pw", "PIN1", kTicket, kit::Date::now(), 86400, 3600);
  EXPECT_FALSE(empty.existUser()) << "a helper doesn't follow later changes";

  PXLoginKeychainHelper helper;
  EXPECT_TRUE(helper.existUser());
  EXPECT_TRUE(helper.existA2());
  const PXLoginTGTInfo tgt = helper.getTGTInfo();
  EXPECT_EQ(tgt.pin, "PIN1");
  EXPECT_EQ(tgt.a2, kTicket);
  EXPECT_EQ(tgt.a2CreateTime, kit::Date::now());
  EXPECT_EQ(tgt.a2ExpiredInterval, 86400);
  EXPECT_EQ(tgt.a2RefreshInterval, 3600);

  Store::removeAllButAccount();  // what a logout leaves
  PXLoginKeychainHelper afterLogout;
  EXPECT_TRUE(afterLogout.existUser());
  EXPECT_FALSE(afterLogout.existA2());
}

TEST(PXLoginKeychainHelper, TicketAgesAreMeasuredOnTheClock) {
  struct Case {
    double age;
    bool needRefresh;
    bool expired;
  };
  const Case cases[] = {
      {0, false, false}, {3600, false, false}, {3601, true, false}, {86400, true, false}, {86401, true, true},
  };
  const kit::Date created = kit::Date::now();
  saveLogin("alice", "pw", "PIN1", kTicket, created, 86400, 3600);
  for (const Case& c : cases) {
    harness().clock().set(created.secondsSince1970 + c.age);
    PXLoginKeychainHelper helper;
    EXPECT_EQ(helper.a2NeedRefresh(), c.needRefresh) << c.age;
    EXPECT_EQ(helper.a2Expired(), c.expired) << c.age;
  }
}

TEST(PXLoginKeychainHelper, MissingTimeOrIntervalCountsAsDue) {
  saveLogin("alice", "pw", "PIN1", kTicket, std::nullopt, 86400, 3600);
  PXLoginKeychainHelper noTime;
  EXPECT_TRUE(noTime.a2Expired());
  EXPECT_TRUE(noTime.a2NeedRefresh());

  Store::removeA2ExpiredInterval();
  saveLogin(std::nullopt, std::nullopt, std::nullopt, {}, kit::Date::now(), 0, 0);
  harness().clock().advance(1);
  PXLoginKeychainHelper noInterval;
  EXPECT_TRUE(noInterval.a2Expired());
  EXPECT_FALSE(noInterval.a2NeedRefresh());
}

// ---- the first-run wipe --------------------------------------------------------

TEST(PXLoginKeychainHelper, FirstClientOfAnInstallationWipesAnEarlierInstallationsLogin) {
  saveLogin("left-over", "pw", "PIN1", kTicket, kit::Date::now(), 86400, 3600);
  const std::string guid = Store::getGUID();

  auto first = PXLoginClientService::initWithCustomInfo(PXLoginCustomInfo());
  EXPECT_EQ(first->account(), std::nullopt);
  EXPECT_FALSE(first->keychainHelper()->existUser());
  EXPECT_EQ(Store::getPassword(), std::nullopt);
  EXPECT_EQ(Store::getGUID(), guid) << "the GUID survives the wipe";
  EXPECT_EQ(first->copyOfTLVInfo().guid, guid);

  // Saved at once, so a crash right after can't undo it.
  kit::UserDefaults::resetStandardUserDefaultsForTesting();
  EXPECT_EQ(kit::UserDefaults::standardUserDefaults().stringForKey("PXLoginFirstRun"), "PXLogin1strun");

  saveLogin("alice", "pw", "PIN2", kTicket, kit::Date::now(), 86400, 3600);
  auto second = PXLoginClientService::initWithCustomInfo(PXLoginCustomInfo());
  EXPECT_EQ(second->account(), "alice");
  EXPECT_EQ(second->copyOfTLVInfo().password, "pw");
  EXPECT_EQ(second->a2Info().pin, "PIN2");
}

}  // namespace
