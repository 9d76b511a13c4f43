#include <gtest/gtest.h>

#include "LoginSdkTestSupport.h"
#include "crypto/Digest.h"
#include "loginsdk/PXLoginServiceFactory.h"
#include "loginsdk/PXLoginTLVInfo.h"

namespace {

using namespace loginsdktest;
using loopback::AccountReply;
using loopback::ListenerKind;
using Fault = loopback::AccountReply::Fault;

class PXLoginTransport : public LoginSdkTest {};

std::vector<std::int64_t> recordTypes(const loopback::RecordedRequest& request) {
  std::vector<std::int64_t> types;
  const kit::Value& list = request.details["recordTypes"];
  for (std::size_t i = 0; i < list.count(); ++i) types.push_back(list[i].asInteger());
  return types;
}

TEST_F(PXLoginTransport, ProductionLoginIsAnEncryptedPostToTheHttpsEndpoint) {
  auto client = makeClient();
  accounts->script(2, 6, AccountReply::withStatus(0).pin("PIN").a2(bytes("A2")).intervals(3600, 86400));
  client->quickLogin();
  ASSERT_TRUE(waitForCalls(1));

  const auto login = received(2, 6);
  EXPECT_EQ(login.listener, ListenerKind::Https);
  EXPECT_EQ(login.method, "POST");
  EXPECT_EQ(login.header("Content-Type"), "application/x-www-form-urlencoded; charset=utf-8");
  EXPECT_EQ(login.header("User-Agent"), "iOS PXLoginSDK 1.3.4");
  EXPECT_EQ(login.header("Content-Length"), std::to_string(login.body.size()));
  EXPECT_FALSE(login.refused) << login.reason;
  const kit::Value& facts = login.details;
  EXPECT_TRUE(facts["encrypted"].asBool());
  EXPECT_TRUE(facts["keyIsAlphanumeric"].asBool());
  EXPECT_TRUE(facts["lengthMatches"].asBool());
  EXPECT_EQ(facts["seq"].asInteger(), client->copyOfTLVInfo().seq);
  EXPECT_EQ(facts["uid"].asInteger(), 0);
  EXPECT_EQ(facts["appID"].asInteger(), 196);
  EXPECT_EQ(facts["version"].asInteger(), 0x0111);
  EXPECT_EQ(facts["status"].asInteger(), 0);
  EXPECT_EQ(recordTypes(login), (std::vector<std::int64_t>{0x2, 0x4, 0x8}));

  const auto report = waitFor(1, "login_report/2/6");
  ASSERT_EQ(report.size(), 1u);
  EXPECT_EQ(report[0].listener, ListenerKind::Outer);
  EXPECT_FALSE(report[0].details["encrypted"].asBool());
  EXPECT_EQ(report[0].header("User-Agent"), "iOS PXLoginSDK 1.3.4");
  EXPECT_EQ(recordTypes(report[0]), (std::vector<std::int64_t>{0x4, 0x8, 0x10, 0x13, 0x18}));
  EXPECT_EQ(report[0].details["records"]["0x13"]["replyCode"].asInteger(), 0);
  EXPECT_EQ(recorder->calls, (std::vector<std::string>{"onQuickLoginSuccess()"}));
}

TEST_F(PXLoginTransport, DevelopmentSendsEverythingToTheTestAddressOverHttp) {
  auto client = makeClient(/*develop=*/true);
  client->quickLogin();
  ASSERT_TRUE(waitForCalls(1));
  EXPECT_EQ(received(2, 6).listener, ListenerKind::Inner);
  const auto report = waitFor(1, "login_report/2/6");
  ASSERT_EQ(report.size(), 1u);
  EXPECT_EQ(report[0].listener, ListenerKind::Inner);
}

// The report after each command carries the reply's status, or 255 when
// there was no usable reply; the command's delegate learns which.
TEST_F(PXLoginTransport, EveryOutcomeIsReportedWithItsReplyCode) {
  struct Case {
    const char* what;
    AccountReply reply;
    std::string call;
    std::int64_t replyCode;
  };
  std::vector<Case> cases = {
      {"status 5", AccountReply::withStatus(5).error(5, "busy line"), "onQuickLoginFailed_errorMessage(5, busy line)",
       5},
      {"HTTP 500, well-formed body", AccountReply::withStatus(0).withHttpStatus(500), "onQuickLoginSuccess()", 0},
      {"another seq", AccountReply::faulty(Fault::WrongSeq), "onQuickLoginError(" + kError102 + ")", 255},
      {"another key", AccountReply::faulty(Fault::AnotherKey), "onQuickLoginError(" + kError102 + ")", 255},
      {"empty body", AccountReply::faulty(Fault::EmptyBody), "onQuickLoginError(" + kError102 + ")", 255},
      {"unlisted record 0x24", AccountReply::withStatus(0).pin("P").record(0x24, bytes("key")),
       "onQuickLoginError(" + kError102 + ")", 255},
      {"connection dropped", AccountReply::faulty(Fault::Dropped), "onQuickLoginError(" + kError101 + ")", 255},
  };
  auto client = makeClient();
  for (std::size_t i = 0; i < cases.size(); ++i) {
    recorder->calls.clear();
    accounts->script(2, 6, cases[i].reply);
    client->quickLogin();
    ASSERT_TRUE(waitForCalls(1)) << cases[i].what;
    const auto reports = waitFor(i + 1, "login_report/2/6");
    ASSERT_EQ(reports.size(), i + 1) << cases[i].what;
    EXPECT_EQ(recorder->calls, std::vector<std::string>{cases[i].call}) << cases[i].what;
    EXPECT_EQ(reports[i].details["records"]["0x13"]["replyCode"].asInteger(), cases[i].replyCode) << cases[i].what;
    EXPECT_FALSE(client->requestBlocked()) << cases[i].what;
  }
  EXPECT_TRUE(recorder->allOnMainThread);
}

// The account and password must not be sent again where anyone can read
// them: an empty HTTPS answer fails, with one request only.
TEST_F(PXLoginTransport, AnEmptyHttpsAnswerIsNotRetriedOverPlainHttp) {
  auto client = makeClient();
  accounts->script(2, 6, AccountReply::faulty(Fault::EmptyBody));
  client->loginWithAccount_password("alice", "secret");
  ASSERT_TRUE(waitForCalls(1));
  settle();
  EXPECT_EQ(recorder->calls, std::vector<std::string>{"onVerifyError(" + kError102 + ")"});
  const auto logins =
      server->requests().matching([](const loopback::RecordedRequest& r) { return r.path == "/applogin_v2"; });
  ASSERT_EQ(logins.size(), 1u);
  EXPECT_EQ(logins[0].listener, ListenerKind::Https);
}

TEST_F(PXLoginTransport, APacketTooLongForItsLengthFieldIsNotSent) {
  auto client = makeClient();
  client->loginWithAccount_password_authCode_encryptKey(std::string(40000, 'a'), "pw", std::nullopt, std::nullopt);
  ASSERT_TRUE(waitForCalls(1));
  EXPECT_EQ(recorder->calls, std::vector<std::string>{"onVerificationError(" + kError100 + ")"});

  // Nothing went out for it, not even a report: the next login is the first.
  recorder->calls.clear();
  client->loginWithAccount_password_authCode_encryptKey("alice", "pw", std::nullopt, std::nullopt);
  ASSERT_TRUE(waitForCalls(1));
  settle();
  EXPECT_EQ(server->requests().named("applogin_v2/2/6").size(), 1u);
  EXPECT_EQ(server->requests().named("login_report/2/6").size(), 1u);
}

TEST_F(PXLoginTransport, OneClientKeepsItsSeqAndTwoClientsDiffer) {
  auto first = makeClient();
  first->needAuthCode();
  ASSERT_TRUE(waitForCalls(1));
  first->needMRegister();
  ASSERT_TRUE(waitForCalls(2));
  const auto a = received(4, 8).details["seq"].asInteger();
  const auto b = received(4, 9).details["seq"].asInteger();
  EXPECT_EQ(a, b);
  EXPECT_EQ(a, first->copyOfTLVInfo().seq);
  const auto report = waitFor(1, "login_report/4/8");
  ASSERT_EQ(report.size(), 1u);
  EXPECT_EQ(report[0].details["seq"].asInteger(), a);

  auto second = makeClient();
  EXPECT_NE(second->copyOfTLVInfo().seq, first->copyOfTLVInfo().seq);
}

TEST_F(PXLoginTransport, TheThreeAccountLoginsSendTheSameRecords) {
  auto client = makeClient();
  client->quickLogin();
  ASSERT_TRUE(waitForCalls(1));
  client->loginWithAccount_password("alice", "secret");
  ASSERT_TRUE(waitForCalls(2));
  client->loginWithAccount_password_authCode_encryptKey("alice", "secret", "x7k2", "KEY-1");
  ASSERT_TRUE(waitForCalls(3));

  const auto quick = received(2, 6, 1), account = received(2, 6, 2), captcha = received(2, 6, 3);
  EXPECT_EQ(recordTypes(quick), (std::vector<std::int64_t>{0x2, 0x4, 0x8}));
  EXPECT_EQ(recordTypes(account), (std::vector<std::int64_t>{0x2, 0x4, 0x8}));
  EXPECT_EQ(recordTypes(captcha), (std::vector<std::int64_t>{0x2, 0x4, 0x8, 0x12}));
  EXPECT_EQ(account.details["records"]["0x2"]["account"].asString(), "alice");
  EXPECT_EQ(account.details["records"]["0x2"]["passwordSha256"].asString(),
            kit::Digest::hexOf(kit::Digest::Algorithm::Sha256, "secret"));
  EXPECT_EQ(captcha.details["records"]["0x12"]["encryptKey"].asString(), "KEY-1");
  EXPECT_EQ(captcha.details["records"]["0x12"]["authCode"].asString(), "x7k2");
}

TEST(PXLoginServiceFactory, MapsServiceTypesToTheirWireCommands) {
  struct Case {
    std::int32_t type;
    std::int16_t mainCmd, subCmd;
  };
  const Case table[] = {{2, 0, 2},  {36, 2, 6},  {37, 2, 6}, {38, 2, 6},   {39, 2, 7},  {40, 2, 7},
                        {41, 2, 9}, {50, 3, 2},  {51, 3, 3}, {65, 4, 1},   {66, 4, 2},  {67, 4, 3},
                        {68, 4, 4}, {69, 4, 5},  {70, 4, 6}, {71, 4, 7},   {72, 4, 8},  {73, 4, 9},
                        {81, 5, 1}, {84, 5, 4},  {87, 5, 7}, {88, 5, 8},   {89, 5, 9},  {96, 7, 3},
                        {97, 7, 4}, {98, 2, 12}, {99, 7, 6}, {177, 11, 1}, {178, 11, 2}};
  auto state = std::make_shared<PXLoginTLVInfo>();
  for (const Case& c : table) {
    auto command = PXLoginServiceFactory::serviceWithType_tlvInfo(c.type, state);
    ASSERT_NE(command, nullptr) << c.type;
    EXPECT_EQ(command->serviceType(), c.type);
    EXPECT_EQ(command->mainCmd(), c.mainCmd) << c.type;
    EXPECT_EQ(command->subCmd(), c.subCmd) << c.type;
    EXPECT_EQ(command->tlvInfo(), state);
  }
  for (const std::int32_t unknown : {0, 1, 3, 42, 100, 176, 179}) {
    EXPECT_EQ(PXLoginServiceFactory::serviceWithType_tlvInfo(unknown, state), nullptr) << unknown;
  }
  auto report = PXLoginServiceFactory::loginReportServiceWithTLVInfo_cmd_subCmd(state, 7, 4);
  EXPECT_EQ(report->serviceType(), 1);
  EXPECT_EQ(report->mainCmd(), 7);
  EXPECT_EQ(report->subCmd(), 4);
}

}  // namespace
