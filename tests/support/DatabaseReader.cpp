/*
 * The constructor starts a thread that opens a transaction, reads once and then waits, and it
 * returns only after that read is done. release() wakes the thread to roll back, then joins it.
 */
#include "support/DatabaseReader.h"

#include <sqlite3.h>

#include "data/SqliteManager.h"

namespace testsupport {

DatabaseReader::DatabaseReader() {
  thread_ = std::thread([this] {
    SqliteManager* db = SqliteManager::getInstance();
    db->startTransactionWithOpen();
    // A read inside the transaction keeps the shared lock until it ends.
    db->select("select count(*) from item_user;", [](sqlite3_stmt* stmt) { sqlite3_step(stmt); });
    {
      std::lock_guard<std::mutex> lock(mutex_);
      holding_ = true;
    }
    changed_.notify_all();
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return released_; });
    db->rollbackTransactionWithClose();
  });
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return holding_; });
}

DatabaseReader::~DatabaseReader() { release(); }

void DatabaseReader::release() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    released_ = true;
  }
  changed_.notify_all();
  // After the first join the thread is no longer joinable, so the destructor can follow an
  // explicit release().
  if (thread_.joinable()) thread_.join();
}

}  // namespace testsupport
