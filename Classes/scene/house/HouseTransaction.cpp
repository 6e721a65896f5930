/*
 * Runs a body of database writes to one of two ends: committed, or undone with the user counts
 * read again. spend is called from inside that body, and its throw of 1 comes back as the cause
 * "error 1".
 */
#include "scene/house/HouseTransaction.h"

#include <exception>

#include "data/SqliteManager.h"
#include "data/UserManager.h"

namespace house {

bool HouseTransaction::run(const std::function<void()>& body, std::string& cause) {
  SqliteManager* db = SqliteManager::getInstance();
  bool begun = false;
  try {
    db->startTransactionWithOpen();
    begun = true;
    body();
    // Failed statements are counted before the commit because they need not have thrown.
    const int failed = db->getFailedStatementCount();
    if (failed > 0) {
      cause = std::to_string(failed) + " statements failed";
      db->rollbackTransactionWithClose();
      UserManager::getInstance()->reloadItemCounts();
      return false;
    }
    db->commitTransactionWithClose();
    return true;
  } catch (int code) {
    cause = code == -1 ? "not enough to spend" : "error " + std::to_string(code);
  } catch (const std::exception& e) {
    cause = e.what();
  }
  // A begin that threw has nothing to roll back; a commit that threw still does.
  if (begun) db->rollbackTransactionWithClose();
  // Memory would otherwise keep counts the rollback undid.
  UserManager::getInstance()->reloadItemCounts();
  return false;
}

void HouseTransaction::spend(const ItemDefine::ItemInfo& price, const std::function<void()>& paid) {
  bool done = false;
  UserManager::getInstance()->useItem(price, [&] {
    if (paid) paid();
    done = true;
  });
  if (!done) throw 1;
}

}  // namespace house
