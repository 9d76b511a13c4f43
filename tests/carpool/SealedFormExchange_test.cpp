// The exchange's blocks hold their screen; they run and are released on the
// main loop only, whether the reply comes or the exchange is cancelled.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "carpool/KTLOSealedFormExchange.h"
#include "foundation/RunLoop.h"
#include "server/ReplyGate.h"
#include "tests/carpool/CarPoolFixture.h"
#include "ui/View.h"

using carpooltest::CarPoolTest;
using loopback::Reply;

namespace {

// A view that tells, once it is gone, on which thread it died.
struct DeathProbe : kit::View {
  ~DeathProbe() override {
    // This is stored before gone, so a test that sees gone set can rely on onMain being final.
    onMain->store(kit::RunLoop::isMainThread());
    gone->store(true);
  }
  // The flags are shared, not plain members, because they are read after the view itself has been
  // destroyed.
  std::shared_ptr<std::atomic<bool>> gone = std::make_shared<std::atomic<bool>>(false);
  std::shared_ptr<std::atomic<bool>> onMain = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace

TEST_F(CarPoolTest, TheBlocksOfAnAnsweredExchangeRunAndDieOnTheMainThread) {
  server->script("getRandomToken", Reply::success(kit::Value::dictionary({{"randomToken", "T-1"}})));
  auto gate = std::make_shared<loopback::ReplyGate>();
  server->holdNext("getRandomToken", gate);
  auto probe = std::make_shared<DeathProbe>();
  // Copied now, since probe is null after the reset below.
  const auto gone = probe->gone, onMain = probe->onMain;
  auto token = std::make_shared<std::optional<std::string>>();
  auto answeredOnMain = std::make_shared<bool>(false);
  auto failed = std::make_shared<bool>(false);
  // The blocks keep the only reference to the view, as a left screen's do.
  KTLOSealedFormExchange::fetchToken(
      std::make_shared<KTLOSealedFormExchange::Slot>(),
      [probe, token, answeredOnMain](const KTLOSealedFormExchange::Answer& answer) {
        *token = answer.token();
        *answeredOnMain = kit::RunLoop::isMainThread();
      },
      [probe, failed] { *failed = true; });
  // Drops the test's own reference. The copies captured by the blocks are all that keeps the view
  // alive, so its end marks the release of the blocks.
  probe.reset();
  ASSERT_TRUE(until([&] { return count("getRandomToken") == 1; }));
  EXPECT_FALSE(gone->load()) << "the blocks keep what they hold until they have run";
  gate->open();
  ASSERT_TRUE(until([&] { return gone->load(); })) << "the blocks are let go once they have run";
  EXPECT_EQ(*token, std::optional<std::string>("T-1"));
  EXPECT_TRUE(*answeredOnMain);
  EXPECT_FALSE(*failed);
  EXPECT_TRUE(onMain->load()) << "the view held by the blocks died on a worker";
}

TEST_F(CarPoolTest, ACancelledExchangeCallsNoBlockAndLetsItsScreenGoOnTheMainThread) {
  auto gate = std::make_shared<loopback::ReplyGate>();
  server->holdNext("getRandomToken", gate);
  // The slot is kept in a variable here because the test cancels through it later.
  auto slot = std::make_shared<KTLOSealedFormExchange::Slot>();
  auto probe = std::make_shared<DeathProbe>();
  const auto gone = probe->gone, onMain = probe->onMain;
  // Both blocks add to one counter, so zero proves that neither has run.
  auto called = std::make_shared<int>(0);
  KTLOSealedFormExchange::fetchToken(
      slot, [probe, called](const KTLOSealedFormExchange::Answer&) { ++*called; },
      [probe, called] { ++*called; });
  probe.reset();
  ASSERT_TRUE(until([&] { return count("getRandomToken") == 1; }));
  // The reply is still held at this point, so only the cancel can bring about the release awaited
  // next.
  slot->cancel();
  ASSERT_TRUE(until([&] { return gone->load(); })) << "a cancelled exchange still lets its blocks go";
  EXPECT_TRUE(onMain->load()) << "the view held by the blocks died on a worker";
  // The gate opens after the release, giving the late reply its chance to call a block before the
  // counter is read.
  gate->open();
  settle();
  EXPECT_EQ(*called, 0);
}
