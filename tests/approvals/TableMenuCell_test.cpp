// The swipe-menu row on its own: where a swipe leaves the card (open at
// -110 or closed at 0) from its start, the finger's travel and its speed,
// what the owner hears, the limits while the finger is down, opening and
// closing from code, and what the row shows of an item.
#include <gtest/gtest.h>

#include "approvals/menuActionDelegate.h"
#include "tests/approvals/ApprovalsTestSupport.h"
#include "ui/Button.h"
#include "ui/Label.h"

namespace {

using bltest::harness;

// Drags and calls from code move a row's card, and the tests compare where it comes to rest with
// the notices its owner received. The owner only records: texts for the menu's showing and hiding,
// tags for the check box, and row and tag pairs for the menu buttons. The fixture puts one
// configured row on screen, and the tests that move it share that row and owner. Animations run on
// the harness clock, so a test has to advance it before it reads the final position. Notices pile
// up until they are cleared, which matters wherever the last one is checked.
struct Owner : menuActionDelegate {
  std::vector<std::string> notices;
  std::vector<int> checks;
  std::vector<std::pair<long, int>> menus;
  void tableMenuDidShowInCell(TableMenuCell&) override { notices.push_back("show"); }
  void tableMenuWillShowInCell(TableMenuCell&) override { notices.push_back("will-show"); }
  void tableMenuDidHideInCell(TableMenuCell&) override { notices.push_back("hide"); }
  void tableMenuWillHideInCell(TableMenuCell&) override { notices.push_back("will-hide"); }
  void deleteCell(TableMenuCell&) override { notices.push_back("delete"); }
  void checkBtnClick(int tag) override { checks.push_back(tag); }
  void menuChooseIndex_menuIndexNum(long row, int tag) override { menus.push_back({row, tag}); }
};

// The two keyword values end up behind the applicant's name in the detail line, joined by blanks:
// 李四 年假 2天. Only the task time varies between callers.
kit::Value item(const char* taskTime) {
  return kit::Value::dictionary({{"reqId", "R1"},
                                 {"reqName", "李四的年假申请"},
                                 {"reqUserName", "李四"},
                                 {"taskTime", taskTime},
                                 {"keywords", kit::Value::array({kit::Value::dictionary({{"businessColumnValue", "年假"}}),
                                                                 kit::Value::dictionary({{"businessColumnValue", "2天"}})})}});
}

class SwipeCell : public bltest::ApprovalsApp {
 protected:
  void SetUp() override {
    ApprovalsApp::SetUp();
    if (HasFatalFailure()) return;
    host = kit::ViewController::make();
    host->setHidesBottomBarWhenPushed(true);
    pushOnHomeTab(host);
    cell = TableMenuCell::initWithStyle_reuseIdentifier(kit::TableViewCellStyle::Default, "cell");
    cell->setFrame({0, 100, 320, 55});
    owner = std::make_shared<Owner>();
    cell->setMenuActionDelegate(owner);
    // The index path {2, 3} comes back in what the owner hears: the check box reports tag 2003 and
    // a menu choice reports row 3. Two menu entries give two buttons of 55, together the 110 by
    // which the card opens.
    cell->configWithData_menuData_cellData_cellFrame({2, 3}, kit::Value::array({kit::Value(), kit::Value()}),
                                                     item("2015-03-10 19:38:00"), {0, 0, 320, 55});
    host->view()->addSubview(cell);
  }
  double cardX() const { return cell->cellView()->frame().x(); }
  // Opens the row by a real swipe of 40 to the left, twice the distance needed, and then drops the
  // notices so that a test sees just what its own steps cause. The assertion inside ends this
  // helper but not the calling test.
  void open() {
    bltest::dragRow(*cell, -40, 4, 0.02);
    harness().advance(1);
    ASSERT_EQ(cardX(), -110);
    owner->notices.clear();
  }

