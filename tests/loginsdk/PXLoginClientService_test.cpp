#include <gtest/gtest.h>

#include "LoginSdkTestSupport.h"
#include "crypto/Digest.h"
#include "data/Keychain.h"
#include "foundation/DeviceProfile.h"
#include "foundation/UserDefaults.h"
#include "loginsdk/PXLoginSSKeychainHelper.h"

namespace {

using namespace loginsdktest;
using loopback::AccountReply;
using Store = PXLoginSSKeychainHelper;

class PXLoginClientServiceTest : public LoginSdkTest {
 protected:
  // A login left by an earlier run of this installation.
  static void storeLogin(double createdSecondsAgo, std::int32_t expired, std::int32_t refresh) {
    kit::UserDefaults::standardUserDefaults().setObject_forKey(kit::Value("PXLogin1strun"), "PXLoginFirstRun");
    Store::saveAccount_password_pin_a2_a2CreateTime_a2ExpiredInterval_a2RefreshInterval(
        "alice", "secret", "PIN-OLD", bytes("A2-OLD"), kit::Date::now().addingTimeInterval(-createdSecondsAgo),
        expired, refresh);
  }
};

TEST_F(PXLoginClientServiceTest, RequestStateComesFromTheRecordTheKeychainAndTheDevice) {
  kit::DeviceProfile::current().setSystemVersion("8.1.2");
  storeLogin(10, 86400, 3600);
  PXLoginCustomInfo info = bindingScreenInfo();
  info.dbBufVer = 9;
  info.getSig = 9;
  info.networkType = "4G";
  auto client = PXLoginClientService::initWithCustomInfo(info);

  const PXLoginTLVInfo state = client->copyOfTLVInfo();
  EXPECT_EQ(state.uid, 0);
  EXPECT_EQ(state.partion, 0);
  EXPECT_EQ(state.clientIP, 0);
  EXPECT_EQ(state.headerVersion, 0x0111);
  EXPECT_EQ(state.account, "alice");
  EXPECT_EQ(state.password, "secret");
  EXPECT_EQ(client->account(), "alice");
  EXPECT_EQ(state.guidVersion, 2);
  EXPECT_EQ(state.terminalType, 2);
  EXPECT_EQ(static_cast<std::uint32_t>(state.osVer), 0x02010800u);
  EXPECT_EQ(state.guid, Store::getGUID());
  EXPECT_EQ(state.dbBufVer, 2);
  EXPECT_EQ(state.getSig, 3);
  EXPECT_EQ(state.networkType, "WIFI");
  EXPECT_EQ(state.sdkVersion, "1.3.4");
  EXPECT_FALSE(state.refreshAuthCode);
  EXPECT_EQ(state.tgtA2, bytes("A2-OLD"));
  EXPECT_EQ(state.pin, "PIN-OLD");
  EXPECT_EQ(state.appID, 196);
  EXPECT_EQ(state.clientType, "iOS");
  EXPECT_EQ(state.appName, "KTLO_iOS");
  EXPECT_EQ(state.uuid, "DEVICE-UUID-0001");
  EXPECT_EQ(state.clientOSVersion, std::nullopt);
  EXPECT_EQ(client->a2Info().a2, bytes("A2-OLD"));
  ASSERT_TRUE(client->wxqqTokenInfo().has_value());
  EXPECT_EQ(client->wxqqTokenInfo()->accessToken, std::nullopt);
  EXPECT_EQ(client->loginStatus(), 0);
  EXPECT_FALSE(client->requestBlocked());
}

TEST_F(PXLoginClientServiceTest, TheSharedClientIsMadeOnceFromTheFirstRecord) {
  PXLoginCustomInfo first = bindingScreenInfo();
  PXLoginCustomInfo second = bindingScreenInfo();
  second.appID = 7;
  auto a = PXLoginClientService::sharedLoginServiceWithCustomInfo(first);
  auto b = PXLoginClientService::sharedLoginServiceWithCustomInfo(second);
  EXPECT_EQ(a, b);
  EXPECT_EQ(b->copyOfTLVInfo().appID, 196);

  // setCustomInfo only keeps the record.
  a->setCustomInfo(second);
  EXPECT_EQ(a->customInfo().appID, 7);
  EXPECT_EQ(a->copyOfTLVInfo().appID, 196);
}

TEST_F(PXLoginClientServiceTest, ASecondCheckedOperationIsRefusedWhileOneIsUnderWay) {
  auto client = makeClient();
  accounts->script(2, 6, AccountReply::withStatus(0).withDelay(0.5));
  client->quickLogin();
  EXPECT_TRUE(client->requestBlocked());
  client->quickLogin();
  // Refused at once, on this thread.
  EXPECT_EQ(recorder->calls, std::vector<std::string>{"onQuickLoginError(" + kError103 + ")"});

  ASSERT_TRUE(waitForCalls(2));
  EXPECT_EQ(recorder->calls[1], "onQuickLoginSuccess()");
  settle();
  EXPECT_EQ(server->requests().named("applogin_v2/2/6").size(), 1u);
  EXPECT_FALSE(client->requestBlocked());

  client->quickLogin();
  ASSERT_TRUE(waitForCalls(3));
  EXPECT_EQ(recorder->calls[2], "onQuickLoginSuccess()");
}

// While busy, each checked operation reports its refusal to exactly one
// callback; the unchecked ones go out.
TEST_F(PXLoginClientServiceTest, EachRefusalReachesItsOwnErrorCallback) {
  auto client = makeClient();
  accounts->script(2, 6, AccountReply::withStatus(0).withDelay(1.0));
  client->quickLogin();
  ASSERT_TRUE(client->requestBlocked());

  const std::string busy = "(" + kError103 + ")";
  const std::vector<std::pair<std::function<void()>, std::string>> refused = {
      {[&] { client->loginWithAccount_password("a", "b"); }, "onVerifyError" + busy},
      {[&] { client->refreshAuthCodeWithEncryptKey("K"); }, "onRefreshAuthCodeError" + busy},
      {[&] { client->refreshRegisterAuthCodeWithEncryptKey("K"); }, "onRefreshAuthCodeError" + busy},
      {[&] { client->requestJumpToken("http://page"); }, "onJumpTokenError" + busy},
      {[&] { client->refreshTGTWithA2_pin(bytes("A2"), "P"); }, "onRefreshTGTError" + busy},
      {[&] { client->getMessagePasswordWithPhoneNumber("138"); }, "onGetMessagePasswordError" + busy},
      {[&] { client->registerWithPhoneNumber_messagePassword("138", "1"); }, "onRegisterPhoneError" + busy},
      {[&] { client->verifyPhoneNumber_authCode_encryptKey("138", "a", "K"); }, "onVerifyCodeAndPhoneError" + busy},
      {[&] { client->getMessageCodeWithPhoneNumber("138"); }, "onGetMessageCodeError" + busy},
      {[&] { client->verifyMessageCode_phoneNumber("1", "138"); }, "onVerifyMessageCodeError" + busy},
      {[&] { client->setLoginPassword_phoneNumber("pw", "138"); }, "onSetPasswordError" + busy},
      {[&] { client->unbindPhoneNumber("138"); }, "onUnbindPhoneError" + busy},
      {[&] { client->needAuthCode(); }, "onNeedAuthCodeError" + busy},
      {[&] { client->ktwxLoginWithCode("c"); }, "onKTWXLoginError" + busy},
      {[&] { client->backToAppWithToken("t"); }, "onBackToAppError" + busy},
      {[&] { client->H5BackToAppWithToken("t"); }, "onBackToAppError" + busy},
      {[&] { client->ktqqLoginWithOpenID_accessToken("o", "t"); }, "onKTQQLoginError" + busy},
      {[&] { client->wxLoginWithCode("c"); }, "onWXLoginError" + busy},
      {[&] { client->qqLoginWithOpenID_accessToken("o", "t"); }, "onQQLoginError" + busy},
      {[&] { client->confirmQRCodeScanned("k"); }, "onQRCodeKeyError" + busy},
      {[&] { client->confirmQRCodeLogined(); }, "onQRCodeConfirmLoginError" + busy},
      {[&] { client->confirmQRCodeloginCanceled("k"); }, "onQRCodeCancelLoginError" + busy},
      {[&] { client->requestMessagePwd("138"); }, "onRequestMessagePwdError" + busy},
      {[&] { client->loginWithPhoneNumber_MessagePwd("138", "1"); }, "onMessagePwdLoginError" + busy},
  };
  for (const auto& [operation, call] : refused) {
    recorder->calls.clear();
    operation();
    EXPECT_EQ(recorder->calls, std::vector<std::string>{call});
  }

  // Unchecked: sent while the quick login is still under way.
  accounts->script(2, 6, AccountReply::withStatus(0));
  client->loginWithAccount_password_authCode_encryptKey("alice", "pw", std::nullopt, std::nullopt);
  client->needMRegister();
  client->reportOnlineType(3);
  EXPECT_EQ(waitFor(1, "applogin_v2/4/9").size(), 1u);
  EXPECT_EQ(waitFor(1, "online_report/0/2").size(), 1u);
  EXPECT_EQ(waitFor(2, "applogin_v2/2/6").size(), 2u);
  for (const char* refusedCommand : {"applogin_v2/2/7", "applogin_v2/4/1", "applogin_v2/7/4", "applogin_v2/11/2"}) {
    EXPECT_TRUE(server->requests().named(refusedCommand).empty()) << refusedCommand;
  }
}

TEST_F(PXLoginClientServiceTest, ARefusalWithoutADelegateMethodCallsNothing) {
  struct OnlyFailures : PXLoginGetMessagePasswordProtocol, PXLoginJumpTokenProtocol {
    void onGetMessagePasswordFailed_errorMessage(std::uint8_t, const std::optional<std::string>&) override {
      ++calls;
    }
    void onJumpTokenFailed_errorMessage(std::uint8_t, const std::optional<std::string>&) override { ++calls; }
    int calls = 0;
  };
  auto client = makeClient();
  auto partial = std::make_shared<OnlyFailures>();
  client->setJumpTokenDelegate(partial);
  client->setGetMessagePasswordDelegate(partial);
  accounts->script(2, 6, AccountReply::withStatus(0).withDelay(0.5));
  client->quickLogin();
  client->requestJumpToken("http://page");
  client->getMessagePasswordWithPhoneNumber("138");
  EXPECT_EQ(partial->calls, 0);
  EXPECT_TRUE(recorder->calls.empty());
  EXPECT_TRUE(client->requestBlocked());
}

TEST_F(PXLoginClientServiceTest, AnAccountLoginWithAnEmptyTextSendsNothing) {
  auto client = makeClient();
  client->loginWithAccount_password("alice", "");
  client->loginWithAccount_password(std::nullopt, "pw");
  EXPECT_FALSE(client->requestBlocked());
  EXPECT_EQ(client->copyOfTLVInfo().account, std::nullopt);

  client->needMRegister();  // a later request proves the earlier ones sent nothing
  ASSERT_TRUE(waitForCalls(1));
  settle();
  EXPECT_TRUE(server->requests().named("applogin_v2/2/6").empty());
  EXPECT_EQ(recorder->calls, std::vector<std::string>{"onNeedMRegisterSuccessWithJumpurl(nil)"});
}

TEST_F(PXLoginClientServiceTest, CheckLoginDecidesFromTheStoredTicket) {
  struct Case {
    const char* what;
    std::function<void()> store;
    std::int32_t status;
    const char* sent;  // the command started, or nullptr
  };
  const Case cases[] = {
      {"nothing stored", [] {}, 0, nullptr},
      {"account without ticket",
       [] {
         storeLogin(0, 1, 1);
         Store::removeAllButAccount();
       },
       1, nullptr},
      {"expired ticket", [] { storeLogin(86401, 86400, 3600); }, 2, "applogin_v2/2/6"},
      {"ticket due for refresh", [] { storeLogin(3601, 86400, 3600); }, 3, "applogin_v2/3/2"},
      {"fresh ticket", [] { storeLogin(3600, 86400, 3600); }, 4, nullptr},
  };
  for (const Case& c : cases) {
    kit::Keychain().deleteAllItems(Store::kLoginService);
    c.store();
    auto client = makeClient();
    client->checkLogin();
    EXPECT_EQ(client->loginStatus(), c.status) << c.what;
    EXPECT_EQ(client->requestBlocked(), c.status == 3) << c.what;
    settle();
    if (!c.sent) continue;
    ASSERT_EQ(waitFor(1, c.sent).size(), 1u) << c.what;
    const kit::Value records = waitFor(1, c.sent)[0].details["records"];
    if (c.status == 2) {
      EXPECT_EQ(records["0x2"]["account"].asString(), "alice");
      EXPECT_EQ(records["0x2"]["passwordSha256"].asString(), kit::Digest::hexOf(kit::Digest::Algorithm::Sha256, "secret"));
    } else {
      EXPECT_EQ(records["0xa"]["tgtA2"].asString(), kit::Hex::encode(bytes("A2-OLD")));
      EXPECT_EQ(records["0x10"]["pin"].asString(), "PIN-OLD");
    }
  }
  EXPECT_EQ(server->requests().named("applogin_v2/2/6").size(), 1u);
  EXPECT_EQ(server->requests().named("applogin_v2/3/2").size(), 1u);
}

TEST_F(PXLoginClientServiceTest, QRCodeKeyIsWhatFollowsThePrefix) {
  const std::pair<std::optional<std::string>, std::optional<std::string>> cases[] = {
      {std::nullopt, std::nullopt},
      {"", std::nullopt},
      {"http://qr.example.com/p?k=AB12", "AB12"},
      {"http://qr.example.com/p?k=", ""},
      {"https://qr.example.com/p?k=AB12", std::nullopt},
      {"http://qr.example.com/p?x=AB12", std::nullopt},
  };
  for (const auto& [url, key] : cases) {
    EXPECT_EQ(PXLoginClientService::getQRCodeKeyFromUrl(url), key) << url.value_or("nil");
  }
  EXPECT_TRUE(server->requests().all().empty());
}

TEST_F(PXLoginClientServiceTest, LogoutKeepsOnlyTheAccountAndThenDropsTheTicket) {
  storeLogin(10, 86400, 3600);
  Store::saveAccessToken_expireTime_refreshToken_openID_scope("AT", 7200, "RT", "OID", "s");
  auto client = makeClient();
  client->logout();

  EXPECT_EQ(Store::getAccount(), "alice");
  EXPECT_EQ(Store::getPassword(), std::nullopt);
  EXPECT_TRUE(Store::getA2().empty());
  EXPECT_EQ(Store::getAccessToken(), "AT");
  EXPECT_TRUE(client->keychainHelper()->existUser());
  EXPECT_FALSE(client->keychainHelper()->existA2());
  EXPECT_TRUE(client->a2Info().a2.empty());
  EXPECT_FALSE(client->wxqqTokenInfo().has_value());

  const auto logout = received(3, 3);
  EXPECT_EQ(logout.details["records"]["0x10"]["pin"].asString(), "PIN-OLD");
  EXPECT_EQ(logout.details["records"]["0xa"]["tgtA2"].asString(), kit::Hex::encode(bytes("A2-OLD")));
  settle();
  EXPECT_TRUE(client->copyOfTLVInfo().tgtA2.empty());
  EXPECT_EQ(client->copyOfTLVInfo().pin, std::nullopt);
  EXPECT_TRUE(recorder->calls.empty());
}

TEST_F(PXLoginClientServiceTest, ALogoutWhoseExchangeFailsStillDropsTheTicket) {
  storeLogin(10, 86400, 3600);
  auto client = makeClient();
  accounts->script(3, 3, AccountReply::faulty(AccountReply::Fault::Dropped));
  accounts->script(2, 6, AccountReply::withStatus(0).withDelay(0.3));
  client->quickLogin();  // busy: the logout's blocks clear the flag all the same
  client->logout();
  settle();
  EXPECT_TRUE(client->copyOfTLVInfo().tgtA2.empty());
  EXPECT_EQ(client->copyOfTLVInfo().pin, std::nullopt);
}

}  // namespace
