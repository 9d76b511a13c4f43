// Versions compare part by part as numbers.
#include <gtest/gtest.h>

#include "core/KTLOVersionCompare.h"

namespace {

// expected is 1 when a is newer, -1 when older and 0 when equal. Missing or non-numeric parts
// count as zero, so 3.2 equals 3.2.0.
struct Case {
  const char* a;
  const char* b;
  int expected;
};

TEST(KTLOVersionCompare, ComparesPartByPartAsNumbers) {
  const Case cases[] = {
      {"3.10", "3.9.9", 1},   // ten is more than nine, whatever the digit count
      {"3.9.9", "3.10", -1},  {"3.2.0", "3.2.0", 0}, {"3.2", "3.2.0", 0},  {"3.2.1", "3.2", 1},
      {"3.2.0", "3.2.1", -1}, {"4", "3.99.99", 1},   {"10.0", "9.9", 1},   {"3.02", "3.2", 0},
      {"", "0", 0},           {"", "1.0", -1},       {" 3.2 ", "3.2", 0},  {"3.x", "3.0", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(KTLOVersionCompare::compare(c.a, c.b), c.expected) << c.a << " vs " << c.b;
    // Swapping the arguments must negate the result: 1 becomes -1, and 0 stays 0.
    EXPECT_EQ(KTLOVersionCompare::compare(c.b, c.a), -c.expected) << c.b << " vs " << c.a;
  }
  EXPECT_TRUE(KTLOVersionCompare::isOlder_than("3.9.9", "3.10"));
  EXPECT_FALSE(KTLOVersionCompare::isOlder_than("3.10", "3.9.9"));
}

// The second part exceeds 64 bits; a wrapped value could fall below 2.
TEST(KTLOVersionCompare, HugePartsDoNotWrapAround) {
  EXPECT_EQ(KTLOVersionCompare::compare("1.99999999999999999999999", "1.2"), 1);
}

}  // namespace