  std::shared_ptr<kit::ViewController> host;
  std::shared_ptr<TableMenuCell> cell;
  std::shared_ptr<Owner> owner;
};

TEST_F(SwipeCell, ASwipeSettlesOpenOrClosedByWhereItStartedAndHowFarTheFingerWent) {
  struct Case {
    bool startOpen;
    double distance;
    double secondsPerStep;  // 4 steps: a flick at 0.01, a slow drag at 0.3
    bool cancelled;
    bool endsOpen;
  };
  // The limit is strict in both directions: -21 opens and -20 does not, 21 closes an open row and
  // 20 leaves it open. Speed plays no part, since -30 opens at 0.01 and at 0.3 seconds a step.
  // Dragging further the way the card already rests changes nothing. A cancelled touch returns the
  // card to where it started, even after a travel of 40 that would otherwise have switched it.
  const Case cases[] = {
      {false, -30, 0.01, false, true},   {false, -30, 0.3, false, true},   {false, -21, 0.01, false, true},
      {false, -20, 0.01, false, false},  {false, -10, 0.01, false, false}, {false, -10, 0.3, false, false},
      {false, -200, 0.01, false, true},  {false, 30, 0.01, false, false},  {false, 70, 0.01, false, false},
      {false, -40, 0.01, true, false},   {true, 25, 0.01, false, false},   {true, 25, 0.3, false, false},
      {true, 21, 0.01, false, false},    {true, 20, 0.01, false, true},    {true, 15, 0.3, false, true},
      {true, -15, 0.01, false, true},    {true, 40, 0.01, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.startOpen ? "open" : "closed") << " d=" << c.distance
                                    << " step=" << c.secondsPerStep << (c.cancelled ? " cancelled" : ""));
    // The cases share one cell, so configuring it again is what brings the card back to 0 after a
    // case that ended open.
    cell->configWithData_menuData_cellData_cellFrame({2, 3}, kit::Value::array({kit::Value(), kit::Value()}),
                                                     item("2015-03-10 19:38:00"), {0, 0, 320, 55});
    ASSERT_EQ(cardX(), 0) << "a configured row starts closed";
    if (c.startOpen) open();
    // Without this, a leftover notice from the case before could satisfy the check on the last
    // one.
    owner->notices.clear();
    bltest::dragRow(*cell, c.distance, 4, c.secondsPerStep, c.cancelled);
    harness().advance(1);
    EXPECT_EQ(cardX(), c.endsOpen ? -110 : 0);
    EXPECT_EQ(cell->menuViewHidden(), !c.endsOpen);
    // Calling back() on an empty vector is undefined, so the test stops here if the owner heard
    // nothing.
    ASSERT_FALSE(owner->notices.empty());
    EXPECT_EQ(owner->notices.back(), c.endsOpen ? "show" : "hide");
  }
}

TEST_F(SwipeCell, WhileTheFingerIsDownTheCardStopsAtItsLimits) {
  // Touches are delivered from the topmost view, so the starting point inside the row is converted
  // to that view's coordinates.
  kit::View* root = cell.get();
  while (root->superview()) root = root->superview();
  const kit::Point start = cell->convertPoint_toView({200, 27}, root);
  ASSERT_TRUE(kit::TouchDelivery::begin(*root, start));
  // The first 12 points go into recognising the swipe and don't move the card. Travel counts from
  // there, so a finger 80 to the left puts the card at -(80 - 12) = -68.
  kit::TouchDelivery::move(*root, {start.x - 12, start.y});
  kit::TouchDelivery::move(*root, {start.x - 80, start.y});
  EXPECT_EQ(cardX(), -68);
  EXPECT_FALSE(cell->menuViewHidden()) << "the buttons show under the moving card";
  // The finger's travel is now 200 - 12 = 188, beyond the limit of 130.
  kit::TouchDelivery::move(*root, {start.x - 200, start.y});
  EXPECT_EQ(cardX(), -110) << "past -130 it springs back to open with the finger still down";
  harness().advance(0.3);
  EXPECT_EQ(owner->notices, std::vector<std::string>{"show"});
  kit::TouchDelivery::end(*root, {start.x - 200, start.y});
  harness().advance(1);

  // From open, to the right the card goes no further than 50, then closes.
  ASSERT_TRUE(kit::TouchDelivery::begin(*root, start));
  kit::TouchDelivery::move(*root, {start.x + 12, start.y});
  kit::TouchDelivery::move(*root, {start.x + 100, start.y});
  // Again 12 points go to recognition: -110 + (100 - 12) = -22. At 200 the sum would be 78, above
  // the limit of 50, so the card closes while the finger is still down.
  EXPECT_EQ(cardX(), -22);
  kit::TouchDelivery::move(*root, {start.x + 200, start.y});
  EXPECT_EQ(cardX(), 0) << "at 50 it springs back to closed";
  harness().advance(0.3);
  EXPECT_EQ(owner->notices.back(), "hide");
  kit::TouchDelivery::end(*root, {start.x + 200, start.y});
  harness().advance(1);
  EXPECT_EQ(cardX(), 0);
}

