/*
 * Drives the map and application databases through the class names and selectors the game's script
 * uses, and turns to the C++ objects for what a script answer cannot show. A plain query answers
 * with its rows in one call; a paged query gives an identifier first, runs on its own thread and
 * is read page by page until the answer is nil. Bridge calls and direct calls share one cache of
 * open databases, keyed by file name, so a database opened by one is found by the other.
 */
#include <gtest/gtest.h>

#include <set>

#include "AppDataManager.h"
#include "BridgeCalls.h"
#include "DbResource.h"
#include "data/Database.h"
#include "foundation/Sandbox.h"
#include "foundation/TextForms.h"
#include "testing/AppHarness.h"

using gametest::call;
using gametest::root;
using kit::Value;
using kit::testing::AppHarness;
namespace fs = std::filesystem;

namespace {

// The plain query gives 6 rows for this statement, the paged one 7. The order by id fixes the row
// numbers used in the checks.
const char* kPois = "SELECT id, name, compress_info FROM poi ORDER BY id";

Value rowsOf(const Value& reply) { return Value::fromJSON(reply.asString())["data"]; }

Value plainQuery(const char* sql, Value suffix = Value()) {
  return rowsOf(root("queryMapData:suffix:sql:", {Value("floor"), suffix, Value(sql)}));
}

// Hands back the raw reply, because nil (identifier forgotten) and an empty page (nothing ready
// yet, or a size below one) mean different things to the callers.
Value page(const Value& id, Value size) {
  return root("queryMapDataByPage:suffix:queryId:pageSize:", {Value("floor"), Value(), id, std::move(size)});
}

// Every row of a paged query, read page by page until the identifier is forgotten.
Value readAll(const Value& id, int pageSize) {
  Value rows = Value::array();
  // A short or empty page does not end the loop, since the query's thread may still be adding
  // rows; nil does. With a finished query, 7 rows at a size of 3 come as 3, 3 and 1, and then nil.
  const bool ended = AppHarness::shared().pumpUntil([&] {
    Value next = page(id, Value(static_cast<double>(pageSize)));
    if (next.isNil()) return true;
    const Value got = rowsOf(next);
    for (const auto& row : got.asArray()) rows.append(row);
    return false;
  }, 10);
  EXPECT_TRUE(ended) << "the paged query never ended";
  return rows;
}

class GameDatabases : public gametest::BridgeTest {};

}  // namespace

TEST_F(GameDatabases, MapAndApplicationDatabasesAreSeededToTheirDocumentsPaths) {
  EXPECT_EQ(call("AppDataManager", "getDbFileName:suffix:", {Value("floor"), Value()}).asString(), "floor");
  EXPECT_EQ(call("AppDataManager", "getDbFileName:suffix:", {Value("floor"), Value("b")}).asString(), "floor_b");

  EXPECT_EQ(plainQuery("SELECT name FROM floor"), Value::array({Value::array({"12F-A"})}));
  EXPECT_EQ(plainQuery("SELECT name FROM floor", Value("b")), Value::array({Value::array({"12F-B"})}));
  EXPECT_EQ(rowsOf(root("nativeQueryAppData:", {Value("SELECT value FROM setting WHERE key = 'map'")})),
            Value::array({Value::array({"floor"})}));
  const fs::path documents = kit::Sandbox::documents();
  EXPECT_TRUE(fs::is_regular_file(documents / "data/map/floor/floor.db"));
  EXPECT_TRUE(fs::is_regular_file(documents / "data/map/floor/floor_b.db"));
  // The application database's folder carries its name and the file is just the extension, unlike
  // a map, whose name appears in both.
  EXPECT_TRUE(fs::is_regular_file(documents / "data/data/app_info/.db"));
  EXPECT_EQ(AppDataManager::cached("floor_b")->db_full_path(), (documents / "data/map/floor/floor_b.db").string());
}

