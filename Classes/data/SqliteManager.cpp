/*
 * Gives each thread its own keyed SQLite connection and runs statements and transactions on it.
 * Single statements go through withConnection, which uses the thread's connection or opens one
 * just for the call. Transactions put a connection in _dbMap at their start and take it out at
 * their end, so the statements in between find it there. A kept connection moves between _kept and
 * _dbMap instead of being closed. The maps are touched under _mutex, which is not recursive, so
 * helpers that lock it are called with it released.
 */
#include "data/SqliteManager.h"

#include <sys/stat.h>

#include <set>

#include "engine/files/FileUtils.h"
#include "util/Log.h"
#include "util/Singleton.h"

#ifndef WUMBLETON_DB_KEY
#error "WUMBLETON_DB_KEY comes from the build configuration (CMake cache setting of the same name)"
#endif

namespace {

constexpr char kDbFileName[] = "wumbleton.db";
constexpr char kDbKey[] = WUMBLETON_DB_KEY;
constexpr int kDbKeyLength = 12;
static_assert(sizeof(kDbKey) - 1 == kDbKeyLength, "the database key has 12 characters");

constexpr char kBrokenSuffix[] = ".broken";
// Files SQLite keeps beside the database; they belong to it and move with it.
constexpr const char* kCompanionSuffixes[] = {"-journal", "-wal", "-shm"};
constexpr const char* kLogFile = "Classes/data/SqliteManager";

Log* log() { return Singleton<Log>::getInstance(); }

// Runs sql; false (after logging SQLite's message) when it reports an error.
bool run(sqlite3* db, const char* sql) {
  char* error = nullptr;
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
  if (rc == SQLITE_OK) return true;
  log()->warning(kLogFile, __LINE__, "statement failed (%d): %s", rc, error ? error : sqlite3_errstr(rc));
  sqlite3_free(error);
  return false;
}

// Resets and finalizes a prepared statement however the row reader leaves.
class StatementScope {
 public:
  explicit StatementScope(sqlite3_stmt* stmt) : _stmt(stmt) {}
  // Both calls do nothing on null, which is what prepare leaves on an error or for a text without
  // a statement.
  ~StatementScope() {
    sqlite3_reset(_stmt);
    sqlite3_finalize(_stmt);
  }
  StatementScope(const StatementScope&) = delete;
  StatementScope& operator=(const StatementScope&) = delete;

 private:
  sqlite3_stmt* _stmt;
};

}  // namespace

SqliteManager* SqliteManager::getInstance() {
  static SqliteManager instance;
  return &instance;
}

SqliteManager::~SqliteManager() { closeKeptConnections(); }

std::string SqliteManager::getDbPath() const {
  return engine::FileUtils::getInstance().getWritablePath() + kDbFileName;
}

bool SqliteManager::isExistsDb() { return getDbIfOpen() != nullptr; }

sqlite3* SqliteManager::getDb() {
  if (sqlite3* db = getDbIfOpen()) return db;
  open();
  return getDbIfOpen();
}

sqlite3* SqliteManager::getDbIfOpen() {
  std::lock_guard<std::mutex> lock(_mutex);
  auto it = _dbMap.find(pthread_self());
  return it == _dbMap.end() ? nullptr : it->second;
}

void SqliteManager::open() {
  if (sqlite3* previous = getDbIfOpen()) {
    log()->error(kLogFile, __LINE__,
                 "a connection of this thread is still open: rolling it back, its uncommitted writes are lost");
    discard(previous);
  }
  sqlite3* db = nullptr;
  int rc = sqlite3_open(getDbPath().c_str(), &db);
  if (rc != SQLITE_OK) {
    log()->error(kLogFile, __LINE__, "cannot open the database: %s", sqlite3_errstr(rc));
    // A failed open usually still hands out a handle, which has to be closed; null is accepted
    // too.
    sqlite3_close(db);
    throw 1;
  }
  // The key has to be set before the first statement touches the file. Success here does not prove
  // the key right: that shows at the first read.
  if (sqlite3_key(db, kDbKey, kDbKeyLength) != SQLITE_OK) {
    log()->warning(kLogFile, __LINE__, "keying the connection failed: %s", sqlite3_errmsg(db));
  }
  // The entry comes last, so an open that threw leaves the thread without one.
  std::lock_guard<std::mutex> lock(_mutex);
  _dbMap[pthread_self()] = db;
  _failedMap[pthread_self()] = 0;
}

