/*
 * Exercises the main run loop and what is built on it: delayed tasks, timers and dispatch queues.
 * The tests reach one shared loop through kit::RunLoop::main(), so pending work is state they have
 * in common. Delayed tasks come due when the harness moves the clock with advance(), while work
 * sent from a worker thread arrives once the main thread pumps or waits. The later tests cover
 * re-entry, where destroying a task's captures calls back into the loop.
 */
#include "foundation/RunLoop.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "foundation/Clock.h"
#include "foundation/Dispatch.h"
#include "foundation/Timer.h"
#include "testing/AppHarness.h"

using kit::testing::AppHarness;

TEST(RunLoop, AdvanceFiresDelayedTasksInDueOrderAtTheirTimes) {
  auto& h = AppHarness::shared();
  std::vector<std::pair<int, double>> fired;
  auto& loop = kit::RunLoop::main();
  const double t0 = kit::Clock::nowSeconds();
  // Posted out of due order on purpose: 3 before 1, so firing in posting order would fail the
  // checks below.
  loop.postAfter(3, [&] { fired.emplace_back(3, kit::Clock::nowSeconds() - t0); });
  loop.postAfter(1, [&] { fired.emplace_back(1, kit::Clock::nowSeconds() - t0); });
  auto cancelled = loop.postAfter(2, [&] { fired.emplace_back(2, 0); });
  EXPECT_TRUE(loop.cancel(cancelled));
  h.advance(0.5);
  EXPECT_TRUE(fired.empty());
  // The two advances add up to 3.0, so a task due exactly at the end of the step must fire too.
  // Each callback has to see the clock at its own due time, 1.0 and then 3.0, not at the end of
  // the step.
  h.advance(2.5);
  ASSERT_EQ(fired.size(), 2u);
  EXPECT_EQ(fired[0], std::make_pair(1, 1.0));
  EXPECT_EQ(fired[1], std::make_pair(3, 3.0));
  EXPECT_FALSE(loop.cancel(cancelled));
}

TEST(RunLoop, RepeatingTimerFiresEachIntervalUntilInvalidated) {
  auto& h = AppHarness::shared();
  int count = 0;
  auto timer = kit::Timer::scheduled(1.0, true, [&](kit::Timer& t) {
    // Invalidates from inside the callback, so the timer has to tolerate being ended while it
    // fires. The ten seconds below leave room for ten firings; the count must stop at 3.
    if (++count == 3) t.invalidate();
  });
  h.advance(10);
  EXPECT_EQ(count, 3);
  EXPECT_FALSE(timer->isValid());
}

TEST(RunLoop, OneShotTimerFireNowThenNeverAgain) {
  auto& h = AppHarness::shared();
  int count = 0;
  auto timer = kit::Timer::scheduled(5, false, [&](kit::Timer&) { ++count; });
  timer->fire();
  EXPECT_EQ(count, 1);
  EXPECT_FALSE(timer->isValid());
  h.advance(10);
  EXPECT_EQ(count, 1);
}

