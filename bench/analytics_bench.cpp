// The analytics log store against raw SQLite. The store runs each insert as
// its own statement (and so its own transaction, as an event arrives) on a
// write-ahead log; the raw side runs the same statements on its own file
// inside one transaction, and, to split the gap, one transaction each on
// the same kind of log. Trims: the store's count and delete against the
// same two in one transaction.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "BareRatio.h"
#include "analytics/KLAConstants.h"
#include "analytics/KLADataService.h"
#include "foundation/Sandbox.h"

namespace {

constexpr int kRows = 200;
constexpr std::int64_t kTrimKeep = 10000;
constexpr int kTrimSurplus = 1000;
const std::string kRow = R"({"a":"4_首页-圆盘打卡","hs":0,"dt":0,"ub":123456,"db":654321,"ct1":1767603600000,"v":12})";

const std::filesystem::path& sandbox() {
  // Never destroyed, so the clean-up at exit can still read it.
  static const auto* root = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "ktlo-bench-XXXXXX").string();
    auto* made = new std::filesystem::path(::mkdtemp(pattern.data()));
    kit::Sandbox::use(*made);
    std::atexit([] { std::filesystem::remove_all(sandbox()); });
    return made;
  }();
  return *root;
}

KLADataService& store() {
  sandbox();
  auto& store = KLADataService::getDataService();
  store.createTables({KLAConstants::kEventTable});
  return store;
}

// Raw SQLite on a file of its own beside the store's (or on the store's
// file, to fill it quickly).
class RawLog {
 public:
  enum class Journal { Default, WriteAheadLog };
  explicit RawLog(const std::filesystem::path& file = sandbox() / "RAWLOG", Journal journal = Journal::Default) {
    sqlite3_open(file.c_str(), &db_);
    if (journal == Journal::WriteAheadLog) {
      exec("PRAGMA journal_mode=WAL");
      exec("PRAGMA synchronous=NORMAL");
    }
    exec("CREATE TABLE IF NOT EXISTS KLALOG (ID INTEGER PRIMARY KEY AUTOINCREMENT,LOG TEXT)");
    sqlite3_prepare_v2(db_, "INSERT INTO KLALOG VALUES(NULL,?)", -1, &insert_, nullptr);
    sqlite3_prepare_v2(db_, "SELECT COUNT(*) FROM KLALOG", -1, &count_, nullptr);
    sqlite3_prepare_v2(db_, "DELETE FROM KLALOG WHERE id in(SELECT id FROM KLALOG ORDER BY id LIMIT 0,?)", -1, &delete_,
                       nullptr);
  }
  ~RawLog() {
    sqlite3_finalize(insert_);
    sqlite3_finalize(count_);
    sqlite3_finalize(delete_);
    sqlite3_close(db_);
  }
  void exec(const char* sql) { sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }
  void insert(const std::string& row) {
    sqlite3_bind_text(insert_, 1, row.data(), static_cast<int>(row.size()), SQLITE_STATIC);
    sqlite3_step(insert_);
    sqlite3_reset(insert_);
  }
  void trim(std::int64_t keep) {
    sqlite3_step(count_);
    const std::int64_t total = sqlite3_column_int64(count_, 0);
    sqlite3_reset(count_);
    if (total <= keep) return;
    sqlite3_bind_int64(delete_, 1, total - keep);
    sqlite3_step(delete_);
    sqlite3_reset(delete_);
  }

 private:
  sqlite3* db_ = nullptr;
  sqlite3_stmt* insert_ = nullptr;
  sqlite3_stmt* count_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
};

void BM_StoreInsert(benchmark::State& state) {
  auto& log = store();
  for (auto _ : state) {
    for (int i = 0; i < kRows; ++i) log.insert(kRow);
    state.PauseTiming();
    log.clearData_over(KLAConstants::kEventTable, 0);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_StoreInsert)->Unit(benchmark::kMillisecond);

void BM_RawInsertInOneTransaction(benchmark::State& state) {
  RawLog raw;
  for (auto _ : state) {
    raw.exec("BEGIN");
    for (int i = 0; i < kRows; ++i) raw.insert(kRow);
    raw.exec("COMMIT");
    state.PauseTiming();
    raw.trim(0);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_RawInsertInOneTransaction)->Unit(benchmark::kMillisecond);
KTLO_BARE_PAIR(BM_StoreInsert, BM_RawInsertInOneTransaction, 5);

// The raw statements one transaction each on a write-ahead log, as the
// store runs them: how much of the gap is the transactions and how much the
// store.
void BM_RawInsertEachItsOwnTransaction(benchmark::State& state) {
  RawLog raw(sandbox() / "RAWWALLOG", RawLog::Journal::WriteAheadLog);
  for (auto _ : state) {
    for (int i = 0; i < kRows; ++i) raw.insert(kRow);
    state.PauseTiming();
    raw.trim(0);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_RawInsertEachItsOwnTransaction)->Unit(benchmark::kMillisecond);
KTLO_BARE_PAIR(BM_StoreInsert, BM_RawInsertEachItsOwnTransaction, 0);

// The table holds 11,000 rows and is trimmed to its newest 10,000, as a
// session start does. Filling is not timed; both sides fill in one
// transaction (the store's file through a second connection).
void fillInOneTransaction(RawLog& raw) {
  raw.trim(0);
  raw.exec("BEGIN");
  for (std::int64_t i = 0; i < kTrimKeep + kTrimSurplus; ++i) raw.insert(kRow);
  raw.exec("COMMIT");
}

void BM_StoreTrim(benchmark::State& state) {
  auto& log = store();
  RawLog filler(kit::Sandbox::applicationSupport() / "KLALOG");
  for (auto _ : state) {
    state.PauseTiming();
    fillInOneTransaction(filler);
    state.ResumeTiming();
    log.clearData_over(KLAConstants::kEventTable, kTrimKeep);
  }
}
BENCHMARK(BM_StoreTrim)->Unit(benchmark::kMillisecond);

void BM_RawTrimInOneTransaction(benchmark::State& state) {
  RawLog raw;
  for (auto _ : state) {
    state.PauseTiming();
    fillInOneTransaction(raw);
    state.ResumeTiming();
    raw.exec("BEGIN");
    raw.trim(kTrimKeep);
    raw.exec("COMMIT");
  }
}
BENCHMARK(BM_RawTrimInOneTransaction)->Unit(benchmark::kMillisecond);
KTLO_BARE_PAIR(BM_StoreTrim, BM_RawTrimInOneTransaction, 0);

}  // namespace
