// The numbered requests against the loopback server: every pace's address
// and body as the server received it, the result list each reply lands in,
// the sign-in key handed out by getRandomNum, two requests in flight on one
// object, cancelling, the network-kind refusals, transport failures and the
// forced logout.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/DesEncryption.h"
#include "core/KTLOBaseUtilityHelper.h"
#include "core/NetworkRequest.h"
#include "core/PublicMethods.h"
#include "core/UTF8Transcoding.h"
#include "foundation/BuildSettings.h"
#include "foundation/UserDefaults.h"
#include "net/Reachability.h"
#include "server/Server.h"
#include "server/numbered/NumberedRequests.h"
#include "shell/AppDelegate.h"
#include "shell/CheckNetwork.h"
#include "shell/warningColumn.h"
#include "testing/AppHarness.h"
#include "tests/support/LaunchedApp.h"
#include "testing/UiDriver.h"
#include "ui/AlertView.h"
#include "ui/Application.h"
#include "ui/ProgressHUD.h"
#include "ui/ViewController.h"
#include "ui/Window.h"

using kit::Value;
using kit::testing::AppHarness;
using kit::testing::UiDriver;
using loopback::ListenerKind;
using loopback::Reply;

namespace {

constexpr const char* kUser = "zhangwei";
constexpr const char* kKey = "k3yOfZhangwei";
constexpr const char* kUdid = "UDID-0001";
const std::string kTail = std::string("&userName=") + kUser + "&equipNo=" + kUdid;

kit::UserDefaults& defaults() { return kit::UserDefaults::standardUserDefaults(); }

struct ListName {
  const char* name;
  NetworkRequest::Results NetworkRequest::*list;
};

const ListName kLists[] = {
    {"dakaTimeArray", &NetworkRequest::dakaTimeArray},
    {"TokenArray", &NetworkRequest::TokenArray},
    {"KeyArray", &NetworkRequest::KeyArray},
    {"loginInArray", &NetworkRequest::loginInArray},
    {"theNewLoginInArray", &NetworkRequest::theNewLoginInArray},
    {"gerNumberArray", &NetworkRequest::gerNumberArray},
    {"theNewLoginAgenInArray", &NetworkRequest::theNewLoginAgenInArray},
    {"homeArray", &NetworkRequest::homeArray},
    {"currentDateArray", &NetworkRequest::currentDateArray},
    {"serverdataArray", &NetworkRequest::serverdataArray},
    {"DaKaRecordArray", &NetworkRequest::DaKaRecordArray},
    {"FeedbackArray", &NetworkRequest::FeedbackArray},
    {"upUserIconeArray", &NetworkRequest::upUserIconeArray},
    {"reviewUpdateArray", &NetworkRequest::reviewUpdateArray},
    {"checkBindingFuLiJuanArray", &NetworkRequest::checkBindingFuLiJuanArray},
    {"getFuLiJuanArray", &NetworkRequest::getFuLiJuanArray},
    {"balanceFuLiJuanArray", &NetworkRequest::balanceFuLiJuanArray},
    {"BindingFuLiJuanArray", &NetworkRequest::BindingFuLiJuanArray},
    {"addressListArray", &NetworkRequest::addressListArray},
    {"addressDetailArray", &NetworkRequest::addressDetailArray},
    {"informationArray", &NetworkRequest::informationArray},
    {"NewsArray", &NetworkRequest::NewsArray},
};

// Every notification of every result list, as a screen's observers see them.
class Watch {
 public:
  void attach(NetworkRequest& request) {
    for (const ListName& l : kLists) {
      std::string name = l.name;
      (request.*l.list).addObserver([this, name](const std::optional<Parameter::Array>& value) {
        seen_[name].push_back(value);
      });
    }
  }
  std::size_t count(const std::string& name) const {
    auto it = seen_.find(name);
    return it == seen_.end() ? 0 : it->second.size();
  }
  std::size_t total() const {
    std::size_t n = 0;
    for (const auto& [name, values] : seen_) n += values.size();
    return n;
  }
  const std::optional<Parameter::Array>& last(const std::string& name) const { return seen_.at(name).back(); }
  void clear() { seen_.clear(); }

