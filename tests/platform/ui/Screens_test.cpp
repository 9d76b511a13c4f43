/*
 * Drives kit screens through loading, appearing, presenting and dismissing, then checks
 * placeholders and the message composers. Most life cycle tests let probes write into one shared
 * Journal, so a single vector comparison fixes both the events and their order across screens. The
 * Journal is declared ahead of the probes because they keep a reference to it, and it is often
 * cleared after the set-up so that only the step under test is compared. Animated transitions
 * finish only when a test advances the harness clock, which lets it look at the state before,
 * during and after one.
 */
#include <gtest/gtest.h>

#include "ScreenProbe.h"
#include "foundation/ClassRegistry.h"
#include "foundation/RunLoop.h"
#include "testing/AppHarness.h"
#include "testing/UiDriver.h"
#include "ui/Label.h"
#include "ui/Layer.h"
#include "ui/MessageComposer.h"
#include "ui/LayerAnimation.h"
#include "ui/NavigationBar.h"
#include "ui/NavigationController.h"
#include "ui/Placeholders.h"
#include "ui/TabBar.h"

using kit::testing::AppHarness;
using kit::testing::UiDriver;
using uitest::Journal;
using uitest::probe;

TEST(Screens, ViewLoadsOnceOnFirstAccessThenAppearsWithItsWindow) {
  Journal j;
  auto root = probe("A", j);
  // This check must come before any call to view(), since that call loads the view.
  EXPECT_FALSE(root->isViewLoaded());
  auto window = std::make_shared<kit::Window>();
  window->setRootViewController(root);
  // An empty journal also proves that attaching the root to a hidden window does not load its
  // view.
  EXPECT_TRUE(j.empty()) << "a hidden window shows nothing";
  window->makeKeyAndVisible();
  // The journal is compared before the expectations below call view(), so the load seen here came
  // from showing the window.
  EXPECT_EQ(j, (Journal{"A.viewDidLoad", "A.viewWillAppear", "A.viewDidAppear"}));
  EXPECT_EQ(root->view()->superview(), window.get());
  EXPECT_EQ(root->view()->frame(), kit::Screen::bounds());
  EXPECT_EQ(root->view()->viewController(), root.get());
  EXPECT_EQ(root->nextResponder(), window.get());
  root->view();
  // The count covers the whole journal, so it shows that the repeated view() calls above returned
  // the same loaded view without a second viewDidLoad.
  EXPECT_EQ(std::count(j.begin(), j.end(), "A.viewDidLoad"), 1);
}

TEST(Screens, ReplacingTheRootSwapsViewsAndLifeCycle) {
  Journal j;
  auto a = probe("A", j);
  auto window = uitest::showOnWindow(a);
  // Drops the three entries from A's first appearance, leaving only what the swap itself writes.
  j.clear();
  auto b = probe("B", j);
  window->setRootViewController(b);
  // The old root goes through both disappear calls before the new one even loads. Nothing
  // overlaps, unlike a presentation, where the two screens' calls interleave.
  EXPECT_EQ(j, (Journal{"A.viewWillDisappear", "A.viewDidDisappear", "B.viewDidLoad", "B.viewWillAppear",
                        "B.viewDidAppear"}));
  EXPECT_EQ(a->view()->superview(), nullptr);
  // An assertion, because front() on an empty list is undefined.
  ASSERT_FALSE(window->subviews().empty());
  EXPECT_EQ(window->subviews().front(), b->view()) << "the root's view sits below overlays";
}

