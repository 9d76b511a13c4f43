// The fingerprint checker's stand-in: whether checks can run and why not,
// prompts that wait for the device's answer, and replies on the checker's
// own queue.
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "device/LocalAuthentication.h"

namespace {

using kit::LAContext;
constexpr auto kPolicy = kit::LAPolicy::DeviceOwnerAuthenticationWithBiometrics;

// One reply, waited for (never by sleeping).
struct ReplyBox {
  // Guards the fields below, which are written on the checker's thread and read on the test's.
  std::mutex mutex;
  std::condition_variable arrived;
  bool done = false;
  bool success = false;
  // Starts at a value other than 0, so a 0 seen later must have come from a reply and not from the
  // default.
  int code = 1;
  std::thread::id thread;
  // The callback keeps a pointer to this box, so the box must stay alive until the reply has come.
  // The mutex makes the box impossible to copy, which rules out a reply that lands in a copy.
  LAContext::Reply reply() {
    return [this](bool ok, int c) {
      std::lock_guard lock(mutex);
      done = true;
      success = ok;
      code = c;
      thread = std::this_thread::get_id();
      arrived.notify_all();
    };
  }
  bool wait() {
    std::unique_lock lock(mutex);
    // The condition on done covers a reply that arrives before the wait begins as well as spurious
    // wake-ups. The result is false if five seconds pass without a reply, so a lost reply fails
    // the test and does not hang it.
    return arrived.wait_for(lock, std::chrono::seconds(5), [this] { return done; });
  }
};

TEST(LocalAuthentication, APromptWaitsForTheAnswerWhichComesOnTheCheckersQueue) {
  LAContext context;
  int code = 99;
  EXPECT_TRUE(context.canEvaluatePolicy_error(kPolicy, &code)) << "a fresh device can check";
  // The title is set before the prompt opens, and the open prompt below is expected to carry it.
  context.setLocalizedFallbackTitle("手势密码");
  ReplyBox box;
  context.evaluatePolicy_localizedReason_reply(kPolicy, "通过指纹解锁", box.reply());
  ASSERT_EQ(LAContext::openPrompts().size(), 1u);
  EXPECT_EQ(LAContext::openPrompts()[0].reason, "通过指纹解锁");
  EXPECT_EQ(LAContext::openPrompts()[0].fallbackTitle, "手势密码");
  EXPECT_FALSE(box.done) << "no answer before the user gives one";

  ASSERT_TRUE(LAContext::answerPrompt(true));
  ASSERT_TRUE(box.wait());
  EXPECT_TRUE(box.success);
  EXPECT_EQ(box.code, 0);
  // Callers must expect the reply on a thread other than the one that asked. Anything bound to the
  // main thread has to be passed back there.
  EXPECT_NE(box.thread, std::this_thread::get_id());
  EXPECT_TRUE(LAContext::openPrompts().empty());
  EXPECT_FALSE(LAContext::answerPrompt(true)) << "nothing left to answer";
  // This counts prompts shown and not prompts still open: the list is empty by now, but the count
  // remains 1.
  EXPECT_EQ(LAContext::promptCount(), 1);
}

TEST(LocalAuthentication, PromptsAreAnsweredOldestFirstWithTheirCodes) {
  LAContext first, second;
  ReplyBox a, b;
  first.evaluatePolicy_localizedReason_reply(kPolicy, "first", a.reply());
  second.evaluatePolicy_localizedReason_reply(kPolicy, "second", b.reply());
  // The answer names no context. It goes to the prompt that has waited longest, so box a gets it
  // and box b stays untouched.
  ASSERT_TRUE(LAContext::answerPrompt(false, kit::LAError::UserFallback));
  ASSERT_TRUE(a.wait());
  EXPECT_FALSE(a.success);
  EXPECT_EQ(a.code, kit::LAError::UserFallback);
  EXPECT_FALSE(b.done);
  ASSERT_EQ(LAContext::openPrompts().size(), 1u);
  EXPECT_EQ(LAContext::openPrompts()[0].reason, "second");
  // A cancel code is passed along with success on purpose: the reply must still carry 0.
  ASSERT_TRUE(LAContext::answerPrompt(true, kit::LAError::UserCancel));
  ASSERT_TRUE(b.wait());
  EXPECT_TRUE(b.success);
  EXPECT_EQ(b.code, 0) << "a success carries no error";
}

TEST(LocalAuthentication, ADeviceThatCannotCheckSaysWhyAndRefusesPrompts) {
  for (int reason : {kit::LAError::PasscodeNotSet, kit::LAError::TouchIDNotEnrolled, kit::LAError::TouchIDNotAvailable}) {
    SCOPED_TRACE(reason);
    LAContext::setCanEvaluateError(reason);
    LAContext context;
    int code = 0;
    EXPECT_FALSE(context.canEvaluatePolicy_error(kPolicy, &code));
    EXPECT_EQ(code, reason);
    // The code is optional: a null pointer must give the same refusal.
    EXPECT_FALSE(context.canEvaluatePolicy_error(kPolicy, nullptr));
    ReplyBox box;
    context.evaluatePolicy_localizedReason_reply(kPolicy, "reason", box.reply());
    // Nobody calls answerPrompt in this loop. The reply comes unasked with the same reason as the
    // check, and no prompt is left open.
    ASSERT_TRUE(box.wait()) << "answered at once";
    EXPECT_FALSE(box.success);
    EXPECT_EQ(box.code, reason);
    EXPECT_TRUE(LAContext::openPrompts().empty());
  }
  // The reason set in the loop applies to contexts made afterwards too, until this reset. A new
  // context can then check again, and the prompt count reads 0.
  LAContext::reset();
  EXPECT_TRUE(LAContext().canEvaluatePolicy_error(kPolicy, nullptr));
  EXPECT_EQ(LAContext::promptCount(), 0);
}

}  // namespace