 private:
  std::map<std::string, std::vector<std::optional<Parameter::Array>>> seen_;
};

class RecordingDelegate : public NetworkDelegate {
 public:
  void baseHide(const std::string& pace) override { failures.push_back(pace); }
  void initializeSelf() override { ++initialized; }
  std::vector<std::string> failures;
  int initialized = 0;
};

// Answers only the required operation.
class FailureOnlyDelegate : public NetworkDelegate {
 public:
  void baseHide(const std::string& pace) override { failures.push_back(pace); }
  std::vector<std::string> failures;
};

// The sign-in screens' form: the DES text under the session key, percent-
// encoded, then the account as typed and the device identifier.
std::string loginForm(const std::string& plain, const std::string& key) {
  auto cipher = DesEncryption::encryptUseDES_key(plain, key);
  EXPECT_TRUE(cipher);
  return "encrypt=" + UTF8Transcoding::urlEncodeUsingEncoding(cipher.value_or("")) + "&userName=" + kUser +
         "&equipNo=" + kUdid;
}

class NetworkRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server = testsupport::startServer(testsupport::plainHttpWithoutDemoData(), [](loopback::Server& s) {
      loopback::NumberedRequests::install(s);
      s.seedSession(kUser, kKey);
    });
    ASSERT_TRUE(server);

    ASSERT_TRUE(testsupport::launchApp(*server));
    defaults().setObject_forKey(Value(server->baseUrl(ListenerKind::Outer)), "serverWai");
    defaults().setObject_forKey(Value(server->baseUrl(ListenerKind::Inner)), "serverNei");
    defaults().setObject_forKey(Value(kUser), "userName");
    defaults().setObject_forKey(Value(kUdid), "openUDIDStr");
    defaults().setObject_forKey(Value(kKey), "randomNum");
    defaults().setObject_forKey(Value("1111"), "exit");
    kit::Reachability::setNetworkStatus(kit::NetworkStatus::ReachableViaWiFi);

    window = AppDelegate::shared()->window();
    ASSERT_TRUE(window);
    place = std::make_shared<kit::View>(kit::Rect(0, 64, 320, 504));
    window->addSubview(place);

    request = std::make_shared<NetworkRequest>();
    request->setDelegate(delegate);
    watch.attach(*request);
  }
  void TearDown() override {
    request->connectionPost().cancel();
    if (server) server->stop();
  }

  bool pumpUntil(const std::function<bool()>& condition) { return AppHarness::shared().pumpUntil(condition); }
  // Until nothing of the object is in flight.
  bool settle() {
    return pumpUntil([&] { return request->connectionPost().runningCount() == 0; });
  }
  std::optional<loopback::RecordedRequest> lastRecord() { return server->requests().last(); }

  std::unique_ptr<loopback::Server> server;
  std::shared_ptr<kit::Window> window;
  std::shared_ptr<kit::View> place;
  std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
  Watch watch;
  std::shared_ptr<NetworkRequest> request;
};

struct PaceRow {
  int pace;
  const char* path;
  ListenerKind listener;
  const char* list;  // nullptr: the reply is dropped
};

}  // namespace

class NumberedPaces : public NetworkRequestTest {
 protected:
  using Sender = void (NetworkRequest::*)(int, const std::optional<std::string>&, const std::shared_ptr<kit::Object>&);

  // Sends each pace with a parameter text and without one, and checks what
  // the server received and which list, alone, was told.
  void checkRows(const std::vector<PaceRow>& rows, Sender sender) {
    for (const PaceRow& row : rows) {
      for (const std::optional<std::string>& str : {std::optional<std::string>("a=1"), std::optional<std::string>()}) {
        SCOPED_TRACE("pace " + std::to_string(row.pace) + (str ? " with text" : " without text"));
        watch.clear();
        server->requests().clear();
        ((*request).*sender)(row.pace, str, place);
        ASSERT_TRUE(settle());
        auto received = lastRecord();
        ASSERT_TRUE(received);
        EXPECT_EQ(server->requests().size(), 1u);
        EXPECT_EQ(received->method, "POST");
        EXPECT_EQ(received->path, row.path);
        EXPECT_EQ(received->query, "");
        EXPECT_EQ(received->listener, row.listener);
        const bool noTail = row.pace == 99 || row.pace == 100;
        EXPECT_EQ(received->body, !str ? "" : noTail ? "a=1" : "a=1" + kTail);
        EXPECT_EQ(received->identity.ERP, kUser) << "the identity headers are written";
        if (row.list) {
          EXPECT_EQ(watch.count(row.list), 1u);
          EXPECT_EQ(watch.total(), 1u) << "no other list is told";
          // The refusal envelope has no content object, which gives 101 no list.
          EXPECT_EQ(watch.last(row.list).has_value(), row.pace != 101) << "the server's JSON reply is parsed";
        } else {
          EXPECT_EQ(watch.total(), 0u);
        }
        EXPECT_TRUE(delegate->failures.empty());
      }
    }
  }
};

