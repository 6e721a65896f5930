/*
 * Reads game_event_user into a map keyed by id and adds single rows. emplace keeps the first row,
 * so a repeated id still gives one entry.
 */
#include "data/GameEventUserData.h"

#include "data/SqlRow.h"
#include "data/SqlText.h"
#include "data/SqliteManager.h"

GameEventUserData::GameEventUserMap GameEventUserData::selectGameEventUserMap() {
  GameEventUserMap map;
  auto rows = SqlRow::selectAll<GameEventUser>("select * from game_event_user;",
                                              [](sqlite3_stmt* stmt) { return GameEventUser{SqlRow::text(stmt, 0)}; });
  for (const GameEventUser& row : rows) map.emplace(row.id, row);
  return map;
}

// A plain insert that does not look for an existing row; selectGameEventUserMap tells whether the
// id is there.
void GameEventUserData::insert(const std::string& id) {
  SqliteManager::getInstance()->insertOrUpdate("insert into game_event_user (id) values (" + SqlText::quote(id) +
                                               ");");
}
