#pragma once
// Scope of one transaction on the calling thread: begins on construction (throws 1 when it cannot) and,
// unless commit() ran, rolls back and closes on destruction, so a throw between begin and commit never
// leaves the thread inside a transaction.
#include <sqlite3.h>

class SqliteTransaction {
 public:
  SqliteTransaction();
  ~SqliteTransaction();
  SqliteTransaction(const SqliteTransaction&) = delete;
  SqliteTransaction& operator=(const SqliteTransaction&) = delete;

  // Commits and closes; throws 1 when the commit fails (the transaction is rolled back by then).
  void commit();

 private:
  sqlite3* _db = nullptr;
  bool _finished = false;
};