TEST_F(GameDatabases, TheCacheOpensDatabasesForTheScriptButHandsItNoObject) {
  // Nil comes back for an opened database as well as for a missing one, so the cache is what tells
  // success from failure.
  EXPECT_TRUE(call("AppDataManager", "getMapResource:suffix:", {Value("floor"), Value("b")}).isNil());
  EXPECT_TRUE(AppDataManager::cached("floor_b"));
  EXPECT_TRUE(call("AppDataManager", "getAppResource:", {Value("app_info")}).isNil());
  EXPECT_TRUE(fs::is_regular_file(kit::Sandbox::documents() / "data/data/app_info/.db"));
  EXPECT_TRUE(call("AppDataManager", "getAppResource:", {Value("nosuchdb")}).isNil());
  EXPECT_FALSE(AppDataManager::cached("nosuchdb"));
  EXPECT_FALSE(fs::exists(kit::Sandbox::documents() / "data/data/nosuchdb"));
}

TEST_F(GameDatabases, PlainQueriesInflateCompressedColumnsAndDropRowsWithoutThem) {
  const Value rows = plainQuery(kPois);
  ASSERT_EQ(rows.count(), 6u) << rows.toJSON();  // the corridor has no notes
  EXPECT_EQ(rows[0], Value::array({"1", "前台", "访客请在前台登记，工作日 8:30-18:00 有人值守。"}));
  for (const auto& row : rows.asArray()) EXPECT_NE(row[1].asString(), "走廊");
  // Numbers come as text, NULL as "".
  EXPECT_EQ(plainQuery("SELECT major, x, NULL FROM beacon WHERE minor = 2"), Value::array({Value::array({"10012", "20.0", ""})}));
  // A column that does not inflate reads as "" and its row stays.
  EXPECT_EQ(plainQuery("SELECT 'x' AS compress_bad, 'y'"), Value::array({Value::array({"", "y"})}));
}

TEST_F(GameDatabases, APagedQueryGivesEveryRowOnceThenForgetsItsIdentifier) {
  const Value id = root("createMapQuery:suffix:sql:", {Value("floor"), Value(), Value(kPois)});
  ASSERT_TRUE(id.isString());
  EXPECT_EQ(id.asString().front(), 'Q');
  const Value rows = readAll(id, 3);
  // The corridor is here, with "" for its notes; compressed columns stay as stored.
  ASSERT_EQ(rows.count(), 7u);
  EXPECT_EQ(rows[6][1].asString(), "走廊");
  EXPECT_EQ(rows[6][2].asString(), "");
  EXPECT_EQ(rows[0][1].asString(), "前台");
  EXPECT_TRUE(page(id, Value(3.0)).isNil());
}

TEST_F(GameDatabases, PageSizesMayBeTextAndSizesBelowOneGiveAnEmptyPage) {
  const Value id =
      root("createMapQuery:suffix:sql:", {Value("floor"), Value(), Value("SELECT minor FROM beacon ORDER BY minor")});
  ASSERT_TRUE(id.isString());
  auto task = AppDataManager::cached("floor")->queryTask(id.asString());
  ASSERT_TRUE(task);
  // Waiting for the task to finish makes the page contents exact. While it ran, a page could be
  // short and the cases below would depend on timing.
  ASSERT_TRUE(AppHarness::shared().pumpUntil([&] { return !task->getTaskRunning(); }));
  struct Case {
    Value size;
    Value minors;
  } cases[] = {
      {Value("2"), Value::array({Value::array({"1"}), Value::array({"2"})})},
      {Value(0.0), Value::array()},
      {Value(-1.0), Value::array()},
      {Value(3.0), Value::array({Value::array({"3"}), Value::array({"4"}), Value::array({"5"})})},
      {Value("10"), Value::array({Value::array({"6"})})},
  };
  // The cases read on from each other, so their order matters. Of six minors the first takes 1 and
  // 2, sizes 0 and -1 take nothing and keep the identifier alive, 3 takes 3 to 5, and 10 gets the
  // 6 that is left.
  for (const auto& c : cases) EXPECT_EQ(rowsOf(page(id, c.size)), c.minors) << kit::describe(c.size);
  EXPECT_TRUE(page(id, Value(1.0)).isNil());
}