TEST_F(NumberedPaces, EveryOuterPaceGoesToItsAddressAndFillsItsOwnList) {
  checkRows(
      {
          {88, "/kloMobile/getRandomToken", ListenerKind::Outer, "TokenArray"},
          {99, "/kloMobile/getRandomNum", ListenerKind::Outer, "KeyArray"},
          {100, "/kloMobile/login", ListenerKind::Outer, "loginInArray"},
          {101, "/kloMobile/unionLogin1", ListenerKind::Outer, "theNewLoginInArray"},
          {102, "/kloMobile/getValidateMessge", ListenerKind::Outer, "gerNumberArray"},
          {103, "/kloMobile/unionLogin", ListenerKind::Outer, "theNewLoginAgenInArray"},
          {110, "/kloMobile/menu", ListenerKind::Outer, "homeArray"},
          {120, "/kloMobile/currentDate", ListenerKind::Outer, "serverdataArray"},
          {121, "/kloMobile/daKaLog", ListenerKind::Inner, "currentDateArray"},
          {122, "/kloMobile/kaoqing", ListenerKind::Outer, "DaKaRecordArray"},
          {130, "/kloMobile/opinionFeedback", ListenerKind::Outer, "FeedbackArray"},
          {132, "/kloMobile/version", ListenerKind::Outer, "reviewUpdateArray"},
          {140, "/kloMobile/boundAccount", ListenerKind::Outer, "BindingFuLiJuanArray"},
          {141, "/kloMobile/getKtaccount", ListenerKind::Outer, "checkBindingFuLiJuanArray"},
          {142, "/kloMobile/grantCoupon", ListenerKind::Outer, "getFuLiJuanArray"},
          {143, "/kloMobile/residualAmount", ListenerKind::Outer, "balanceFuLiJuanArray"},
          {150, "/kloMobile/getUserList", ListenerKind::Outer, "addressListArray"},
          {151, "/kloMobile/getUserInfo", ListenerKind::Outer, nullptr},
          {160, "/kloMobile/todoIndex", ListenerKind::Outer, "informationArray"},
          {1007, "/kloMobile/daKaTime", ListenerKind::Outer, "dakaTimeArray"},
      },
      &NetworkRequest::sendMyNetWorkRequest_str_pace);
}

TEST_F(NumberedPaces, EveryInnerPaceGoesToItsAddressAndFillsItsOwnList) {
  checkRows(
      {
          {120, "/kloMobile/currentDate", ListenerKind::Inner, "serverdataArray"},
          {121, "/kloMobile/daKaLog", ListenerKind::Inner, "currentDateArray"},
          {122, "/kloMobile/kaoqing", ListenerKind::Inner, "DaKaRecordArray"},
          {130, "/kloMobile/opinionFeedback", ListenerKind::Outer, "FeedbackArray"},
          {160, "/kloMobile/getNewMbox", ListenerKind::Inner, "informationArray"},
          {161, "/kloMobile/getMboxList", ListenerKind::Inner, "NewsArray"},
          {1007, "/kloMobile/daKaTime", ListenerKind::Inner, "dakaTimeArray"},
      },
      &NetworkRequest::sendMyNetWorkRequest_str_pace1);
}

