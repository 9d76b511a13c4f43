#include <gtest/gtest.h>

#include "LoginSdkTestSupport.h"
#include "data/Keychain.h"
#include "loginsdk/PXLoginBase64.h"
#include "loginsdk/PXLoginCustomInfoHelper.h"
#include "loginsdk/PXLoginSSKeychainHelper.h"

namespace {

using namespace loginsdktest;
using loopback::AccountReply;
using Fault = loopback::AccountReply::Fault;
using Store = PXLoginSSKeychainHelper;

class PXLoginCommands : public LoginSdkTest {
 protected:
  static inline const kit::Bytes kPicture = bytes("PIC");
  static inline const std::string kPictureHex = "hex:504943";
};

TEST_F(PXLoginCommands, QuickLoginStatusTable) {
  auto client = makeClient();
  expectRows(client, 2, 6, [&] { client->quickLogin(); },
             {
                 {"0", AccountReply::withStatus(0).pin("P").a2(bytes("A")), {"onQuickLoginSuccess()"}},
                 {"5", AccountReply::withStatus(5).error(5, "no"), {"onQuickLoginFailed_errorMessage(5, no)"}},
                 {"6 captcha",
                  AccountReply::withStatus(6).captcha("K", kPicture),
                  {"onQuickLoginFailed_errorMessage(6, nil)"}},
                 {"empty body", AccountReply::faulty(Fault::EmptyBody), {"onQuickLoginError(" + kError102 + ")"}},
             });
}

TEST_F(PXLoginCommands, AccountLoginStatusTable) {
  auto client = makeClient();
  expectRows(
      client, 2, 6, [&] { client->loginWithAccount_password("alice", "pw"); },
      {
          {"0", AccountReply::withStatus(0).pin("P").a2(bytes("A")), {"onVerifySuccess()"}},
          {"6, picture and message",
           AccountReply::withStatus(6).captcha("K6", kPicture).error(6, "wrong code"),
           {"showVerifyPicData_encryptKey_errorCode(" + kPictureHex + ", K6, 6)",
            "onVerifyFailed_errorMessage(6, wrong code)"}},
          {"7, message only", AccountReply::withStatus(7).error(7, "again"), {"onVerifyFailed_errorMessage(7, again)"}},
          {"15, picture only",
           AccountReply::withStatus(15).captcha("K15", kPicture),
           {"showVerifyPicData_encryptKey_errorCode(" + kPictureHex + ", K15, 15)"}},
          {"17, nothing", AccountReply::withStatus(17), {}},
          {"8", AccountReply::withStatus(8).limitTime(60).error(8, "wait"), {"verifyLimitTime_errorMessage(60, wait)"}},
          {"18", AccountReply::withStatus(18).error(18, "too fast"), {"verifyRequestAuthCodeTooFast(too fast)"}},
          {"100 is a plain failure here",
           AccountReply::withStatus(100).captcha("K", kPicture).error(100, "x"),
           {"onVerifyFailed_errorMessage(100, x)"}},
          {"0x85 is a plain failure here",
           AccountReply::withStatus(0x85).error(1, "risk"),
           {"onVerifyFailed_errorMessage(133, risk)"}},
          {"dropped", AccountReply::faulty(Fault::Dropped), {"onVerifyError(" + kError101 + ")"}},
      });
}

TEST_F(PXLoginCommands, CaptchaLoginStatusTable) {
  auto client = makeClient();
  const std::string picture = "showVerificationPicData_encryptKey_errorCode(" + kPictureHex;
  expectRows(
      client, 2, 6, [&] { client->loginWithAccount_password_authCode_encryptKey("alice", "pw", std::nullopt, "K0"); },
      {
          {"0x80 with everything",
           AccountReply::withStatus(0x80)
               .captcha("K", kPicture)
               .token(bytes("TOKEN"))
               .welcomeUrl("http://w")
               .error(1, "risk"),
           {picture + ", K, 128)",
            "verificationRiskWithBindedPhone_jumpUrl_errorMessage_errorNumber(TOKEN, http://w, risk, 128)"}},
          {"0x85 without picture",
           AccountReply::withStatus(0x85).token(bytes("TOKEN")).welcomeUrl("http://w"),
           {"verificationRiskWithBindedPhone_jumpUrl_errorMessage_errorNumber(TOKEN, http://w, nil, 133)"}},
          {"0x8F without welcome address",
           AccountReply::withStatus(0x8F).captcha("K", kPicture).token(bytes("T")),
           {picture + ", K, 143)"}},
          {"0x82 with an empty token", AccountReply::withStatus(0x82).token({}).welcomeUrl("http://w"), {}},
          {"0", AccountReply::withStatus(0).pin("P").a2(bytes("A")), {"onVerificationSuccess()"}},
          {"6, picture and message",
           AccountReply::withStatus(6).captcha("K6", kPicture).error(6, "wrong"),
           {picture + ", K6, 6)", "onVerificationFailed_errorMessage(6, wrong)"}},
          {"6, no picture, empty message", AccountReply::withStatus(6).captcha("K6", {}).error(6, ""), {}},
          {"100, picture, empty message",
           AccountReply::withStatus(100).captcha("K100", kPicture),
           {picture + ", K100, 100)"}},
          {"8",
           AccountReply::withStatus(8).limitTime(30).error(8, "wait"),
           {"verificationLimitTime_errorMessage(30, wait)"}},
          {"18", AccountReply::withStatus(18).error(18, "fast"), {"verificaitonRequestAuthCodeTooFast(fast)"}},
          {"103 with picture",
           AccountReply::withStatus(103).captcha("K", kPicture).welcomeUrl("http://find").error(103, "locked"),
           {picture + ", K, 103)", "verificationAccountLockedFindbackPwd_errorMessage(http://find, locked)"}},
          {"103 alone",
           AccountReply::withStatus(103).error(103, "locked"),
           {"verificationAccountLockedFindbackPwd_errorMessage(nil, locked)"}},
          {"0x90", AccountReply::withStatus(0x90).error(1, "odd"), {"onVerificationFailed_errorMessage(144, odd)"}},
          {"19 without message", AccountReply::withStatus(19), {"onVerificationFailed_errorMessage(19, nil)"}},
          {"another key", AccountReply::faulty(Fault::AnotherKey), {"onVerificationError(" + kError102 + ")"}},
      });
}

TEST_F(PXLoginCommands, ReturnFromTheRiskPageStatusTable) {
  auto client = makeClient();
  expectRows(client, 2, 12, [&] { client->H5BackToAppWithToken("safe-token"); },
             {
                 {"0", AccountReply::withStatus(0).pin("P").a2(bytes("A")), {"onH5BackToAppSuccess()"}},
                 {"19 with message",
                  AccountReply::withStatus(19).error(19, "expired"),
                  {"onH5BackToAppFailed_errorMessage(19, expired)"}},
                 {"19 without message", AccountReply::withStatus(19), {}},
                 {"dropped", AccountReply::faulty(Fault::Dropped), {"onH5BackToAppError(" + kError101 + ")"}},
             });
  const auto request = received(2, 12);
  EXPECT_EQ(request.details["recordTypes"], kit::Value::array({0x11}));
  EXPECT_EQ(request.details["records"]["0x11"]["token"].asString(), "safe-token");
}

TEST_F(PXLoginCommands, ASuccessfulLoginStoresTheTicketEverywhere) {
  auto client = makeClient();
  client->setVerificationDelegate(nullptr);  // stores happen without a listener
  accounts->script(2, 6, AccountReply::withStatus(0).pin("PIN-1").a2(bytes("A2-1")).intervals(3600, 86400));
  client->loginWithAccount_password_authCode_encryptKey("alice", "pw", "abcd", "KEY");
  settle();

  const kit::Date now = kit::Date::now();
  EXPECT_EQ(Store::getAccount(), "alice");
  EXPECT_EQ(Store::getPassword(), "pw");
  EXPECT_EQ(Store::getPIN(), "PIN-1");
  EXPECT_EQ(kit::Keychain().copyText(Store::kLoginService, Store::kA2),
            PXLoginBase64::base64StringFromData(bytes("A2-1")));
  EXPECT_EQ(kit::Keychain().copyText(Store::kLoginService, Store::kA2CreateTime),
            PXLoginCustomInfoHelper::stringFromDate(now));
  EXPECT_EQ(Store::getA2ExpiredInterval(), 86400);
  EXPECT_EQ(Store::getA2RefreshInterval(), 3600);

  const PXLoginTGTInfo ticket = client->a2Info();
  EXPECT_EQ(ticket.pin, "PIN-1");
  EXPECT_EQ(ticket.a2, bytes("A2-1"));
  EXPECT_EQ(ticket.a2CreateTime, now);
  EXPECT_EQ(ticket.a2ExpiredInterval, 86400);
  EXPECT_EQ(ticket.a2RefreshInterval, 3600);
  EXPECT_TRUE(client->keychainHelper()->existA2());
  EXPECT_EQ(client->account(), "alice");
  const PXLoginTLVInfo state = client->copyOfTLVInfo();
  EXPECT_EQ(state.pin, "PIN-1");
  EXPECT_EQ(state.tgtA2, bytes("A2-1"));
  EXPECT_EQ(state.encryptKey, std::nullopt);
  EXPECT_TRUE(recorder->calls.empty());

  // The next requests carry the new ticket and no captcha key.
  client->refreshTGTWithA2_pin({}, std::nullopt);
  const auto refresh = received(3, 2);
  EXPECT_EQ(refresh.details["records"]["0xa"]["tgtA2"].asString(), kit::Hex::encode(bytes("A2-1")));
  EXPECT_EQ(refresh.details["records"]["0x10"]["pin"].asString(), "PIN-1");
  settle();
  client->quickLogin();
  EXPECT_FALSE(received(2, 6, 2).details["records"].contains("0x12"));
}

TEST_F(PXLoginCommands, ASuccessWithoutIntervalsKeepsTheStoredOnes) {
  auto client = makeClient();
  accounts->script(2, 6, AccountReply::withStatus(0).pin("PIN-1").a2(bytes("A2-1")).intervals(3600, 86400));
  accounts->script(2, 6, AccountReply::withStatus(0).pin("PIN-2").a2(bytes("A2-2")));
  client->quickLogin();
  ASSERT_TRUE(waitForCalls(1));
  client->quickLogin();
  ASSERT_TRUE(waitForCalls(2));
  settle();
  EXPECT_EQ(Store::getPIN(), "PIN-2");
  EXPECT_EQ(Store::getA2(), bytes("A2-2"));
  EXPECT_EQ(Store::getA2ExpiredInterval(), 86400);
  EXPECT_EQ(Store::getA2RefreshInterval(), 3600);
  EXPECT_EQ(client->a2Info().a2ExpiredInterval, 0);
  EXPECT_EQ(client->a2Info().a2RefreshInterval, 0);
}

TEST_F(PXLoginCommands, TheCaptchaKeyTravelsIntoTheNextLogin) {
  auto client = makeClient();
  accounts->script(2, 6, AccountReply::withStatus(6).captcha("KEY-6", kPicture).error(6, "type the code"));
  client->loginWithAccount_password_authCode_encryptKey("alice", "pw", std::nullopt, std::nullopt);
  ASSERT_TRUE(waitForCalls(2));
  EXPECT_EQ(client->copyOfTLVInfo().encryptKey, "KEY-6");
  EXPECT_FALSE(received(2, 6, 1).details["records"].contains("0x12"));

  client->loginWithAccount_password_authCode_encryptKey("", "", "x7k2", "KEY-6");
  const kit::Value records = received(2, 6, 2).details["records"];
  EXPECT_EQ(records["0x2"]["account"].asString(), "alice") << "the account already in the request state";
  EXPECT_EQ(records["0x12"]["encryptKey"].asString(), "KEY-6");
  EXPECT_EQ(records["0x12"]["authCode"].asString(), "x7k2");
  settle();

  // The account login takes the key over too; the risk range leaves it.
  accounts->script(2, 6, AccountReply::withStatus(7).captcha("KEY-7", {}));
  client->loginWithAccount_password("alice", "pw");
  settle();
  EXPECT_EQ(client->copyOfTLVInfo().encryptKey, "KEY-7");
  accounts->script(2, 6, AccountReply::withStatus(0x85).captcha("KEY-R", {}));
  client->loginWithAccount_password_authCode_encryptKey("alice", "pw", "c", "KEY-OLD");
  settle();
  EXPECT_EQ(client->copyOfTLVInfo().encryptKey, "KEY-OLD");
}

}  // namespace