void SqliteManager::close() {
  sqlite3* db = getDbIfOpen();
  if (!db) return;
  // Unlike discard, plain sqlite3_close refuses while a statement is unfinalized, and the entries
  // are then left as they were.
  int rc = sqlite3_close(db);
  if (rc != SQLITE_OK) {
    log()->error(kLogFile, __LINE__, "cannot close the database: %s", sqlite3_errstr(rc));
    throw 1;
  }
  std::lock_guard<std::mutex> lock(_mutex);
  _keepable.erase(db);
  _dbMap.erase(pthread_self());
  _failedMap.erase(pthread_self());
}

void SqliteManager::closeIfCurrent(sqlite3* db) {
  if (getDbIfOpen() == db) close();
}

void SqliteManager::discard(sqlite3* db) noexcept {
  // Autocommit is off only inside a transaction. When SQLite has already rolled back by itself
  // after an error, another ROLLBACK would just fail and log.
  if (!sqlite3_get_autocommit(db)) run(db, "ROLLBACK;");
  // close_v2 never refuses: with a statement still unfinalized it frees the handle once that one goes.
  sqlite3_close_v2(db);
  std::lock_guard<std::mutex> lock(_mutex);
  _keepable.erase(db);
  auto it = _dbMap.find(pthread_self());
  if (it != _dbMap.end() && it->second == db) {
    _dbMap.erase(it);
    _failedMap.erase(pthread_self());
  }
}

bool SqliteManager::runCounted(sqlite3* db, const std::string& sql) {
  if (sql.find('\0') != std::string::npos) {
    // SQLite would run only the part before it.
    log()->error(kLogFile, __LINE__, "statement holds a NUL byte: not run");
    countFailure(db);
    return false;
  }
  return runCounted(db, sql.c_str());
}

bool SqliteManager::runCounted(sqlite3* db, const char* sql) {
  if (run(db, sql)) return true;
  countFailure(db);
  return false;
}

void SqliteManager::countFailure(sqlite3* db) {
  std::lock_guard<std::mutex> lock(_mutex);
  auto it = _dbMap.find(pthread_self());
  if (it != _dbMap.end() && it->second == db) ++_failedMap[pthread_self()];
}

int SqliteManager::getFailedStatementCount() {
  std::lock_guard<std::mutex> lock(_mutex);
  auto it = _failedMap.find(pthread_self());
  return it == _failedMap.end() ? 0 : it->second;
}

template <class Body>
void SqliteManager::withConnection(Body body) {
  // Has to be asked before getDb(), which opens a connection and would make the answer true.
  const bool hadConnection = isExistsDb();
  sqlite3* db = getDb();
  try {
    body(db);
  } catch (...) {
    // This discards rather than closes: close() can throw, which would replace the exception on
    // its way out, and the body may have left a transaction open.
    if (!hadConnection && getDbIfOpen() == db) discard(db);
    throw;
  }
  // A begin inside a row reader may have replaced the connection; that one is not ours to close.
  if (!hadConnection) closeIfCurrent(db);
}

void SqliteManager::create(std::string sql) {
  withConnection([&](sqlite3* db) { runCounted(db, sql); });
}

void SqliteManager::select(const std::string& sql, const RowReader& reader) {
  withConnection([&](sqlite3* db) {
    if (sql.find('\0') != std::string::npos) {
      log()->error(kLogFile, __LINE__, "statement holds a NUL byte: not run");
      countFailure(db);
      return;
    }
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &stmt, nullptr);
    // Built before rc is looked at, so each way out finalizes the statement, and inside the body,
    // so that this happens before withConnection closes the connection, which SQLite would
    // otherwise refuse. If the reader begins a transaction, open() discards this connection while
    // the statement is still in use; the handle then lives on until this scope ends.
    StatementScope scope(stmt);
    if (rc != SQLITE_OK) {
      log()->warning(kLogFile, __LINE__, "statement does not prepare: %s", sqlite3_errmsg(db));
      countFailure(db);
      return;
    }
    if (stmt && reader) reader(stmt);
  });
}