TEST_F(NumberedPaces, TheDaKaSenderSendsOnlyTheInnerToken) {
  checkRows({{88, "/kloMobile/getRandomToken", ListenerKind::Inner, "TokenArray"}},
            &NetworkRequest::sendMyNetWorkRequestDaKa_str_pace);

  server->requests().clear();
  watch.clear();
  for (int pace : {99, 122, 160}) request->sendMyNetWorkRequestDaKa_str_pace(pace, "a=1", place);
  EXPECT_EQ(request->connectionPost().runningCount(), 0u) << "nothing was started";
  // A later token request is the only one that reaches the server.
  request->sendMyNetWorkRequestDaKa_str_pace(88, std::nullopt, place);
  ASSERT_TRUE(settle());
  EXPECT_EQ(server->requests().size(), 1u);
  EXPECT_EQ(watch.total(), 1u);
  EXPECT_TRUE(delegate->failures.empty());
}

TEST_F(NetworkRequestTest, APaceOutsideTheTablesFailsAtOnceAndSendsNothing) {
  request->sendMyNetWorkRequest_str_pace(999, "a=1", place);
  request->sendMyNetWorkRequest_str_pace1(99, "a=1", place);
  EXPECT_EQ(request->connectionPost().runningCount(), 0u);
  ASSERT_TRUE(pumpUntil([&] { return delegate->failures.size() == 2; }));
  EXPECT_EQ(delegate->failures, (std::vector<std::string>{"999", "99"}));
  EXPECT_EQ(server->requests().size(), 0u);
  EXPECT_EQ(watch.total(), 0u);
}

TEST_F(NetworkRequestTest, MissingUserDefaultsInTheTailAreWrittenAsNull) {
  defaults().removeObjectForKey("userName");
  defaults().removeObjectForKey("openUDIDStr");
  server->script("getRandomToken", Reply::success(Value::dictionary({{"randomToken", "t"}})));
  request->sendMyNetWorkRequest_str_pace(88, "a=1", place);
  ASSERT_TRUE(settle());
  ASSERT_TRUE(lastRecord());
  EXPECT_EQ(lastRecord()->body, "a=1&userName=(null)&equipNo=(null)");
}

TEST_F(NetworkRequestTest, WithoutAStoredOuterAddressTheBuiltInOneIsUsed) {
  defaults().removeObjectForKey("serverWai");
  kit::BuildSettings::override("ServerOuterBase", server->baseUrl(ListenerKind::Outer));
  request->sendMyNetWorkRequest_str_pace(88, std::nullopt, place);
  ASSERT_TRUE(settle());
  ASSERT_TRUE(lastRecord());
  EXPECT_EQ(lastRecord()->path, "/kloMobile/getRandomToken");
  EXPECT_EQ(lastRecord()->listener, ListenerKind::Outer);
  EXPECT_EQ(watch.count("TokenArray"), 1u);
}

TEST_F(NetworkRequestTest, TheKeyOfGetRandomNumOpensTheUsersLaterSealedRequests) {
  // A user the server has never seen signs in.
  const std::string user = "lina";
  defaults().setObject_forKey(Value(user), "userName");
  defaults().removeObjectForKey("randomNum");
  request->sendMyNetWorkRequest_str_pace(99, "userName=" + user + "&equipNo=" + kUdid, place);
  ASSERT_TRUE(settle());
  ASSERT_EQ(watch.count("KeyArray"), 1u);
  const auto& keyRecords = watch.last("KeyArray");
  ASSERT_TRUE(keyRecords && keyRecords->size() == 1);
  EXPECT_EQ(keyRecords->front().errorCode, "0");
  const std::string key = keyRecords->front().randomNum.value_or("");
  ASSERT_FALSE(key.empty());
  EXPECT_EQ(server->sessions().keyFor(user), key);
  defaults().setObject_forKey(Value(key), "randomNum");

  // Token, then the version check sealed under the new key.
  request->sendMyNetWorkRequest_str_pace(88, std::nullopt, place);
  ASSERT_TRUE(settle());
  const auto token = request->TokenArray.get();
  ASSERT_TRUE(token && token->size() == 1 && token->front().randomToken);
  server->script("version", Reply::success(Value::dictionary(
                                {{"versionName", "3.3.0"}, {"forcedMark", "0"}, {"content", "修复已知问题"}})));
  auto sealed = PublicMethods::DESAndMD5_token("type=iphone", *token->front().randomToken);
  ASSERT_TRUE(sealed);
  request->sendMyNetWorkRequest_str_pace(132, *sealed, place);
  ASSERT_TRUE(settle());

  auto opened = server->requests().last("version");
  ASSERT_TRUE(opened);
  EXPECT_FALSE(opened->refused) << opened->reason;
  EXPECT_EQ(opened->userName, user);
  EXPECT_EQ(opened->params, Value::dictionary({{"type", "iphone"}}));
  EXPECT_EQ(opened->token, *token->front().randomToken);
  const auto& update = request->reviewUpdateArray.get();
  ASSERT_TRUE(update && update->size() == 1);
  EXPECT_EQ(update->front().versionName, "3.3.0");
  EXPECT_EQ(update->front().update_content, "修复已知问题");
}

