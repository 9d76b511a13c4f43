// The shared date formatters: one object per accessor, made once even when
// first asked from several threads at the same moment, each with its pattern.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <thread>
#include <vector>

#include "foundation/Date.h"
#include "shell/KTLODateFormat.h"
#include "testing/AppHarness.h"

namespace {

using Accessor = std::shared_ptr<KTLODateFormat> (*)();

TEST(KTLODateFormat, EachAccessorKeepsItsOwnFormatterWithItsPattern) {
  struct Row {
    Accessor accessor;
    const char* pattern;
    const char* text;  // the harness's start, 2026-01-05 09:00 UTC, in the device's zone (Shanghai)
  };
  const Row rows[] = {
      {&KTLODateFormat::shareDateFormatter, "", ""},
      {&KTLODateFormat::shareDateFormatterWithYMD, "yyyy-MM-dd", "2026-01-05"},
      {&KTLODateFormat::shareDateFormatterWithHMS, "HH:mm:ss", "17:00:00"},
      {&KTLODateFormat::shareDateFormatterWithYMDHMS, "yyyy-MM-dd HH:mm:ss", "2026-01-05 17:00:00"},
  };
  const auto start = kit::Date::fromSeconds(kit::testing::AppHarness::kStartTime);
  std::set<KTLODateFormat*> distinct;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.pattern);
    auto formatter = row.accessor();
    ASSERT_TRUE(formatter);
    EXPECT_EQ(row.accessor(), formatter) << "the same object on every call";
    EXPECT_EQ(formatter->dateFormat(), row.pattern);
    EXPECT_EQ(formatter->stringFromDate(start), row.text);
    distinct.insert(formatter.get());
  }
  EXPECT_EQ(distinct.size(), 4u);
}

TEST(KTLODateFormat, ConcurrentFirstCallsAllGetTheOneFormatter) {
  std::vector<KTLODateFormat*> seen(8, nullptr);
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < seen.size(); ++i)
    threads.emplace_back([&seen, i] { seen[i] = KTLODateFormat::shareDateFormatterWithYMDHMS().get(); });
  for (auto& t : threads) t.join();
  for (auto* f : seen) EXPECT_EQ(f, KTLODateFormat::shareDateFormatterWithYMDHMS().get());
}

}  // namespace
