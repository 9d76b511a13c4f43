// The log store under a crash: a process killed while it inserts leaves a
// file that opens sound, with every row it had stored, in order.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "AnalyticsTestSupport.h"
#include "data/Database.h"

namespace {

constexpr int kRowsBeforeTheKill = 500;

std::string row(int n) { return "{\"a\":\"4_首页-圆盘打卡\",\"n\":" + std::to_string(n) + "}"; }

// Inserts rows 1, 2, ... into the store for ever, writing each row's number
// to the pipe once its insert has returned.
[[noreturn]] void insertUntilKilled(int out) {
  auto& store = KLADataService::getDataService();
  if (!store.isOpen()) _exit(1);
  store.createTables({"KLALOG"});
  for (int n = 1;; ++n) {
    store.insert(row(n));
    if (write(out, &n, sizeof n) != sizeof n) _exit(2);
  }
}

std::string pragma(kit::Database& database, const char* name) {
  kit::Statement statement = database.prepare(std::string("PRAGMA ") + name);
  return statement.step() ? statement.columnText(0) : "<no answer>";
}

TEST(KLADataServiceCrash, AProcessKilledInTheMiddleOfInsertsLeavesASoundFileWithEveryStoredRow) {
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipeFds[0]);
    insertUntilKilled(pipeFds[1]);
  }
  close(pipeFds[1]);
  int reported = 0;
  int n = 0;
  while (reported < kRowsBeforeTheKill && read(pipeFds[0], &n, sizeof n) == sizeof n) reported = n;
  kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // Rows the child stored after the last read are in the pipe still.
  while (read(pipeFds[0], &n, sizeof n) == sizeof n) reported = n;
  close(pipeFds[0]);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself, status " << status;
  ASSERT_GE(reported, kRowsBeforeTheKill);

  const auto file = kit::Sandbox::applicationSupport() / "KLALOG";
  // The child never closed the store: its committed rows are in the log beside the file.
  EXPECT_TRUE(std::filesystem::exists(file.string() + "-wal"));
  {
    kit::Database reader;
    ASSERT_TRUE(reader.open(file).ok());
    EXPECT_EQ(pragma(reader, "integrity_check"), "ok");
    EXPECT_EQ(pragma(reader, "journal_mode"), "wal");
    kit::Statement rows = reader.prepare("SELECT ID, LOG FROM KLALOG ORDER BY ID");
    int stored = 0;
    while (rows.step()) {
      ++stored;
      ASSERT_EQ(rows.columnInt64(0), stored);
      ASSERT_EQ(rows.columnText(1), row(stored));
    }
    // Every row whose insert returned; at most the one under way when the
    // kill came besides.
    EXPECT_GE(stored, reported);
    EXPECT_LE(stored, reported + 1);
  }

  // The next run's store goes on after the rows it finds.
  auto& store = KLADataService::getDataService();
  ASSERT_TRUE(store.isOpen());
  const std::int64_t before = store.queryTotalNum("KLALOG");
  store.insert(row(static_cast<int>(before) + 1));
  EXPECT_EQ(store.queryTotalNum("KLALOG"), before + 1);
  kit::Value newest = store.queryLogFormTable_limit("KLALOG", static_cast<std::int32_t>(before + 1));
  EXPECT_EQ(kit::Value::fromJSON(newest["bodys"].asString())[static_cast<std::size_t>(before)]["n"].asInteger(),
            before + 1);
}

}  // namespace