TEST_F(NetworkRequestTest, TwoRequestsInFlightAreEachParsedUnderTheirOwnPace) {
  // The sign-in screen asks for the SMS code and logs in on one object.
  server->script("getValidateMessge",
                 Reply::success(Value::dictionary({{"msg", "验证码已发送至尾号8866的手机"}})));
  server->script("unionLogin", Reply::success(Value::dictionary(
                                   {{"realName", "张伟"}, {"ktAccount", "zw_kt"}, {"sex", "男"}, {"isAttendance", "1"}})));
  const std::string plain = std::string("userName=") + kUser + "&password=pw%21&equipNo=" + kUdid;
  request->sendMyNetWorkRequest_str_pace(102, loginForm(plain, kKey), place);
  request->sendMyNetWorkRequest_str_pace(103, loginForm(plain + "&veriCode=123456", kKey), place);
  EXPECT_EQ(request->connectionPost().runningCount(), 2u);
  ASSERT_TRUE(settle());

  ASSERT_EQ(watch.count("gerNumberArray"), 1u);
  ASSERT_EQ(watch.count("theNewLoginAgenInArray"), 1u);
  EXPECT_EQ(watch.total(), 2u);
  const auto& code = watch.last("gerNumberArray");
  ASSERT_TRUE(code && code->size() == 1);
  EXPECT_EQ(code->front().msg, "验证码已发送至尾号8866的手机");
  const auto& login = watch.last("theNewLoginAgenInArray");
  ASSERT_TRUE(login && login->size() == 1);
  EXPECT_EQ(login->front().realName, "张伟");
  EXPECT_EQ(login->front().msg, std::nullopt);

  auto sms = server->requests().last("unionLogin");
  ASSERT_TRUE(sms);
  EXPECT_FALSE(sms->refused) << sms->reason;
  EXPECT_EQ(sms->params["veriCode"], Value("123456"));
  EXPECT_EQ(sms->body, loginForm(plain + "&veriCode=123456", kKey) + kTail);
}

TEST_F(NetworkRequestTest, CancellingTheConnectionCancelsEveryRequestInFlight) {
  request->sendMyNetWorkRequest_str_pace(130, std::nullopt, place);
  request->sendMyNetWorkRequest_str_pace(102, std::nullopt, place);
  request->revizojavaUpdateImage_type(kit::bytesOf("png"), "0");
  ASSERT_EQ(request->connectionPost().runningCount(), 3u);
  // The server has answered all three; their replies wait on the main loop.
  ASSERT_EQ(server->requests().waitFor(3, [](const loopback::RecordedRequest&) { return true; }).size(), 3u);

  request->connectionPost().cancel();
  EXPECT_EQ(request->connectionPost().runningCount(), 0u);

  // A later request on the same object still works, and is the only one heard of.
  request->sendMyNetWorkRequest_str_pace(88, std::nullopt, place);
  ASSERT_TRUE(pumpUntil([&] { return watch.count("TokenArray") == 1; }));
  ASSERT_TRUE(settle());
  EXPECT_EQ(watch.total(), 1u);
  EXPECT_TRUE(delegate->failures.empty());
}

TEST_F(NetworkRequestTest, ATransportFailureReportsThePaceAndChangesNoList) {
  server->stopListener(ListenerKind::Outer);
  request->sendMyNetWorkRequest_str_pace(130, "a=1", place);
  ASSERT_TRUE(pumpUntil([&] { return !delegate->failures.empty(); }));
  EXPECT_EQ(delegate->failures, std::vector<std::string>{"130"});
  EXPECT_EQ(watch.total(), 0u);
  EXPECT_EQ(request->connectionPost().runningCount(), 0u);
}

