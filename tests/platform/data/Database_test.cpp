/*
 * Exercises the SQLite wrapper through real files and in-memory databases. A Database opens a
 * connection, prepare hands out a Statement that is bound, stepped and read, and a Transaction
 * groups writes until commit or the end of its scope. Errors come back as a status or as false, so
 * the tests check both the answer and the status behind it. Besides plain round trips they cover
 * damaged files, misuse, threads sharing one connection and two connections competing for one
 * file.
 */
#include "data/Database.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "data/Statement.h"
#include "data/Transaction.h"
#include "foundation/Sandbox.h"

using kit::Bytes;
using kit::Database;
using kit::Statement;
using kit::Transaction;
using kit::Value;
namespace fs = std::filesystem;

namespace {

// Each test uses file names of its own in this folder, so one test's database does not get in the
// way of another's.
fs::path dbPath(const std::string& name) { return kit::Sandbox::documents() / name; }

// Binary mode matters here, because the result is compared byte for byte with what was written and
// is also written back after being altered.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The temporary stream closes at the end of the statement, so the bytes are in the file before the
// caller opens it as a database.
void writeFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A table name cannot be a bound parameter, hence the quoting. The answer -1 cannot be a real
// count, so a missing table does not pass for an empty one.
std::int64_t count(Database& db, const std::string& table) {
  Statement st = db.prepare("SELECT COUNT(*) FROM " + Database::quoteIdentifier(table));
  return st.step() ? st.columnInt64(0) : -1;
}

}  // namespace

TEST(Database, EveryKindOfValueRoundTripsByIndexAndByName) {
  Database db;
  ASSERT_TRUE(db.open(dbPath("types.db")).ok());
  ASSERT_TRUE(db.exec("CREATE TABLE t (i INTEGER, r REAL, s TEXT, b BLOB, n TEXT)").ok());

  // The length is given because the literal holds a zero byte: 6 bytes for the two Chinese
  // characters, 10 for " and a NUL", 1 for the zero and 6 for "inside" make 23.
  const std::string text("中文 and a NUL\0inside", 23);
  const Bytes blob{0, 1, 2, 255};
  // SQLite numbers the parameters from left to right, so the plain mark is 1, the named ones are
  // 2, 3 and 4, and ?5 names the fifth itself. That is why names and indexes can be mixed below.
  Statement insert = db.prepare("INSERT INTO t VALUES (?, :r, @s, $b, ?5)");
  ASSERT_TRUE(insert.isValid()) << insert.status().description();
  EXPECT_EQ(insert.parameterCount(), 5);
  EXPECT_TRUE(insert.bindInt64(1, INT64_MIN));
  EXPECT_TRUE(insert.bindDouble(":r", -2.5));
  EXPECT_TRUE(insert.bindText("@s", text));
  EXPECT_TRUE(insert.bindBlob("$b", blob));
  EXPECT_TRUE(insert.bindNull(5));
  ASSERT_TRUE(insert.run().ok()) << insert.status().description();

  // The same statement again, through kit::Value, with the edge values.
  EXPECT_TRUE(insert.bind(1, Value(INT64_MAX)));
  EXPECT_TRUE(insert.bind(":r", Value(1e300)));
  EXPECT_TRUE(insert.bind("@s", Value("")));
  EXPECT_TRUE(insert.bind("$b", Value(Bytes{})));
  EXPECT_TRUE(insert.bind(5, Value::null));
  ASSERT_TRUE(insert.run().ok());

  Statement query = db.prepare("SELECT i, r, s, b, n FROM t ORDER BY rowid");
  ASSERT_TRUE(query.step());
  EXPECT_EQ(query.columnInt64("i"), INT64_MIN);
  EXPECT_EQ(query.columnDouble(1), -2.5);
  EXPECT_EQ(query.columnText("S"), text);  // names ignore case
  EXPECT_EQ(query.columnBlob(3), blob);
  EXPECT_TRUE(query.isNull("n"));
  EXPECT_EQ(query.columnType(0), Statement::ColumnType::Integer);
  EXPECT_EQ(query.columnType(1), Statement::ColumnType::Float);
  EXPECT_EQ(query.columnType(2), Statement::ColumnType::Text);
  EXPECT_EQ(query.columnType(3), Statement::ColumnType::Blob);

  ASSERT_TRUE(query.step());
  EXPECT_EQ(query.column(0), Value(INT64_MAX));
  EXPECT_EQ(query.column(1), Value(1e300));
  // Empty text and empty data stay empty values, not NULL.
  EXPECT_EQ(query.columnType(2), Statement::ColumnType::Text);
  EXPECT_EQ(query.column(2), Value(""));
  EXPECT_EQ(query.columnType(3), Statement::ColumnType::Blob);
  EXPECT_TRUE(query.column(3).isData());
  EXPECT_TRUE(query.column(4).isNil());
  EXPECT_FALSE(query.step());
  // step also returns false on an error, so the status is what shows that the rows simply ended.
  EXPECT_TRUE(query.status().ok());
}

