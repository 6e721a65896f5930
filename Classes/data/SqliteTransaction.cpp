#include "data/SqliteTransaction.h"

#include "data/SqliteManager.h"

SqliteTransaction::SqliteTransaction() {
  SqliteManager* manager = SqliteManager::getInstance();
  manager->startTransactionWithOpen();
  _db = manager->getDbIfOpen();
}

SqliteTransaction::~SqliteTransaction() {
  if (_finished) return;
  SqliteManager* manager = SqliteManager::getInstance();
  // A later begin on this thread has already closed ours; the newer transaction is not ours to end.
  if (manager->getDbIfOpen() == _db) manager->rollbackTransactionWithClose();
}

void SqliteTransaction::commit() {
  _finished = true;
  SqliteManager::getInstance()->commitTransactionWithClose();
}