TEST(Screens, AnimatedPresentAndDismissRunTheirEndsOnlyWhenTheClockGetsThere) {
  auto& h = AppHarness::shared();
  Journal j;
  auto root = probe("Root", j);
  auto window = uitest::showOnWindow(root);
  auto modal = probe("Modal", j);
  j.clear();
  bool presented = false;
  root->presentViewController_animated_completion(modal, true, [&] { presented = true; });
  // Before the clock moves, only the first half has happened: the modal's view is loaded, then
  // both screens hear their "will" call. The "did" calls wait for the end of the animation.
  EXPECT_EQ(j, (Journal{"Modal.viewDidLoad", "Root.viewWillDisappear", "Modal.viewWillAppear"}));
  EXPECT_EQ(root->presentedViewController(), modal);
  EXPECT_EQ(modal->presentingViewController(), root);
  EXPECT_TRUE(modal->isBeingPresented());
  // The two steps add up to the full duration. At 0.01 s short of it the completion must not have
  // run; the remaining 0.01 s reaches the end.
  h.advance(kit::ViewController::kPresentDuration - 0.01);
  EXPECT_FALSE(presented);
  h.advance(0.01);
  EXPECT_TRUE(presented);
  EXPECT_EQ(j.back(), "Modal.viewDidAppear");
  // The presenter is told it has gone just before the modal is told it has arrived, so this entry
  // is the last but one.
  EXPECT_EQ(j[j.size() - 2], "Root.viewDidDisappear");
  EXPECT_EQ(root->view()->window(), nullptr) << "a full-screen presentation takes the presenter off screen";
  EXPECT_EQ(modal->view()->window(), window.get());

  j.clear();
  bool dismissed = false;
  // The modal presents nothing itself, so dismissing from it removes the modal. The same call on a
  // screen that is presenting removes what lies above that screen.
  modal->dismissViewControllerAnimated_completion(true, [&] { dismissed = true; });
  EXPECT_EQ(j, (Journal{"Modal.viewWillDisappear", "Root.viewWillAppear"}));
  // The presenter's view returns to the window as the dismissal starts, not when it ends, so it is
  // there to be seen during the animation.
  EXPECT_EQ(root->view()->window(), window.get());
  h.advance(kit::ViewController::kPresentDuration);
  EXPECT_TRUE(dismissed);
  EXPECT_EQ(j, (Journal{"Modal.viewWillDisappear", "Root.viewWillAppear", "Modal.viewDidDisappear",
                        "Root.viewDidAppear"}));
  EXPECT_EQ(root->presentedViewController(), nullptr);
  EXPECT_EQ(modal->presentingViewController(), nullptr);
  EXPECT_EQ(modal->view()->window(), nullptr);
  EXPECT_EQ(window->subviews().front(), root->view());
}

// A running transition keeps its screens until its end has run, and the
// main loop holds that end: with the loop's timers dropped unrun (a test's
// fresh start) the screens go too, even under a completion that holds the
// presenter.
TEST(Screens, APendingTransitionsScreensAreHeldByTheMainLoopAlone) {
  auto& h = AppHarness::shared();
  Journal j;
  // Weak references observe how long the screens live without prolonging it.
  std::weak_ptr<kit::ViewController> presenter, shown;
  bool dismissed = false;
  // Shows a modal over a root on a window and starts its animated dismissal,
  // whose completion holds the presenter; the caller keeps no reference.
  auto dismissing = [&] {
    auto root = probe("Root", j);
    auto window = uitest::showOnWindow(root);
    auto modal = probe("Modal", j);
    // Presented without animation, so the dismissal is the only transition left pending.
    root->presentViewController_animated_completion(modal, false);
    // The completion captures root by value and so owns the presenter for as long as the
    // completion itself exists. The flag is captured by reference, which works because it outlives
    // both runs of the lambda.
    modal->dismissViewControllerAnimated_completion(true, [root, &dismissed] { dismissed = true; });
    presenter = root;
    shown = modal;
  };
  dismissing();
  // The locals, the window among them, are gone by now, so only the pending transition can be
  // keeping the presenter alive.
  EXPECT_FALSE(presenter.expired()) << "the dismissal runs on";
  h.advance(kit::ViewController::kPresentDuration);
  EXPECT_TRUE(dismissed);
  // Running the end must also release the completion, or its copy of root would keep the presenter
  // alive.
  EXPECT_TRUE(presenter.expired());
  EXPECT_TRUE(shown.expired());

  // The first run left the flag true. It is reset so that the last check can tell a dropped
  // completion from one that ran.
  dismissed = false;
  dismissing();
  // Throws the pending end away instead of running it. The screens must still be freed, while the
  // flag stays false because the completion was destroyed uncalled.
  kit::RunLoop::main().discardPendingForTesting();
  EXPECT_TRUE(presenter.expired());
  EXPECT_TRUE(shown.expired());
  EXPECT_FALSE(dismissed);
}