TEST_F(NetworkRequestTest, AReplyThatIsNotJSONSetsTheListToNil) {
  server->script("opinionFeedback", Reply::text("<html>维护中</html>", "text/html"));
  request->sendMyNetWorkRequest_str_pace(130, std::nullopt, place);
  ASSERT_TRUE(settle());
  ASSERT_EQ(watch.count("FeedbackArray"), 1u);
  EXPECT_FALSE(watch.last("FeedbackArray").has_value());

  // An equal reply is told again.
  server->script("opinionFeedback", Reply::text("", "text/html"));
  request->sendMyNetWorkRequest_str_pace(130, std::nullopt, place);
  ASSERT_TRUE(settle());
  EXPECT_EQ(watch.count("FeedbackArray"), 2u);
}

// ---- the network kind before sending ------------------------------------------

TEST_F(NetworkRequestTest, WithoutANetworkNothingIsSentAndEachSenderSaysSo) {
  kit::Reachability::setNetworkStatus(kit::NetworkStatus::NotReachable);
  struct Case {
    const char* name;
    void (NetworkRequest::*send)(int, const std::optional<std::string>&, const std::shared_ptr<kit::Object>&);
    int pace;
    bool hidesProgress;
    bool hidesLoadingRing;
    bool initializes;
  } cases[] = {
      {"outer", &NetworkRequest::sendMyNetWorkRequest_str_pace, 130, true, true, true},
      {"inner", &NetworkRequest::sendMyNetWorkRequest_str_pace1, 160, false, false, false},
      {"DaKa", &NetworkRequest::sendMyNetWorkRequestDaKa_str_pace, 88, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    delegate->initialized = 0;
    warningColumn::showHUDWithTitle_inPlace("加载中", place);
    auto progress = kit::ProgressHUD::allHUDsForView(*place).back();
    KTLOBaseUtilityHelper::showLoadingOnSuperview(nullptr);
    ASSERT_TRUE(UiDriver::findTag(KTLOBaseUtilityHelper::kWindowLoadingTag));

    ((*request).*c.send)(c.pace, "a=1", place);
    AppHarness::shared().advance(kit::ProgressHUD::kAnimationDuration);

    bool toastOnPlace = false;
    for (const auto& hud : kit::ProgressHUD::allHUDsForView(*place))
      if (hud->isShowing() && hud->labelText() == "当前无网络") toastOnPlace = true;
    EXPECT_TRUE(toastOnPlace) << "\"当前无网络\" shows on the place";
    EXPECT_EQ(!progress->isShowing(), c.hidesProgress);
    EXPECT_EQ(!UiDriver::findTag(KTLOBaseUtilityHelper::kWindowLoadingTag), c.hidesLoadingRing);
    EXPECT_EQ(delegate->initialized, c.initializes ? 1 : 0);
    EXPECT_EQ(request->connectionPost().runningCount(), 0u);

    // Clear the screen for the next sender.
    warningColumn::dissMIssAllHUDFromePlace(place);
    KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(nullptr);
    AppHarness::shared().advance(2);
  }
  EXPECT_EQ(server->requests().size(), 0u);
  EXPECT_EQ(watch.total(), 0u);
  EXPECT_TRUE(delegate->failures.empty());
}

TEST_F(NetworkRequestTest, MessagesForAPlaceThatIsNoViewGoOnTheKeyWindow) {
  kit::Reachability::setNetworkStatus(kit::NetworkStatus::NotReachable);
  auto screen = std::make_shared<kit::ViewController>();
  request->sendMyNetWorkRequest_str_pace(88, std::nullopt, screen);
  request->sendMyNetWorkRequest_str_pace(88, std::nullopt, nullptr);
  auto onWindow = kit::ProgressHUD::allHUDsForView(*window);
  ASSERT_EQ(onWindow.size(), 2u);
  for (const auto& hud : onWindow) EXPECT_EQ(hud->labelText(), "当前无网络");
  EXPECT_EQ(delegate->initialized, 2);
}

TEST_F(NetworkRequestTest, InitializeSelfGoesOnlyToADelegateThatHasIt) {
  kit::Reachability::setNetworkStatus(kit::NetworkStatus::NotReachable);
  auto plain = std::make_shared<FailureOnlyDelegate>();
  request->setDelegate(plain);
  EXPECT_FALSE(request->delegateImplements(NetworkDelegate::InitializeSelf));
  request->sendMyNetWorkRequest_str_pace(88, std::nullopt, place);
  EXPECT_EQ(delegate->initialized, 0);
  request->setDelegate(delegate);
  EXPECT_TRUE(request->delegateImplements(NetworkDelegate::InitializeSelf));
}

TEST_F(NetworkRequestTest, On3GTheInnerSendersRefuseAndTheOuterOneSends) {
  kit::Reachability::setNetworkStatus(kit::NetworkStatus::ReachableVia3G);
  ASSERT_EQ(CheckNetwork::chexkNetwork(), 1);
  request->sendMyNetWorkRequest_str_pace1(160, "a=1", place);
  request->sendMyNetWorkRequestDaKa_str_pace(88, std::nullopt, place);
  EXPECT_EQ(request->connectionPost().runningCount(), 0u);
  std::size_t refusals = 0;
  for (const auto& hud : kit::ProgressHUD::allHUDsForView(*place))
    if (hud->labelText() == "请确认当前网络为公司内网哦") ++refusals;
  EXPECT_EQ(refusals, 2u);
  EXPECT_EQ(delegate->initialized, 0);

  request->sendMyNetWorkRequest_str_pace(88, std::nullopt, place);
  ASSERT_TRUE(settle());
  EXPECT_EQ(server->requests().size(), 1u);
  EXPECT_EQ(watch.count("TokenArray"), 1u);
}

// ---- forced logout ------------------------------------------------------------

TEST_F(NetworkRequestTest, AForcedLogoutCancelsTheRequestBeforeItsReplyIsParsed) {
  AppDelegate::shared()->showTabView();
  server->script("opinionFeedback", Reply::success(Value::dictionary()).withForcedLogout("您的账号已在其他设备登录"));
  request->sendMyNetWorkRequest_str_pace(130, std::nullopt, place);
  ASSERT_TRUE(pumpUntil([] { return !UiDriver::alerts().empty(); }));
  ASSERT_TRUE(settle());
  auto alert = UiDriver::alerts().front();
  EXPECT_EQ(alert->title(), "提醒");
  EXPECT_EQ(alert->message(), "您的账号已在其他设备登录");
  EXPECT_EQ(defaults().stringForKey("exit"), "9999");
  EXPECT_EQ(window->rootViewController()->className(), "NewLoginViewController");

  // Later replies (nobody is logged in now) still reach their lists.
  request->sendMyNetWorkRequest_str_pace(88, std::nullopt, place);
  ASSERT_TRUE(settle());
  EXPECT_EQ(watch.count("TokenArray"), 1u);
  EXPECT_EQ(watch.count("FeedbackArray"), 0u) << "the cancelled reply was never parsed";
  EXPECT_TRUE(delegate->failures.empty()) << "no failure follows a cancel";
}

TEST_F(NetworkRequestTest, ButtonZeroOfAnAlertAsksForTheLoginScreen) {
  AppDelegate::shared()->showTabView();
  auto alert = kit::AlertView::initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles("提醒", "m", {}, "确定");
  request->alertView_clickedButtonAtIndex(*alert, 1);
  EXPECT_NE(window->rootViewController()->className(), "NewLoginViewController");
  request->alertView_clickedButtonAtIndex(*alert, 0);
  EXPECT_EQ(window->rootViewController()->className(), "NewLoginViewController");
}

// ---- lifetime -----------------------------------------------------------------

TEST_F(NetworkRequestTest, AReplyStillReachesTheObserversAfterTheScreenLetGo) {
  request->sendMyNetWorkRequest_str_pace(88, std::nullopt, place);
  std::weak_ptr<NetworkRequest> weak = request;
  request.reset();
  ASSERT_TRUE(pumpUntil([&] { return watch.count("TokenArray") == 1; }));
  ASSERT_TRUE(pumpUntil([&] { return weak.expired(); })) << "the finished connection lets go of the object";
  request = std::make_shared<NetworkRequest>();  // for TearDown
}
