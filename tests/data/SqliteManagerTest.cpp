#include <gtest/gtest.h>

#include <sqlite3.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "data/SqlRow.h"
#include "data/SqliteManager.h"
#include "data/SqliteTransaction.h"
#include "support/LogCapture.h"
#include "support/TempDatabase.h"

namespace {

using testsupport::queryInt;
using testsupport::TempDatabase;

SqliteManager* db() { return SqliteManager::getInstance(); }

long long rowCount() { return queryInt("select count(*) from t;"); }

// Runs f on a fresh thread and waits for it (the manager keeps connections per thread).
template <class F>
auto onOtherThread(F f) {
  auto future = std::async(std::launch::async, f);
  if (future.wait_for(std::chrono::seconds(30)) != std::future_status::ready) throw std::runtime_error("hung");
  return future.get();
}

class SqliteManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { db()->create("create table t (id text primary key, v integer);"); }
  TempDatabase database_{false};
};

// --- file format ---

std::vector<unsigned char> fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What SQLite answers reading the schema of the file through a raw connection keyed with key (none: no key).
int rawSchemaRead(const std::string& path, const char* key) {
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
  if (rc == SQLITE_OK && key) sqlite3_key(raw, key, static_cast<int>(std::strlen(key)));
  if (rc == SQLITE_OK) rc = sqlite3_exec(raw, "select count(*) from sqlite_master;", nullptr, nullptr, nullptr);
  sqlite3_close(raw);
  return rc;
}

TEST_F(SqliteManagerTest, FileIsEncryptedPageByPageIncludingTheHeader) {
  db()->insertOrUpdate("insert into t values ('secret-row-text', 1);");
  const std::vector<unsigned char> bytes = fileBytes(database_.dbPath());
  ASSERT_GE(bytes.size(), 1024u);

  EXPECT_NE(std::memcmp(bytes.data(), "SQLite format 3", 16), 0);
  // Bytes 16-23 of a clear header: page size, format versions 1 and 1, reserved bytes, then 64, 32, 32.
  // The original scheme encrypts page 1 wholly, so they are not readable either.
  EXPECT_FALSE(bytes[18] == 1 && bytes[19] == 1 && bytes[21] == 64 && bytes[22] == 32 && bytes[23] == 32);
  const std::string text(bytes.begin(), bytes.end());
  EXPECT_EQ(text.find("secret-row-text"), std::string::npos);
  EXPECT_EQ(text.find("create table"), std::string::npos);
}

TEST_F(SqliteManagerTest, FileCannotBeReadWithoutTheKey) {
  db()->insertOrUpdate("insert into t values ('a', 1);");
  EXPECT_EQ(rawSchemaRead(database_.dbPath(), nullptr), SQLITE_NOTADB);
  EXPECT_EQ(rawSchemaRead(database_.dbPath(), "wrong-key-12"), SQLITE_NOTADB);
  EXPECT_EQ(rowCount(), 1);  // and the manager still reads it
}

TEST(SqliteBuild, CodecDefaultsToTheOriginalWxSqlite3Aes128Scheme) {
  const int cipher = sqlite3mc_config(nullptr, "default:cipher", -1);
  ASSERT_GT(cipher, 0);
  EXPECT_STREQ(sqlite3mc_cipher_name(cipher), "aes128cbc");
  EXPECT_EQ(sqlite3mc_config_cipher(nullptr, "aes128cbc", "default:legacy", -1), 1);
}

// --- connections ---

TEST_F(SqliteManagerTest, SingleStatementsOpenAndCloseTheirOwnConnection) {
  struct Case {
    const char* what;
    std::function<void()> statement;
  };
  const Case cases[] = {
      {"create", [] { db()->create("create table if not exists u (x integer); insert into u values (1);"); }},
      {"select", [] { db()->select("select * from t;", [](sqlite3_stmt*) {}); }},
      {"insertOrUpdate", [] { db()->insertOrUpdate("insert into t values ('x', 1);"); }},
      {"insertOrUpdateNoReplace", [] { db()->insertOrUpdateNoReplace("update t set v = 2;"); }},
  };
  for (const Case& c : cases) {
    // Outside a transaction: no connection before or after.
    ASSERT_FALSE(db()->isExistsDb()) << c.what;
    c.statement();
    EXPECT_FALSE(db()->isExistsDb()) << c.what;

    // Inside one: the transaction's connection stays the thread's.
    db()->startTransactionWithOpen();
    sqlite3* transaction = db()->getDbIfOpen();
    ASSERT_NE(transaction, nullptr);
    c.statement();
    EXPECT_EQ(db()->getDbIfOpen(), transaction) << c.what;
    db()->commitTransactionWithClose();
    EXPECT_FALSE(db()->isExistsDb()) << c.what;
  }
}