// Finishing a transition early (a new one starts) runs its end once.
TEST(Screens, ATransitionFinishedEarlyEndsOnce) {
  auto& h = AppHarness::shared();
  Journal j;
  auto root = probe("Root", j);
  auto window = uitest::showOnWindow(root);
  auto modal = probe("Modal", j);
  // A counter rather than a flag, since a flag could not show the completion running twice.
  int presented = 0;
  root->presentViewController_animated_completion(modal, true, [&] { ++presented; });
  EXPECT_TRUE(modal->isBeingPresented());
  // The clock has not moved since the presentation began, so this call has to finish that
  // presentation on the spot before it can start its own work.
  modal->dismissViewControllerAnimated_completion(false);
  EXPECT_EQ(presented, 1) << "the presentation ends before the dismissal starts";
  EXPECT_EQ(root->presentedViewController(), nullptr);
  // Goes well past the time when the presentation would have ended by itself. A timer left behind
  // would raise the count to 2.
  h.advance(kit::ViewController::kPresentDuration * 2);
  EXPECT_EQ(presented, 1);
}

TEST(Screens, PresentingFromAChildUsesTheOutermostContainerAndRecordsTheTransitionStyle) {
  Journal j;
  auto inner = probe("Inner", j);
  auto nav = kit::NavigationController::initWithRootViewController(inner);
  auto window = uitest::showOnWindow(nav);
  auto modal = probe("Modal", j);
  modal->setModalTransitionStyle(kit::ModalTransitionStyle::CrossDissolve);
  // The child makes the request, but the navigation controller around it becomes the presenter, as
  // the next expectation shows.
  inner->presentViewController_animated_completion(modal, true);
  EXPECT_EQ(modal->presentingViewController(), nav);
  EXPECT_EQ(inner->presentedViewController(), modal) << "a child sees what its container presents";
  EXPECT_EQ(nav->visibleViewController(), modal);
  // The cast gives null both when no animation has this key and when it is of another type, so the
  // assertion below covers both before t is used.
  auto t = std::dynamic_pointer_cast<kit::TransitionAnimation>(modal->view()->layer().animationForKey("transition"));
  ASSERT_TRUE(t);
  EXPECT_EQ(t->type(), kit::TransitionAnimation::Type::CrossDissolve);
  EXPECT_DOUBLE_EQ(t->duration(), kit::ViewController::kPresentDuration);
  // Dismissing from the child reaches the container's presentation.
  inner->dismissViewControllerAnimated_completion(false);
  EXPECT_EQ(nav->presentedViewController(), nullptr);
  EXPECT_EQ(nav->visibleViewController(), inner);
}

TEST(Screens, PresentationIsRefusedWhileAnotherIsShownOrOffScreen) {
  Journal j;
  auto root = probe("Root", j);
  auto window = uitest::showOnWindow(root);
  auto first = probe("First", j);
  auto second = probe("Second", j);
  root->presentViewController_animated_completion(first, false);
  bool ran = false;
  root->presentViewController_animated_completion(second, false, [&] { ran = true; });
  // A refused presentation drops its completion uncalled, so callers can't rely on it to learn
  // that the request is over.
  EXPECT_FALSE(ran);
  EXPECT_EQ(root->presentedViewController(), first);
  EXPECT_EQ(second->presentingViewController(), nullptr);

  // This screen is never put on a window, which is the second ground for refusal.
  auto loose = probe("Loose", j);
  auto other = probe("Other", j);
  loose->presentViewController_animated_completion(other, false);
  EXPECT_EQ(loose->presentedViewController(), nullptr) << "the presenter's view is in no window";
}

TEST(Screens, DismissingTheMiddleOfAChainTakesEverythingAbove) {
  Journal j;
  auto root = probe("Root", j);
  auto window = uitest::showOnWindow(root);
  auto a = probe("A", j), b = probe("B", j);
  root->presentViewController_animated_completion(a, false);
  a->presentViewController_animated_completion(b, false);
  j.clear();
  // Called on the bottom screen, which presents A, which in turn presents B. Both must go in one
  // call.
  root->dismissViewControllerAnimated_completion(false);
  // A writes nothing: it was already off screen beneath B, so only the screen that was visible and
  // the one that returns get events.
  EXPECT_EQ(j, (Journal{"B.viewWillDisappear", "Root.viewWillAppear", "B.viewDidDisappear", "Root.viewDidAppear"}));
  EXPECT_EQ(a->view()->window(), nullptr);
  EXPECT_EQ(b->view()->window(), nullptr);
  EXPECT_EQ(root->presentedViewController(), nullptr);
  // The link between the two dismissed screens is cut as well, so A does not go on claiming to
  // present B.
  EXPECT_EQ(a->presentedViewController(), nullptr);
}

TEST(Screens, TitleFeedsTheNavigationAndTabItems) {
  auto vc = std::make_shared<kit::ViewController>();
  // Fetched before the title is set, to show that setTitle reaches an item that already exists.
  auto item = vc->tabBarItem();
  vc->setTitle("消息");
  EXPECT_EQ(vc->navigationItem()->title(), "消息");
  EXPECT_EQ(item->title(), "消息");
}

