// Touch ID: the one-time check with its consent prompt and what it stores,
// whether a lock page offers the fingerprint and starts the prompt itself,
// and the unlock by fingerprint (success, cancel, fallback, no passcode).
#include "tests/login/LockTestSupport.h"

#include "device/LocalAuthentication.h"
#include "foundation/Dispatch.h"
#include "foundation/DeviceProfile.h"
#include "foundation/NotificationCenter.h"
#include "login/TouchIDManager.h"
#include "ui/Label.h"

namespace {

using namespace locktest;
using kit::LAContext;
using kit::testing::UiDriver;

bool settled(const std::function<bool()>& condition) { return harness().pumpUntil(condition, 5); }

// Other screens under the page may show toasts of their own: look for ours.
bool hasToast(const std::string& text) {
  for (const auto& t : UiDriver::toasts())
    if (t.label == text || t.details == text) return true;
  return false;
}

constexpr const char* kNoPasscodeHint = "指纹解锁未启用或手机未设置密码,请您前往设置中更改";
constexpr const char* kNoFingerHint = "指纹未添加,请您前往设置中添加";

// Replies come in order on the checker's queue and then move to the main
// loop: a probe's reply arriving means every earlier answer was handled.
void drainReplies() {
  bool arrived = false;
  LAContext probe;
  probe.evaluatePolicy_localizedReason_reply(kit::LAPolicy::DeviceOwnerAuthenticationWithBiometrics, "probe",
                                             [&arrived](bool, int) {
                                               kit::DispatchQueue::main().async([&arrived] { arrived = true; });
                                             });
  // The probe is the newest prompt; answer it after the ones before it.
  while (LAContext::openPrompts().size() > 1) LAContext::answerPrompt(false, kit::LAError::SystemCancel);
  LAContext::answerPrompt(true);
  ASSERT_TRUE(settled([&] { return arrived; }));
}

class TouchID : public LaunchedLock {
 protected:
  void checked(bool ok) {
    defaults().setBool_forKey(true, "touchIDIsChecked");
    defaults().setBool_forKey(ok, "touchIDIsOK");
  }
  // The prompt the page opens on the next turn of the main loop.
  bool unlockPromptOpen() {
    harness().pump();
    auto prompts = LAContext::openPrompts();
    return !prompts.empty() && prompts.back().reason == "通过指纹解锁岚迅LO";
  }
};

TEST_F(TouchID, AcceptingTheConsentPromptOffersTouchIDFromTheNextLockPage) {
  TouchIDManager::isTouchIDAvilableWithTips(false);
  auto prompts = LAContext::openPrompts();
  ASSERT_EQ(prompts.size(), 1u);
  EXPECT_EQ(prompts[0].reason, "授权以新增指纹解锁岚迅LO");
  EXPECT_EQ(prompts[0].fallbackTitle, "手势");
  ASSERT_TRUE(LAContext::answerPrompt(true));
  ASSERT_TRUE(settled([] { return defaults().boolForKey("touchIDIsChecked"); }));
  EXPECT_TRUE(defaults().boolForKey("touchIDIsOK"));
  EXPECT_TRUE(hasToast("指纹解锁已添加"));
}

TEST_F(TouchID, TheConsentAnswersDecideWhatIsStored) {
  struct Case {
    int code;
    bool settles;
    const char* toast;
  };
  const Case cases[] = {
      {kit::LAError::UserCancel, true, "取消指纹授权"},
      {kit::LAError::AuthenticationFailed, true, nullptr},
      {kit::LAError::UserFallback, true, nullptr},
      {kit::LAError::SystemCancel, true, nullptr},
      {kit::LAError::PasscodeNotSet, false, nullptr},
      {kit::LAError::TouchIDNotEnrolled, false, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    defaults().removeObjectForKey("touchIDIsChecked");
    defaults().removeObjectForKey("touchIDIsOK");
    harness().advance(3);  // the toasts of the case before are gone
    TouchIDManager::isTouchIDAvilableWithTips(false);
    ASSERT_TRUE(LAContext::answerPrompt(false, c.code));
    drainReplies();
    EXPECT_EQ(defaults().boolForKey("touchIDIsChecked"), c.settles);
    EXPECT_EQ(defaults().boolForKey("touchIDIsOK"), c.settles);
    EXPECT_EQ(hasToast("取消指纹授权"), c.toast != nullptr);
  }
}

TEST_F(TouchID, WithoutAUsableSensorTheModelDecides) {
  struct Case {
    const char* machine;
    const char* system;
    bool ok;
  };
  LAContext::setCanEvaluateError(kit::LAError::PasscodeNotSet);
  for (const Case c : {Case{"iPhone7,2", "9.3", true}, Case{"iPhone6,1", "8.0", true}, Case{"iPhone7,2", "7.1", false},
                       Case{"iPhone5,2", "9.3", false}}) {
    SCOPED_TRACE(c.machine);
    defaults().removeObjectForKey("touchIDIsChecked");
    kit::DeviceProfile::current().setMachine(c.machine);
    kit::DeviceProfile::current().setSystemVersion(c.system);
    TouchIDManager::isTouchIDAvilableWithTips(false);
    EXPECT_TRUE(LAContext::openPrompts().empty()) << "no prompt without a usable sensor";
    ASSERT_TRUE(settled([] { return defaults().boolForKey("touchIDIsChecked"); }));
    EXPECT_EQ(defaults().boolForKey("touchIDIsOK"), c.ok);
  }
}

TEST_F(TouchID, AnUncheckedLockPageRunsTheCheckAndNeedsTheGesture) {
  auto page = showTabsLocked();
  ASSERT_TRUE(page);
  EXPECT_TRUE(page->touchIDButton()->isHidden());
  EXPECT_TRUE(page->touchIDIcon()->isHidden());
  EXPECT_DOUBLE_EQ(page->forgetButton()->center().x, page->bounds().width() / 2) << "the forget button centred";
  ASSERT_EQ(LAContext::openPrompts().size(), 1u);
  EXPECT_EQ(LAContext::openPrompts()[0].reason, "授权以新增指纹解锁岚迅LO");
  ASSERT_TRUE(LAContext::answerPrompt(true));
  ASSERT_TRUE(settled([] { return defaults().boolForKey("touchIDIsOK"); }));
  harness().advance(2.5);  // past the consent's toast
  EXPECT_EQ(lockPage(), page) << "consent never unlocks";

  draw(*page->lock(), kGesturePath);
  harness().advance(1);
  ASSERT_FALSE(lockPage());

  app->showLockPageforKTLO();
  auto next = lockPage();
  ASSERT_TRUE(next);
  EXPECT_FALSE(next->touchIDButton()->isHidden());
  EXPECT_FALSE(next->touchIDIcon()->isHidden());
  EXPECT_EQ(next->touchIDButton()->currentTitle(), std::optional<std::string>("指纹解锁    "));
  EXPECT_TRUE(LAContext::openPrompts().empty()) << "started on the next turn of the loop";
  ASSERT_TRUE(unlockPromptOpen());
  EXPECT_EQ(LAContext::openPrompts().back().fallbackTitle, "手势密码");
}

TEST_F(TouchID, AFingerprintUnlocksAndClearsTheWrongTries) {
  checked(true);
  auto page = showTabsLocked();
  ASSERT_TRUE(page);
  ASSERT_TRUE(unlockPromptOpen());
  draw(*page->lock(), kWrongPath);
  draw(*page->lock(), kWrongPath);
  ASSERT_EQ(defaults().integerForKey("errorLockCount"), 2);
  int dismissed = 0;
  auto token = kit::NotificationCenter::defaultCenter().addObserver(
      nullptr, "lockPageDismiss", [&](const kit::Notification&) { ++dismissed; });

  ASSERT_TRUE(LAContext::answerPrompt(true));
  ASSERT_TRUE(settled([&] { return page->alpha() < 0.5; }));
  EXPECT_DOUBLE_EQ(page->headerImg()->alpha(), 0.1);
  harness().advance(0.8);
  EXPECT_EQ(dismissed, 1);
  EXPECT_FALSE(lockPage());
  EXPECT_FALSE(defaults().hasObjectForKey("errorLockCount"));
  kit::NotificationCenter::defaultCenter().removeObserver(token);
}

TEST_F(TouchID, AFingerprintAfterTheFifthWrongGestureOpensNothing) {
  checked(true);
  auto page = showTabsLocked();
  ASSERT_TRUE(page);
  ASSERT_TRUE(unlockPromptOpen());
  for (int i = 0; i < 5; ++i) draw(*page->lock(), kWrongPath);
  ASSERT_TRUE(topAlert());
  ASSERT_TRUE(LAContext::answerPrompt(true));  // the prompt opened before the tries
  drainReplies();
  harness().advance(1);
  EXPECT_EQ(lockPage(), page);
  EXPECT_DOUBLE_EQ(page->alpha(), 1);
  EXPECT_EQ(defaults().integerForKey("errorLockCount"), 5);
  EXPECT_EQ(defaults().stringForKey("exit"), std::optional<std::string>("0"));
}

TEST_F(TouchID, CancelFallbackAndFailureLeaveThePageToTheGesture) {
  checked(true);
  auto page = showTabsLocked();
  ASSERT_TRUE(page);
  draw(*page->lock(), kWrongPath);
  harness().pump();
  for (int code : {kit::LAError::UserCancel, kit::LAError::UserFallback, kit::LAError::AuthenticationFailed}) {
    SCOPED_TRACE(code);
    // The page's own prompt first, then the button's.
    if (LAContext::openPrompts().empty()) {
      ASSERT_TRUE(UiDriver::tap(page->touchIDButton()));
    }
    ASSERT_TRUE(unlockPromptOpen());
    ASSERT_TRUE(LAContext::answerPrompt(false, code));
    drainReplies();
    harness().advance(1);
    EXPECT_EQ(lockPage(), page);
    EXPECT_DOUBLE_EQ(page->alpha(), 1);
    EXPECT_EQ(defaults().integerForKey("errorLockCount"), 1);
    EXPECT_TRUE(topAlert() == nullptr) << "no dialog on the lock page";
  }
  draw(*page->lock(), kGesturePath);
  harness().advance(1);
  EXPECT_FALSE(lockPage());
}

TEST_F(TouchID, NoDevicePasscodeShowsTheButtonButNoPrompt) {
  LAContext::setCanEvaluateError(kit::LAError::PasscodeNotSet);
  TouchIDManager::isTouchIDAvilableWithTips(false);
  ASSERT_TRUE(settled([] { return defaults().boolForKey("touchIDIsChecked"); }));
  ASSERT_TRUE(defaults().boolForKey("touchIDIsOK")) << "an iPhone 5s by its model";

  auto page = showTabsLocked();
  ASSERT_TRUE(page);
  EXPECT_FALSE(page->touchIDButton()->isHidden());
  harness().pump();
  EXPECT_EQ(LAContext::promptCount(), 0);
  EXPECT_FALSE(hasToast(kNoPasscodeHint)) << "the automatic start shows no hint";

  ASSERT_TRUE(UiDriver::tap(page->touchIDButton()));
  EXPECT_TRUE(hasToast(kNoPasscodeHint));
  EXPECT_EQ(LAContext::promptCount(), 0);
  EXPECT_EQ(lockPage(), page);
}

TEST_F(TouchID, NoEnrolledFingerHintsOnTheButtonOnly) {
  checked(true);
  LAContext::setCanEvaluateError(kit::LAError::TouchIDNotEnrolled);
  auto page = showTabsLocked();
  ASSERT_TRUE(page);
  harness().pump();
  EXPECT_FALSE(hasToast(kNoFingerHint));
  ASSERT_TRUE(UiDriver::tap(page->touchIDButton()));
  EXPECT_TRUE(hasToast(kNoFingerHint));
  EXPECT_FALSE(hasToast(kNoPasscodeHint));
}

TEST_F(TouchID, AutoStartOffLeavesThePromptToTheButton) {
  checked(true);
  defaults().setBool_forKey(true, "touchIDAuto");
  auto page = showTabsLocked();
  ASSERT_TRUE(page);
  harness().pump();
  EXPECT_TRUE(LAContext::openPrompts().empty());
  ASSERT_TRUE(UiDriver::tap(page->touchIDButton()));
  ASSERT_EQ(LAContext::openPrompts().size(), 1u);
  EXPECT_EQ(LAContext::openPrompts()[0].reason, "通过指纹解锁岚迅LO");
}

TEST_F(TouchID, ACheckedPageWithoutTouchIDHidesTheButtonYetStartsThePrompt) {
  checked(false);
  auto page = showTabsLocked();
  ASSERT_TRUE(page);
  EXPECT_TRUE(page->touchIDButton()->isHidden());
  EXPECT_TRUE(page->touchIDIcon()->isHidden());
  ASSERT_TRUE(unlockPromptOpen());
  ASSERT_TRUE(LAContext::answerPrompt(true));
  ASSERT_TRUE(settled([&] { return page->alpha() < 0.5; }));
  harness().advance(0.8);
  EXPECT_FALSE(lockPage());
}

}  // namespace