TEST(Database, InjectionLookingTextIsStoredVerbatimAndRunsNothing) {
  Database db;
  ASSERT_TRUE(db.openInMemory().ok());
  ASSERT_TRUE(db.exec("CREATE TABLE KLALOG (ID INTEGER PRIMARY KEY AUTOINCREMENT, LOG TEXT)").ok());
  const std::vector<std::string> texts = {
      "x'); DROP TABLE KLALOG; --",
      "\"; DELETE FROM KLALOG; SELECT \"",
      "?1 :name @x $y",
      "'' OR 1=1",
  };
  Statement insert = db.prepare("INSERT INTO KLALOG VALUES(NULL,?)");
  for (const auto& text : texts) {
    ASSERT_TRUE(insert.bindText(1, text));
    ASSERT_TRUE(insert.run().ok());
  }
  Statement query = db.prepare("SELECT LOG FROM KLALOG ORDER BY ID");
  std::vector<std::string> stored;
  while (query.step()) stored.push_back(query.columnText(0));
  EXPECT_EQ(stored, texts);

  // A second statement smuggled behind the first is refused, not run.
  Statement two = db.prepare("SELECT 1; DROP TABLE KLALOG");
  EXPECT_FALSE(two.isValid());
  EXPECT_FALSE(two.status().ok());
  // Four rows are the four texts inserted above, so neither the stored text nor the refused second
  // statement dropped or emptied the table.
  EXPECT_EQ(count(db, "KLALOG"), 4);

  // Quoted names stay names, whatever they hold.
  const std::string odd = "odd\"; DROP TABLE KLALOG; --";
  // The name contains a double quote, which would end the quoted identifier early if it were not
  // escaped.
  ASSERT_TRUE(db.exec("CREATE TABLE " + Database::quoteIdentifier(odd) + " (v)").ok());
  EXPECT_EQ(count(db, odd), 0);
  EXPECT_EQ(count(db, "KLALOG"), 4);
}

TEST(Database, FilesThatAreNotDatabasesFailToOpenAndStayUntouched) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  // The first 16 bytes are the correct SQLite signature, so this file can be refused only for what
  // follows it.
  std::string garbledHeader = std::string("SQLite format 3") + '\0' + std::string(200, '\x7f');
  const std::vector<Case> cases = {
      {"text", std::string(4096, 'a') + " this is a text file, not a database"},
      {"random", std::string("\x13\x37\xde\xad\xbe\xef", 6) + std::string(5000, '\x01')},
      {"garbled header", garbledHeader},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path path = dbPath(std::string(c.name) + ".db");
    writeFile(path, c.bytes);
    Database db;
    // SQLite itself puts off reading a file until it is first used, so open has to look at the
    // content to report the damage here.
    kit::DatabaseStatus status = db.open(path);
    EXPECT_FALSE(status.ok());
    EXPECT_TRUE(status.isCorrupt()) << status.description();
    EXPECT_FALSE(status.message().empty());
    // A failed open leaves the object closed, and later calls on it fail as they do on one that
    // was not opened.
    EXPECT_FALSE(db.isOpen());
    EXPECT_FALSE(db.exec("SELECT 1").ok());
    EXPECT_EQ(readFile(path), c.bytes);
  }
}

