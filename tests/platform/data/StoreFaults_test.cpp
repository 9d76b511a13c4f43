// The data layer's stores under injected faults: the keychain behind the
// fault-injecting file door, and SQLite files under the fault-injecting VFS.
// A failure is reported, nothing acknowledged is lost in a crash, and
// nothing half-written is read back.
#include <gtest/gtest.h>

#include <functional>

#include "data/Database.h"
#include "data/Keychain.h"
#include "foundation/Sandbox.h"
#include "testing/FaultySqliteVfs.h"
#include "testing/FaultyFileSystem.h"

namespace {

using kit::Database;
using kit::Keychain;
using kit::testing::FaultyFileSystem;
using kit::testing::FaultySqliteVfs;

// Each round injects one fault, expects IOError, crashes and checks the old value, then writes
// successfully and crashes again. In round one, token-2 fails and token-1 is read back; the retry
// then stores token-2, which must survive. After three rounds the item holds token-4.
TEST(KeychainFaults, AFailedWriteIsAnIoErrorAndTheItemKeepsItsLastValue) {
  FaultyFileSystem faulty;
  kit::FileSystem::setShared(&faulty);
  Keychain keychain;
  ASSERT_EQ(keychain.setText("com.KT.KTLO", "zhangsan", "token-1"), Keychain::Status::Success);
  const std::function<void()> faults[] = {
      [&] { faulty.setDiskFull(true); }, [&] { faulty.failRenames(1); }, [&] { faulty.failSyncs(1); }};
  int n = 1;
  for (const auto& inject : faults) {
    SCOPED_TRACE(n);
    inject();
    EXPECT_EQ(keychain.setText("com.KT.KTLO", "zhangsan", "token-" + std::to_string(n + 1)),
              Keychain::Status::IOError);
    // Nothing here calls setDiskFull(false), so the retry below relies on crash() ending the
    // full-disk state too.
    faulty.crash();
    EXPECT_EQ(keychain.copyText("com.KT.KTLO", "zhangsan"), "token-" + std::to_string(n));
    ASSERT_EQ(keychain.setText("com.KT.KTLO", "zhangsan", "token-" + std::to_string(++n)), Keychain::Status::Success);
    faulty.crash();
    EXPECT_EQ(keychain.copyText("com.KT.KTLO", "zhangsan"), "token-" + std::to_string(n)) << "acknowledged, so kept";
  }
  kit::FileSystem::setShared(nullptr);
}

class SqliteFaults : public ::testing::Test {
 protected:
  void SetUp() override {
    path = kit::Sandbox::tmp() / "store.sqlite";
    ASSERT_TRUE(db.open(path).ok());
    ASSERT_TRUE(db.exec("CREATE TABLE t (n INTEGER PRIMARY KEY, text TEXT)").ok());
  }
  bool insert(int n) {
    kit::Statement st = db.prepare("INSERT INTO t VALUES (?, ?)");
    // The text is 3000 copies of a letter derived from n, such as 'b' for 1 and 'e' for 4, so a
    // reader can recompute it and spot a torn or mixed-up row.
    return st.bindInt64(1, n) && st.bindText(2, std::string(3000, 'a' + n % 26)) && st.run().ok();
  }
  // Closes db, crashes the VFS and reads the file through a fresh connection, so nothing comes
  // from the old connection's cache. It leaves db closed, so the caller must reopen it before the
  // next insert.
  std::vector<int> rowsAfterCrash() {
    db.close();
    vfs.crash();
    Database reader;
    EXPECT_TRUE(reader.open(path).ok());
    kit::Statement check = reader.prepare("PRAGMA integrity_check");
    EXPECT_TRUE(check.step());
    EXPECT_EQ(check.columnText(0), "ok");
    std::vector<int> rows;
    kit::Statement all = reader.prepare("SELECT n, text FROM t ORDER BY n");
    while (all.step()) {
      const int n = static_cast<int>(all.columnInt64(0));
      EXPECT_EQ(all.columnText(1), std::string(3000, 'a' + n % 26)) << "row " << n << " whole";
      rows.push_back(n);
    }
    return rows;
  }
  // Declared before db so that it is built first and destroyed last, outliving the connection that
  // uses it.
  FaultySqliteVfs vfs;
  std::filesystem::path path;
  Database db;
};

TEST_F(SqliteFaults, CommittedRowsSurviveACrashAndAFailedCommitLeavesNoTrace) {
  struct Case {
    const char* what;
    std::function<void(FaultySqliteVfs&)> inject;
  } cases[] = {
      {"full disk", [](FaultySqliteVfs& v) { v.setDiskFull(true); }},
      {"failed fsync", [](FaultySqliteVfs& v) { v.failSyncs(1); }},
  };
  for (int n = 1; n <= 3; ++n) ASSERT_TRUE(insert(n));
  int next = 4;
  std::vector<int> acknowledged = {1, 2, 3};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.inject(vfs);
    // The failed number is used up and not retried, so a leftover row would stand out. The first
    // round fails 4 and commits 5, giving 1, 2, 3, 5; the second fails 6 and commits 7.
    EXPECT_FALSE(insert(next++)) << "the failure is reported";
    EXPECT_EQ(rowsAfterCrash(), acknowledged);
    ASSERT_TRUE(db.open(path).ok());
    ASSERT_TRUE(insert(next));
    acknowledged.push_back(next++);
    EXPECT_EQ(rowsAfterCrash(), acknowledged);
    ASSERT_TRUE(db.open(path).ok());
  }
  // Checks that the faults really fired, at least one for each case.
  EXPECT_GE(vfs.injectedFaults(), 2);
}

}  // namespace