TEST(RunLoop, WorkerPostsArriveOnTheMainThread) {
  auto& h = AppHarness::shared();
  std::thread::id ranOn;
  kit::DispatchQueue::global().async([&] { kit::DispatchQueue::main().async([&] { ranOn = std::this_thread::get_id(); }); });
  // A default-constructed id stands for no thread, so the condition turns true once the inner
  // block has stored one.
  ASSERT_TRUE(h.pumpUntil([&] { return ranOn != std::thread::id(); }));
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(RunLoop, RunUntilKeepsServingTimersWhileBlocked) {
  // A blocking wait on the main thread still serves posted work and timers.
  bool replied = false;
  int ticks = 0;
  kit::DispatchQueue::global().async([&] {
    // Queued ahead of the reply, so by the time the wait sees replied the tick must already have
    // been counted.
    kit::DispatchQueue::main().async([&] { ++ticks; });
    kit::DispatchQueue::main().async([&] { replied = true; });
  });
  EXPECT_TRUE(kit::RunLoop::main().runUntil([&] { return replied; }, kit::Clock::nowSeconds() + 5));
  EXPECT_EQ(ticks, 1);
}

TEST(RunLoop, RunUntilUnderTheManualClockGivesUpAfterTheDeadlineInRealTime) {
  // The condition is never true and nothing here advances the clock, so the false result can come
  // only from the deadline.
  EXPECT_FALSE(kit::RunLoop::main().runUntil([] { return false; }, kit::Clock::nowSeconds() + 0.05));
}

TEST(RunLoop, ATimerTakenOutRunsOnlyWhenItsTakerRunsIt) {
  auto& h = AppHarness::shared();
  auto& loop = kit::RunLoop::main();
  int fired = 0;
  auto id = loop.postAfter(2, [&] { ++fired; });
  // Taking moves the task out of the loop and into the caller's hands; from then on its id is as
  // good as unknown to takeTimer and cancel.
  auto task = loop.takeTimer(id);
  ASSERT_TRUE(task);
  EXPECT_FALSE(loop.takeTimer(id)) << "taken once";
  EXPECT_FALSE(loop.cancel(id)) << "no longer pending";
  h.advance(3);
  EXPECT_EQ(fired, 0);
  task();
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(loop.takeTimer(12345678));
}

namespace {
// Posts to the loop and cancels a timer of it as it goes.
struct UsesTheLoopWhenItGoes {
  UsesTheLoopWhenItGoes(kit::RunLoop::TimerId other, bool* posted) : other(other), posted(posted) {}
  kit::RunLoop::TimerId other;
  bool* posted;
  ~UsesTheLoopWhenItGoes() {
    kit::RunLoop::main().cancel(other);
    // Copies the pointer into the task, because this object is already gone when the task runs.
    kit::RunLoop::main().post([p = posted] { *p = true; });
  }
};
}  // namespace

TEST(RunLoop, ACancelledTimersCapturesMayUseTheLoopAsTheyGo) {
  auto& h = AppHarness::shared();
  auto& loop = kit::RunLoop::main();
  bool posted = false, otherFired = false;
  auto other = loop.postAfter(1, [&] { otherFired = true; });
  auto capture = std::make_shared<UsesTheLoopWhenItGoes>(other, &posted);
  auto id = loop.postAfter(1, [capture] {});
  // Leaves the task's copy as the last owner, so that destroying the cancelled task is what runs
  // the destructor.
  capture.reset();
  EXPECT_TRUE(loop.cancel(id));
  h.advance(2);
  EXPECT_TRUE(posted);
  EXPECT_FALSE(otherFired) << "cancelled from the capture's end";
}

namespace {
// Posts to the main loop as it goes.
struct PostsWhenItGoes {
  explicit PostsWhenItGoes(bool* ran) : ran(ran) {}
  bool* ran;
  ~PostsWhenItGoes() {
    kit::RunLoop::main().post([r = ran] { *r = true; });
  }
};
}  // namespace

TEST(RunLoop, DiscardingLeavesNothingPendingNotEvenWhatTheDroppedTasksPostAsTheyGo) {
  auto& h = AppHarness::shared();
  auto& loop = kit::RunLoop::main();
  bool ranPosted = false, ranTimer = false, ranLate = false;
  auto posted = std::make_shared<PostsWhenItGoes>(&ranLate);
  auto timed = std::make_shared<PostsWhenItGoes>(&ranLate);
  loop.post([posted, &ranPosted] { ranPosted = true; });
  loop.postAfter(1, [timed, &ranTimer] { ranTimer = true; });
  posted.reset();
  timed.reset();
  // Dropping the two tasks runs both destructors, and each posts a new task while the discard is
  // under way. Those have to be dropped as well, or ranLate would turn true in the advance below.
  loop.discardPendingForTesting();
  h.advance(2);
  EXPECT_FALSE(ranPosted);
  EXPECT_FALSE(ranTimer);
  EXPECT_FALSE(ranLate) << "a task posted by a dropped one's captures ran after the discard";
  EXPECT_FALSE(loop.nextDueTime());
}