TEST(Database, DamageBeyondTheSchemaFailsTheQueryCleanly) {
  const fs::path path = dbPath("damaged.db");
  {
    Database db;
    ASSERT_TRUE(db.open(path).ok());
    // The page size has to be set before the first table is created, because it is fixed once the
    // database has content. The byte offsets used for the damage below depend on it.
    ASSERT_TRUE(db.exec("PRAGMA page_size = 1024; CREATE TABLE t (v TEXT)").ok());
    // One transaction around the 200 inserts makes them a single write. It is declared after the
    // database, so it is also destroyed before it.
    Transaction tx(db);
    Statement insert = db.prepare("INSERT INTO t VALUES (?)");
    for (int i = 0; i < 200; ++i) {
      // Rows of 300 bytes fit three to a 1024-byte page, so 200 of them fill more than 60 pages,
      // far above the 10 KiB checked below.
      insert.bindText(1, std::string(300, static_cast<char>('a' + i % 26)));
      ASSERT_TRUE(insert.run().ok());
    }
    ASSERT_TRUE(tx.commit());
  }
  // The block above has closed the connection, so the file is read and rewritten with no database
  // open on it.
  std::string bytes = readFile(path);
  ASSERT_GT(bytes.size(), 10 * 1024u);
  // Pages 3 onwards hold the rows; scribble over them.
  for (std::size_t i = 2 * 1024; i < bytes.size(); ++i) bytes[i] = static_cast<char>(0xA5 ^ (i * 7));
  writeFile(path, bytes);

  // The schema on page 1 is intact, so the file opens; the rows do not read.
  Database db;
  kit::DatabaseStatus opened = db.open(path);
  ASSERT_TRUE(opened.ok()) << opened.description();
  Statement query = db.prepare("SELECT v FROM t");
  int rows = 0;
  while (query.step()) ++rows;
  // The loop ends early with false from step, and the status then tells this apart from a normal
  // end of rows.
  EXPECT_LT(rows, 200);
  EXPECT_FALSE(query.status().ok());
  EXPECT_TRUE(query.status().isCorrupt()) << query.status().description();
}

TEST(Database, TransactionsCommitOrRollBackAsAWhole) {
  Database db;
  ASSERT_TRUE(db.open(dbPath("tx.db")).ok());
  ASSERT_TRUE(db.exec("CREATE TABLE t (v TEXT UNIQUE)").ok());

  {  // left without commit: dropped
    Transaction tx(db);
    ASSERT_TRUE(tx.isActive());
    ASSERT_TRUE(db.exec("INSERT INTO t VALUES ('a')").ok());
    // The connection sees its own insert before the commit, so the count goes from 1 back to 0
    // when the block ends.
    EXPECT_EQ(count(db, "t"), 1);
  }
  EXPECT_EQ(count(db, "t"), 0);

  {  // a failed statement, then rollback: the earlier insert goes too
    Transaction tx(db);
    ASSERT_TRUE(db.exec("INSERT INTO t VALUES ('b')").ok());
    // The unique column refuses the second 'b', yet the first one stays pending until the rollback
    // removes it.
    kit::DatabaseStatus duplicate = db.exec("INSERT INTO t VALUES ('b')");
    EXPECT_TRUE(duplicate.isConstraintViolation()) << duplicate.description();
    tx.rollback();
  }
  EXPECT_EQ(count(db, "t"), 0);

  {
    Transaction tx(db, Transaction::Kind::Immediate);
    ASSERT_TRUE(db.exec("INSERT INTO t VALUES ('c')").ok());
    // SQLite has no BEGIN inside a transaction, so the inner object stays inactive and its commit
    // answers false. The outer transaction is not disturbed and still commits.
    Transaction nested(db);
    EXPECT_FALSE(nested.isActive());
    EXPECT_FALSE(nested.commit());
    EXPECT_TRUE(tx.commit());
  }
  db.close();
  // Reopening the file read-only shows what was really written: just 'c', since 'a' and 'b' were
  // rolled back.
  ASSERT_TRUE(db.open(dbPath("tx.db"), Database::OpenMode::ReadOnly).ok());
  EXPECT_EQ(count(db, "t"), 1);
}

