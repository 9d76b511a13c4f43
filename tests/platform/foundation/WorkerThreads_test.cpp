// The program's end joins every worker: what the queues hold is drained, no
// thread of theirs is left (counted in /proc), and they work again after.
#include "foundation/WorkerThreads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <thread>

#include "foundation/Dispatch.h"
#include "foundation/RunLoop.h"

namespace {

std::size_t threadCount() {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) ++n;
  return n;
}

class WorkerThreadsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kit::WorkerThreads::stopAll();
    before = threadCount();
  }
  std::size_t before = 0;
};

TEST_F(WorkerThreadsTest, StopAllDrainsTheQueuesAndLeavesNoWorkerRunning) {
  auto serial = kit::DispatchQueue::serial("test.drained");
  std::atomic<int> ran{0};
  for (int i = 0; i < 200; ++i) serial->async([&] { ++ran; });
  for (int i = 0; i < 50; ++i) kit::DispatchQueue::global().async([&] { ++ran; });
  kit::DispatchQueue::global(kit::DispatchQueue::Priority::Background).async([&] { ++ran; });
  EXPECT_GT(threadCount(), before);

  kit::WorkerThreads::stopAll();
  EXPECT_EQ(ran.load(), 251) << "queued work is run, not dropped";
  EXPECT_EQ(threadCount(), before) << "every worker was joined";

  // A stop is not a close: the same queues take work again.
  bool again = false;
  serial->sync([&] { again = true; });
  EXPECT_TRUE(again);
  kit::DispatchQueue::global().sync([&] { again = false; });
  EXPECT_FALSE(again);
  kit::WorkerThreads::stopAll();
  EXPECT_EQ(threadCount(), before);
}

TEST_F(WorkerThreadsTest, AQueueLetGoOnItsOwnThreadIsJoinedAfterItsLastTask) {
  std::atomic<bool> lastRan{false};
  std::atomic<bool> bothQueued{false};
  {
    auto queue = kit::DispatchQueue::serial("test.orphan");
    auto* raw = queue.get();
    // The block holds the last owner and lets it go on the queue's thread,
    // with a task still queued behind it.
    raw->async([queue, &bothQueued]() mutable {
      while (!bothQueued.load()) std::this_thread::yield();
      queue.reset();
    });
    raw->async([&] { lastRan = true; });
    queue.reset();
    bothQueued = true;
  }
  kit::WorkerThreads::stopAll();
  EXPECT_TRUE(lastRan.load());
  EXPECT_EQ(threadCount(), before) << "the adopted worker was joined";
}

TEST_F(WorkerThreadsTest, AWorkerWaitingForTheMainThreadEndsWhileTheMainThreadStopsIt) {
  auto queue = kit::DispatchQueue::serial("test.waits-for-main");
  std::atomic<bool> answered{false};
  queue->async([&] { kit::DispatchQueue::main().sync([&] { answered = true; }); });
  kit::WorkerThreads::stopAll();  // on the main thread: serves it while it waits
  EXPECT_TRUE(answered.load());
  EXPECT_EQ(threadCount(), before);
}

}  // namespace
