#include <gtest/gtest.h>

#include <algorithm>

#include "crypto/SecureRandom.h"

namespace kit {
namespace {

TEST(SecureRandom, GivesTheCountAskedFor) {
  EXPECT_TRUE(SecureRandom::bytes(0).empty());
  EXPECT_EQ(SecureRandom::bytes(1).size(), 1u);
  EXPECT_EQ(SecureRandom::bytes(16).size(), 16u);
}

TEST(SecureRandom, SuccessiveDrawsDiffer) {
  // Equal 32-byte draws would mean a fixed or repeating source.
  EXPECT_NE(SecureRandom::bytes(32), SecureRandom::bytes(32));
}

TEST(SecureRandom, FillsALargeBufferToTheEnd) {
  // Large reads may come back short from the kernel; the tail must be filled too.
  Bytes buffer(1 << 20, 0);
  SecureRandom::fill(buffer);
  const auto tail = buffer.end() - 64;
  EXPECT_FALSE(std::all_of(tail, buffer.end(), [](std::uint8_t b) { return b == 0; }));
  // Every byte value turns up in 1 MiB of random bytes.
  std::vector<bool> seen(256, false);
  for (std::uint8_t b : buffer) seen[b] = true;
  EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](bool s) { return s; }));
}

}  // namespace
}  // namespace kit