TEST_F(SwipeCell, AMostlyVerticalDragIsNoSwipe) {
  kit::View* root = cell.get();
  while (root->superview()) root = root->superview();
  const kit::Point start = cell->convertPoint_toView({200, 27}, root);
  ASSERT_TRUE(kit::TouchDelivery::begin(*root, start));
  // The first move goes 8 across and 15 down, so it is taken as vertical. The later 40 to the left
  // would be enough to open the row, yet it no longer counts within this touch.
  kit::TouchDelivery::move(*root, {start.x - 8, start.y + 15});
  kit::TouchDelivery::move(*root, {start.x - 40, start.y + 60});
  kit::TouchDelivery::end(*root, {start.x - 40, start.y + 60});
  harness().advance(1);
  EXPECT_EQ(cardX(), 0);
  EXPECT_TRUE(cell->menuViewHidden());
  EXPECT_TRUE(owner->notices.empty());
}

TEST_F(SwipeCell, CodeOpensAndClosesTheMenuAndTheHandlerRunsOnlyWhenTheCardMoves) {
  int handled = 0;
  // The handler is skipped when there is nothing to move, so a caller can't rely on it for work
  // that has to happen either way.
  cell->setMenuHidden_animated_completionHandler(true, false, [&] { ++handled; });
  harness().advance(1);
  EXPECT_EQ(handled, 0) << "hiding a closed card does nothing";

  cell->setMenuHidden_animated_completionHandler(false, false, [&] { ++handled; });
  harness().advance(1);
  EXPECT_EQ(cardX(), -110);
  EXPECT_FALSE(cell->menuViewHidden());
  EXPECT_EQ(handled, 1);
  EXPECT_EQ(owner->notices, std::vector<std::string>{"show"});

  // Even with animated false the close runs over time: the handler has not run after 0.2 s and has
  // by 0.4 s. The buttons' hidden state is checked after that.
  cell->setMenuHidden_animated_completionHandler(true, false, [&] { ++handled; });
  harness().advance(0.2);
  EXPECT_EQ(handled, 1) << "the close takes 0.3 s";
  harness().advance(0.2);
  EXPECT_EQ(handled, 2);
  EXPECT_EQ(cardX(), 0);
  EXPECT_TRUE(cell->menuViewHidden());
}

TEST_F(SwipeCell, ARowConfiguredForAnotherItemMidAnimationStaysClosed) {
  // The owner opens the menu, and the row is reused for another item before
  // the opening has finished (an approval removed the row at once).
  cell->setMenuHidden_animated_completionHandler(false, true);
  // 0.1 s stops the clock partway through the opening, so its completion is still due when the row
  // is configured again.
  harness().advance(0.1);
  cell->configWithData_menuData_cellData_cellFrame({2, 4}, kit::Value::array({kit::Value(), kit::Value()}),
                                                   item("2015-03-11 08:00:00"), {0, 0, 320, 55});
  // One second is long enough for the old completion to come due. If it still took effect, the
  // buttons would be shown under a closed card and the owner would hear "show" for an item that
  // never opened.
  harness().advance(1);
  EXPECT_EQ(cardX(), 0);
  EXPECT_TRUE(cell->menuViewHidden()) << "no buttons left under the closed card";
  EXPECT_TRUE(owner->notices.empty()) << "the earlier item's opening tells nothing";
}

