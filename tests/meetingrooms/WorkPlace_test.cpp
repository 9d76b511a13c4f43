// The room list's work place: the phone's position looked up on the
// loopback server and weighed against the work place used last, the switch
// alert, the fall-backs without a position, and the picker's choice.
#include "tests/meetingrooms/BookingScreenSupport.h"

#include "foundation/UserDefaults.h"
#include "meetingrooms/KLOMeetingRoomListViewController.h"
#include "server/ReplyGate.h"
#include "ui/AlertView.h"

namespace roomtest {
namespace {

using List = KLOMeetingRoomListViewController;

struct Place {
  double lat, lng;
};
constexpr Place kShenzhenHQ{22.5431, 114.0579};
constexpr Place kGuangzhou{23.1291, 113.3245};
constexpr Place kShanghai{31.2304, 121.4737};  // no work place in reach

// One row of the table: what is stored beforehand, where the phone is, and what must follow. The
// answer is used only when an alert is expected, and emptyPosition is checked only when a lookup
// is.
struct Case {
  const char* name;
  const char* storedCode;  // nullptr: none stored
  const char* storedSource;
  const char* storedName;
  std::optional<Place> position;  // nullopt: location refused
  const char* alert;              // the switch alert's text, nullptr for none
  const char* answer;             // its button tapped
  // True asks for exactly one lookup on the server, false for none.
  bool lookedUp;
  bool emptyPosition;
  const char* loaded;      // the code of the index asked for
  const char* storedAfter;
  const char* locatedAt;   // locationWorkPlaceID after, nullptr: unchanged (none)
  const char* city;        // locationCity after
};

class WorkPlaceTest : public BookingScreenTest {
 protected:
  // Puts the shared user info into a known state, which matters because it outlives each list and
  // would carry one case's result into the next. The city starts as a made-up old value, so a case
  // can tell a city left alone from one that was cleared: a refused position with a stored work
  // place keeps it, while a position with no work place in reach leaves nothing.
  void store(const char* code, const char* source, const char* name) {
    auto& user = KTLOUserBasicInfo::shareUserInfo();
    user.setWorkPlaceID(code ? std::optional<std::string>(code) : std::nullopt);
    user.setUserSystemID(source ? std::optional<std::string>(source) : std::nullopt);
    user.setWorkPlaceName(name ? std::optional<std::string>(name) : std::nullopt);
    user.setZbIDForLocation(std::nullopt);
    user.setZbNameForLocation(std::nullopt);
    user.setLocationWorkPlaceID(std::nullopt);
    user.setLocationCity(std::string("旧城"));
  }
  std::shared_ptr<List> openList() {
    auto list = kit::ViewController::make<List>();
    nav_->pushViewController_animated(list, false);
    harness().pump();
    // Opening can end in three ways: an index request, the switch alert or the failure text. The
    // result of the wait is not checked here, so each caller has to assert the outcome it expects.
    waitFor([&] {
      return !server().requests().named("getMeetIndex").empty() || list->switchAlert() ||
             UiDriver::findText("获取您当前职场信息失败，请点击重新获取");
    });
    settled();
    harness().advance(1);
    return list;
  }
};

TEST_F(WorkPlaceTest, TheWorkPlaceChosenFromPositionAndTheOneUsedLast) {
  // The two Guangzhou rows differ only in the answer. With Beijing stored, confirming loads and
  // stores GZ01, while cancelling keeps BJ01; the located work place becomes GZ01 either way. A
  // refused position leads to a lookup only when nothing is stored, and that lookup carries an
  // empty position.
  const Case cases[] = {
      {"first use, two candidates", nullptr, nullptr, nullptr, kShenzhenHQ, nullptr, nullptr, true, false, "SZ01",
       "SZ01", "SZ01", "深圳"},
      {"stored among the candidates", "SZ02", "1", "深圳南山园区", kShenzhenHQ, nullptr, nullptr, true, false, "SZ02",
       "SZ02", "SZ01", "深圳"},
      {"located elsewhere, switch", "BJ01", "2", "北京研发中心", kGuangzhou, "系统定位到您当前在广州天河中心职场，是否切换？",
       "确定", true, false, "GZ01", "GZ01", "GZ01", "广州"},
      {"located elsewhere, stay", "BJ01", "2", "北京研发中心", kGuangzhou, "系统定位到您当前在广州天河中心职场，是否切换？",
       "取消", true, false, "BJ01", "BJ01", "GZ01", "广州"},
      {"not located", "BJ01", "2", "北京研发中心", kShanghai, nullptr, nullptr, true, false, "BJ01", "BJ01", nullptr,
       nullptr},
      {"refused, nothing stored", nullptr, nullptr, nullptr, std::nullopt, nullptr, nullptr, true, true, "SZ01", "SZ01",
       nullptr, nullptr},
      {"refused, stored", "GZ01", "1", "广州天河中心", std::nullopt, nullptr, nullptr, false, false, "GZ01", "GZ01",
       nullptr, "旧城"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    store(c.storedCode, c.storedSource, c.storedName);
    auto& source = kit::LocationSource::shared();
    // A refused case pushes no new location; the denied status alone has to keep the position of
    // an earlier case from being used.
    if (c.position) {
      source.setAuthorizationStatus(kit::AuthorizationStatus::AuthorizedWhenInUse);
      source.pushLocation(kit::Location::at(c.position->lat, c.position->lng, 5));
    } else {
      source.setAuthorizationStatus(kit::AuthorizationStatus::Denied);
    }
    // Must come before the list opens, so that the counts below cover this case alone.
    server().requests().clear();
    auto list = openList();
    const auto lookups = server().requests().named("getWorkplaceByLntLat");
    ASSERT_EQ(lookups.size(), c.lookedUp ? 1u : 0u);
    if (c.lookedUp) {
      EXPECT_EQ(lookups.front().params["lntlat"].asString().empty(), c.emptyPosition);
    }
    if (c.alert) {
      // The order matters here: the missing index request has to be checked before the alert is
      // answered, because the answer is what sets it off.
      ASSERT_TRUE(list->switchAlert());
      EXPECT_EQ(list->switchAlert()->message(), c.alert);
      EXPECT_TRUE(server().requests().named("getMeetIndex").empty()) << "the list waits for the answer";
      ASSERT_TRUE(UiDriver::answerAlert(c.answer));
      EXPECT_TRUE(waitFor([&] { return !server().requests().named("getMeetIndex").empty(); }));
      settled();
    } else {
      EXPECT_FALSE(list->switchAlert());
    }
    // Exactly one request in both branches, so a list that loaded the old work place first and the
    // new one afterwards would fail.
    const auto index = server().requests().named("getMeetIndex");
    ASSERT_EQ(index.size(), 1u);
    EXPECT_EQ(index.front().params["code"].asString(), c.loaded);
    const auto& user = KTLOUserBasicInfo::shareUserInfo();
    EXPECT_EQ(user.workPlaceID(), c.storedAfter);
    EXPECT_EQ(user.locationWorkPlaceID(), c.locatedAt ? std::optional<std::string>(c.locatedAt) : std::nullopt);
    EXPECT_EQ(user.locationCity(), c.city ? std::optional<std::string>(c.city) : std::nullopt);
    // Takes the list off the stack, so the next case again opens its own list from the root.
    nav_->popToRootViewControllerAnimated(false);
    harness().advance(1);
  }
}

TEST_F(WorkPlaceTest, OnlyTheFirstPickAmongTheCandidatesBecomesThePreferredOne) {
  store("SZ01", "1", "深圳总部");
  auto list = openList();
  ASSERT_EQ(list->wpCodesPossible().count(), 2u) << "Shenzhen HQ and Nanshan are both in reach";
  auto& user = KTLOUserBasicInfo::shareUserInfo();
  // The store call cleared this value, so it was filled in on opening, before any pick was made.
  EXPECT_EQ(user.zbIDForLocation(), "SZ01");

  // Hands over a choice directly, in the form of a dictionary with code, source and name, without
  // going through the picker's table.
  list->returnWorkPlaceInfo(kit::Value::dictionary(
      {{"code", kit::Value("SZ02")}, {"source", kit::Value("1")}, {"name", kit::Value("深圳南山园区")}}));
  settled();
  EXPECT_EQ(user.zbIDForLocation(), "SZ02");
  EXPECT_EQ(user.zbNameForLocation(), "深圳南山园区");
  EXPECT_EQ(user.workPlaceID(), "SZ02");
  EXPECT_EQ(server().requests().last("getMeetIndex")->params["code"].asString(), "SZ02");

  // The second pick still changes the work place in use and is loaded, but the preferred one stays
  // at SZ02.
  list->returnWorkPlaceInfo(kit::Value::dictionary(
      {{"code", kit::Value("SZ01")}, {"source", kit::Value("1")}, {"name", kit::Value("深圳总部")}}));
  settled();
  EXPECT_EQ(user.zbIDForLocation(), "SZ02") << "the preferred candidate is fixed once";
  EXPECT_EQ(user.workPlaceID(), "SZ01");
  EXPECT_EQ(kit::UserDefaults::standardUserDefaults().stringForKey("zhangsanfirstToChangWP"), "1");
}

TEST_F(WorkPlaceTest, AFailedLookupOffersARetryWithTheSamePosition) {
  store("SZ01", "1", "深圳总部");
  loopback::ReplyFault fault;
  fault.errorCode = "1";
  fault.errorMessage = "busy";
  // The fault hits only the next lookup, so it has to be set before the list opens, and the retry
  // gets a normal reply.
  server().faultNext("getWorkplaceByLntLat", fault);
  auto list = openList();
  ASSERT_TRUE(UiDriver::findText("获取您当前职场信息失败，请点击重新获取"));
  EXPECT_TRUE(server().requests().named("getMeetIndex").empty());
  // Copied before the tap, because afterwards last() returns the retry's request.
  const std::string position = server().requests().last("getWorkplaceByLntLat")->params["lntlat"].asString();
  ASSERT_TRUE(tapOn("获取您当前职场信息失败，请点击重新获取"));
  EXPECT_TRUE(waitFor([&] { return !list->dataSource().empty(); }));
  EXPECT_EQ(server().requests().last("getWorkplaceByLntLat")->params["lntlat"].asString(), position);
  EXPECT_FALSE(UiDriver::findText("获取您当前职场信息失败，请点击重新获取"));
}

TEST_F(WorkPlaceTest, ALookupAnsweredAfterTheListIsGoneShowsNothing) {
  // Beijing stored and Guangzhou located is the pair that raises the switch alert in the table
  // above, so its absence below means something.
  store("BJ01", "2", "北京研发中心");
  kit::LocationSource::shared().setAuthorizationStatus(kit::AuthorizationStatus::AuthorizedWhenInUse);
  kit::LocationSource::shared().pushLocation(kit::Location::at(kGuangzhou.lat, kGuangzhou.lng, 5));
  auto gate = std::make_shared<loopback::ReplyGate>();
  server().holdNext("getWorkplaceByLntLat", gate);
  // openList() is not used, since the outcomes it waits for depend on the reply held back here.
  auto list = kit::ViewController::make<List>();
  nav_->pushViewController_animated(list, false);
  harness().pump();
  // The lookup must have reached the server before the list is popped; otherwise the reply would
  // not be late.
  ASSERT_TRUE(waitFor([&] { return !server().requests().named("getWorkplaceByLntLat").empty(); }));
  nav_->popToRootViewControllerAnimated(false);
  harness().advance(1);
  gate->open();
  // The late reply has to be fully handled before the checks, or finding no alert would prove
  // nothing. The test still holds the list, so the object exists when the reply comes in.
  ASSERT_TRUE(settled());
  harness().advance(1);
  EXPECT_TRUE(UiDriver::alerts().empty()) << "no switch offer over the next screen";
  EXPECT_FALSE(list->switchAlert());
  EXPECT_FALSE(UiDriver::findText(List::kLookupFailedTip));
  EXPECT_TRUE(server().requests().named("getMeetIndex").empty());
  EXPECT_EQ(KTLOUserBasicInfo::shareUserInfo().workPlaceID(), "BJ01");
}

}  // namespace
}  // namespace roomtest
