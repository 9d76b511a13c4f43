// The home header's layout and motion: collapsing on scroll, the
// navigation-bar items, the growing in after a login with the gesture
// offer, and the work card's hint.
#include <gtest/gtest.h>

#include "core/PublicMethods.h"
#include "foundation/NotificationCenter.h"
#include "profile/CompanyIDCard.h"
#include "tests/home/HomePageSupport.h"
#include "ui/Button.h"
#include "ui/NavigationBar.h"
#include "ui/Label.h"
#include "ui/Layer.h"
#include "ui/LayerAnimation.h"

namespace home {
namespace {

// Works on the `page`, `server` and `harness()` that HomePageTest supplies; the tests here read
// layout back from the page's views after `showPage`, so a change to a header constant shows up as
// a wrong number in several of them.
class HeaderTest : public HomePageTest {
 protected:
  // Moves the offset directly and fires no drag callbacks itself. Tests that need the end-of-drag
  // handling call the delegate methods by hand.
  void scrollTo(double y) {
    page->scrollView()->setContentOffset({0, y});
    harness().pump();
  }
  // Reads the horizontal scale only, which stands for the whole scale as long as the header views
  // are scaled evenly and not rotated.
  double scaleOf(const kit::View& v) const { return v.transform().a; }
};

TEST_F(HeaderTest, TheHeaderIsLaidOutFromTheViewsWidth) {
  showPage("1");
  EXPECT_EQ(page->headerBackground()->frame(), kit::Rect(0, 0, 320, 135));
  // The centres are placed by fractions of the header's height.
  const kit::Rect head = page->userImageView()->frame(), dial = page->dakaView()->frame();
  // The expected x values follow from centres on a 320-wide view: 45 + 70/2 = 80 is a quarter of
  // the width, and 209.5 + 93/2 = 256 is four fifths.
  EXPECT_EQ(head.origin.x, 45);
  // The y origin is a fraction of 135 minus half the view's height, which leaves a rounding
  // residue, so an exact comparison could fail.
  EXPECT_NEAR(head.origin.y, 2, 1e-5);
  EXPECT_EQ(head.size, (kit::Size{70, 102}));
  EXPECT_EQ(dial.origin.x, 209.5);
  EXPECT_NEAR(dial.origin.y, 0, 1e-5);
  EXPECT_EQ(dial.size, (kit::Size{93, 99}));
  EXPECT_EQ(page->lineView()->frame(), kit::Rect(159.5, 0, 1, 113));
  EXPECT_EQ(page->scrollView()->frame(), kit::Rect(0, 135, 320, page->view()->bounds().height() - 135))
      << "down to the screen's bottom edge, not past it";
  EXPECT_EQ(page->view()->bounds().height(), 504);
  EXPECT_EQ(page->barButton()->titleForState(kit::ControlStateNormal), std::optional<std::string>("打卡"));
  EXPECT_EQ(page->barButton()->superview(), static_cast<kit::View*>(nav->navigationBar().get()));
  // Bar items count as out at alpha 0.001, not 0, so code that looks for exactly zero would miss
  // them. The welcome label runs the other way round.
  EXPECT_DOUBLE_EQ(page->barButton()->alpha(), 0.001);
  EXPECT_DOUBLE_EQ(page->welcomeLabel()->alpha(), 1);
  EXPECT_EQ(page->dakaView()->timeLabel()->text(), std::optional<std::string>("--:--"));
}

TEST_F(HeaderTest, ScrollingCollapsesTheHeaderIntoTheNavigationBar) {
  kit::Value list = kit::Value::array();
  for (int i = 0; i < 11; ++i) list.append(appEntry(std::to_string(500 + i), "功能" + std::to_string(i)));
  list.append(moreEntry());
  server->script("getIndexApplicationList", envelope(kit::Value::dictionary({{"appList", list}})));
  showPage("1");  // twelve items do not fit: the grid scrolls
  // The extra 135 is the header's height: it gives the content enough travel for the header to
  // collapse completely.
  EXPECT_DOUBLE_EQ(page->scrollView()->contentSize().height, CustomGrid::slotHeight() * 5 + 135);

  scrollTo(67.5);
  EXPECT_FALSE(page->critical());
  EXPECT_DOUBLE_EQ(page->headerBackground()->frame().height(), 67.5);
  EXPECT_DOUBLE_EQ(page->scrollView()->frame().y(), 67.5);
  // The container's y grows with the offset and stops at the header's height: 67.5 here, 135 once
  // the offset reaches 140.
  EXPECT_DOUBLE_EQ(page->gridContainer()->frame().y(), 67.5);
  EXPECT_DOUBLE_EQ(scaleOf(*page->userImageView()), 0.5);
  EXPECT_DOUBLE_EQ(page->userImageView()->center().y, 67.5 * KTLONewHomeViewController::kUserImageCenterYRate);
  EXPECT_DOUBLE_EQ(page->lineView()->frame().height(), 56.5);

  // With 27 points of header left the page is critical and the three header views are hidden.
  // Together with the step before, this places the switch above 67.5 and no later than 108.
  scrollTo(108);
  EXPECT_TRUE(page->critical());
  EXPECT_TRUE(page->userImageView()->isHidden());
  EXPECT_TRUE(page->dakaView()->isHidden());
  EXPECT_TRUE(page->lineView()->isHidden());

  // Goes 5 points past the header's height to reach the limits: the height stops at 0 instead of
  // -5, and the scale stops at 0.001, since a scale of zero would have no inverse.
  scrollTo(140);
  EXPECT_DOUBLE_EQ(page->headerBackground()->frame().height(), 0);
  EXPECT_DOUBLE_EQ(page->gridContainer()->frame().y(), 135);
  EXPECT_DOUBLE_EQ(scaleOf(*page->dakaView()), 0.001);

  // Depends on the step before: the height of 0 is left over from offset 140, because a negative
  // offset does not resize the header. Scale, visibility and the critical flag are still updated,
  // and without a cap the scale would come to 1 + 20/135.
  scrollTo(-20);
  EXPECT_FALSE(page->critical());
  EXPECT_DOUBLE_EQ(page->headerBackground()->frame().height(), 0) << "a negative offset leaves the header alone";
  EXPECT_DOUBLE_EQ(scaleOf(*page->userImageView()), 1) << "nothing grows above full size";
  EXPECT_FALSE(page->userImageView()->isHidden());
}

TEST_F(HeaderTest, AnEmployeeWhoDoesNotClockInGetsThePendingViewAndItsBarButton) {
  KTLOUserBasicInfo::shareUserInfo().setUserType(std::string("0"));
  showPage("0", false);  // before the reply counts the approvals
  EXPECT_EQ(page->barButton()->titleForState(kit::ControlStateNormal), std::optional<std::string>("0条待审批"));
  ASSERT_TRUE(page->backLogView());
  EXPECT_FALSE(page->dakaView());
  EXPECT_EQ(page->backLogView()->superview(), static_cast<kit::View*>(page->headerBackground().get()));
  EXPECT_EQ(page->backLogView()->frame().size, (kit::Size{93, 99}));
  // Shrunk while out of the bar: its place is told by centre and size.
  EXPECT_EQ(page->barButton()->center(), (kit::Point{268, 21}));
  // Bounds ignore the transform, whereas the frame would report the shrunken box. At full size the
  // button spans 268 ± 50, that is 218 to 318 of the 320 points.
  EXPECT_EQ(page->barButton()->bounds().size, (kit::Size{100, 30}));
}

TEST_F(HeaderTest, ADragEndingCollapsedFoldsTheHeaderAwayAndALaidOutGridUnfoldsIt) {
  kit::Value list = kit::Value::array();
  for (int i = 0; i < 11; ++i) list.append(appEntry(std::to_string(500 + i), "功能" + std::to_string(i)));
  list.append(moreEntry());
  server->script("getIndexApplicationList", envelope(kit::Value::dictionary({{"appList", list}})));
  showPage("1");
  scrollTo(120);
  ASSERT_TRUE(page->critical());
  // Passing false means no deceleration follows, so this call is the last event of the drag and
  // has to do the folding itself.
  page->scrollViewDidEndDragging_willDecelerate(*page->scrollView(), false);
  harness().advance(0.4);
  EXPECT_DOUBLE_EQ(page->headerBackground()->frame().height(), 0);
  EXPECT_DOUBLE_EQ(page->scrollView()->frame().y(), 0);

  kit::Point target{0, 120};
  // Brings the bar items in first. Without this, the later check that they went out would pass
  // even if unfolding never touched them.
  page->scrollViewWillEndDragging_withVelocity_targetContentOffset(*page->scrollView(), {}, target);
  // Called directly with 0, without a scroll event. It must undo the whole fold, including the
  // scroll view's y, which the fold had set to 0, and end at the same numbers as a freshly laid
  // out page.
  page->changeSomeThingWithScrollViewOffsetY(0);
  EXPECT_DOUBLE_EQ(page->headerBackground()->frame().height(), 135);
  EXPECT_DOUBLE_EQ(page->scrollView()->frame().y(), 135);
  EXPECT_DOUBLE_EQ(scaleOf(*page->userImageView()), 1);
  EXPECT_DOUBLE_EQ(page->dakaView()->center().y, 135 * KTLONewHomeViewController::kDakaViewCenterYRate);
  EXPECT_EQ(page->lineView()->frame(), kit::Rect(159.5, 0, 1, 113));
  EXPECT_DOUBLE_EQ(page->barButton()->alpha(), 0.001) << "the bar items go out";
  EXPECT_DOUBLE_EQ(page->welcomeLabel()->alpha(), 1);
}

TEST_F(HeaderTest, EndingADragBringsTheBarItemsInOrOut) {
  showPage("1");
  kit::Point target{0, 120};
  // The content offset is never moved in this test, so the outcome rests on the landing point
  // passed in: 120 brings the bar items in.
  page->scrollViewWillEndDragging_withVelocity_targetContentOffset(*page->scrollView(), {}, target);
  // The casts give the braced list one element type; pointers to different view classes would not
  // deduce to a common one.
  for (kit::View* v : {static_cast<kit::View*>(page->customeUserImageView().get()),
                       static_cast<kit::View*>(page->nameLabel().get()), static_cast<kit::View*>(page->barButton().get())}) {
    EXPECT_DOUBLE_EQ(v->alpha(), 1);
    EXPECT_DOUBLE_EQ(v->transform().a, 1);
  }
  EXPECT_DOUBLE_EQ(page->welcomeLabel()->alpha(), 0.001);
  // A landing point of 100 still counts as expanded, so the switch lies above 100 and no higher
  // than 120.
  target = {0, 100};
  page->scrollViewWillEndDragging_withVelocity_targetContentOffset(*page->scrollView(), {}, target);
  EXPECT_DOUBLE_EQ(page->barButton()->alpha(), 0.001);
  EXPECT_DOUBLE_EQ(page->welcomeLabel()->alpha(), 1);
}

TEST_F(HeaderTest, AfterALoginWithoutGestureTheHeaderGrowsInAndTheGestureSetupFollows) {
  // Removing this key is the only difference in set-up from
  // WithAGestureSetNothingGrowsAndNothingIsOffered, so it alone decides whether the offer appears.
  defaults().removeObjectForKey("isHaveLocalPsw");
  KTLOUserBasicInfo::shareUserInfo().setFromLoginPage(std::string("1"));
  showPage("1", false);
  EXPECT_DOUBLE_EQ(scaleOf(*page->userImageView()), 1) << "the animation's end values are in place at once";
  EXPECT_EQ(page->lineView()->frame(), kit::Rect(159.5, 0, 1, 113));
  harness().advance(0.75);
  harness().pump();
  EXPECT_FALSE(app->window()->rootViewController()->presentedViewController());
  // Total time is now 0.95 s. Nothing was presented at 0.75 s, so the two checks bracket the delay
  // of the offer.
  harness().advance(0.2);
  harness().pump();
  auto presented = std::dynamic_pointer_cast<kit::NavigationController>(
      app->window()->rootViewController()->presentedViewController());
  ASSERT_TRUE(presented);
  EXPECT_EQ(presented->viewControllers().front()->className(), "ShouShiLockViewController");
}

TEST_F(HeaderTest, ASignOutBeforeTheOfferLeavesTheSignInScreenFree) {
  defaults().removeObjectForKey("isHaveLocalPsw");
  KTLOUserBasicInfo::shareUserInfo().setFromLoginPage(std::string("1"));
  showPage("1", false);
  // The sign-out falls at 0.5 s, before the offer is due, and the next advance runs to 1.5 s, well
  // past it. An offer still pending would then be presented over the sign-in screen, which is the
  // new root.
  harness().advance(0.5);
  PublicMethods::quitProgram();
  harness().advance(1.0);
  harness().pump();
  auto root = app->window()->rootViewController();
  ASSERT_TRUE(root);
  EXPECT_EQ(root->className(), "NewLoginViewController");
  EXPECT_FALSE(root->presentedViewController());
}

TEST_F(HeaderTest, WithAGestureSetNothingGrowsAndNothingIsOffered) {
  KTLOUserBasicInfo::shareUserInfo().setFromLoginPage(std::string("1"));
  showPage("1", false);
  // Must stay longer than the 0.95 s by which the offer appears without a gesture; a shorter wait
  // would prove nothing.
  harness().advance(1.5);
  harness().pump();
  EXPECT_FALSE(app->window()->rootViewController()->presentedViewController());
}

TEST_F(HeaderTest, TheWorkCardHintGoesForGoodOnceTheCardIsOpened) {
  defaults().removeObjectForKey("hadShowAnimation");
  showPage("1");
  ASSERT_TRUE(page->showCardSign());
  auto hint = page->cardSign();
  ASSERT_TRUE(hint);
  EXPECT_EQ(hint->superview(), page->userImageView().get());
  // Sits flush with the right edge of the 70-wide head view: 53 + 17 = 70.
  EXPECT_EQ(hint->frame(), kit::Rect(53, 48, 17, 22));

  kit::NotificationCenter::defaultCenter().post("lockPageDismiss");
  auto shake = std::dynamic_pointer_cast<kit::BasicAnimation>(hint->layer().animationForKey("translation"));
  ASSERT_TRUE(shake);
  EXPECT_EQ(shake->keyPath(), "position");
  EXPECT_DOUBLE_EQ(shake->repeatCount(), 100);
  EXPECT_EQ(defaults().stringForKey("hadShowAnimation"), std::optional<std::string>("1"));
  // Clears the running animation so that a second post would visibly add a new one. The stored
  // `hadShowAnimation` flag is what should prevent it.
  hint->layer().removeAllAnimations();
  kit::NotificationCenter::defaultCenter().post("lockPageDismiss");
  EXPECT_FALSE(hint->layer().animationForKey("translation")) << "it jiggles once";

  // The picture's lower edge: the navigation bar covers the rest.
  ASSERT_TRUE(Ui::tapAt(page->userImageView()->userImage()->convertPoint_toView({35, 68}, nullptr)))
      << Ui::dumpScreen();
  auto card = page->card();
  ASSERT_TRUE(card);
  // The card hangs on the window, not on the page's view, so it has to be looked for there.
  EXPECT_EQ(card->superview(), static_cast<kit::View*>(app->window().get()));
  EXPECT_FALSE(page->cardSign());
  EXPECT_FALSE(page->showCardSign());
  EXPECT_EQ(defaults().stringForKey("showCardSign"), std::optional<std::string>("1"));
  // The card is on screen before its data is; the job title can be read only after this reply.
  ASSERT_TRUE(waitForReplies("myIdCard", 1));
  EXPECT_EQ(card->jobTitleLab()->text(), std::optional<std::string>("岚迅科技有限公司 信息技术部"));

  // A later page never shows the hint.
  showPage("1");
  // The new page reads the stored `showCardSign` value, so the hint stays away across pages and
  // not just on the one where the card was opened.
  EXPECT_FALSE(page->cardSign());
  EXPECT_FALSE(page->showCardSign());
}

}  // namespace
}  // namespace home
