// Reading the record back while requests arrive from other threads.
#include <thread>

#include "ServerTestSupport.h"

namespace {

using servertest::LoopbackServerTest;

TEST_F(LoopbackServerTest, WaitingForRequestsThatArriveFromOtherThreads) {
  constexpr int kClients = 8;
  std::vector<std::thread> clients;
  for (int i = 0; i < kClients; ++i) {
    clients.emplace_back([this] { fetchToken(); });
  }
  auto records = server->requests().waitForNamed(kClients, "getRandomToken", 10.0);
  for (auto& t : clients) t.join();
  ASSERT_EQ(records.size(), static_cast<std::size_t>(kClients));
  std::set<std::uint64_t> sequences;
  std::set<std::string> tokens;
  for (const auto& record : records) {
    sequences.insert(record.sequence);
    tokens.insert(record.token);
  }
  EXPECT_EQ(sequences.size(), static_cast<std::size_t>(kClients));
  EXPECT_EQ(tokens.size(), static_cast<std::size_t>(kClients));

  // A wait that cannot be met answers what matched when its time ran out.
  auto none = server->requests().waitForNamed(1, "neverSent", 0.05);
  EXPECT_TRUE(none.empty());
  server->requests().clear();
  EXPECT_EQ(server->requests().size(), 0u);
}

}  // namespace
