// The header's widgets: the dial and its ring, the pending view, the head
// picture view.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "home/BackLogView.h"
#include "home/CustomeUserImageView.h"
#include "home/DakaView.h"
#include "home/UserImageView.h"
#include "testing/AppHarness.h"
#include "testing/UiDriver.h"
#include "ui/GestureRecognizer.h"
#include "ui/GraphicsContext.h"
#include "ui/Layer.h"
#include "ui/Window.h"

namespace {

// Angles are in radians with y growing downwards, so a larger angle lies further clockwise on
// screen: 0 is right, pi/2 is the bottom and 3*pi/2 is the top.
constexpr double kPi = std::numbers::pi;
using Ui = kit::testing::UiDriver;
using Kind = kit::GraphicsContext::Kind;

// Copies: the drawing's operations go with its context.
std::vector<kit::GraphicsContext::Op> arcsOf(HalfRingView& ring) {
  // Drawing goes straight into a recording context of the ring's own size, so no window or display
  // pass is needed. The arcs keep their drawing order, which the test below relies on: track
  // first, then progress, then the dot.
  kit::GraphicsContext context(ring.bounds());
  ring.drawRect(context, ring.bounds());
  std::vector<kit::GraphicsContext::Op> arcs;
  for (const auto* op : context.operationsOfKind(Kind::Arc)) arcs.push_back(*op);
  return arcs;
}

// The end angle is 5*pi/6 plus the rate times 4*pi/3, the 240 degrees of the track. Rate 0.5 gives
// 5*pi/6 + 2*pi/3 = 3*pi/2, the top of the ring, and rate 1 gives 13*pi/6, the lower right end.
TEST(HalfRingViewTest, TheProgressRunsFromTheLowerLeftClockwise) {
  struct Case {
    double rate;
    std::optional<double> end;  // none: track only
  };
  // A rate above 1 stops at the full sweep, so 1.25 ends where 1.0 does. Zero and negative rates
  // draw neither progress nor dot.
  for (const Case& c : {Case{0.5, 3 * kPi / 2}, Case{1.0, 13 * kPi / 6}, Case{1.25, 13 * kPi / 6}, Case{0, {}},
                        Case{-0.1, {}}, Case{0.25, 5 * kPi / 6 + kPi / 3}}) {
    SCOPED_TRACE(c.rate);
    HalfRingView ring({0, 0, 90, 90});
    ring.setHadPassedRate(c.rate);
    auto arcs = arcsOf(ring);
    // Fatal on purpose, since the checks below index into the arcs.
    ASSERT_EQ(arcs.size(), c.end ? 3u : 1u);
    // The track: 240 degrees open at the bottom.
    EXPECT_DOUBLE_EQ(arcs[0].radius, 39);
    EXPECT_DOUBLE_EQ(arcs[0].startAngle, kPi / 6);
    EXPECT_DOUBLE_EQ(arcs[0].endAngle, 5 * kPi / 6);
    // Going anticlockwise from pi/6 takes the long way over the top. The same two angles clockwise
    // would give the 120 degree gap at the bottom instead.
    EXPECT_FALSE(arcs[0].clockwise);
    if (!c.end) continue;
    EXPECT_DOUBLE_EQ(arcs[1].startAngle, 5 * kPi / 6);
    EXPECT_NEAR(arcs[1].endAngle, *c.end, 1e-12);
    EXPECT_TRUE(arcs[1].clockwise);
    // The head's dot sits on the ring at the end angle.
    EXPECT_NEAR(arcs[2].point.x, 45 + 39 * std::cos(*c.end), 1e-9);
    // The centre is (45, 45), the middle of the 90 point ring. For rate 0.5 the sine is -1, so the
    // dot lands at (45, 45 - 39) = (45, 6).
    EXPECT_NEAR(arcs[2].point.y, 45 + 39 * std::sin(*c.end), 1e-9);
    EXPECT_DOUBLE_EQ(arcs[2].radius, 1.5);
  }
}

// The length counts characters, not UTF-8 bytes: seven stay on one line, while the nine of the
// second text are broken after the third. Both labels move with the split, so each text change has
// to lay out both again.
TEST(DakaViewTest, LongOnJobTextsSplitAfterTheirThirdCharacter) {
  DakaView dial({0, 0, 93, 99}, "--:--", "未打卡", nullptr);
  dial.setOnJobTime("在岗7小时2分");  // 7 characters
  EXPECT_EQ(dial.onJobTimeLabel()->text(), std::optional<std::string>("在岗7小时2分"));
  EXPECT_EQ(dial.timeLabel()->frame(), kit::Rect(0, 32, 93, 15));
  dial.setOnJobTime("已在岗8小时12分");
  EXPECT_EQ(dial.onJobTimeLabel()->text(), std::optional<std::string>("已在岗\n8小时12分"));
  // The time label rises 5 points, from 32 to 27, to make room for the second line. It then ends
  // at 27 + 15 = 42, 2 points above the taller on-job label.
  EXPECT_EQ(dial.timeLabel()->frame(), kit::Rect(0, 27, 93, 15));
  EXPECT_EQ(dial.onJobTimeLabel()->frame(), kit::Rect(0, 44, 93, 26));
  EXPECT_EQ(dial.onJobTimeLabel()->numberOfLines(), 2);
  dial.setOnJobTime("未打卡");
  EXPECT_EQ(dial.timeLabel()->frame(), kit::Rect(0, 32, 93, 15)) << "back on one line";
  EXPECT_EQ(dial.onJobTimeLabel()->frame(), kit::Rect(0, 53, 93, 12));
  // Both setters ignore a missing value, so the text and the time set earlier stay on show.
  dial.setOnJobTime(std::nullopt);
  dial.setLastDaKaTime(std::nullopt);
  EXPECT_EQ(dial.onJobTimeLabel()->text(), std::optional<std::string>("未打卡")) << "a missing text changes nothing";
  EXPECT_EQ(dial.timeLabel()->text(), std::optional<std::string>("--:--"));
}

// The subview order is part of what is checked: the faint ring picture is at index 0 and the drawn
// ring at index 1, in both views. Inserting a subview before them breaks the indexes used here.
TEST(DakaViewTest, TheDialAndThePendingViewShareTheirRingsAndDifferBelow) {
  DakaView dial({0, 0, 93, 99}, "--:--", "未打卡", nullptr);
  BackLogView pending({0, 0, 93, 99}, nullptr);
  for (kit::View* v : {static_cast<kit::View*>(&dial), static_cast<kit::View*>(&pending)}) {
    const auto& views = v->subviews();
    ASSERT_GE(views.size(), 2u);
    EXPECT_EQ(views[0]->frame(), kit::Rect(0, 1, 92.666664, 74));
    EXPECT_DOUBLE_EQ(views[0]->alpha(), 0.25);
    EXPECT_EQ(views[1]->frame(), kit::Rect(1.5, 2, 90, 90));
  }
  EXPECT_DOUBLE_EQ(dial.onJobTimeLabel()->textColor().a, 0.4);
  // The dial's mark sits 12 points under the on-job label; the pending
  // view's button just under the ring picture.
  const auto& marks = dial.subviews();
  ASSERT_EQ(marks.size(), 6u);
  // Both marks have the same frame, and the later subview is drawn on top, so the label's text
  // lies over the view at index 4. The one-line on-job label ends at 53 + 12 = 65, and 65 + 12
  // gives the 77 here.
  EXPECT_EQ(marks[4]->frame(), kit::Rect(19, 77, 55, 26));
  auto mark = std::dynamic_pointer_cast<kit::Label>(marks[5]);
  ASSERT_TRUE(mark);
  EXPECT_EQ(mark->frame(), kit::Rect(19, 77, 55, 26));
  EXPECT_EQ(mark->text(), std::optional<std::string>("打卡"));
  // The ring picture ends at 1 + 74 = 75, where the button begins. With 19 points on either side
  // of its 55, it is centred in the 93 point width.
  EXPECT_EQ(pending.button()->frame(), kit::Rect(19, 75, 55, 26));
  EXPECT_EQ(pending.button()->titleForState(kit::ControlStateNormal), std::optional<std::string>("待审批"));
}

// A border needs both a width above the threshold and a colour, while the radius depends on its
// own value alone. That is why the case without a colour loses its border but keeps radius 17,
// half of the 34 point side and so a full circle.
TEST(CustomeUserImageViewTest, BorderAndCornersFollowTheirThresholds) {
  struct Case {
    double borderWidth;
    std::optional<kit::Color> colour;
    double radius;
    double expectedBorder, expectedRadius;
  };
  const kit::Color faint = kit::Color::white(1, 0.2);
  for (const Case& c : {Case{1, faint, 17, 1, 17}, Case{0.001, faint, 0.001, 0, 0}, Case{1, std::nullopt, 17, 0, 17}}) {
    SCOPED_TRACE(c.borderWidth);
    CustomeUserImageView small({16, 3, 34, 34}, "newIcon_default1.png", c.borderWidth, c.colour, c.radius);
    EXPECT_TRUE(small.clipsToBounds());
    // The picture is inset by one point on each side whether or not a border is drawn, and it
    // takes the same corner radius as the view around it.
    EXPECT_EQ(small.imageView()->frame(), kit::Rect(1, 1, 32, 32));
    EXPECT_TRUE(small.imageView()->clipsToBounds());
    EXPECT_DOUBLE_EQ(small.layer().borderWidth, c.expectedBorder);
    if (c.expectedBorder > 0) {
      EXPECT_EQ(small.layer().borderColor, faint);
    }
    EXPECT_DOUBLE_EQ(small.layer().cornerRadius, c.expectedRadius);
    EXPECT_DOUBLE_EQ(small.imageView()->layer().cornerRadius, c.expectedRadius);
  }
}

// One zero dimension is enough to skip building the contents: the dial has no width here, the
// pending view no height. The recognizer is attached regardless.
TEST(DakaViewTest, AZeroSizedViewHasOnlyItsTapRecognizer) {
  DakaView dial({0, 0, 0, 99}, "--:--", "未打卡", nullptr);
  BackLogView pending({0, 0, 93, 0}, nullptr);
  EXPECT_TRUE(dial.subviews().empty());
  EXPECT_TRUE(pending.subviews().empty());
  EXPECT_EQ(dial.gestureRecognizers().size(), 1u);
  EXPECT_EQ(pending.gestureRecognizers().size(), 1u);
  // The labels were not built, so the setter has to cope with their absence.
  dial.setOnJobTime("在岗");  // nothing to show it on
}

TEST(DakaViewTest, ATapOnTheMarkOrTheRingRunsTheActionWithTheTap) {
  auto window = std::make_shared<kit::Window>();
  window->makeKeyAndVisible();
  std::vector<HeaderSender> senders;
  auto dial = std::make_shared<DakaView>(kit::Rect(100, 100, 93, 99), "--:--", "未打卡",
                                         [&](const HeaderSender& sender) { senders.push_back(sender); });
  window->addSubview(dial);
  // In the dial's own coordinates this is (46, 90), inside the mark's frame of x 19 to 74 and y 77
  // to 103 and still within the dial's height of 99.
  ASSERT_TRUE(Ui::tapAt({100 + 46, 100 + 90}));  // the "打卡" mark
  ASSERT_TRUE(Ui::tapAt({100 + 46, 100 + 10}));  // the ring
  kit::testing::AppHarness::shared().advance(1);
  ASSERT_EQ(senders.size(), 2u);
  for (const auto& sender : senders) {
    // The sender is compared by address, so it must be the dial's own recognizer, with the button
    // left empty.
    EXPECT_EQ(sender.tap, dial->tapRecognizer().get());
    EXPECT_FALSE(sender.button);
  }
}

// The sender tells the callback where the tap came from: just one of its two members is set. Two
// taps must give exactly two senders, so a tap on the button must not also fire the recognizer of
// the view around it.
TEST(BackLogViewTest, TheButtonAndTheViewRunTheActionWithDifferentSenders) {
  auto window = std::make_shared<kit::Window>();
  window->makeKeyAndVisible();
  std::vector<HeaderSender> senders;
  auto pending = std::make_shared<BackLogView>(kit::Rect(100, 100, 93, 99),
                                               [&](const HeaderSender& sender) { senders.push_back(sender); });
  window->addSubview(pending);
  EXPECT_EQ(pending->toDoNumLabel()->text(), std::optional<std::string>("0"));
  EXPECT_EQ(pending->toDoNumLabel()->frame(), kit::Rect(0, 24.5, 93, 35));
  EXPECT_DOUBLE_EQ(pending->thinRingView()->hadPassedRate(), 0);
  ASSERT_TRUE(Ui::tap(pending->button()));
  // This is (10, 10) inside the view, well clear of the button, which starts at x 19 and y 75.
  ASSERT_TRUE(Ui::tapAt({110, 110}));
  kit::testing::AppHarness::shared().advance(1);
  ASSERT_EQ(senders.size(), 2u);
  EXPECT_EQ(senders[0].button, pending->button().get());
  EXPECT_FALSE(senders[0].tap);
  EXPECT_EQ(senders[1].tap, pending->tapRecognizer().get());
  EXPECT_FALSE(senders[1].button);
  pending->setToDoNumSr("12");
  EXPECT_EQ(pending->toDoNumLabel()->text(), std::optional<std::string>("12"));
}

// The picture is a circle as wide as the view: radius 35 is half of 70. The name starts 10 points
// below it, at 80.
TEST(UserImageViewTest, TheRoundPictureRunsTheActionAndTheNameSitsUnderIt) {
  auto window = std::make_shared<kit::Window>();
  window->makeKeyAndVisible();
  int taps = 0;
  auto head = std::make_shared<UserImageView>(kit::Rect(45, 150, 70, 102), "newIcon_default1.png", [&] { ++taps; },
                                              "欢迎", "张三");
  window->addSubview(head);
  EXPECT_EQ(head->nameLabel()->frame(), kit::Rect(0, 80, 70, 14));
  EXPECT_EQ(head->nameLabel()->text(), std::optional<std::string>("张三"));
  EXPECT_DOUBLE_EQ(head->userImage()->layer().cornerRadius, 35);
  ASSERT_TRUE(Ui::tap(head->userImage()));
  EXPECT_EQ(taps, 1);
  // The result of this tap is left unchecked, because what counts is that the number of actions
  // stays at one.
  Ui::tap(head->nameLabel());
  EXPECT_EQ(taps, 1) << "only the picture takes the tap";
  head->setUserName("李四");
  EXPECT_EQ(head->nameLabel()->text(), std::optional<std::string>("李四"));
}

}  // namespace