TEST_F(SqliteManagerTest, StatementErrorsAreIgnored) {
  db()->insertOrUpdate("insert into t values ('a', 1);");
  int calls = 0;
  const auto reader = [&](sqlite3_stmt*) { ++calls; };

  EXPECT_NO_THROW(db()->select("select * from no_such_table;", reader));
  EXPECT_NO_THROW(db()->select("selec * from t;", reader));
  EXPECT_EQ(calls, 0);
  EXPECT_NO_THROW(db()->insertOrUpdate("insert into t values ('a', 2);"));  // primary key taken
  EXPECT_NO_THROW(db()->create("not sql at all"));
  EXPECT_EQ(queryInt("select v from t where id = 'a';"), 1);
  EXPECT_FALSE(db()->isExistsDb());
}

TEST_F(SqliteManagerTest, FailedStatementsAreCountedPerTransactionAndThread) {
  EXPECT_EQ(db()->getFailedStatementCount(), 0);  // no connection
  db()->insertOrUpdate("insert into no_such_table values (1);");
  EXPECT_EQ(db()->getFailedStatementCount(), 0);  // its own connection went with it

  db()->startTransactionWithOpen();
  db()->insertOrUpdate("insert into t values ('a', 1);");
  EXPECT_EQ(db()->getFailedStatementCount(), 0);
  db()->insertOrUpdate("insert into t values ('a', 2);");  // primary key taken
  db()->select("select * from no_such_table;", [](sqlite3_stmt*) {});
  db()->create("not sql at all");
  db()->insertOrUpdateNoReplace("update no_such_table set v = 1;");
  EXPECT_EQ(db()->getFailedStatementCount(), 4);
  // Another thread's transaction has its own count.
  EXPECT_EQ(onOtherThread([] {
              SqliteTransaction other;
              return db()->getFailedStatementCount();
            }),
            0);
  db()->rollbackTransactionWithClose();
  EXPECT_EQ(db()->getFailedStatementCount(), 0);

  // A new transaction starts from nothing, and a commit ends its count.
  {
    SqliteTransaction transaction;
    EXPECT_EQ(db()->getFailedStatementCount(), 0);
    db()->insertOrUpdate("insert into no_such_table values (1);");
    EXPECT_EQ(db()->getFailedStatementCount(), 1);
    transaction.commit();
  }
  EXPECT_EQ(db()->getFailedStatementCount(), 0);
}

TEST(SqliteManagerOpen, ADatabaseThatCannotBeOpenedThrowsOneAndKeepsNoEntry) {
  TempDatabase database(false);
  std::filesystem::create_directory(database.dbPath());  // a folder where the file should be
  int thrown = 0;
  try {
    db()->select("select 1;", [](sqlite3_stmt*) {});
  } catch (int code) {
    thrown = code;
  }
  EXPECT_EQ(thrown, 1);
  EXPECT_FALSE(db()->isExistsDb());
  EXPECT_THROW(db()->startTransactionWithOpen(), int);
  EXPECT_FALSE(db()->isExistsDb());
}

TEST_F(SqliteManagerTest, EachThreadHasItsOwnConnection) {
  db()->startTransactionWithOpen();
  sqlite3* mine = db()->getDbIfOpen();

  std::promise<sqlite3*> theirs;
  std::promise<void> release;
  std::thread other([&] {
    EXPECT_FALSE(db()->isExistsDb());  // the main thread's connection is not this thread's
    db()->startTransactionWithOpen();
    theirs.set_value(db()->getDbIfOpen());
    release.get_future().wait();
    db()->commitTransactionWithClose();
    EXPECT_FALSE(db()->isExistsDb());
  });
  auto future = theirs.get_future();
  ASSERT_EQ(future.wait_for(std::chrono::seconds(30)), std::future_status::ready);
  sqlite3* other_connection = future.get();
  EXPECT_NE(other_connection, nullptr);
  EXPECT_NE(other_connection, mine);
  EXPECT_EQ(db()->getDbIfOpen(), mine);
  release.set_value();
  other.join();

  EXPECT_EQ(db()->getDbIfOpen(), mine);
  db()->commitTransactionWithClose();
}

// --- transactions ---

TEST_F(SqliteManagerTest, CommittedWritesAreStoredTogether) {
  db()->startTransactionWithOpen();
  db()->insertOrUpdate("insert into t values ('a', 1);");
  db()->insertOrUpdate("insert into t values ('b', 2);");
  // Not visible to another connection before the commit.
  EXPECT_EQ(onOtherThread([] { return rowCount(); }), 0);
  db()->commitTransactionWithClose();
  EXPECT_EQ(rowCount(), 2);
}

