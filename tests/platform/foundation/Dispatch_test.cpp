#include "foundation/Dispatch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "foundation/RunLoop.h"
#include "testing/AppHarness.h"

TEST(Dispatch, SerialQueueRunsInOrderAndKnowsItsThread) {
  auto q = kit::DispatchQueue::serial("test.serial");
  std::vector<int> order;
  for (int i = 0; i < 50; ++i) q->async([&, i] { order.push_back(i); });
  bool onIt = false;
  q->sync([&] { onIt = q->isCurrent(); });
  EXPECT_TRUE(onIt);
  EXPECT_FALSE(q->isCurrent());
  ASSERT_EQ(order.size(), 50u);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(order[i], i);
  // sync from the queue's own thread runs inline instead of deadlocking
  bool nested = false;
  q->sync([&] { q->sync([&] { nested = true; }); });
  EXPECT_TRUE(nested);
}

TEST(Dispatch, OperationQueueNeverRunsMoreThanItsCap) {
  kit::OperationQueue queue(4);
  std::atomic<int> running{0}, peak{0}, done{0};
  // The first four operations wait for each other, so four run at once.
  std::mutex mutex;
  std::condition_variable met;
  int arrived = 0;
  bool allMet = true;
  for (int i = 0; i < 20; ++i) {
    queue.addOperation([&] {
      int now = ++running;
      int seen = peak.load();
      while (now > seen && !peak.compare_exchange_weak(seen, now)) {
      }
      {
        std::unique_lock<std::mutex> lock(mutex);
        if (++arrived <= 4) {
          met.notify_all();
          // Bounded only so a queue that runs fewer fails instead of hanging.
          if (!met.wait_for(lock, std::chrono::seconds(30), [&] { return arrived >= 4; })) allMet = false;
        }
      }
      --running;
      ++done;
    });
  }
  queue.waitUntilAllOperationsAreFinished();
  EXPECT_EQ(done.load(), 20);
  EXPECT_TRUE(allMet) << "four operations ran at once";
  EXPECT_EQ(peak.load(), 4);
}

TEST(Dispatch, CancelledOperationsNeverStart) {
  kit::OperationQueue queue(1);
  std::atomic<bool> release{false};
  std::atomic<int> ran{0};
  std::atomic<bool> started{false};
  queue.addOperation([&] {
    started = true;
    while (!release) std::this_thread::yield();
    ++ran;
  });
  while (!started) std::this_thread::yield();
  for (int i = 0; i < 5; ++i) queue.addOperation([&] { ++ran; });
  EXPECT_EQ(queue.operationCount(), 6u);
  queue.cancelAllOperations();
  release = true;
  queue.waitUntilAllOperationsAreFinished();
  EXPECT_EQ(ran.load(), 1);
}

TEST(Dispatch, OnceRunsOnce) {
  static std::once_flag flag;
  int n = 0;
  for (int i = 0; i < 3; ++i) kit::dispatchOnce(flag, [&] { ++n; });
  EXPECT_EQ(n, 1);
}

TEST(Dispatch, ATaskMayReleaseTheLastOwnerOfItsOwnQueue) {
  auto queue = kit::DispatchQueue::serial("test.self-release");
  std::atomic<int> ran{0};
  std::atomic<bool> last{false};
  std::shared_ptr<kit::DispatchQueue>* holder = new std::shared_ptr<kit::DispatchQueue>(queue);
  queue->async([&, holder] {
    ++ran;
    delete holder;  // the last owner goes away on the queue's own thread
  });
  queue->async([&] {
    ++ran;
    last = true;
  });
  queue.reset();
  for (int i = 0; i < 2000 && !last; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_TRUE(last.load());
  EXPECT_EQ(ran.load(), 2);
}

// The delay once held the raw queue: a serial queue released before it
// ran the task on freed memory. The task still runs, on that queue's
// thread (not the main one), and after the queue's earlier tasks.
TEST(Dispatch, ADelayedTaskOutlivesItsReleasedSerialQueue) {
  auto& harness = kit::testing::AppHarness::shared();
  auto queue = kit::DispatchQueue::serial("test.delayed");
  std::atomic<bool> ranOnMain{true};
  std::atomic<int> order{0}, delayedAt{0};
  queue->async([&] { ++order; });
  queue->asyncAfter(5, [&] {
    ranOnMain = kit::RunLoop::isMainThread();
    delayedAt = ++order;
  });
  queue.reset();
  harness.advance(4.9);
  harness.pump();
  EXPECT_EQ(delayedAt.load(), 0) << "not before its delay";
  harness.advance(0.1);
  EXPECT_TRUE(harness.pumpUntil([&] { return delayedAt.load() != 0; }, 5));
  EXPECT_EQ(delayedAt.load(), 2);
  EXPECT_FALSE(ranOnMain.load());
}
