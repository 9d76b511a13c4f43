// The booking screen's star and the booker of a booked span, with the
// popup that shows the booker and offers a call.
#include "tests/meetingrooms/BookingScreenSupport.h"

#include "meetingrooms/KTLOMeetingRoomUserInfoView.h"
#include "ui/Application.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/NavigationBar.h"

namespace roomtest {
namespace {

// Checks the two extras of the booking screen that talk to the server without a lock: following
// the room, and looking up who booked a span. The star and its flag may change only once the
// server has agreed, and a newly opened screen must show what the server kept. A tap on a booked
// span asks for the booker, and the reply decides between a popup and a toast. The popup is found
// by searching the displayed views, so a test has to dismiss one before it can look for the next.
std::shared_ptr<KTLOMeetingRoomUserInfoView> shownPopup() {
  auto popups = UiDriver::findAll<KTLOMeetingRoomUserInfoView>();
  return popups.empty() ? nullptr : popups.front();
}

TEST_F(BookingScreenTest, TheStarFollowsAndUnfollowsTheRoom) {
  auto screen = open();
  // The flag is text, "0" or "1", and the star's image has to change together with it.
  EXPECT_EQ(screen->attention(), "0");
  EXPECT_EQ(screen->starItem()->image(), kit::Image::imageNamed("icon-star.png"));
  screen->starItem()->performAction();
  ASSERT_TRUE(waitFor([] { return hasToast("添加关注成功!"); }));
  const auto follow = server().requests().last("addMyAttention");
  EXPECT_EQ(follow->params["roomCode"].asString(), "MR0101");
  EXPECT_EQ(follow->params["source"].asString(), "1");
  EXPECT_EQ(follow->params["workplaceCode"].asString(), "SZ01");
  EXPECT_EQ(screen->attention(), "1");
  EXPECT_EQ(screen->starItem()->image(), kit::Image::imageNamed("icon-star_add.png"));

  // The server remembers: the room opens as followed.
  auto again = open();
  EXPECT_EQ(again->attention(), "1");
  EXPECT_EQ(again->starItem()->image(), kit::Image::imageNamed("icon-star_add.png"));
  again->starItem()->performAction();
  ASSERT_TRUE(waitFor([] { return hasToast("取消关注成功!"); }));
  const auto unfollow = server().requests().last("deleteMyAttentionMeetRoom");
  EXPECT_EQ(unfollow->params["codes"].asString(), "MR0101");
  EXPECT_EQ(unfollow->params["name"].asString(), "zhangsan");
  // This request carries the user under "name", unlike the release of a lock, which uses
  // "userName". The check keeps the two from being mixed up.
  EXPECT_FALSE(unfollow->params.contains("userName"));
  EXPECT_EQ(again->attention(), "0");
  EXPECT_EQ(again->starItem()->image(), kit::Image::imageNamed("icon-star.png"));
}

TEST_F(BookingScreenTest, AFailedToggleChangesNeitherTheFlagNorTheStar) {
  auto screen = open();
  server().script("addMyAttention", loopback::Reply::error("关注的会议室已达上限"));
  screen->clickFavouriate();
  ASSERT_TRUE(waitFor([] { return hasToast("关注的会议室已达上限"); }));
  // The flag and the image still show the unfollowed state, so neither was switched ahead of the
  // server's answer.
  EXPECT_EQ(screen->attention(), "0");
  EXPECT_EQ(screen->starItem()->image(), kit::Image::imageNamed("icon-star.png"));
}

TEST_F(BookingScreenTest, ABookedSpanShowsItsBookerAndTheCallGoesToDigitsOnly) {
  auto screen = open();
  ASSERT_TRUE(tapDial(*screen, "9:00", 30));
  ASSERT_TRUE(waitFor([] { return shownPopup() != nullptr; }));
  const auto asked = server().requests().last("getMeetRoomBookInfo");
  // The span's own text is put after the date, with seconds added and the hour not padded: "9:00"
  // becomes "9:00:00".
  EXPECT_EQ(asked->params["startTime"].asString(), "2026-01-06 9:00:00");
  EXPECT_EQ(asked->params["endTime"].asString(), "2026-01-06 10:00:00");
  EXPECT_EQ(asked->params["date"].asString(), kTomorrow);
  auto popup = shownPopup();
  EXPECT_TRUE(UiDriver::findText("赵六 (zhaoliu)"));
  EXPECT_EQ(popup->contentArray(),
            (std::vector<std::string>{"项目周例会", "6", "2026-01-06 9:00", "2026-01-06 10:00"}));
  EXPECT_TRUE(UiDriver::findText("会议主题:"));
  EXPECT_TRUE(UiDriver::findText("项目周例会"));
  // The list of opened addresses belongs to the shared application and keeps growing, so the test
  // compares it with its size before the tap.
  const auto calls = kit::Application::shared().openedURLs().size();
  ASSERT_TRUE(UiDriver::tap(popup->picture()));
  ASSERT_EQ(kit::Application::shared().openedURLs().size(), calls + 1);
  EXPECT_EQ(kit::Application::shared().openedURLs().back(), "telprompt://13900139006");
  EXPECT_TRUE(shownPopup()) << "the picture calls; it does not close";
  ASSERT_TRUE(UiDriver::tapAt({5, 5}));
  EXPECT_FALSE(shownPopup()) << "a tap on the veil closes it";
}

TEST_F(BookingScreenTest, BookerRepliesAsThePopupOrTheTipShowsThem) {
  const struct {
    const char* content;
    const char* nameLine;  // nullptr: no popup
    const char* toast;
    bool calls;
  } cases[] = {
      {R"({"realName": "王五", "name": "wangwu", "phone": "0755-8888"})", "王五 (wangwu)", nullptr, false},
      {R"({"name": "lisi", "phone": "138001380011"})", " (lisi)", nullptr, false},
      {R"({"realName": "李四", "phone": "1380013800a"})", "李四 ()", nullptr, false},
      {R"({"realName": "李四", "name": "lisi", "phone": "13800138001"})", "李四 (lisi)", nullptr, true},
      {R"({"tips": "该时段暂无预定", "realName": "李四"})", nullptr, "该时段暂无预定", false},
      {R"({"tips": "", "realName": "李四", "name": "lisi"})", "李四 (lisi)", nullptr, false},
  };
  auto screen = open();
  // The name line is always the real name, a space and the name in brackets, with a missing part
  // left empty. A call needs exactly eleven digits: "0755-8888" has a hyphen, "138001380011" has
  // twelve digits and "1380013800a" ends in a letter, so only "13800138001" calls. A tip that is
  // not empty replaces the popup even when a booker is given; an empty tip counts as none.
  for (const auto& c : cases) {
    server().script("getMeetRoomBookInfo", loopback::Reply::success(kit::Value::fromJSON(c.content)));
    screen->bookedSpanTapped("9:00-10:00");
    // Waits for either outcome, so a reply that brings the wrong one fails at once in the checks
    // below and not by running out of time.
    ASSERT_TRUE(waitFor([&] { return shownPopup() || (c.toast && hasToast(c.toast)); })) << c.content;
    auto popup = shownPopup();
    if (!c.nameLine) {
      EXPECT_FALSE(popup) << c.content;
      // Lets the toast go before the next reply is tried.
      harness().advance(2);
      continue;
    }
    ASSERT_TRUE(popup) << c.content;
    EXPECT_TRUE(UiDriver::findText(c.nameLine)) << c.content;
    const auto calls = kit::Application::shared().openedURLs().size();
    popup->contractUSer();
    EXPECT_EQ(kit::Application::shared().openedURLs().size(), calls + (c.calls ? 1 : 0)) << c.content;
    // Without this the next round would find the old popup and pass its wait before the new reply
    // arrived.
    popup->dismissSelf();
  }
}

}  // namespace
}  // namespace roomtest