TEST_F(SqliteManagerTest, GuardRollsBackAndClosesWhenTheScopeThrows) {
  try {
    SqliteTransaction transaction;
    db()->insertOrUpdate("insert into t values ('a', 1);");
    throw -1;  // as a failed lookup between begin and commit does
  } catch (int) {
  }
  EXPECT_FALSE(db()->isExistsDb());
  EXPECT_EQ(rowCount(), 0);

  // Later writes are stored again.
  {
    SqliteTransaction transaction;
    db()->insertOrUpdate("insert into t values ('b', 2);");
    transaction.commit();
  }
  EXPECT_FALSE(db()->isExistsDb());
  EXPECT_EQ(rowCount(), 1);
}

TEST_F(SqliteManagerTest, ExplicitRollbackDropsTheWritesAndCloses) {
  db()->startTransactionWithOpen();
  db()->insertOrUpdate("insert into t values ('a', 1);");
  db()->rollbackTransactionWithClose();
  EXPECT_FALSE(db()->isExistsDb());
  EXPECT_EQ(rowCount(), 0);
  EXPECT_NO_THROW(db()->rollbackTransactionWithClose());  // nothing open: nothing to do
}

// Another thread inside a transaction that has read t, holding its read lock until release(): a commit
// cannot take the file meanwhile.
class ReadingThread {
 public:
  ReadingThread()
      : thread_([this] {
          db()->startTransactionWithOpen();
          rowCount();
          reading_.set_value();
          release_.get_future().wait();
          db()->commitTransactionWithClose();
        }) {
    reading_.get_future().wait();
  }
  ~ReadingThread() { release(); }
  void release() {
    if (!thread_.joinable()) return;
    release_.set_value();
    thread_.join();
  }

 private:
  std::promise<void> reading_;
  std::promise<void> release_;
  std::thread thread_;
};

TEST_F(SqliteManagerTest, FailedCommitRollsBackClosesAndThrowsOne) {
  // Another thread holds a read lock inside its transaction, so this commit cannot take the file.
  ReadingThread reader;

  db()->startTransactionWithOpen();
  db()->insertOrUpdate("insert into t values ('a', 1);");
  LogCapture log;
  int thrown = 0;
  try {
    db()->commitTransactionWithClose();
  } catch (int code) {
    thrown = code;
  }
  EXPECT_EQ(thrown, 1);
  EXPECT_FALSE(db()->isExistsDb());

  reader.release();
  EXPECT_EQ(rowCount(), 0);
  // The thread is not stuck in the failed transaction: the next one commits.
  db()->startTransactionWithOpen();
  db()->insertOrUpdate("insert into t values ('b', 2);");
  db()->commitTransactionWithClose();
  EXPECT_EQ(rowCount(), 1);
}

TEST_F(SqliteManagerTest, SecondBeginRollsBackTheHeldConnectionWithALoudLine) {
  LogCapture log;
  db()->startTransactionWithOpen();
  db()->insertOrUpdate("insert into t values ('dropped', 1);");

  db()->startTransactionWithOpen();
  EXPECT_NE(db()->getDbIfOpen(), nullptr);
  // The earlier connection no longer holds its write lock, so this write goes through.
  db()->insertOrUpdate("insert into t values ('kept', 2);");
  db()->commitTransactionWithClose();

  EXPECT_EQ(queryInt("select count(*) from t where id = 'dropped';"), 0);
  EXPECT_EQ(queryInt("select count(*) from t where id = 'kept';"), 1);
  bool loud = false;
  for (const Log::Line& line : log.lines()) loud = loud || line.level == Log::Level::Error;
  EXPECT_TRUE(loud);
}

// --- row readers ---

TEST_F(SqliteManagerTest, ThrowingRowReaderStillFinalizesAndCloses) {
  db()->insertOrUpdate("insert into t values ('a', 1);");
  const auto throwing = [](sqlite3_stmt* stmt) {
    SqlRow::next(stmt);
    throw -1;
  };

  EXPECT_THROW(db()->select("select * from t;", throwing), int);
  EXPECT_FALSE(db()->isExistsDb());

  // Inside a transaction the connection stays, and an unfinalized statement would make the close refuse.
  db()->startTransactionWithOpen();
  EXPECT_THROW(db()->select("select * from t;", throwing), int);
  EXPECT_TRUE(db()->isExistsDb());
  db()->insertOrUpdate("insert into t values ('b', 2);");
  EXPECT_NO_THROW(db()->commitTransactionWithClose());
  EXPECT_FALSE(db()->isExistsDb());
  EXPECT_EQ(rowCount(), 2);
}

