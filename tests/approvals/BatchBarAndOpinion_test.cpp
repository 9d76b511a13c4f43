// The batch bar's titles and states for a selection count, its taps, and
// the opinion popup: its prompt, editing that empties it, confirm handing
// the text over and closing whatever the owner decides, and the owners'
// opinion rule.
#include <gtest/gtest.h>

#include "approvals/AlertviewWithInputTF.h"
#include "approvals/CheckControlBoard.h"
#include "approvals/checkControlDelete.h"
#include "shell/CheckBtn.h"
#include "tests/approvals/ApprovalsTestSupport.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/TextView.h"

namespace {

using bltest::harness;
using kit::testing::UiDriver;

// Two kinds of input reach the owner here: taps on the batch bar, counted in two integers, and the
// text that the popup's confirm callback appends to a vector. The bar's title, tick and colour are
// checked straight on the object, without a running app. Tests that tap or type build on the
// OnScreen fixture, because a view has to be in the window before the driver can reach it. The
// opinion rule is a static function, so a plain table of texts covers it.
struct BarOwner : checkControlDelete {
  int checks = 0, passes = 0;
  void blCheckBtnClick(kit::Control*) override { ++checks; }
  void blPassBtnClick(kit::Control*) override { ++passes; }
};

TEST(BatchBar, TheButtonCountsTheSelectionAndIsOffWithoutOne) {
  auto bar = CheckControlBoard::initWithFrame({0, 0, 320, 55});
  auto owner = std::make_shared<BarOwner>();
  bar->setUpForOwner(owner);
  struct Case {
    int count;
    bool all;
    const char* title;
    bool enabled;
    bool ticked;
  };
  // "All" with a count of 0 still gives the plain title and no tick, so the count outranks the
  // flag. With 7 selected, the flag swaps the number for 全部. The last row follows an "all" row on
  // the same bar, so it also proves that the tick is taken off again.
  const Case cases[] = {{0, false, "通 过", false, false},
                        {0, true, "通 过", false, false},
                        {7, false, "批量通过 (7)", true, false},
                        {7, true, "批量通过 (全部)", true, true},
                        {1, false, "批量通过 (1)", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << (c.all ? " all" : ""));
    bar->updateBoardWithCount_isSelectAll(c.count, c.all);
    EXPECT_EQ(bar->passBtn()->titleForState(kit::ControlStateNormal), std::optional<std::string>(c.title));
    EXPECT_EQ(bar->passBtn()->isEnabled(), c.enabled);
    // The tick is recognised as any picture other than the unticked one, so the test doesn't
    // depend on the name of the ticked image.
    EXPECT_EQ(bar->checkBtn()->logoImg()->image()->source() != "uncheck.png", c.ticked);
    EXPECT_EQ(bar->checkBtn()->titleLab()->text(), std::optional<std::string>(" 全 选"));
    EXPECT_EQ(*bar->passBtn()->backgroundColor() == kit::Color::gray(), !c.enabled);
  }
}

class OnScreen : public bltest::ApprovalsApp {
 protected:
  void SetUp() override {
    ApprovalsApp::SetUp();
    // A fatal failure in the base SetUp leaves just that function, so it has to be checked here
    // before the home tab is used.
    if (HasFatalFailure()) return;
    host = kit::ViewController::make();
    host->setHidesBottomBarWhenPushed(true);
    pushOnHomeTab(host);
  }
  std::shared_ptr<kit::ViewController> host;
};

TEST_F(OnScreen, TheBarsBoxAndItsPictureEachTellTheOwnerOnce) {
  auto bar = CheckControlBoard::initWithFrame({0, 300, 320, 55});
  auto owner = std::make_shared<BarOwner>();
  bar->setUpForOwner(owner);
  // A count of 2 enables the pass button; with 0 the tap on it further down would be refused.
  bar->updateBoardWithCount_isSelectAll(2, false);
  host->view()->addSubview(bar);
  // The picture lies inside the box, so a tap reported by both would count 2 here instead of 1.
  ASSERT_TRUE(UiDriver::tap(bar->checkBtn()->logoImg()));
  EXPECT_EQ(owner->checks, 1);
  ASSERT_TRUE(UiDriver::tap(bar->checkBtn()));
  EXPECT_EQ(owner->checks, 2);
  ASSERT_TRUE(UiDriver::tap(bar->passBtn()));
  EXPECT_EQ(owner->passes, 1);
  bar->updateBoardWithCount_isSelectAll(0, false);
  EXPECT_FALSE(UiDriver::tap(bar->passBtn())) << "a disabled button takes no tap";
  EXPECT_EQ(owner->passes, 1);
}

TEST_F(OnScreen, ThePopupStartsWithThePromptEmptiesOnEditingAndConfirmHandsOverTheText) {
  auto popup = AlertviewWithInputTF::initWithFrame(kit::Screen::bounds());
  // Both popups' callbacks hold this vector by reference, so the size of 1 at the end covers the
  // cancelled popup as well.
  std::vector<std::string> confirmed;
  popup->setAlertClickedConfirm([&](const std::string& text) { confirmed.push_back(text); });
  kit::Application::shared().keyWindow()->addSubview(popup);
  EXPECT_EQ(popup->getContentDetail(), "请输入拒绝的原因......");
  // On a screen 320 wide and 568 high the panel has margins of 20 and its top sits 160 above the
  // middle, 284 - 160 = 124. Editing lifts it by 80 to 44.
  EXPECT_EQ(popup->bgView()->frame(), kit::Rect(20, 284 - 160, 280, 260));
  ASSERT_TRUE(UiDriver::findText("审批意见"));

  ASSERT_TRUE(UiDriver::typeInto(*popup->contentView(), "先写一半"));
  EXPECT_EQ(popup->getContentDetail(), "先写一半") << "the prompt went when editing began";
  EXPECT_EQ(popup->bgView()->frame().y(), 284 - 240) << "the panel rises over the keyboard";
  ASSERT_TRUE(UiDriver::tapAt({300, 540}));  // outside the panel: the keyboard goes
  harness().advance(1);
  EXPECT_EQ(popup->bgView()->frame().y(), 284 - 160);
  ASSERT_TRUE(UiDriver::typeInto(*popup->contentView(), "预算超出部门额度"));
  EXPECT_EQ(popup->getContentDetail(), "预算超出部门额度") << "editing again empties what was typed before";

  ASSERT_TRUE(UiDriver::tap(popup->confirmBtn()));
  EXPECT_EQ(confirmed, std::vector<std::string>{"预算超出部门额度"});
  EXPECT_FALSE(popup->superview()) << "confirm closes the popup";

  auto second = AlertviewWithInputTF::initWithFrame(kit::Screen::bounds());
  second->setAlertClickedConfirm([&](const std::string& text) { confirmed.push_back(text); });
  kit::Application::shared().keyWindow()->addSubview(second);
  ASSERT_TRUE(UiDriver::tap(second->cancelBtn()));
  EXPECT_FALSE(second->superview());
  EXPECT_EQ(confirmed.size(), 1u) << "cancel hands nothing over";
}

TEST(OpinionRule, AnOpinionCountsWithFiveCharactersAfterTrimmingAndNotAsThePrompt) {
  struct Case {
    const char* text;
    bool counts;
  };
  // Length is counted in characters, not bytes: four Chinese characters take 12 bytes in UTF-8 and
  // still fail. Blanks at the ends add nothing, so a padded four-character text fails too. The
  // prompt is matched before trimming, which is why the prompt with one trailing space counts as
  // an opinion.
  const Case cases[] = {{"请补充发票", true},         {"请补充发", false},       {"  请补充发  \n", false},
                        {" 请补充发票 \n", true},     {"abcde", true},           {"abcd", false},
                        {"请输入拒绝的原因......", false}, {"\n\n\t     ", false}, {"", false},
                        {"请输入拒绝的原因...... ", true}};
  for (const Case& c : cases) EXPECT_EQ(AlertviewWithInputTF::opinionCounts(c.text), c.counts) << c.text;
}

}  // namespace
