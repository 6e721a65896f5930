#pragma once
// The one gate to the local encrypted database "wumbleton.db" in the writable folder.
//
// Each thread has at most one connection, kept in a map guarded by one mutex. A thread with an entry counts
// as inside a transaction: its statements run on that connection and leave it open. A thread without one
// opens, keys and closes a connection around every single statement, so several statements in a row belong
// in a transaction:
//
//   SqliteTransaction transaction;   // begins; rolls back and closes unless committed
//   FoodUserData::updateFoodUser(id, qty);
//   ItemUserData::updateUseItem(ItemDefine::COIN, price);
//   transaction.commit();
//
// Flows that commit inside a callback call startTransactionWithOpen, then commitTransactionWithClose or, when
// they give up, rollbackTransactionWithClose.
//
// Failures are thrown as the int 1 (open, close, begin, commit). Errors of single statements are not thrown:
// the statement has no effect and a select calls no row reader, but they are counted on the thread's
// connection, so a transaction can tell before its commit whether every statement in it ran.
#include <sqlite3.h>

#include <functional>
#include <map>
#include <mutex>
#include <pthread.h>
#include <sys/types.h>
#include <string>
#include <vector>

class SqliteManager {
 public:
  // Steps the prepared statement itself and reads the columns by position.
  using RowReader = std::function<void(sqlite3_stmt*)>;

  static SqliteManager* getInstance();
  virtual ~SqliteManager();

  std::string getDbPath() const;
  // Whether the calling thread has an open connection.
  bool isExistsDb();
  // The calling thread's connection, opened first when it has none.
  sqlite3* getDb();
  // The calling thread's connection, or null; never opens one.
  sqlite3* getDbIfOpen();

  // Opens and keys a connection for the calling thread. A connection the thread already held is rolled back
  // and closed first (with a log line: its uncommitted writes are lost).
  void open();
  // Closes the calling thread's connection; keeps it and throws 1 when SQLite refuses.
  void close();

  // Runs a script of one or more statements.
  void create(std::string sql);
  // Prepares one statement and hands it to the reader; a statement that does not prepare calls no reader.
  // The statement is finalized (and a connection opened for it closed) even when the reader throws.
  void select(const std::string& sql, const RowReader& reader);
  // Runs one write statement, or several separated by semicolons.
  void insertOrUpdate(const std::string& sql);
  // Runs a statement the caller formatted with sqlite3_mprintf (and frees itself), unchanged.
  void insertOrUpdateNoReplace(const char* sql);

  // Opens a fresh connection for the calling thread and begins a transaction on it.
  void startTransactionWithOpen();
  // Commits and closes. When the commit fails the transaction is rolled back and closed, then 1 is thrown.
  void commitTransactionWithClose();
  // Rolls back the calling thread's transaction, if any, and closes its connection. Never throws.
  void rollbackTransactionWithClose() noexcept;

  // For a transaction that runs often (the house's once-a-second snapshot): as startTransactionWithOpen, but
  // on the connection the calling thread kept at its last commitTransactionWithKeep, when that one is still
  // on the database file of this path (not moved, deleted or replaced since); opened and keyed anew
  // otherwise. A kept connection holds no transaction and no lock, so it is no entry: isExistsDb() is false.
  void startTransactionOnKept();
  // As commitTransactionWithClose, but the connection is kept for the thread's next startTransactionOnKept
  // instead of closed, sparing it the open, the key and the schema read. Only a connection that
  // startTransactionOnKept opened is kept; any other is closed.
  void commitTransactionWithKeep();
  // Closes every kept connection (of every thread). Never throws.
  void closeKeptConnections() noexcept;

  // Statements that failed on the calling thread's connection since it was opened (for a transaction: since
  // it began); 0 when the thread has no connection.
  int getFailedStatementCount();

  // Whether the database file opens with the key and reads: its schema, each of `tables`, and SQLite's
  // quick check of the pages. False with what failed in `reason`, also for a missing file. Uses a
  // connection of its own and never creates the file.
  bool isReadable(const std::vector<std::string>& tables, std::string& reason);
  // Moves the database file (with its journal, if any) aside, never deleting anything: to
  // "wumbleton.db.broken", or "wumbleton.db.broken.1", ".2"... when that name is taken. The new path; empty
  // when the file could not be moved. The calling thread must hold no connection.
  std::string setAside();

 private:
  SqliteManager() = default;
  SqliteManager(const SqliteManager&) = delete;
  SqliteManager& operator=(const SqliteManager&) = delete;

  // Runs body on the calling thread's connection; a connection opened for it is closed afterwards, also
  // when body throws.
  template <class Body>
  void withConnection(Body body);
  // Closes db when it is still the calling thread's connection.
  void closeIfCurrent(sqlite3* db);
  // Rolls back any open transaction on db and closes it whatever it holds; removes the entry when it is
  // the calling thread's.
  void discard(sqlite3* db) noexcept;
  // Runs sql on db; false, counted against the calling thread's connection, when it fails.
  bool runCounted(sqlite3* db, const char* sql);
  // Refuses (and counts) a text holding a NUL byte.
  bool runCounted(sqlite3* db, const std::string& sql);
  void countFailure(sqlite3* db);
  // Commits; when that fails, rolls back, closes and throws 1.
  void commitOrDiscard(sqlite3* db);

  // Which file a connection opened: the path and the file's identity, so that a kept connection is not
  // used on a file that was moved, deleted or replaced under it (its open file keeps the old identity taken).
  struct OpenedFile {
    std::string path;
    dev_t device = 0;
    ino_t inode = 0;
  };
  static bool identify(const std::string& path, OpenedFile& file);

  std::mutex _mutex;
  std::map<pthread_t, sqlite3*> _dbMap;
  // Connections opened by startTransactionOnKept, while in use; and the ones kept between its transactions.
  std::map<sqlite3*, OpenedFile> _keepable;
  std::map<pthread_t, std::pair<sqlite3*, OpenedFile>> _kept;
  // Failed statements of each thread's connection; an entry lives as long as the connection.
  std::map<pthread_t, int> _failedMap;
};