TEST(Screens, RotationRuleAnswersForEveryScreen) {
  auto plain = std::make_shared<kit::ViewController>();
  EXPECT_TRUE(plain->shouldAutorotate());
  EXPECT_EQ(plain->supportedInterfaceOrientations(), kit::InterfaceOrientationMaskAllButUpsideDown);
  // The rule is static and applies to screens made before it was set: plain answered true above
  // and answers false below. The value 2 is returned as it is, so the check on nav can recognise
  // it.
  kit::ViewController::setRotationRule({[](const kit::ViewController&) { return false; },
                                        [](const kit::ViewController&) { return 2u; }});
  auto nav = kit::NavigationController::initWithRootViewController(plain);
  EXPECT_FALSE(plain->shouldAutorotate());
  EXPECT_EQ(nav->supportedInterfaceOrientations(), 2u);
  EXPECT_EQ(plain->navigationController(), nav.get());
  EXPECT_EQ(plain->tabBarController(), nullptr);
}

TEST(Screens, PendingScreenIsAPlaceholderThatRecordsItsSetters) {
  // The placeholders are installed and the name declared pending before create is called, so that
  // the registry has something to build for it.
  kit::installPlaceholders();
  auto& registry = kit::ClassRegistry::shared();
  registry.declarePending("MesgCenterOfSystemViewController", kit::ClassRegistry::Kind::Screen);
  auto object = registry.create("MesgCenterOfSystemViewController", "initWithNibName:bundle:",
                                {kit::Value("MesgCenterOfSystemViewController"), kit::Value()});
  auto screen = std::dynamic_pointer_cast<kit::ViewController>(object);
  ASSERT_TRUE(screen);
  EXPECT_TRUE(screen->isMemberOfClass("MesgCenterOfSystemViewController"));
  EXPECT_EQ(screen->title(), "MesgCenterOfSystemViewController");
  // Setting a key succeeds even on a placeholder, and the value can be read back under the same
  // key.
  EXPECT_TRUE(screen->setValue_forKey(kit::Value("01"), "chancleID"));
  EXPECT_TRUE(screen->setValue_forKey(kit::Value(true), "hidesBottomBarWhenPushed"));
  EXPECT_EQ(screen->valueForKey("chancleID"), kit::Value("01"));

  // The same object is both a ViewController and a Placeholder. This cast crosses from one base to
  // the other and gives null if the object is not a placeholder.
  auto* record = dynamic_cast<kit::Placeholder*>(screen.get());
  ASSERT_TRUE(record);
  const auto& r = record->placeholderRecord();
  EXPECT_EQ(r.initializer, "initWithNibName:bundle:");
  // The empty second argument counts too, so the record holds two entries. The assertion guards
  // the indexing that follows.
  ASSERT_EQ(r.arguments.size(), 2u);
  EXPECT_EQ(r.arguments[0], kit::Value("MesgCenterOfSystemViewController"));
  // Setters are kept in call order as pairs with the key first.
  ASSERT_EQ(r.setters.size(), 2u);
  EXPECT_EQ(r.setters[0].first, "chancleID");
  EXPECT_EQ(r.setters[1].first, "hidesBottomBarWhenPushed");

  // Shown, it reads its class name.
  auto window = uitest::showOnWindow(screen);
  EXPECT_TRUE(UiDriver::findText("MesgCenterOfSystemViewController"));
}

