#pragma once
// What the home page tests share: the real application launched against a
// loopback server with every company service, a signed-in demo employee,
// the function cache holding a known list, and the home page hosted in its
// own navigation controller as the window's root.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/KTLONetworkAgent.h"
#include "core/KTLOUserBasicInfo.h"
#include "foundation/UserDefaults.h"
#include "core/KTLOAppLogicCoreDataStorage.h"
#include "home/KTLONewHomeViewController.h"
#include "net/Reachability.h"
#include "server/Server.h"
#include "shell/AppDelegate.h"
#include "testing/AppHarness.h"
#include "testing/UiDriver.h"
#include "tests/support/LaunchedApp.h"
#include "ui/NavigationController.h"
#include "ui/Window.h"

namespace home {

inline constexpr const char* kUser = "zhangsan";
inline constexpr const char* kSessionKey = "HOMEKEY1";

using Ui = kit::testing::UiDriver;

inline kit::testing::AppHarness& harness() { return kit::testing::AppHarness::shared(); }
inline kit::UserDefaults& defaults() { return kit::UserDefaults::standardUserDefaults(); }

// An app dictionary as the server and the cache carry it.
inline kit::Value appEntry(const std::string& id, const std::string& name, const std::string& type = "1",
                      const std::string& address = "", const std::string& detail = "1") {
  return kit::Value::dictionary({{"appID", kit::Value(id)},
                                 {"appName", kit::Value(name)},
                                 {"appType", kit::Value(type)},
                                 {"appAddress", kit::Value(address)},
                                 {"appDUrl", kit::Value("")},
                                 {"photoKey", kit::Value("")},
                                 {"isAppDetail", kit::Value(detail)},
                                 {"isInnerOnly", kit::Value("0")}});
}
inline kit::Value moreEntry() { return appEntry("1000", "更多", "0"); }

class HomePageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server = testsupport::startCompanyServer();
    ASSERT_TRUE(server);
    ASSERT_TRUE(testsupport::launchApp(*server));
    app = AppDelegate::shared();
    ASSERT_TRUE(app);
    server->seedSession(kUser, kSessionKey);
    auto& d = defaults();
    d.setObject_forKey(kit::Value(server->baseUrl(loopback::ListenerKind::Outer)), "serverWai");
    d.setObject_forKey(kit::Value(server->baseUrl(loopback::ListenerKind::Inner)), "serverNei");
    d.setObject_forKey(kit::Value(kUser), "userName");
    d.setObject_forKey(kit::Value(kSessionKey), "randomNum");
    d.setObject_forKey(kit::Value("UDID-0001"), "openUDIDStr");
    d.setObject_forKey(kit::Value("1111"), "exit");
    // The migration is over unless a test starts it.
    d.setObject_forKey(kit::Value("THECLOSED"), "initSwitch");
    // The header does not grow in nor offer the gesture unless a test asks.
    d.setObject_forKey(kit::Value("1"), "isHaveLocalPsw");
    auto& user = KTLOUserBasicInfo::shareUserInfo();
    user.setUserName(std::string(kUser));
    user.setRealName(std::string("张三"));
    user.setUserType(std::string("1"));
    user.setSex(std::string("男"));
    user.setFromLoginPage(std::nullopt);
    cacheItems({appEntry("101", "我的考勤"), appEntry("102", "待办审批", "1", "", "0"), appEntry("103", "会议室预订")});
    server->requests().clear();
  }
  void TearDown() override {
    if (server) server->stop();
  }

  static std::shared_ptr<KTLOAppLogicCoreDataStorage> cache() { return KTLOAppLogicCoreDataStorage::shareStorage(); }
  static void cacheItems(const std::vector<kit::Value>& items) {
    cache()->deleteAllFunctionsData();
    for (const auto& item : items) cache()->insertFunctionsData(KTLOFunctionData::paraMoreFunctionsDataFromDict(item));
  }
  static std::vector<std::string> cachedNames() {
    std::vector<KTLOFunctionData> items;
    cache()->selectAllFunctionDataInDataArray(items);
    std::vector<std::string> names;
    for (const auto& item : items) names.push_back(item.appName.asString());
    return names;
  }
  std::vector<std::string> gridTitles() const {
    std::vector<std::string> titles;
    for (const auto& grid : page->gridListArray()) titles.push_back(grid->gridTitle);
    return titles;
  }

  // The page for an employee of the type, shown as the window's root; the
  // first home request has been answered.
  void showPage(const char* userType = "1", bool waitForReply = true) {
    page = KTLONewHomeViewController::initWithUserType_andUserSex(std::string(userType), std::string("男"));
    nav = std::make_shared<kit::NavigationController>(page);
    app->window()->setRootViewController(nav);
    harness().pump();
    if (waitForReply) {
      ASSERT_TRUE(waitForReplies("getIndexApplicationList", 1));
    }
  }

  // The server has the count of requests and the page has taken their
  // replies (nothing of the request agent is still running).
  bool waitForReplies(const char* message, std::size_t count, double seconds = 5) {
    return harness().pumpUntil(
        [&] {
          return server->requests().named(message).size() >= count &&
                 KTLONetworkAgent::sharedInstance().requestsRecord().empty();
        },
        seconds);
  }
  std::size_t count(const char* message) const { return server->requests().named(message).size(); }
  kit::Value lastParams(const char* message) const {
    auto last = server->requests().last(message);
    return last ? last->params : kit::Value();
  }
  static loopback::Reply envelope(const kit::Value& content) { return loopback::Reply::success(content); }

  std::unique_ptr<loopback::Server> server;
  std::shared_ptr<AppDelegate> app;
  std::shared_ptr<KTLONewHomeViewController> page;
  std::shared_ptr<kit::NavigationController> nav;
};

}  // namespace home