void SqliteManager::insertOrUpdate(const std::string& sql) {
  withConnection([&](sqlite3* db) { runCounted(db, sql); });
}

void SqliteManager::insertOrUpdateNoReplace(const char* sql) {
  // sqlite3_mprintf returns null when memory runs out.
  if (!sql) return;
  withConnection([&](sqlite3* db) { runCounted(db, sql); });
}

void SqliteManager::startTransactionWithOpen() {
  open();
  sqlite3* db = getDbIfOpen();
  // A connection without its transaction must not stay in the map: later statements would run on
  // it and commit one by one.
  if (!run(db, "BEGIN;")) {
    discard(db);
    throw 1;
  }
}

void SqliteManager::commitOrDiscard(sqlite3* db) {
  // A COMMIT refused as busy leaves the transaction open, so discard still has something to roll
  // back.
  if (!run(db, "COMMIT;")) {
    log()->error(kLogFile, __LINE__, "commit failed: the transaction is rolled back");
    discard(db);
    throw 1;
  }
}

void SqliteManager::commitTransactionWithClose() {
  // On a thread without a connection getDb() opens one, COMMIT fails there for want of a
  // transaction, and 1 is thrown.
  commitOrDiscard(getDb());
  close();
}

void SqliteManager::rollbackTransactionWithClose() noexcept {
  sqlite3* db = getDbIfOpen();
  if (!db) return;
  log()->warning(kLogFile, __LINE__, "transaction not committed: rolled back");
  discard(db);
}

bool SqliteManager::identify(const std::string& path, OpenedFile& file) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return false;
  file.path = path;
  file.device = status.st_dev;
  file.inode = status.st_ino;
  return true;
}

void SqliteManager::startTransactionOnKept() {
  const std::string path = getDbPath();
  sqlite3* kept = nullptr;
  OpenedFile keptFile;
  {
    // The connection leaves _kept before anything else, so closeKeptConnections on another thread
    // cannot close it while it is being checked and used.
    std::lock_guard<std::mutex> lock(_mutex);
    auto it = _kept.find(pthread_self());
    if (it != _kept.end()) {
      kept = it->second.first;
      keptFile = it->second.second;
      _kept.erase(it);
    }
  }
  OpenedFile now;
  // Example: the kept connection has inode 7 open, that file is renamed, and a new one with inode
  // 9 takes its path. The inodes differ, so the connection is dropped; used further, it would
  // write into the renamed file.
  if (kept && !getDbIfOpen() && identify(path, now) && now.path == keptFile.path &&
      now.device == keptFile.device && now.inode == keptFile.inode) {
    {
      std::lock_guard<std::mutex> lock(_mutex);
      // Entered before BEGIN, so that discard finds and removes the entries when it fails;
      // _keepable lets the next commit keep the connection again.
      _dbMap[pthread_self()] = kept;
      _failedMap[pthread_self()] = 0;
      _keepable[kept] = keptFile;
    }
    if (!run(kept, "BEGIN;")) {
      discard(kept);
      throw 1;
    }
    return;
  }
  if (kept) sqlite3_close_v2(kept);
  startTransactionWithOpen();
  // The file SQLite opened with the connection, taken right after it; a file it cannot name is not kept.
  sqlite3* db = getDbIfOpen();
  if (identify(path, now)) {
    std::lock_guard<std::mutex> lock(_mutex);
    _keepable[db] = now;
  }
}