TEST_F(GameDatabases, APageWhileTheQueryStillRunsMayBeShortWithoutEndingIt) {
  // This query opens the database; without it cached() would have nothing to give.
  ASSERT_FALSE(plainQuery("SELECT 1").asArray().empty());
  auto db = AppDataManager::cached("floor");
  ASSERT_TRUE(db);
  Value id;
  {
    // The query's thread cannot use the connection while this lock is held.
    auto lock = db->database().lock();
    id = root("createMapQuery:suffix:sql:", {Value("floor"), Value(), Value("SELECT minor FROM beacon")});
    for (int i = 0; i < 3; ++i) EXPECT_EQ(rowsOf(page(id, Value(3.0))), Value::array());
  }
  EXPECT_EQ(readAll(id, 4).count(), 6u);
}

TEST_F(GameDatabases, BrokenStatementsGiveNoRowsAndNoUpdate) {
  EXPECT_EQ(plainQuery("SELECT nothing FROM nowhere"), Value::array());
  // The statement runs later on the query's thread, so a broken one still gets an identifier; the
  // failure shows as an end without rows.
  const Value id = root("createMapQuery:suffix:sql:", {Value("floor"), Value(), Value("SELECT nothing FROM nowhere")});
  ASSERT_TRUE(id.isString());
  EXPECT_EQ(readAll(id, 5).count(), 0u);
  EXPECT_TRUE(root("execUpdateAppSql:", {Value("UPDATE nowhere SET a = 1")}).isNil());
  EXPECT_TRUE(root("execUpdateAppSql:", {Value("SELECT key FROM setting")}).isNil());
  EXPECT_TRUE(page(Value("Q1000"), Value(3.0)).isNil());
}

TEST_F(GameDatabases, UpdatesReportTheirRowIdInFullAndTheRowsTheyChanged) {
  auto update = [](const char* sql) { return Value::fromJSON(root("execUpdateAppSql:", {Value(sql)}).asString()); };
  const Value inserted = update("INSERT INTO visit (poi, at) VALUES (3, '2026-01-05 09:00')");
  EXPECT_EQ(inserted["affectedRows"].asInteger(), 1);
  EXPECT_EQ(inserted["lastInsertId"].asInteger(), 1);
  // Past 2^32 the id is not cut to 32 bits.
  const Value big = update("INSERT INTO visit (id, poi, at) VALUES (5000000000, 4, '2026-01-05 09:05')");
  // 5000000000 is above 2^32 = 4294967296; cut to 32 bits it would read 705032704.
  EXPECT_EQ(big["lastInsertId"].asInteger(), 5000000000LL);
  const Value none = update("UPDATE visit SET poi = 9 WHERE id = 7");
  EXPECT_EQ(none["affectedRows"].asInteger(), 0);
  // SQLite keeps the last inserted row id per connection and an UPDATE leaves it alone, so the
  // earlier insert's id comes back although no row matched.
  EXPECT_EQ(none["lastInsertId"].asInteger(), 5000000000LL);
  EXPECT_EQ(rowsOf(root("nativeQueryAppData:", {Value("SELECT count(*) FROM visit")})), Value::array({Value::array({"2"})}));
}

TEST_F(GameDatabases, TheDocumentsCopyKeepsChangesAcrossAReopening) {
  auto db = AppDataManager::getMapResource_suffix("floor", std::nullopt);
  ASSERT_TRUE(db);
  ASSERT_TRUE(db->execUpdate("UPDATE floor SET title = '已改'"));
  // Removal drops the cache entry, so the next query has to open the documents copy again. Were
  // the copy seeded anew at that point, the changed title would be lost.
  AppDataManager::removeMapResource_suffix("floor", std::nullopt);
  EXPECT_FALSE(AppDataManager::cached("floor"));
  EXPECT_EQ(plainQuery("SELECT title FROM floor"), Value::array({Value::array({"已改"})}));
}