TEST(Database, MisuseAndSqlErrorsAreReportedNotRun) {
  Database db;
  EXPECT_FALSE(db.exec("SELECT 1").ok());  // not open
  EXPECT_FALSE(db.prepare("SELECT 1").isValid());
  // ReadWrite mode does not create a missing file, unlike the default mode with which the other
  // tests make theirs.
  EXPECT_FALSE(db.open(dbPath("missing.db"), Database::OpenMode::ReadWrite).ok());
  EXPECT_FALSE(fs::exists(dbPath("missing.db")));

  ASSERT_TRUE(db.openInMemory().ok());
  EXPECT_TRUE(db.isInMemory());
  ASSERT_TRUE(db.exec("CREATE TABLE t (v)").ok());

  Statement bad = db.prepare("SELEKT v FROM t");
  EXPECT_FALSE(bad.isValid());
  EXPECT_NE(bad.status().message().find("syntax error"), std::string::npos) << bad.status().message();
  EXPECT_FALSE(bad.step());
  EXPECT_NE(bad.status().message().find("syntax error"), std::string::npos);  // the reason survives

  // A bind that misses leaves the statement unable to run with a hole in it.
  Statement insert = db.prepare("INSERT INTO t VALUES (:v)");
  // Three binds that miss: an unknown name, an index past the single parameter, and an array,
  // which has no SQL form. The statement then refuses to step until clearBindings, so no row with
  // an unintended NULL is stored.
  EXPECT_FALSE(insert.bindText(":nope", "x"));
  EXPECT_FALSE(insert.bindText(2, "x"));
  EXPECT_FALSE(insert.bind(":v", Value::array({1})));
  EXPECT_FALSE(insert.step());
  EXPECT_FALSE(insert.status().ok());
  EXPECT_EQ(count(db, "t"), 0);
  insert.clearBindings();
  EXPECT_TRUE(insert.bindText(":v", "x"));
  EXPECT_TRUE(insert.run().ok());
  EXPECT_EQ(count(db, "t"), 1);

  Statement query = db.prepare("SELECT v FROM t");
  EXPECT_EQ(query.columnText(0), "");  // no row yet
  EXPECT_FALSE(query.status().ok());
  // The failed column read before this did not spoil the statement, which still steps to its first
  // row.
  ASSERT_TRUE(query.step());
  EXPECT_EQ(query.columnText("v"), "x");
  EXPECT_EQ(query.columnText("w"), "");
  EXPECT_FALSE(query.status().ok());
  EXPECT_EQ(query.columnInt64(7), 0);

  // A statement that outlives its connection fails instead of touching it.
  db.close();
  EXPECT_FALSE(query.step());
  EXPECT_FALSE(query.status().ok());
  // Opening the same Database object again makes a new connection, and a statement from the old
  // one stays dead.
  ASSERT_TRUE(db.openInMemory().ok());
  EXPECT_FALSE(query.step());
}