TEST_F(SwipeCell, TheMenuButtonsAndTheCheckBoxReportTheirTags) {
  open();
  auto reject = kit::testing::UiDriver::findText("拒绝");
  auto approve = kit::testing::UiDriver::findText("批准");
  ASSERT_TRUE(reject && approve);
  EXPECT_EQ(reject->tag(), 2000);
  EXPECT_EQ(approve->tag(), 2001);
  EXPECT_EQ(reject->frame(), kit::Rect(0, 0, 55, 55));
  // The menu fills the right end of the row: 320 - 110 = 210. The first button starts at 0 within
  // it.
  EXPECT_EQ(cell->menuView()->frame(), kit::Rect(210, 0, 110, 55));
  ASSERT_TRUE(kit::testing::UiDriver::tap(approve));
  ASSERT_TRUE(kit::testing::UiDriver::tap(reject));
  // The second tap still finds its button, so choosing from the menu does not by itself close the
  // row.
  EXPECT_EQ(owner->menus, (std::vector<std::pair<long, int>>{{3, 2001}, {3, 2000}}));

  // The card goes back to 0 before the check box is tapped.
  cell->setMenuHidden_animated_completionHandler(true, true);
  harness().advance(1);
  ASSERT_TRUE(kit::testing::UiDriver::tap(cell->checkBtn()));
  EXPECT_EQ(owner->checks, std::vector<int>{2003});
  EXPECT_NE(cell->checkBtn()->imageForState(kit::ControlStateNormal)->source(), "uncheck.png")
      << "the box flips to the skin's tick";
  ASSERT_TRUE(kit::testing::UiDriver::tap(cell->checkBtn()));
  EXPECT_EQ(cell->checkBtn()->imageForState(kit::ControlStateNormal)->source(), "uncheck.png");
}

TEST(TableMenuCellTexts, TheRowShowsTheTitleTheApplicantWithKeywordsAndTheTimeWithoutSeconds) {
  struct Case {
    kit::Value taskTime;
    const char* shown;
  };
  // The full time loses its last three characters, ":00". A text too short to hold a time comes
  // back unchanged, and a null value gives an empty text instead of failing.
  const Case cases[] = {{kit::Value("2015-03-10 19:38:00"), "2015-03-10 19:38"},
                        {kit::Value("ab"), "ab"},
                        {kit::Value(), ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(TableMenuCell::dateText(c.taskTime), c.shown);
  }
  // No window is needed here: the labels get their texts and frames while the row is being
  // configured.
  auto cell = TableMenuCell::initWithStyle_reuseIdentifier(kit::TableViewCellStyle::Default, "cell");
  cell->configWithData_menuData_cellData_cellFrame({0, 0}, kit::Value::array({kit::Value(), kit::Value()}),
                                                   item("2015-03-10 19:38:00"), {0, 0, 320, 55});
  EXPECT_EQ(cell->titleLab()->text(), std::optional<std::string>("李四的年假申请"));
  EXPECT_EQ(cell->detailLab()->text(), std::optional<std::string>("李四 年假 2天"));
  EXPECT_EQ(cell->dateLab()->text(), std::optional<std::string>("2015-03-10 19:38"));
  EXPECT_EQ(cell->dateLab()->frame(), kit::Rect(211, 33, 100, 15));
  // Missing keywords give an empty text, so a null value is a legal input.
  EXPECT_EQ(TableMenuCell::getKeyWords(kit::Value()), "");
}

}  // namespace