void SqliteManager::commitTransactionWithKeep() {
  sqlite3* db = getDb();
  commitOrDiscard(db);
  {
    std::lock_guard<std::mutex> lock(_mutex);
    auto file = _keepable.find(db);
    // Kept only as it was opened: no statement left running, nothing left open.
    if (file != _keepable.end() && sqlite3_get_autocommit(db) && !sqlite3_next_stmt(db, nullptr) &&
        _kept.count(pthread_self()) == 0) {
      // Both maps change under one lock, so no other thread sees the connection in both or in
      // neither.
      _kept[pthread_self()] = {db, file->second};
      _keepable.erase(file);
      _dbMap.erase(pthread_self());
      _failedMap.erase(pthread_self());
      return;
    }
  }
  // Called after the lock is released, since close() takes _mutex itself and would deadlock.
  close();
}

void SqliteManager::closeKeptConnections() noexcept {
  std::map<pthread_t, std::pair<sqlite3*, OpenedFile>> kept;
  {
    std::lock_guard<std::mutex> lock(_mutex);
    kept.swap(_kept);
  }
  for (auto& entry : kept) sqlite3_close_v2(entry.second.first);
}

bool SqliteManager::isReadable(const std::vector<std::string>& tables, std::string& reason) {
  // A start looks at the file afresh: no connection kept from before it reads from its cache.
  closeKeptConnections();
  const std::string path = getDbPath();
  if (!engine::FileUtils::getInstance().isFileExist(path)) {
    reason = "the file is missing";
    return false;
  }
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_key(db, kDbKey, kDbKeyLength);
  if (rc != SQLITE_OK) {
    reason = std::string("it does not open: ") + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    sqlite3_close(db);
    return false;
  }
  // The first read decrypts page 1: another key or a damaged header fails here.
  std::set<std::string> present;
  auto collect = [](void* names, int, char** values, char**) {
    if (values[0]) static_cast<std::set<std::string>*>(names)->insert(values[0]);
    return 0;
  };
  rc = sqlite3_exec(db, "select name from sqlite_master where type = 'table';", collect, &present, nullptr);
  bool readable = rc == SQLITE_OK;
  if (!readable) reason = std::string("its schema does not read: ") + sqlite3_errmsg(db);
  for (const std::string& table : tables) {
    if (!readable) break;
    if (present.count(table) == 0) {
      reason = "the table " + table + " is missing";
      readable = false;
    }
  }
  if (readable) {
    // One problem is enough to know; the check reads every page but the database is small.
    std::string verdict;
    auto first = [](void* out, int, char** values, char**) {
      if (values[0] && static_cast<std::string*>(out)->empty()) *static_cast<std::string*>(out) = values[0];
      return 0;
    };
    // quick_check answers with the single row "ok" when it finds nothing; another text, or no row,
    // counts as damage below.
    rc = sqlite3_exec(db, "pragma quick_check(1);", first, &verdict, nullptr);
    if (rc != SQLITE_OK) {
      reason = std::string("its pages do not read: ") + sqlite3_errmsg(db);
      readable = false;
    } else if (verdict != "ok") {
      reason = "its pages are damaged: " + verdict;
      readable = false;
    }
  }
  sqlite3_close(db);
  return readable;
}

std::string SqliteManager::setAside() {
  closeKeptConnections();
  const std::string path = getDbPath();
  auto& files = engine::FileUtils::getInstance();
  std::string target = path + kBrokenSuffix;
  // The journal's name must be free as well: a leftover one beside the target would be taken for
  // this database's own. With .broken taken and .broken.1 free, the first pass picks .broken.1 and
  // the loop ends.
  for (int n = 1; files.isFileExist(target) || files.isFileExist(target + "-journal"); ++n) {
    target = path + kBrokenSuffix + "." + std::to_string(n);
  }
  if (!files.renameFile(path, target)) {
    log()->error(kLogFile, __LINE__, "cannot move %s aside to %s", path.c_str(), target.c_str());
    return std::string();
  }
  // Moved after the database, so when that move fails they stay beside it.
  for (const char* suffix : kCompanionSuffixes) {
    if (files.isFileExist(path + suffix)) files.renameFile(path + suffix, target + suffix);
  }
  return target;
}