TEST_F(GameDatabases, RemovingTheSuffixedMapClosesExactlyThatDatabase) {
  plainQuery("SELECT 1");
  plainQuery("SELECT 1", Value("b"));
  // Holding a and b keeps both objects alive after the cache lets go, so the test can ask each
  // whether its connection is open.
  auto a = AppDataManager::cached("floor");
  auto b = AppDataManager::cached("floor_b");
  ASSERT_TRUE(a && b);
  call("AppDataManager", "removeMapResource:suffix:", {Value("floor"), Value("b")});
  EXPECT_FALSE(AppDataManager::cached("floor_b"));
  EXPECT_FALSE(b->database().isOpen());
  EXPECT_TRUE(a->database().isOpen());
  EXPECT_EQ(AppDataManager::cached("floor"), a);
}

TEST_F(GameDatabases, RefusedOrMissingDatabaseNamesGiveTheFailureAnswers) {
  // Some names are refused for their form, one is a map that does not exist, and 7.0 is not text.
  // The answers are the same for all: "" from the plain query and nil from the two paged calls.
  struct Case {
    Value map, suffix;
  } cases[] = {{Value(""), Value()}, {Value(".db"), Value()}, {Value(".."), Value()},
               {Value("../../data/map/floor"), Value()}, {Value("floor"), Value("../x")},
               {Value("nosuchmap"), Value()}, {Value(7.0), Value()}};
  for (const auto& c : cases) {
    SCOPED_TRACE(kit::describe(c.map) + " " + kit::describe(c.suffix));
    EXPECT_EQ(root("queryMapData:suffix:sql:", {c.map, c.suffix, Value("SELECT 1")}), Value(""));
    EXPECT_TRUE(root("createMapQuery:suffix:sql:", {c.map, c.suffix, Value("SELECT 1")}).isNil());
    EXPECT_TRUE(root("queryMapDataByPage:suffix:queryId:pageSize:", {c.map, c.suffix, Value("Q1"), Value(1.0)}).isNil());
  }
  EXPECT_FALSE(AppDataManager::getAppResource(""));
  EXPECT_FALSE(AppDataManager::getAppResource(".db"));
  EXPECT_FALSE(fs::exists(kit::Sandbox::documents() / "data/map/nosuchmap"));
}

TEST_F(GameDatabases, OnceEveryQueryIdentifierIsTakenNoMoreQueriesStart) {
  auto db = AppDataManager::getMapResource_suffix("floor", std::nullopt);
  ASSERT_TRUE(db);
  std::set<std::string> ids;
  // Nothing is read here, so a query that has finished still holds its identifier. The set drops
  // duplicates, so 1000 entries mean that no identifier was given twice.
  for (int i = 0; i < DbResource::kQueryIdentifiers; ++i) {
    auto id = db->createPageQuery("SELECT 1");
    ASSERT_TRUE(id);
    ids.insert(*id);
  }
  EXPECT_EQ(ids.size(), 1000u);
  EXPECT_FALSE(db->createPageQuery("SELECT 1"));
  // Reading one to its end frees its identifier.
  const std::string freed = *ids.begin();
  auto task = db->queryTask(freed);
  ASSERT_TRUE(AppHarness::shared().pumpUntil([&] { return !task->getTaskRunning(); }));
  // The query has one row and the page asks for five, so this read reaches the end and frees the
  // identifier. With the other 999 still taken, the next query has to get this one.
  EXPECT_EQ(db->queryNextPage_pageSize(freed, Value(5.0))->size(), 1u);
  EXPECT_EQ(db->createPageQuery("SELECT 1"), freed);
}
