#include <gtest/gtest.h>

#include "LoginSdkTestSupport.h"
#include "crypto/Base64.h"
#include "crypto/Digest.h"
#include "loginsdk/PXLoginSSKeychainHelper.h"

namespace {

using namespace loginsdktest;
using loopback::AccountReply;
using loopback::ListenerKind;
using Fault = loopback::AccountReply::Fault;
using Store = PXLoginSSKeychainHelper;

const kit::Bytes kPicture = bytes("PIC");
const std::string kPictureHex = "hex:504943";
const std::string kPictureCall = "showVerificationPicData_encryptKey_errorCode(" + kPictureHex;

std::string sha256(const std::string& text) { return kit::Digest::hexOf(kit::Digest::Algorithm::Sha256, text); }

class PXLoginCommandFamily : public LoginSdkTest {
 protected:
  // The request state's account, password and ticket of an earlier login.
  void logInFirst(const std::shared_ptr<PXLoginClientService>& client) {
    accounts->script(2, 6, AccountReply::withStatus(0).pin("PIN-1").a2(bytes("A2-1")).intervals(3600, 86400));
    client->loginWithAccount_password("alice", "pw");
    settle();
    recorder->calls.clear();
  }
  static AccountReply loginWithToken() {
    return AccountReply::withStatus(0)
        .pin("PIN-W")
        .a2(bytes("A2-W"))
        .intervals(600, 7200)
        .wxqqToken("AT", 7200, "RT", "OID", "snsapi", 1);
  }
};

// ---- WeChat and QQ ---------------------------------------------------------------

TEST_F(PXLoginCommandFamily, WeChatBindingLoginStatusTable) {
  auto client = makeClient();
  expectRows(
      client, 5, 1, [&] { client->ktwxLoginWithCode("WX-CODE"); },
      {
          {"130",
           AccountReply::withStatus(130).captcha("K", kPicture).token(bytes("T")).welcomeUrl("http://w").error(1, "r"),
           {kPictureCall + ", K, 130)",
            "verificationRiskWithBindedPhone_jumpUrl_errorMessage_errorNumber(T, http://w, r, 130)"}},
          {"130 without welcome address",
           AccountReply::withStatus(130).captcha("K", kPicture).token(bytes("T")),
           {kPictureCall + ", K, 130)"}},
          {"130 with nothing", AccountReply::withStatus(130).token(bytes("T")), {}},
          {"0", loginWithToken(), {"onKTWXLoginSuccess()"}},
          {"35",
           AccountReply::withStatus(35).token(bytes("BIND")).welcomeUrl("http://bind"),
           {"onKTWXJumpBind_url(BIND, http://bind)"}},
          {"37", AccountReply::withStatus(37).token(bytes("B2")), {"onKTWXJumpBind_url(B2, nil)"}},
          {"100, picture, empty message",
           AccountReply::withStatus(100).captcha("K100", kPicture),
           {kPictureCall + ", K100, 100)"}},
          {"34", AccountReply::withStatus(34).error(34, "unbound"), {"onKTWXLoginFailed_errorMessage(34, unbound)"}},
          {"9", AccountReply::withStatus(9), {"onKTWXLoginFailed_errorMessage(9, nil)"}},
          {"dropped", AccountReply::faulty(Fault::Dropped), {"onKTWXLoginError(" + kError101 + ")"}},
      });
  EXPECT_EQ(client->copyOfTLVInfo().encryptKey, "K100");
  const auto request = received(5, 1);
  EXPECT_EQ(request.details["recordTypes"], kit::Value::array({0x4, 0x8, 0x1c}));
  EXPECT_EQ(request.details["records"]["0x1c"]["code"].asString(), "WX-CODE");
}

TEST_F(PXLoginCommandFamily, QQBindingLoginStatusTable) {
  auto client = makeClient();
  expectRows(client, 5, 7, [&] { client->ktqqLoginWithOpenID_accessToken("QQ-OID", "QQ-TOKEN"); },
             {
                 {"128",
                  AccountReply::withStatus(128).token(bytes("T")).welcomeUrl("http://w"),
                  {"verificationRiskWithBindedPhone_jumpUrl_errorMessage_errorNumber(T, http://w, nil, 128)"}},
                 {"129", AccountReply::withStatus(129), {}},
                 {"35",
                  AccountReply::withStatus(35).token(bytes("BIND")).welcomeUrl("http://bind"),
                  {"onKTQQJumpBind_url(BIND, http://bind)"}},
                 {"0", loginWithToken(), {"onKTQQLoginSuccess()"}},
                 {"36",
                  AccountReply::withStatus(36).wxqqToken("AT2", 1, "", "", "", 0),
                  {"onKTQQLoginFailed_errorMessage(36, nil)"}},
                 {"empty body", AccountReply::faulty(Fault::EmptyBody), {"onKTQQLoginError(" + kError102 + ")"}},
             });
  const kit::Value records = received(5, 7).details["records"];
  EXPECT_EQ(records["0x20"]["openID"].asString(), "QQ-OID");
  EXPECT_EQ(records["0x20"]["accessToken"].asString(), "QQ-TOKEN");
}

TEST_F(PXLoginCommandFamily, WeChatAndQQLoginStatusTables) {
  auto client = makeClient();
  expectRows(client, 5, 8, [&] { client->wxLoginWithCode("C"); },
             {
                 {"0", loginWithToken().userInfo("nick", 2), {"onWXLoginSuccess_type(nick, 2)"}},
                 {"34", AccountReply::withStatus(34).error(34, "x"), {"onWXLoginFailed_errorMessage(34, x)"}},
                 {"no risk branch",
                  AccountReply::withStatus(0x80).token(bytes("T")).welcomeUrl("http://w"),
                  {"onWXLoginFailed_errorMessage(128, nil)"}},
                 {"no binding branch",
                  AccountReply::withStatus(35).token(bytes("T")),
                  {"onWXLoginFailed_errorMessage(35, nil)"}},
                 {"dropped", AccountReply::faulty(Fault::Dropped), {"onWXLoginError(" + kError101 + ")"}},
             });
  recorder->calls.clear();
  // Of records 0x1d and 0x21 the later one's union type wins.
  accounts->script(5, 9, loginWithToken().userInfo("qq-nick", 4));
  accounts->script(5, 9, AccountReply::withStatus(0).userInfo("qq-nick", 4).wxqqToken("AT", 1, "RT", "O", "S", 6));
  client->qqLoginWithOpenID_accessToken("O", "T");
  ASSERT_TRUE(waitForCalls(1));
  client->qqLoginWithOpenID_accessToken("O", "T");
  ASSERT_TRUE(waitForCalls(2));
  EXPECT_EQ(recorder->calls,
            (std::vector<std::string>{"onQQLoginSuccess_type(qq-nick, 4)", "onQQLoginSuccess_type(qq-nick, 6)"}));
}

// The failure and error rows of the commands whose successes are told
// with their stores below.
TEST_F(PXLoginCommandFamily, FailureAndErrorRowsOfTheLoginCommands) {
  auto client = makeClient();
  expectRows(client, 5, 9, [&] { client->qqLoginWithOpenID_accessToken("O", "T"); },
             {
                 {"34", AccountReply::withStatus(34).error(34, "x"), {"onQQLoginFailed_errorMessage(34, x)"}},
                 {"0x80", AccountReply::withStatus(0x80), {"onQQLoginFailed_errorMessage(128, nil)"}},
                 {"another seq", AccountReply::faulty(Fault::WrongSeq), {"onQQLoginError(" + kError102 + ")"}},
             });
  expectRows(client, 5, 4, [&] { client->backToAppWithToken("t"); },
             {
                 {"0", loginWithToken(), {"onBackToAppSuccess()"}},
                 {"5", AccountReply::withStatus(5).error(5, "stale"), {"onBackToAppFailed_errorMessage(5, stale)"}},
                 {"dropped", AccountReply::faulty(Fault::Dropped), {"onBackToAppError(" + kError101 + ")"}},
             });
  expectRows(client, 4, 2, [&] { client->registerWithPhoneNumber_messagePassword("138", "1"); },
             {
                 {"5", AccountReply::withStatus(5).error(5, "taken"), {"onRegisterPhoneFailed_errorMessage(5, taken)"}},
                 {"dropped", AccountReply::faulty(Fault::Dropped), {"onRegisterPhoneError(" + kError101 + ")"}},
             });
  expectRows(client, 11, 2, [&] { client->loginWithPhoneNumber_MessagePwd("138", "1"); },
             {{"empty body", AccountReply::faulty(Fault::EmptyBody), {"onMessagePwdLoginError(" + kError102 + ")"}}});
  expectRows(client, 3, 2, [&] { client->refreshTGTWithA2_pin(bytes("A2"), "P"); },
             {{"dropped", AccountReply::faulty(Fault::Dropped), {"onRefreshTGTError(" + kError101 + ")"}}});
  EXPECT_EQ(Store::getPIN(), "PIN-W") << "the failures after the return to the app stored nothing";
  EXPECT_EQ(Store::getAccount(), std::nullopt);
}

TEST_F(PXLoginCommandFamily, AWeChatLoginStoresTheLoginAndTheToken) {
  auto client = makeClient();
  logInFirst(client);
  accounts->script(5, 1, loginWithToken());
  client->ktwxLoginWithCode("WX-CODE");
  settle();

  EXPECT_EQ(Store::getAccount(), "alice");
  EXPECT_EQ(Store::getPassword(), "pw");
  EXPECT_EQ(Store::getPIN(), "PIN-W");
  EXPECT_EQ(Store::getA2(), bytes("A2-W"));
  EXPECT_EQ(Store::getA2ExpiredInterval(), 7200);
  EXPECT_EQ(Store::getAccessToken(), "AT");
  EXPECT_EQ(Store::getExpireTime(), 7200);
  EXPECT_EQ(Store::getRefreshToken(), "RT");
  EXPECT_EQ(Store::getOpenID(), "OID");
  EXPECT_EQ(Store::getScope(), "snsapi");
  EXPECT_EQ(client->account(), std::nullopt);
  ASSERT_TRUE(client->wxqqTokenInfo().has_value());
  EXPECT_EQ(client->wxqqTokenInfo()->accessToken, "AT");
  EXPECT_EQ(client->wxqqTokenInfo()->scope, "snsapi");
  EXPECT_EQ(client->a2Info().a2, bytes("A2-W"));
  EXPECT_EQ(client->copyOfTLVInfo().pin, "PIN-W");
  EXPECT_EQ(recorder->calls, std::vector<std::string>{"onKTWXLoginSuccess()"});
}

TEST_F(PXLoginCommandFamily, Status36AndTheReturnToTheAppKeepTheTokenInTheKeychainOnly) {
  auto client = makeClient();
  accounts->script(5, 8, AccountReply::withStatus(36).wxqqToken("AT-36", 60, "RT", "OID", "s", 1));
  client->wxLoginWithCode("C");
  settle();
  EXPECT_EQ(recorder->calls, std::vector<std::string>{"onWXLoginFailed_errorMessage(36, nil)"});
  EXPECT_EQ(Store::getAccessToken(), "AT-36");
  EXPECT_EQ(client->wxqqTokenInfo()->accessToken, std::nullopt);
  EXPECT_FALSE(client->keychainHelper()->existA2()) << "no login was stored";

  client->setBackToAppDelegate(nullptr);
  accounts->script(5, 4, loginWithToken());
  client->backToAppWithToken("outside-token");
  settle();
  EXPECT_EQ(Store::getAccessToken(), "AT");
  EXPECT_EQ(Store::getA2(), bytes("A2-W"));
  EXPECT_EQ(client->wxqqTokenInfo()->accessToken, std::nullopt);
  EXPECT_EQ(recorder->calls.size(), 1u) << "no backToAppDelegate, no call";
  EXPECT_EQ(received(5, 4).details["records"]["0x11"]["token"].asString(), "outside-token");
}

TEST_F(PXLoginCommandFamily, AfterALogoutATokenGoesToTheKeychainOnly) {
  auto client = makeClient();
  client->logout();
  settle();
  accounts->script(5, 9, loginWithToken());
  client->qqLoginWithOpenID_accessToken("O", "T");
  settle();
  EXPECT_FALSE(client->wxqqTokenInfo().has_value());
  EXPECT_EQ(Store::getAccessToken(), "AT");
}

TEST_F(PXLoginCommandFamily, ASuccessWithoutAPinKeepsTheStoredPin) {
  auto client = makeClient();
  logInFirst(client);
  accounts->script(5, 8, AccountReply::withStatus(0).a2(bytes("A2-N")));
  client->wxLoginWithCode("C");
  settle();
  EXPECT_EQ(Store::getPIN(), "PIN-1");
  EXPECT_EQ(Store::getA2(), bytes("A2-N"));
  EXPECT_EQ(client->copyOfTLVInfo().pin, std::nullopt);
  EXPECT_EQ(client->a2Info().pin, std::nullopt);
}

// ---- captcha, SMS and phone account ----------------------------------------------

// Answers the new picture with the request state's key as it stands then.
struct KeyReader : PXLoginRefreshAuthCodeProtocol {
  void onRefreshAuthCodeSuccessWithEncryptKey_picData(const std::optional<std::string>&, const kit::Bytes&) override {
    keyWhenCalled = client.lock()->copyOfTLVInfo().encryptKey;
  }
  std::weak_ptr<PXLoginClientService> client;
  std::optional<std::string> keyWhenCalled;
};

TEST_F(PXLoginCommandFamily, CaptchaPictureStatusTable) {
  auto client = makeClient();
  auto registration = std::make_shared<Recorder>();
  client->setRefreshRegisterAuthCodeDelegate(registration);
  const std::vector<StatusRow> rows = {
      {"17", AccountReply::withStatus(17).error(17, "slow down"), {"refreshRequestAuthCodeTooFast(slow down)"}},
      {"18",
       AccountReply::withStatus(18).captcha("NEW", kPicture).error(18, "slow"),
       {"refreshRequestAuthCodeTooFast(slow)"}},
      {"5", AccountReply::withStatus(5).error(5, "no"), {"onRefreshAuthCodeFailed_errorMessage(5, no)"}},
      {"0",
       AccountReply::withStatus(0).captcha("K1", kPicture),
       {"onRefreshAuthCodeSuccessWithEncryptKey_picData(K1, " + kPictureHex + ")"}},
      {"0 without picture", AccountReply::withStatus(0).captcha("K2", {}), {}},
      {"another seq", AccountReply::faulty(Fault::WrongSeq), {"onRefreshAuthCodeError(" + kError102 + ")"}},
  };
  expectRows(
      client, 2, 7, [&] { client->refreshAuthCodeWithEncryptKey("K0"); }, rows);
  EXPECT_EQ(client->copyOfTLVInfo().encryptKey, "K0") << "the last row's picture request keeps the key it sent";
  EXPECT_TRUE(registration->calls.empty());

  const auto request = received(2, 7);
  EXPECT_EQ(request.details["recordTypes"], kit::Value::array({0x8, 0x12}));
  EXPECT_EQ(request.details["records"]["0x12"]["encryptKey"].asString(), "K0");
  EXPECT_EQ(request.details["records"]["0x12"]["authCode"].asString(), "0");

  // The registration picture: the same command on its own delegate.
  recorder->calls.clear();
  accounts->script(2, 7, AccountReply::withStatus(0).captcha("R1", kPicture));
  client->refreshRegisterAuthCodeWithEncryptKey("R0");
  settle();
  EXPECT_EQ(registration->calls,
            std::vector<std::string>{"onRefreshAuthCodeSuccessWithEncryptKey_picData(R1, " + kPictureHex + ")"});
  EXPECT_TRUE(recorder->calls.empty());
  EXPECT_EQ(client->copyOfTLVInfo().encryptKey, "R1");
}

TEST_F(PXLoginCommandFamily, TheNewCaptchaKeyIsStoredBeforeTheDelegateHearsOfIt) {
  auto client = makeClient();
  auto reader = std::make_shared<KeyReader>();
  reader->client = client;
  client->setRefreshAuthCodeDelegate(reader);
  accounts->script(2, 7, AccountReply::withStatus(0).captcha("K-NEW", kPicture));
  client->refreshAuthCodeWithEncryptKey("K-OLD");
  ASSERT_TRUE(harness().pumpUntil([&] { return reader->keyWhenCalled.has_value(); }));
  EXPECT_EQ(reader->keyWhenCalled, "K-NEW");
}

TEST_F(PXLoginCommandFamily, NeedAuthCodeStatusTable) {
  auto client = makeClient();
  expectRows(client, 4, 8, [&] { client->needAuthCode(); },
             {
                 {"0", AccountReply::withStatus(0), {"onNoNeedAuthCode()"}},
                 {"3",
                  AccountReply::withStatus(3).captcha("K3", kPicture),
                  {"onNeedAuthCodeSuccessWithEncryptKey_picData(K3, " + kPictureHex + ")"}},
                 {"3 without picture", AccountReply::withStatus(3).captcha("K4", {}), {}},
                 {"5", AccountReply::withStatus(5).error(5, "x"), {"onNeedAuthCodeFailed_errorMessage(5, x)"}},
                 {"dropped", AccountReply::faulty(Fault::Dropped), {"onNeedAuthCodeError(" + kError101 + ")"}},
             });
  EXPECT_EQ(client->copyOfTLVInfo().encryptKey, "K4");
  EXPECT_EQ(received(4, 8).details["recordTypes"], kit::Value::array({0x4, 0x8}));
}

TEST_F(PXLoginCommandFamily, SmsCommandStatusTables) {
  auto client = makeClient();
  expectRows(
      client, 4, 1, [&] { client->getMessagePasswordWithPhoneNumber("13800000000"); },
      {
          {"23",
           AccountReply::withStatus(23).limitTime(120).error(23, "later"),
           {"onGetMessagePasswordLimitTime_errorMessage(120, later)"}},
          {"0",
           AccountReply::withStatus(0).messagePwdExpireTime(300),
           {"onGetMessagePasswordSuccessWithExpireTime(300)"}},
          {"5", AccountReply::withStatus(5), {"onGetMessagePasswordFailed_errorMessage(5, nil)"}},
          {"empty body", AccountReply::faulty(Fault::EmptyBody), {"onGetMessagePasswordError(" + kError102 + ")"}},
      });
  expectRows(
      client, 4, 4, [&] { client->getMessageCodeWithPhoneNumber("13800000000"); },
      {
          {"0", AccountReply::withStatus(0).messagePwdExpireTime(300), {"onGetMessageCodeSuccessWithExpireTime(300)"}},
          {"5",
           AccountReply::withStatus(5).messagePwdExpireTime(300).limitTime(30).error(5, "x"),
           {"onGetMessageCodeFailed_errorMessage_expireTime_limitTime(5, x, 300, 30)"}},
      });
  expectRows(
      client, 4, 7, [&] { client->unbindPhoneNumber("13800000000"); },
      {
          {"0", AccountReply::withStatus(0).messagePwdExpireTime(60), {"onUnbindPhoneSuccessWithExpireTime(60)"}},
          {"5",
           AccountReply::withStatus(5).limitTime(9),
           {"onUnbindPhoneFailed_errorMessage_expireTime_limitTime(5, nil, 0, 9)"}},
      });
  expectRows(client, 4, 5, [&] { client->verifyMessageCode_phoneNumber("123456", "13800000000"); },
             {
                 {"0", AccountReply::withStatus(0), {"onVerifyMessageCodeSuccess()"}},
                 {"5",
                  AccountReply::withStatus(5).error(5, "bad code"),
                  {"onVerifyMessageCodeFailed_errorMessage(5, bad code)"}},
             });
  expectRows(client, 11, 1, [&] { client->requestMessagePwd("13800000000"); },
             {
                 {"0", AccountReply::withStatus(0), {"onRequestMessagePwdSuccess()"}},
                 {"5", AccountReply::withStatus(5), {"onRequestMessagePwdFailed_errorMessage(5, nil)"}},
             });
  const kit::Value code = received(4, 5).details;
  EXPECT_EQ(code["recordTypes"], kit::Value::array({0x4, 0x8, 0x19, 0x1a}));
  EXPECT_EQ(code["records"]["0x19"]["phoneNumber"].asString(), "13800000000");
  EXPECT_EQ(code["records"]["0x1a"]["messagePwdSha256"].asString(), sha256("123456"));
  EXPECT_EQ(received(4, 1).details["recordTypes"], kit::Value::array({0x4, 0x8, 0x19}));
}

TEST_F(PXLoginCommandFamily, PhoneNumberAndCaptchaTestLeavesTheKeyToItsCaller) {
  auto client = makeClient();
  expectRows(
      client, 4, 3, [&] { client->verifyPhoneNumber_authCode_encryptKey("138", "abcd", "K0"); },
      {
          {"0", AccountReply::withStatus(0), {"onVerifyCodeAndPhoneSuccess()"}},
          {"6",
           AccountReply::withStatus(6).captcha("K1", kPicture).messagePwdExpireTime(60).limitTime(30).error(6, "again"),
           {"onVerifyCodeAndPhoneFailed_errorMessage_encryptedKey_picData_expireTime_limitTime(6, again, K1, " +
            kPictureHex + ", 60, 30)"}},
          {"dropped", AccountReply::faulty(Fault::Dropped), {"onVerifyCodeAndPhoneError(" + kError101 + ")"}},
      });
  EXPECT_EQ(client->copyOfTLVInfo().encryptKey, "K0");
  EXPECT_EQ(received(4, 3).details["records"]["0x12"]["authCode"].asString(), "abcd");

  client->verifyPhoneNumber_authCode_encryptKey("138", "abcd", std::nullopt);
  EXPECT_EQ(received(4, 3, 4).details["recordTypes"], kit::Value::array({0x4, 0x8, 0x19}));
}

TEST_F(PXLoginCommandFamily, PhoneAccountsLogInUnderThePhoneNumber) {
  auto client = makeClient();
  accounts->script(4, 2, AccountReply::withStatus(0).pin("PIN-R").a2(bytes("A2-R")));
  client->registerWithPhoneNumber_messagePassword("13800000000", "sms-pw");
  settle();
  EXPECT_EQ(recorder->calls, std::vector<std::string>{"onRegisterPhoneSuccess()"});
  EXPECT_EQ(Store::getAccount(), "13800000000");
  EXPECT_EQ(Store::getPassword(), "sms-pw");
  EXPECT_EQ(client->account(), "13800000000");

  accounts->script(4, 6, AccountReply::withStatus(0).pin("PIN-S").a2(bytes("A2-S")));
  client->setLoginPassword_phoneNumber("new-pw", "13900000000");
  settle();
  EXPECT_EQ(recorder->calls.back(), "onSetPasswordSuccess()");
  EXPECT_EQ(Store::getAccount(), "13900000000");
  EXPECT_EQ(Store::getPassword(), "new-pw");
  EXPECT_EQ(Store::getPIN(), "PIN-S");
  EXPECT_EQ(client->copyOfTLVInfo().tgtA2, bytes("A2-S"));

  accounts->script(4, 6, AccountReply::withStatus(9).error(9, "weak"));
  client->setLoginPassword_phoneNumber("x", "13900000000");
  settle();
  EXPECT_EQ(recorder->calls.back(), "onSetPasswordFailed_errorMessage(9, weak)");
  EXPECT_EQ(Store::getPassword(), "new-pw");
}

TEST_F(PXLoginCommandFamily, AnSmsLoginKeepsTheAccountLoginInTheKeychain) {
  auto client = makeClient();
  logInFirst(client);
  accounts->script(11, 2, AccountReply::withStatus(0).pin("PIN-M").a2(bytes("A2-M")));
  client->loginWithPhoneNumber_MessagePwd("13800000000", "654321");
  settle();
  EXPECT_EQ(recorder->calls, std::vector<std::string>{"onMessagePwdLoginSuccess()"});
  EXPECT_EQ(Store::getAccount(), "alice");
  EXPECT_EQ(Store::getPassword(), "pw");
  EXPECT_EQ(Store::getPIN(), "PIN-M");
  EXPECT_EQ(client->account(), "alice");

  accounts->script(11, 2, AccountReply::withStatus(4).error(4, "wrong"));
  client->loginWithPhoneNumber_MessagePwd("", "");
  settle();
  EXPECT_EQ(recorder->calls.back(), "onMessagePwdLoginFailed_errorMessage(4, wrong)");
  EXPECT_EQ(received(11, 2, 2).details["records"]["0x19"]["phoneNumber"].asString(), "13800000000")
      << "an empty number keeps the last one";
}

TEST_F(PXLoginCommandFamily, NeedMRegisterStatusTable) {
  auto client = makeClient();
  expectRows(client, 4, 9, [&] { client->needMRegister(); },
             {
                 {"0",
                  AccountReply::withStatus(0).welcomeUrl("http://register"),
                  {"onNeedMRegisterSuccessWithJumpurl(http://register)"}},
                 {"5, status not passed", AccountReply::withStatus(5).error(5, "x"), {"onNeedMRegisterfail()"}},
                 {"dropped, delivered while the worker waits",
                  AccountReply::faulty(Fault::Dropped),
                  {"onNeedMRegisterError(" + kError101 + ")"}},
             });
}

// ---- QR code -----------------------------------------------------------------------

TEST_F(PXLoginCommandFamily, QRCodeScannedStatusTable) {
  auto client = makeClient();
  const std::string failed = "onQRCodeKeyFailed_errorMessage_qrCodeScannedTips_type(";
  expectRows(client, 7, 3, [&] { client->confirmQRCodeScanned("QR-1"); },
             {
                 {"0",
                  AccountReply::withStatus(0).tips("confirm on the PC").buttionTips("Log in").qrType(2),
                  {"onQRCodeKeyScannedSuccess_buttionTips_type(confirm on the PC, Log in, 2)"}},
                 {"54 with error code 54",
                  AccountReply::withStatus(54).error(54, "expired").tips("scan again").qrType(1),
                  {failed + "54, expired, scan again, 1)"}},
                 {"1 with error code 55",
                  AccountReply::withStatus(1).error(55, "used").tips("t").qrType(4),
                  {failed + "1, used, t, 4)"}},
                 {"1 with error code 0",
                  AccountReply::withStatus(1).error(0, "m").tips("t").qrType(4),
                  {failed + "1, m, nil, 3)"}},
                 {"54 with error code 0", AccountReply::withStatus(54).tips("t"), {failed + "54, nil, nil, 3)"}},
                 {"7 with error code 54",
                  AccountReply::withStatus(7).error(54, "m").tips("t").qrType(4),
                  {failed + "7, m, nil, 3)"}},
                 {"dropped", AccountReply::faulty(Fault::Dropped), {"onQRCodeKeyError(" + kError101 + ")"}},
             });
  const kit::Value request = received(7, 3).details;
  EXPECT_EQ(request["recordTypes"], kit::Value::array({0x4, 0x8, 0x24}));
  EXPECT_EQ(request["records"]["0x24"]["qrCodeKey"].asString(), "QR-1");
}

TEST_F(PXLoginCommandFamily, QRCodeConfirmAndCancelStatusTables) {
  auto client = makeClient();
  logInFirst(client);
  client->confirmQRCodeScanned("QR-A");
  settle();
  expectRows(client, 7, 6, [&] { client->confirmQRCodeloginCanceled("QR-B"); },
             {
                 {"0", AccountReply::withStatus(0), {"onQRCodeCancelLoginSuccess()"}},
                 {"55 with error code 55",
                  AccountReply::withStatus(55).error(55, "gone").tips("t").qrType(9),
                  {"onQRCodeCancelLoginFailed_errorMessage_tips_type(55, gone, t, 9)"}},
                 {"8",
                  AccountReply::withStatus(8).tips("t"),
                  {"onQRCodeCancelLoginFailed_errorMessage_tips_type(8, nil, nil, 3)"}},
             });
  recorder->calls.clear();
  expectRows(client, 7, 4, [&] { client->confirmQRCodeLogined(); },
             {
                 {"0", AccountReply::withStatus(0), {"onQRCodeConfirmLoginSuccess()"}},
                 {"54",
                  AccountReply::withStatus(54).error(0, "late").tips("t").qrType(5),
                  {"onQRCodeConfirmLoginFailed_errorMessage_tips_type(54, late, t, 5)"}},
                 {"1",
                  AccountReply::withStatus(1).error(54, "m").tips("t").qrType(5),
                  {"onQRCodeConfirmLoginFailed_errorMessage_tips_type(1, m, nil, 3)"}},
                 {"dropped", AccountReply::faulty(Fault::Dropped), {"onQRCodeConfirmLoginError(" + kError101 + ")"}},
             });
  // The confirmation carries the key of the last cancel and the stored ticket.
  const kit::Value confirm = received(7, 4).details;
  EXPECT_EQ(confirm["recordTypes"], kit::Value::array({0x4, 0x8, 0xa, 0x10, 0x24}));
  EXPECT_EQ(confirm["records"]["0x24"]["qrCodeKey"].asString(), "QR-B");
  EXPECT_EQ(confirm["records"]["0xa"]["tgtA2"].asString(), kit::Hex::encode(bytes("A2-1")));
  EXPECT_EQ(confirm["records"]["0x10"]["pin"].asString(), "PIN-1");
}

// ---- ticket, jump token, reports ----------------------------------------------------

TEST_F(PXLoginCommandFamily, ATicketRefreshReplacesOnlyTheTicket) {
  auto client = makeClient();
  logInFirst(client);
  harness().clock().advance(5000);
  accounts->script(3, 2, AccountReply::withStatus(7).error(7, "no"));
  accounts->script(3, 2, AccountReply::withStatus(0).pin("IGNORED").a2(bytes("A2-2")).intervals(60, 120));
  client->refreshTGTWithA2_pin({}, std::nullopt);
  settle();
  EXPECT_EQ(recorder->calls, std::vector<std::string>{"onRefreshTGTFailed_errorMessage(7, no)"});
  EXPECT_EQ(Store::getA2(), bytes("A2-1")) << "a failed refresh changes nothing stored";

  client->refreshTGTWithA2_pin({}, std::nullopt);
  settle();
  EXPECT_EQ(recorder->calls.back(), "onRefreshTGTSuccess()");
  EXPECT_EQ(Store::getAccount(), "alice");
  EXPECT_EQ(Store::getPassword(), "pw");
  EXPECT_EQ(Store::getPIN(), "PIN-1");
  EXPECT_EQ(Store::getA2(), bytes("A2-2"));
  EXPECT_EQ(Store::getA2CreateTime(), kit::Date::now());
  EXPECT_EQ(Store::getA2RefreshInterval(), 60);
  EXPECT_EQ(Store::getA2ExpiredInterval(), 120);
  const PXLoginTGTInfo ticket = client->a2Info();
  EXPECT_EQ(ticket.pin, "PIN-1");
  EXPECT_EQ(ticket.a2, bytes("A2-2"));
  EXPECT_EQ(ticket.a2CreateTime, kit::Date::now());
  EXPECT_FALSE(client->keychainHelper()->a2NeedRefresh()) << "the clock restarts with the new ticket";
  EXPECT_EQ(client->copyOfTLVInfo().tgtA2, bytes("A2-2"));
  EXPECT_EQ(client->account(), "alice");
  EXPECT_EQ(received(3, 2).details["recordTypes"], kit::Value::array({0x10, 0x8, 0xa}));
}

// PIN length, PIN, app id, token length, token; URL-safe Base64 unpadded.
std::string expectedJumpToken(const std::string& pin, const std::string& token) {
  kit::Bytes raw = {0, static_cast<std::uint8_t>(pin.size())};
  raw.insert(raw.end(), pin.begin(), pin.end());
  raw.insert(raw.end(), {0x00, 0xC4, 0, static_cast<std::uint8_t>(token.size())});
  raw.insert(raw.end(), token.begin(), token.end());
  return kit::Base64::encode(raw, {kit::Base64::Alphabet::UrlSafe, false});
}

TEST_F(PXLoginCommandFamily, JumpTokenStatusTable) {
  auto client = makeClient(/*develop=*/true);
  logInFirst(client);
  expectRows(
      client, 2, 9, [&] { client->requestJumpToken("http://oa.example.com/page"); },
      {
          {"0",
           AccountReply::withStatus(0).token(bytes("TOK")).appToH5Url("http://oa.example.com/page?t=1"),
           {"onJumpTokenSuccess_url(" + expectedJumpToken("PIN-1", "TOK") + ", http://oa.example.com/page?t=1)"}},
          {"0 without token", AccountReply::withStatus(0).appToH5Url("http://x"), {}},
          {"6", AccountReply::withStatus(6).error(6, "no"), {"onJumpTokenFailed_errorMessage(6, no)"}},
          {"dropped", AccountReply::faulty(Fault::Dropped), {"onJumpTokenError(" + kError101 + ")"}},
      });
  const kit::Value request = received(2, 9).details;
  EXPECT_EQ(request["recordTypes"], kit::Value::array({0x10, 0x8, 0xa, 0x17}));
  EXPECT_EQ(request["records"]["0x17"]["url"].asString(), "http://oa.example.com/page");
  EXPECT_EQ(request["records"]["0x10"]["pin"].asString(), "PIN-1");

  // An empty PIN: the bytes start with a length of 0, then the app id.
  client->logout();
  settle();
  recorder->calls.clear();
  accounts->script(2, 9, AccountReply::withStatus(0).token(bytes("T2")));
  client->requestJumpToken("http://p");
  ASSERT_TRUE(waitForCalls(1));
  EXPECT_EQ(recorder->calls[0], "onJumpTokenSuccess_url(" + expectedJumpToken("", "T2") + ", nil)");
  EXPECT_EQ(expectedJumpToken("", "T2").substr(0, 4), "AAAA");
}

TEST_F(PXLoginCommandFamily, TheJumpTokenGoesOverPlainHttpFromTheStart) {
  // A production login address on the plain listener, so the scheme the
  // command picks decides whether it arrives at all.
  kit::BuildSettings::override(PXLoginServiceBase::kAccountHostSetting, hostOf(server->baseUrl(ListenerKind::Outer)));
  auto client = makeClient();
  accounts->script(2, 9, AccountReply::withStatus(0).token(bytes("T")));
  client->requestJumpToken("http://p");
  ASSERT_TRUE(waitForCalls(1));
  EXPECT_EQ(received(2, 9).listener, ListenerKind::Outer);
  EXPECT_EQ(recorder->calls[0].rfind("onJumpTokenSuccess_url(", 0), 0u) << recorder->calls[0];
  EXPECT_EQ(server->requests().named("applogin_v2/2/9").size(), 1u);
}

// Both reports travel as plain Base64 to the monitor: the GUID, the device
// and client facts, the PIN and the account name can be read on the way.
TEST_F(PXLoginCommandFamily, TheOnlineReportIsAPlainPacketToTheMonitor) {
  auto client = makeClient();
  logInFirst(client);
  client->reportOnlineType(7);
  const auto report = waitFor(1, "online_report/0/2");
  ASSERT_EQ(report.size(), 1u);
  EXPECT_EQ(report[0].listener, ListenerKind::Outer);
  const kit::Value& facts = report[0].details;
  EXPECT_FALSE(facts["encrypted"].asBool());
  EXPECT_EQ(facts["recordTypes"], kit::Value::array({0x4, 0x8, 0x10, 0x14, 0x18}));
  EXPECT_EQ(facts["records"]["0x14"]["reportType"].asInteger(), 7);
  EXPECT_EQ(facts["records"]["0x10"]["pin"].asString(), "PIN-1");
  EXPECT_EQ(facts["records"]["0x18"]["account"].asString(), "alice");
  EXPECT_EQ(facts["records"]["0x4"]["guid"].asString(), Store::getGUID());
  settle();
  EXPECT_TRUE(server->requests().named("login_report/0/2").empty()) << "a report is not reported";
  EXPECT_TRUE(recorder->calls.empty());
}

}  // namespace