TEST(Database, RowIdsChangesAndUserVersion) {
  const fs::path path = dbPath("version.db");
  {
    Database db;
    ASSERT_TRUE(db.open(path).ok());
    EXPECT_EQ(db.userVersion(), 0);
    ASSERT_TRUE(db.setUserVersion(7).ok());
    ASSERT_TRUE(db.exec("CREATE TABLE t (id INTEGER PRIMARY KEY AUTOINCREMENT, v)").ok());
    ASSERT_TRUE(db.exec("INSERT INTO t (v) VALUES (1), (2), (3)").ok());
    EXPECT_EQ(db.changes(), 3);
    EXPECT_EQ(db.lastInsertRowId(), 3);
    ASSERT_TRUE(db.exec("DELETE FROM t WHERE v >= 2").ok());
    EXPECT_EQ(db.changes(), 2);
  }
  Database db;
  ASSERT_TRUE(db.open(path).ok());
  EXPECT_EQ(db.path(), fs::absolute(path));
  // The status argument lets a caller tell a stored version of 0, as in a new file, from a failed
  // read.
  kit::DatabaseStatus status;
  EXPECT_EQ(db.userVersion(&status), 7);
  EXPECT_TRUE(status.ok());
  ASSERT_TRUE(db.exec("INSERT INTO t (v) VALUES (4)").ok());
  EXPECT_EQ(db.lastInsertRowId(), 4);  // AUTOINCREMENT never reuses 2 and 3
}

TEST(Database, CallersOnSeveralThreadsAreSerialised) {
  Database db;
  ASSERT_TRUE(db.open(dbPath("threads.db")).ok());
  ASSERT_TRUE(db.exec("CREATE TABLE t (id INTEGER PRIMARY KEY AUTOINCREMENT, who INTEGER, n INTEGER)").ok());
  constexpr int kThreads = 4, kRows = 50;
  // Sized before the threads start, so each thread appends to its own inner list and the outer one
  // does not move.
  std::vector<std::vector<std::int64_t>> ids(kThreads);
  std::vector<std::thread> threads;
  for (int w = 0; w < kThreads; ++w) {
    // The thread number is captured by value because the loop goes on changing w. The rest is
    // shared by reference, which holds because the threads are joined before those objects go
    // away.
    threads.emplace_back([&, w] {
      for (int n = 0; n < kRows; ++n) {
        // Insert and read its row id as one operation.
        Database::Lock lock = db.lock();
        Statement st = db.prepare("INSERT INTO t (who, n) VALUES (?, ?)");
        st.bindInt64(1, w);
        st.bindInt64(2, n);
        // Without the lock held since before the insert, another thread's insert could come
        // between run and this read, and the id would belong to the wrong row.
        if (st.run().ok()) ids[w].push_back(db.lastInsertRowId());
      }
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(count(db, "t"), kThreads * kRows);
  for (int w = 0; w < kThreads; ++w) {
    ASSERT_EQ(ids[w].size(), static_cast<std::size_t>(kRows));
    for (int n = 0; n < kRows; ++n) {
      Statement st = db.prepare("SELECT who, n FROM t WHERE id = ?");
      st.bindInt64(1, ids[w][n]);
      // Every recorded id must lead back to the thread and number that were inserted with it,
      // which a mixed-up id would not.
      ASSERT_TRUE(st.step());
      EXPECT_EQ(st.columnInt64(0), w);
      EXPECT_EQ(st.columnInt64(1), n);
    }
  }
}

TEST(Database, AnotherConnectionsLockFailsBusyAfterTheTimeout) {
  const fs::path path = dbPath("busy.db");
  Database writer, other;
  ASSERT_TRUE(writer.open(path).ok());
  ASSERT_TRUE(writer.exec("CREATE TABLE t (v)").ok());
  ASSERT_TRUE(other.open(path).ok());
  // With no waiting time the competing insert fails at once, which keeps the test quick.
  ASSERT_TRUE(other.setBusyTimeout(0).ok());
  // An immediate transaction takes the write lock when it begins, so the other connection is
  // blocked although nothing has been written yet.
  Transaction tx(writer, Transaction::Kind::Immediate);
  ASSERT_TRUE(tx.isActive());
  kit::DatabaseStatus status = other.exec("INSERT INTO t VALUES (1)");
  EXPECT_TRUE(status.isBusy()) << status.description();
  tx.commit();
  EXPECT_TRUE(other.exec("INSERT INTO t VALUES (1)").ok());
}