TEST_F(SqliteManagerTest, BeginInsideARowReaderLeavesTheNewTransactionOpen) {
  db()->select("select 1;", [](sqlite3_stmt*) { db()->startTransactionWithOpen(); });
  ASSERT_TRUE(db()->isExistsDb());
  db()->insertOrUpdate("insert into t values ('a', 1);");
  db()->commitTransactionWithClose();
  EXPECT_EQ(rowCount(), 1);
}

// --- kept connections ---

class KeptConnectionTest : public SqliteManagerTest {
 protected:
  void TearDown() override { db()->closeKeptConnections(); }

  // One kept transaction inserting a row; whether it ran on the connection kept from an earlier one (a
  // kept connection has counted that one's changes, a new one none).
  static bool keptInsert(const std::string& id) {
    db()->startTransactionOnKept();
    const bool reused = sqlite3_total_changes(db()->getDbIfOpen()) > 0;
    db()->insertOrUpdate("insert into t values ('" + id + "', 1);");
    db()->commitTransactionWithKeep();
    return reused;
  }
  // The rows of t in the file now at the database path, read through a connection of its own.
  static std::vector<std::string> idsInFile() {
    db()->create("create table if not exists t (id text primary key, v integer);");
    return testsupport::queryTexts("select id from t order by id;");
  }
};

TEST_F(KeptConnectionTest, TheNextTransactionRunsOnTheKeptConnectionAndSeesOtherWrites) {
  EXPECT_FALSE(keptInsert("a"));
  EXPECT_FALSE(db()->isExistsDb()) << "a kept connection is no transaction";
  // Written by another connection between the two.
  db()->insertOrUpdate("insert into t values ('b', 2);");
  onOtherThread([] { db()->insertOrUpdate("insert into t values ('c', 3);"); });

  db()->startTransactionOnKept();
  EXPECT_GT(sqlite3_total_changes(db()->getDbIfOpen()), 0) << "the kept connection";
  EXPECT_EQ(rowCount(), 3);
  db()->insertOrUpdate("insert into t values ('d', 4);");
  db()->commitTransactionWithKeep();
  EXPECT_EQ(idsInFile(), (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST_F(KeptConnectionTest, AConnectionOnAFileMovedDeletedOrReplacedIsNotUsed) {
  struct Case {
    const char* what;
    std::function<void(const std::string& path)> change;
    std::vector<std::string> rows;  // in the file at the path afterwards
  };
  const Case cases[] = {
      {"deleted", [](const std::string& path) { std::filesystem::remove(path); }, {"z"}},
      {"set aside", [](const std::string&) { ASSERT_FALSE(db()->setAside().empty()); }, {"z"}},
      {"replaced by a copy",
       [](const std::string& path) {
         std::filesystem::copy_file(path, path + ".copy");
         std::filesystem::rename(path + ".copy", path);
       },
       {"a", "z"}},
  };
  for (const Case& c : cases) {
    TempDatabase database(false);
    const std::string path = database.dbPath();
    db()->create("create table t (id text primary key, v integer);");
    keptInsert("a");
    c.change(path);
    db()->create("create table if not exists t (id text primary key, v integer);");
    EXPECT_FALSE(keptInsert("z")) << c.what;
    EXPECT_EQ(idsInFile(), c.rows) << c.what;
    db()->closeKeptConnections();
  }
}

TEST_F(KeptConnectionTest, OnlyACleanCommitKeepsTheConnection) {
  keptInsert("a");
  // Rolled back: closed, the next one opens anew.
  db()->startTransactionOnKept();
  db()->rollbackTransactionWithClose();
  EXPECT_FALSE(keptInsert("b"));
  // Another writing path of the same path is not kept.
  db()->startTransactionWithOpen();
  db()->insertOrUpdate("insert into t values ('c', 3);");
  db()->commitTransactionWithKeep();
  EXPECT_FALSE(db()->isExistsDb());
  EXPECT_TRUE(keptInsert("d")) << "the connection kept after b";

  // A commit that fails (another thread reads inside its transaction) closes it.
  ReadingThread reader;
  db()->startTransactionOnKept();
  db()->insertOrUpdate("insert into t values ('e', 5);");
  {
    LogCapture log;
    EXPECT_THROW(db()->commitTransactionWithKeep(), int);
  }
  reader.release();
  EXPECT_FALSE(db()->isExistsDb());
  EXPECT_FALSE(keptInsert("f"));
  EXPECT_EQ(idsInFile(), (std::vector<std::string>{"a", "b", "c", "d", "f"}));
}

}  // namespace