TEST(Screens, PendingViewTakesItsFrameFromTheArguments) {
  kit::installPlaceholders();
  auto& registry = kit::ClassRegistry::shared();
  registry.declarePending("CompanyIDCard", kit::ClassRegistry::Kind::View);
  // The frame may come as an array, a dictionary with named sides or a string. For example "{{1,
  // 2}, {3, 4}}" gives x 1, y 2, width 3 and height 4, while text that can't be read gives an
  // empty rectangle instead of a failure.
  struct Case {
    kit::Value argument;
    kit::Rect expected;
  } cases[] = {
      {kit::Value::array({0, 0, 320, 568}), {0, 0, 320, 568}},
      {kit::Value::dictionary({{"x", 10}, {"y", 20}, {"width", 30.5}, {"height", 40}}), {10, 20, 30.5, 40}},
      {kit::Value("{{1, 2}, {3, 4}}"), {1, 2, 3, 4}},
      {kit::Value("not a frame"), {}},
  };
  for (const auto& c : cases) {
    auto view = registry.createAs<kit::View>("CompanyIDCard", "initWithFrame:", {c.argument});
    ASSERT_TRUE(view);
    EXPECT_EQ(view->className(), "CompanyIDCard");
    EXPECT_EQ(view->frame(), c.expected) << c.argument.toJSON();
  }
  auto view = registry.createAs<kit::View>("CompanyIDCard", "initWithFrame:", {kit::Value::array({0, 0, 1, 1})});
  view->setValue_forKey(kit::Value("x"), "delegate");
  // Only the delegate key counts as a setter; the frame came in as an argument. The reference cast
  // throws if the view is not a placeholder, where a pointer cast would give null.
  EXPECT_EQ(dynamic_cast<kit::Placeholder&>(*view).placeholderRecord().setters.size(), 1u);
}

namespace {
// Serves as delegate to both composers. It writes each result as text and then dismisses the
// composer itself, which is what lets the test present the next one.
struct ComposeProbe : kit::MessageComposeViewControllerDelegate, kit::MailComposeViewControllerDelegate {
  std::vector<std::string> results;
  void messageComposeViewController_didFinishWithResult(kit::MessageComposeViewController& c,
                                                        kit::MessageComposeResult r) override {
    results.push_back("sms " + std::to_string(static_cast<int>(r)));
    c.dismissViewControllerAnimated_completion(false);
  }
  void mailComposeController_didFinishWithResult_error(kit::MailComposeViewController& c, kit::MailComposeResult r,
                                                       const std::optional<std::string>& e) override {
    // Without an error the text ends in a space after the number, because value_or supplies an
    // empty string.
    results.push_back("mail " + std::to_string(static_cast<int>(r)) + " " + e.value_or(""));
    c.dismissViewControllerAnimated_completion(false);
  }
};
}  // namespace

TEST(Screens, ComposersArePresentedAndReportTheUsersChoiceToTheirDelegates) {
  Journal j;
  auto root = probe("Share", j);
  auto window = uitest::showOnWindow(root);
  auto probeDelegate = std::make_shared<ComposeProbe>();

  ASSERT_TRUE(kit::MessageComposeViewController::canSendText());
  auto sms = std::make_shared<kit::MessageComposeViewController>();
  sms->setRecipients({"13800000000"});
  sms->setBody("来自岚迅LO的分享");
  sms->setMessageComposeDelegate(probeDelegate);
  root->presentViewController_animated_completion(sms, false);
  EXPECT_TRUE(UiDriver::findText("来自岚迅LO的分享"));
  sms->finishWithResult(kit::MessageComposeResult::Sent);
  // The result arrives during finishWithResult, with no clock step needed. The 1 is the numeric
  // value of Sent.
  EXPECT_EQ(probeDelegate->results, (std::vector<std::string>{"sms 1"}));
  EXPECT_EQ(root->presentedViewController(), nullptr) << "the delegate dismissed it";
  // The list belongs to the class, not to this composer, so a size of 1 also requires that no
  // message was recorded earlier.
  ASSERT_EQ(kit::MessageComposeViewController::sentMessages().size(), 1u);
  EXPECT_EQ(kit::MessageComposeViewController::sentMessages()[0].recipients,
            (std::vector<std::string>{"13800000000"}));

  auto mail = std::make_shared<kit::MailComposeViewController>();
  mail->setToRecipients({"hr@example.com"});
  mail->setSubject("反馈");
  mail->setMessageBody_isHTML("<p>body</p>", true);
  mail->addAttachmentData_mimeType_fileName(kit::bytesOf("png"), "image/png", "shot.png");
  mail->setMailComposeDelegate(probeDelegate);
  // Works only because the first composer is gone: a screen that is already presenting refuses
  // another.
  root->presentViewController_animated_completion(mail, false);
  mail->finishWithResult(kit::MailComposeResult::Failed, "no account");
  // Failed has the numeric value 3, followed by the error text handed to finishWithResult.
  EXPECT_EQ(probeDelegate->results.back(), "mail 3 no account");
  EXPECT_TRUE(kit::MailComposeViewController::sentMails().empty()) << "a failed mail is not sent";

  // Switches the answer for the whole class, not for one composer.
  kit::MessageComposeViewController::setCanSendText(false);
  EXPECT_FALSE(kit::MessageComposeViewController::canSendText());
}
