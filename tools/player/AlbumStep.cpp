/*
 * Runs two script steps on the player's SQLite rows and prints one line saying whether each
 * worked. An id has to pass the digit check before it is joined into SQL text, and a refused id
 * runs no statement. The statements of a step share one transaction, so the favourites are cleared
 * only together with the level change.
 */
#include "tools/player/AlbumStep.h"

#include "data/SqliteManager.h"
#include "data/SqliteTransaction.h"
#include "platform/UserDefaultManager.h"
#include "tools/player/GameLogPrinter.h"

namespace player {
namespace {

// The statements in one transaction; false when one failed.
bool runAll(const std::vector<std::string>& statements) {
  try {
    SqliteTransaction transaction;
    for (const std::string& statement : statements) SqliteManager::getInstance()->insertOrUpdate(statement);
    // Failures are read from the manager's count after the loop; the throw leaves the block before
    // commit() is reached.
    if (SqliteManager::getInstance()->getFailedStatementCount() > 0) throw -1;
    transaction.commit();
    return true;
  } catch (...) {
    return false;
  }
}

// Ids are digits in the master data; anything else is refused rather than quoted.
bool isPlainId(const std::string& id) {
  if (id.empty()) return false;
  for (char c : id) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace

void relockMovie(const std::string& id, GameLogPrinter& printer) {
  const bool done = isPlainId(id) && runAll({"delete from house_motion_user where id = '" + id + "';"});
  printer.print(std::string("relock-movie: ") + (done ? "done" : "failed"));
}

void resetServant(const std::string& id, GameLogPrinter& printer) {
  const bool done = isPlainId(id) && runAll({"update servant_user set level = 1 where id = '" + id + "';",
                                             "update servant_user set is_favorite = 0;"});
  // This counter lives outside the database, so it is cleared only after the transaction has
  // committed.
  if (done) UserDefaultManager::getInstance().setInt(UserDefaultManager::FAVORITE_CHANGE_COUNT, 0);
  printer.print(std::string("reset-servant: ") + (done ? "done" : "failed"));
}

}  // namespace player
