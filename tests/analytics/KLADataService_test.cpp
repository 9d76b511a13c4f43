// The log store: a real SQLite file, rows in arrival order, reads of the
// oldest as one JSON array text, deletes and trims of the oldest.
#include <fstream>

#include "AnalyticsTestSupport.h"
#include "analytics/KLALibrary.h"
#include "data/Database.h"
#include "foundation/Log.h"
#include "foundation/TextForms.h"
#include "testing/FaultySqliteVfs.h"

namespace {

using analyticstest::storedRows;

KLADataService& openStore() {
  auto& store = KLADataService::getDataService();
  store.createTables({"KLALOG", "KLAERRORLOG"});
  return store;
}

std::string row(int n) { return "{\"n\":" + std::to_string(n) + "}"; }

void insertRows(KLADataService& store, int from, int to) {
  for (int n = from; n <= to; ++n) store.insertIntoTable_log("KLALOG", row(n));
}

TEST(KLADataService, TheStoreIsTheSQLiteFileKLALOGInApplicationSupportWithBothTables) {
  openStore().insert(row(1));
  const auto file = kit::Sandbox::library() / "Application Support" / "KLALOG";
  ASSERT_TRUE(std::filesystem::exists(file));

  kit::Database reader;
  ASSERT_TRUE(reader.open(file, kit::Database::OpenMode::ReadOnly).ok());
  kit::Statement tables = reader.prepare("SELECT name, sql FROM sqlite_master WHERE type='table' ORDER BY name");
  std::vector<std::string> names;
  while (tables.step()) {
    names.push_back(tables.columnText(0));
    if (names.back() != "sqlite_sequence") {
      EXPECT_NE(tables.columnText(1).find("(ID INTEGER PRIMARY KEY AUTOINCREMENT,LOG TEXT)"), std::string::npos);
    }
  }
  EXPECT_EQ(names, (std::vector<std::string>{"KLAERRORLOG", "KLALOG", "sqlite_sequence"}));
  kit::Statement logs = reader.prepare("SELECT ID, LOG FROM KLALOG");
  ASSERT_TRUE(logs.step());
  EXPECT_EQ(logs.columnText(1), row(1));
}

TEST(KLADataService, ADataSavePathMovesTheFileUnderLibrary) {
  KLALibrary::setDataSavePath("  \n ");            // blank: ignored
  KLALibrary::setDataSavePath("/Analytics/Logs");  // appended to Library, as a path component
  openStore().insert(row(1));
  EXPECT_TRUE(std::filesystem::exists(kit::Sandbox::library() / "Analytics" / "Logs" / "KLALOG"));
  EXPECT_FALSE(std::filesystem::exists(kit::Sandbox::applicationSupport() / "KLALOG"));
}

TEST(KLADataService, ReadsOfTheOldestRows) {
  auto& store = openStore();
  EXPECT_TRUE(store.queryLogFormTable_limit("KLALOG", 5).isNil()) << "an empty table gives nil";

  insertRows(store, 1, 1);
  kit::Value one = store.queryLogFormTable_limit("KLALOG", 5);
  EXPECT_EQ(one["num"].asString(), "1");
  EXPECT_EQ(one["bodys"].asString(), "[" + row(1) + "]");

  insertRows(store, 2, 3);
  kit::Value three = store.queryLogFormTable_limit("KLALOG", 5);
  EXPECT_EQ(three["num"].asString(), "3");
  EXPECT_EQ(three["bodys"].asString(), "[" + row(1) + "," + row(2) + "," + row(3) + "]");

  insertRows(store, 4, 8);
  kit::Value five = store.queryLogFormTable_limit("KLALOG", 5);
  EXPECT_EQ(five["num"].asString(), "5");
  EXPECT_EQ(kit::Value::fromJSON(five["bodys"].asString()).count(), 5u);
  EXPECT_EQ(kit::Value::fromJSON(five["bodys"].asString())[4]["n"].asInteger(), 5);
}

TEST(KLADataService, DeletesTakeTheOldestAndSpareRowsInsertedAfterTheRead) {
  auto& store = openStore();
  insertRows(store, 1, 5);
  kit::Value read = store.queryLogFormTable_limit("KLALOG", 5);
  insertRows(store, 6, 7);  // arrive while the chunk is being sent
  store.deleteLogFromTable_index("KLALOG", kit::intValue(read["num"].asString()));
  kit::Value rest = storedRows("KLALOG");
  ASSERT_EQ(rest.count(), 2u);
  EXPECT_EQ(rest[0]["n"].asInteger(), 6);
  EXPECT_EQ(rest[1]["n"].asInteger(), 7);

  store.deleteLogFromTable_index("KLALOG", -1);  // no limit in SQLite's reading
  EXPECT_EQ(store.queryTotalNum("KLALOG"), 2);
}

TEST(KLADataService, TrimsKeepTheNewestMaximum) {
  auto& store = openStore();
  insertRows(store, 1, 130);
  store.clearData_over("KLALOG", 100);
  EXPECT_EQ(store.queryTotalNum("KLALOG"), 100);
  EXPECT_EQ(storedRows("KLALOG")[0]["n"].asInteger(), 31);
  store.clearData_over("KLALOG", 100);
  EXPECT_EQ(store.queryTotalNum("KLALOG"), 100);
  EXPECT_EQ(storedRows("KLALOG")[0]["n"].asInteger(), 31);
}

TEST(KLADataService, InsertDropsRowsLongerThan10240Characters) {
  auto& store = openStore();
  // Characters as the phone counts them: "二" is one, though three bytes.
  const std::string longest = "\"" + std::string(10238, 'x') + "\"";
  const std::string chinese = "\"" + [] {
    std::string s;
    for (int i = 0; i < 10238; ++i) s += "二";
    return s;
  }() + "\"";
  store.insert(longest);
  store.insert(chinese);
  store.insert("\"" + std::string(10239, 'x') + "\"");
  store.insert(std::nullopt);
  EXPECT_EQ(store.queryTotalNum("KLALOG"), 2);
  // Exception rows have no limit.
  store.insertIntoTable_log("KLAERRORLOG", std::string(20000, 'y'));
  EXPECT_EQ(store.queryTotalNum("KLAERRORLOG"), 1);
}

TEST(KLADataService, RowTextsAndTableNamesNeverBecomeStatementText) {
  auto& store = openStore();
  const std::string hostile = "x'); DROP TABLE KLALOG; --";
  store.insert(hostile);
  EXPECT_EQ(store.queryLogFormTable_limit("KLALOG", 5)["bodys"].asString(), "[" + hostile + "]");

  const std::string oddTable = "T\"; DROP TABLE KLALOG; --";
  store.createTable(oddTable);
  store.insertIntoTable_log(oddTable, row(1));
  EXPECT_EQ(store.queryTotalNum(oddTable), 1);
  EXPECT_EQ(store.queryTotalNum("KLALOG"), 1);
}

// A damaged file left in place failed every later start, and nothing was
// ever recorded again: it is set aside, kept as it was, and a new store begins.
TEST(KLADataService, ADamagedFileIsSetAsideAndANewStoreRecords) {
  const auto folder = kit::Sandbox::applicationSupport();
  std::filesystem::create_directories(folder);
  const std::string garbage = "this is not a database, but someone's bytes";
  std::ofstream(folder / "KLALOG", std::ios::binary) << garbage;
  std::ofstream(folder / "KLALOG-journal", std::ios::binary) << "a journal of the damaged file";

  auto& store = openStore();
  EXPECT_TRUE(store.isOpen());
  store.insert(row(1));
  EXPECT_EQ(store.queryTotalNum("KLALOG"), 1);

  std::ifstream in(folder / "KLALOG.corrupt-1", std::ios::binary);
  std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(kept, garbage);
  EXPECT_FALSE(std::filesystem::exists(folder / "KLALOG-journal")) << "never played into the new store";
}

// Events keep coming while inserts fail: one line per cause, not per event.
TEST(KLADataService, AFailingInsertIsLoggedOncePerCause) {
  std::vector<std::string> errors;
  kit::Log::setSink([&](kit::Log::Level level, std::string_view, std::string_view message) {
    if (level == kit::Log::Level::Error) errors.emplace_back(message);
  });
  auto& store = openStore();
  for (int i = 0; i < 5; ++i) store.insertIntoTable_log("NOSUCHTABLE", row(i));
  for (int i = 0; i < 5; ++i) store.insertIntoTable_log("NOTHERTABLE", row(i));
  store.insert(row(1));
  kit::Log::setSink(nullptr);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("NOSUCHTABLE"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("NOTHERTABLE"), std::string::npos) << errors[1];
  EXPECT_EQ(store.queryTotalNum("KLALOG"), 1);
}

// Under a disk that fills up and a crash that drops what was not synced:
// the store runs on a write-ahead log, so a commit does not wait for the disk,
// but closing checkpoints it; a row the store took and closed survives, one it
// refused is not half there, and the file reads back sound.
TEST(KLADataService, AcknowledgedRowsSurviveACrashAndARefusedOneLeavesNoTrace) {
  kit::testing::FaultySqliteVfs vfs;
  auto& store = openStore();
  const std::string table = "KLALOG";
  for (int n = 1; n <= 3; ++n) ASSERT_TRUE(store.insertIntoTable_log_waitingAtMost(table, row(n), 1));
  vfs.setDiskFull(true);
  EXPECT_FALSE(store.insertIntoTable_log_waitingAtMost(table, row(4), 1));
  vfs.setDiskFull(false);
  store.close();
  vfs.crash();

  kit::Database reader;
  ASSERT_TRUE(reader.open(kit::Sandbox::applicationSupport() / "KLALOG").ok());
  kit::Statement check = reader.prepare("PRAGMA integrity_check");
  ASSERT_TRUE(check.step());
  EXPECT_EQ(check.columnText(0), "ok");
  kit::Statement logs = reader.prepare("SELECT LOG FROM KLALOG ORDER BY ID");
  std::vector<std::string> kept;
  while (logs.step()) kept.push_back(logs.columnText(0));
  EXPECT_EQ(kept, (std::vector<std::string>{row(1), row(2), row(3)}));
}

}  // namespace
