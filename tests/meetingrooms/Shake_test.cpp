// Shake for a free room against the loopback server: a shake on the room
// list searches the work place's free rooms for today, the card books the
// offer once, and the state panel closes the overlay; the failures of both
// messages. The test clock stands on a Monday at 17:00 China time.
#include "tests/meetingrooms/BookingScreenSupport.h"

#include <cstdlib>

#include "core/KTLOChainRequest.h"
#include "meetingrooms/KLOMeetingRoomListViewController.h"
#include "meetingrooms/LoadingView.h"
#include "meetingrooms/MRGifWebView.h"
#include "meetingrooms/ShakeBaseView.h"
#include "meetingrooms/shakeDetailView.h"
#include "meetingrooms/statesView.h"
#include "server/ReplyGate.h"
#include "shell/KLOCustomBasicView.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Painter.h"
#include "ui/RefreshHeaderView.h"
#include "ui/Window.h"

namespace roomtest {
namespace {

using List = KLOMeetingRoomListViewController;

class ShakeTest : public BookingScreenTest {
 protected:
  std::shared_ptr<List> openList() {
    auto list = kit::ViewController::make<List>();
    nav_->pushViewController_animated(list, false);
    harness().pump();
    EXPECT_TRUE(waitFor([&] { return !list->dataSource().empty(); })) << "no rooms arrived";
    EXPECT_TRUE(settled());
    harness().advance(1);
    return list;
  }
  std::size_t searches() { return server().requests().named("shookMeetRoom").size(); }
  std::size_t bookings() { return server().requests().named("shookReserve").size(); }
  // A shake of the phone, and the half second before the search starts.
  void shake() {
    kit::Application::shared().shake();
    harness().advance(0.5);
  }
  static ShakeBaseView& page() { return ShakeBaseView::shareShakePage(); }
  static bool onWindow() {
    auto window = kit::Application::shared().keyWindow();
    return window && window->viewWithTag(ShakeBaseView::kWindowTag) != nullptr;
  }
  bool shakeToCard() {
    const auto before = searches();
    shake();
    const bool card = waitFor([&] { return searches() > before; }) && settled() && !page().sDetailView()->isHidden();
    harness().advance(0.5);  // the window's shake and the fade end
    return card;
  }
};

TEST_F(ShakeTest, AShakeFindsAFreeRoomAndTheCardBooksItOnce) {
  auto list = openList();
  ASSERT_TRUE(kit::Application::shared().applicationSupportsShakeToEdit());
  ASSERT_TRUE(shakeToCard());
  EXPECT_TRUE(onWindow());
  const auto asked = server().requests().last("shookMeetRoom");
  EXPECT_EQ(asked->params["workplaceCode"].asString(), "SZ01");
  EXPECT_EQ(asked->params["source"].asString(), "1");
  EXPECT_EQ(asked->params["userName"].asString(), "zhangsan");
  const auto& card = page().sDetailView();
  const kit::Value offer = card->shakeInfo();
  EXPECT_EQ(card->cityLab()->text(), offer["name"].asString());
  EXPECT_EQ(card->meetroomInfoLab()->text(), offer["position"].asString());
  EXPECT_EQ(card->dateLab()->text(), "今天 01/05");
  EXPECT_EQ(card->timeLab()->text(), "17:30-18:30") << "the first half hour not begun yet";
  EXPECT_EQ(card->retaincountBtn()->titleForState(kit::ControlStateNormal), "26");
  EXPECT_TRUE(page().loadingView()->isHidden());
  EXPECT_TRUE(UiDriver::findText(shakeDetailView::kContinueText));

  // Two taps while the booking is under way send it once.
  auto gate = std::make_shared<loopback::ReplyGate>();
  server().holdNext("shookReserve", gate);
  ASSERT_TRUE(UiDriver::tap(card->confirmBtn()));
  ASSERT_TRUE(waitFor([&] { return bookings() == 1; }));
  EXPECT_TRUE(hasToast("预定中..."));
  // The progress toast covers the card; a second tap that still got through.
  card->confirmMeetingroom(*card->confirmBtn());
  harness().advance(0.2);
  gate->open();
  ASSERT_TRUE(settled());
  harness().pump();
  EXPECT_EQ(bookings(), 1u) << "the second tap sent nothing";
  const auto sent = server().requests().last("shookReserve");
  for (const char* key : {"code", "source", "startTime", "endTime", "subject", "participants"})
    EXPECT_EQ(sent->params[key].asString(), offer[key].asString()) << key;
  EXPECT_EQ(sent->params["ableReserveDays"].asString(), "6") << "seven date tabs";
  EXPECT_EQ(sent->params["workplaceCode"].asString(), "SZ01");
  EXPECT_FALSE(page().stateV()->isHidden());
  EXPECT_EQ(page().stateV()->tipsLab()->text(), "预定成功");
  EXPECT_EQ(page().stateV()->tipImg()->gifName(), statesView::kSuccessGif);
  EXPECT_EQ(page().stateV()->tipImg()->pageMIMEType(), "image/gif");
  EXPECT_FALSE(hasToast("预定中..."));

  // The offer is booked: the card cannot send it again, and the overlay leaves.
  card->confirmMeetingroom(*card->confirmBtn());
  harness().pump();
  EXPECT_EQ(bookings(), 1u);
  harness().advance(ShakeBaseView::kStateSeconds);
  EXPECT_FALSE(onWindow());
  EXPECT_FALSE(page().shaking());

  // The booking is the employee's now: the same span is refused when sent again.
  server().requests().clear();
  list->refreshViewBeginRefreshing(*list->header());
  ASSERT_TRUE(settled());
  auto again = ShakeBaseView::parametersFor("shookReserve", sent->params);
  KTLOChainRequest::initWithDictionary(again)->startWithCompletionBlockWithSuccess_failure(
      [](const std::shared_ptr<KTLOBaseRequest>& done) {
        EXPECT_EQ(done->responseDataDict()["errorMsg"].asString(), "您已预定该时段，请勿重复提交");
      },
      [](const std::shared_ptr<KTLOBaseRequest>&) { ADD_FAILURE() << "the request failed"; });
  ASSERT_TRUE(settled());
}

TEST_F(ShakeTest, ShakesWhileASearchIsPendingSendOneSearch) {
  auto list = openList();
  auto gate = std::make_shared<loopback::ReplyGate>();
  server().holdNext("shookMeetRoom", gate);
  shake();
  ASSERT_TRUE(waitFor([&] { return searches() == 1; }));
  EXPECT_TRUE(page().shaking());
  harness().advance(0.5);
  EXPECT_FALSE(page().loadingView()->isHidden()) << "the searching panel shows once it has faded in";
  shake();
  list->clickShaking(*list->shakeButton());
  EXPECT_TRUE(list->shakeButton()->isSelected());
  harness().pump();
  EXPECT_EQ(searches(), 1u);
  gate->open();
  ASSERT_TRUE(settled());
  EXPECT_FALSE(page().shaking());
  EXPECT_FALSE(page().sDetailView()->isHidden());
  // A shake on the card searches again.
  ASSERT_TRUE(shakeToCard());
  EXPECT_EQ(searches(), 2u);
}

TEST_F(ShakeTest, SearchRepliesAsTheCardTheStateOrAToast) {
  const struct {
    const char* name;
    loopback::Reply reply;
    const char* toast;
    bool state;           // the "nothing found" state, leaving 1.5 s later
    bool searchingStays;  // the searching panel stays for the next shake
  } cases[] = {
      {"none free", loopback::Reply::success(kit::Value::fromJSON(R"({"meetCount": "0"})")), "无可用会议室,请稍后继续",
       true, false},
      {"error code", loopback::Reply::error("职场不存在"), "职场不存在", false, true},
      {"not JSON", loopback::Reply::text("<html>", "text/html"), "请求失败，服务器响应超时,错误码:1703", false, true},
      {"failed", loopback::Reply::text("down", "text/plain", 502), "请求失败，服务器响应超时,错误码:1702", true, false},
  };
  openList();
  for (const auto& c : cases) {
    server().script("shookMeetRoom", c.reply);
    const auto before = searches();
    shake();
    ASSERT_TRUE(waitFor([&] { return searches() > before; })) << c.name;
    ASSERT_TRUE(settled());
    harness().pump();
    EXPECT_FALSE(page().shaking()) << c.name;
    EXPECT_TRUE(hasToast(c.toast)) << c.name;
    EXPECT_EQ(!page().stateV()->isHidden(), c.state) << c.name;
    if (c.state) {
      EXPECT_EQ(page().stateV()->tipsLab()->text(), "好遗憾,没摇到") << c.name;
      EXPECT_EQ(page().stateV()->tipImg()->gifName(), statesView::kErrorGif) << c.name;
    }
    harness().advance(0.5);
    EXPECT_EQ(!page().loadingView()->isHidden(), c.searchingStays) << c.name;
    EXPECT_TRUE(page().sDetailView()->isHidden()) << c.name;
    harness().advance(ShakeBaseView::kStateSeconds);
    EXPECT_EQ(onWindow(), !c.state) << c.name;
    harness().advance(2);  // the toast goes
  }
}

TEST_F(ShakeTest, AFailedBookingShowsTheFailureAndThenItsReason) {
  openList();
  ASSERT_TRUE(shakeToCard());
  server().script("shookReserve", loopback::Reply::json(kit::Value::fromJSON(R"({"errorCode": "2", "errorMsg": "该时段已被他人预定"})")));
  ASSERT_TRUE(UiDriver::tap(page().sDetailView()->confirmBtn()));
  ASSERT_TRUE(waitFor([&] { return bookings() == 1; }));
  ASSERT_TRUE(settled());
  harness().pump();
  EXPECT_EQ(page().stateV()->tipsLab()->text(), "预定失败") << "any error code is a failure";
  EXPECT_EQ(page().stateV()->tipImg()->gifName(), statesView::kErrorGif);
  EXPECT_TRUE(hasToast("该时段已被他人预定"));
  EXPECT_FALSE(page().sDetailView()->isReserving());
}

TEST_F(ShakeTest, TheCloseButtonsTakeTheOverlayOffAndAShakeElsewhereDoesNothing) {
  auto list = openList();
  ASSERT_TRUE(shakeToCard());
  ASSERT_TRUE(UiDriver::tap(page().sDetailView()->cancleBtn()));
  EXPECT_FALSE(onWindow());
  // Another screen on top: the list is not shown, so its shake does nothing.
  nav_->pushViewController_animated(kit::ViewController::make<kit::ViewController>(), false);
  harness().advance(1);
  const auto before = searches();
  shake();
  harness().pump();
  EXPECT_EQ(searches(), before);
  EXPECT_FALSE(onWindow());
  // Back on the list, a shake searches again; the searching panel closes too.
  nav_->popViewControllerAnimated(false);
  harness().advance(1);
  server().script("shookMeetRoom", loopback::Reply::error("稍后再试"));
  shake();
  ASSERT_TRUE(waitFor([&] { return searches() > before; }));
  ASSERT_TRUE(settled());
  harness().advance(2.5);  // the error's toast goes
  ASSERT_TRUE(onWindow());
  ASSERT_TRUE(UiDriver::tap(page().loadingView()->cancleBtn()));
  EXPECT_FALSE(onWindow());
}

// The count's 30-point badge over "剩余        个空闲会议室": the drawn card
// has none of the line's grey ink under the badge or within a point of it,
// and the line's ink shows on both sides of it.
TEST_F(ShakeTest, TheCountsBadgeCoversNoneOfTheLinesCharacters) {
  auto card = shakeDetailView::initWithFrame_withDetailInfo(kit::Rect(0, 0, 260, 290), kit::Value());
  card->showSDetailWithInfo(kit::Value::dictionary({{"meetCount", kit::Value(2)}}));
  const kit::Rect badge = card->retaincountBtn()->frame();
  ASSERT_EQ(badge.width(), 30);
  ASSERT_EQ(badge.height(), 30);
  ASSERT_EQ(card->retainLab()->text(), "剩余        个空闲会议室");
  const double scale = 2;
  auto picture = kit::Painter::render(*card, scale);
  const kit::Rect line = card->retainLab()->frame();
  // The line's ink is "#4c4c4c", antialiased towards the white card.
  auto inkIn = [&](double from, double to) {
    int ink = 0;
    for (int x = static_cast<int>(from * scale); x < static_cast<int>(to * scale); ++x)
      for (int y = static_cast<int>(line.minY() * scale); y < static_cast<int>(line.maxY() * scale); ++y) {
        const auto p = picture->pixelAt(x, y);
        if (p.r < 0xB0 && std::abs(p.r - p.b) < 16 && std::abs(p.g - p.b) < 16) ++ink;
      }
    return ink;
  };
  EXPECT_EQ(inkIn(badge.minX() - 1, badge.maxX() + 1), 0) << "the badge covers a character";
  EXPECT_GT(inkIn(line.minX(), badge.minX() - 1), 0) << "\"剩余\" is drawn before the badge";
  EXPECT_GT(inkIn(badge.maxX() + 1, line.maxX()), 0) << "\"个空闲会议室\" is drawn after it";
}

TEST_F(ShakeTest, TheCardShowsTodayWithTheMonthAndDayAndTheTimesWithoutSeconds) {
  const struct {
    const char* start;
    const char* end;
    const char* date;
    const char* time;
  } cases[] = {
      {"2016-08-07 14:00:00", "2016-08-07 16:00:00", "今天 08/07", "14:00-16:00"},
      {"2016-08-07 14:00", "2016-08-07 16:00", "今天 08/07", "14:00-16:00"},
      {"2026-01-05 9:30:00", "2026-01-05 10:30:00", "今天 01/05", "9:30-10:30"},
      {"", "", "今天 /", ":-:"},
  };
  for (const auto& c : cases) {
    auto card = shakeDetailView::initWithFrame_withDetailInfo(kit::Rect(0, 0, 260, 290), kit::Value());
    card->showSDetailWithInfo(kit::Value::dictionary(
        {{"meetCount", kit::Value(3)},
         {"reservation", kit::Value::dictionary({{"startTime", kit::Value(c.start)}, {"endTime", kit::Value(c.end)}})}}));
    EXPECT_EQ(card->dateLab()->text(), c.date) << c.start;
    EXPECT_EQ(card->timeLab()->text(), c.time) << c.start;
    EXPECT_EQ(card->retaincountBtn()->titleForState(kit::ControlStateNormal), "3");
  }
}

TEST_F(ShakeTest, UntilTheWorkPlaceIsDecidedAShakeOnlyAnimates) {
  // The stored work place is not used before the lookup has decided.
  KTLOUserBasicInfo::shareUserInfo().setWorkPlaceName(std::string("深圳总部"));
  auto lookup = std::make_shared<loopback::ReplyGate>();
  server().holdNext("getWorkplaceByLntLat", lookup);
  auto index = std::make_shared<loopback::ReplyGate>();
  server().holdNext("getMeetIndex", index);
  auto list = kit::ViewController::make<List>();
  nav_->pushViewController_animated(list, false);
  harness().pump();
  ASSERT_TRUE(waitFor([&] { return !server().requests().named("getWorkplaceByLntLat").empty(); }));
  EXPECT_EQ(list->titleView()->titleLabel()->text(), "切换职场");
  auto window = kit::Application::shared().keyWindow();
  auto root = window->rootViewController()->view();
  shake();
  EXPECT_FALSE(root->transform().isIdentity()) << "the window shakes";
  harness().advance(1);
  EXPECT_TRUE(root->transform().isIdentity()) << "and comes to rest";
  EXPECT_FALSE(onWindow());
  EXPECT_EQ(searches(), 0u);

  // Decided, but the index (and so the reservable days) not in yet.
  lookup->open();
  ASSERT_TRUE(waitFor([&] { return !server().requests().named("getMeetIndex").empty(); }));
  EXPECT_EQ(server().requests().last("getMeetIndex")->params["code"].asString(), "SZ01");
  shake();
  harness().advance(1);
  EXPECT_FALSE(onWindow());
  EXPECT_EQ(searches(), 0u) << "no reservable days yet: nothing is asked";

  index->open();
  ASSERT_TRUE(waitFor([&] { return !list->dataSource().empty(); }));
  ASSERT_TRUE(settled());
  harness().advance(1);
  EXPECT_EQ(list->titleView()->titleLabel()->text(), "深圳总部");
  ASSERT_TRUE(shakeToCard());
  EXPECT_EQ(server().requests().last("shookMeetRoom")->params["workplaceCode"].asString(), "SZ01");
  ASSERT_TRUE(UiDriver::tap(page().sDetailView()->confirmBtn()));
  ASSERT_TRUE(waitFor([&] { return bookings() == 1; }));
  ASSERT_TRUE(settled());
  EXPECT_EQ(server().requests().last("shookReserve")->params["ableReserveDays"].asString(), "6");
}

}  // namespace
}  // namespace roomtest
