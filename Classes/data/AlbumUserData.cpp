/*
 * Reads and writes the unlocked album photos as SQL text run through SqlRow and SqliteManager.
 * Both selectMap forms share selectRows, which turns rows into a map keyed by photo id.
 */
#include "data/AlbumUserData.h"

#include "data/SqlRow.h"
#include "data/SqlText.h"
#include "data/SqliteManager.h"

namespace {

AlbumUserData::AlbumUserMap selectRows(const std::string& sql) {
  AlbumUserData::AlbumUserMap map;
  // Columns are read by position, so "select *" relies on the table keeping id first and new
  // second.
  auto rows = SqlRow::selectAll<AlbumUser>(
      sql, [](sqlite3_stmt* stmt) { return AlbumUser{SqlRow::text(stmt, 0), SqlRow::boolean(stmt, 1)}; });
  for (const AlbumUser& row : rows) map.emplace(row.id, row);
  return map;
}

}  // namespace

AlbumUserData::AlbumUserMap AlbumUserData::selectMap() { return selectRows("select * from album_user;"); }

AlbumUserData::AlbumUserMap AlbumUserData::selectMap(const std::vector<std::string>& ids) {
  // Returning early avoids building a statement with an empty "in ()" list.
  if (ids.empty()) return AlbumUserMap();
  return selectRows("select * from album_user where id in (" + SqlText::quoteList(ids) + ");");
}

void AlbumUserData::insert(const std::string& id, bool is_new) {
  SqliteManager::getInstance()->insertOrUpdate("insert into album_user (id, new) values (" + SqlText::quote(id) + ", " +
                                               SqlText::flag(is_new) + ");");
}

// Changes an existing row only; an id without a row is not added.
void AlbumUserData::updateNew(const std::string& id, bool is_new) {
  SqliteManager::getInstance()->insertOrUpdate(std::string("update album_user set new = ") + SqlText::flag(is_new) +
                                               " where id = " + SqlText::quote(id) + ";");
}

void AlbumUserData::deleteData() { SqliteManager::getInstance()->insertOrUpdate("delete from album_user;"); }
