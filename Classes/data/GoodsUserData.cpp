/*
 * Keeps owned goods in the goods_user table. Reads go through selectRows, writes are SQL text run
 * by SqliteManager, and the two updates each set one column, so a new level leaves give_count
 * alone and a new count leaves the level alone.
 */
#include "data/GoodsUserData.h"

#include <vector>

#include "data/SqlRow.h"
#include "data/SqlText.h"
#include "data/SqliteManager.h"

namespace {

std::vector<GoodsUser> selectRows(const std::string& sql) {
  return SqlRow::selectAll<GoodsUser>(sql, [](sqlite3_stmt* stmt) {
    // Read by column position: the table must hold id, level, give_count in this order, or level
    // and count would swap.
    return GoodsUser{SqlRow::text(stmt, 0), SqlRow::integer(stmt, 1), SqlRow::integer(stmt, 2)};
  });
}

}  // namespace

GoodsUserData::GoodsUserMap GoodsUserData::selectGoodsUserMap() {
  GoodsUserMap map;
  for (const GoodsUser& row : selectRows("select * from goods_user;")) map.emplace(row.id, row);
  return map;
}

GoodsUser GoodsUserData::selectGoodsUser(const std::string& id) {
  std::vector<GoodsUser> rows = selectRows("select * from goods_user where id = " + SqlText::quote(id) + ";");
  return rows.empty() ? GoodsUser{} : rows.back();
}

void GoodsUserData::insertGoodsUser(const std::string& id, int level, int give_count) {
  SqliteManager::getInstance()->insertOrUpdate("insert into goods_user (id, level, give_count) values (" +
                                               SqlText::quote(id) + ", " + std::to_string(level) + ", " +
                                               std::to_string(give_count) + ");");
}

void GoodsUserData::updateGoodsUserForLevel(const std::string& id, int level) {
  SqliteManager::getInstance()->insertOrUpdate("update goods_user set level = " + std::to_string(level) +
                                               " where id = " + SqlText::quote(id) + ";");
}

// give_count replaces the stored number and is not added to it: to count one more placing after 4,
// pass 5. Without a row for the id nothing changes.
void GoodsUserData::updateGoodsUserForGive(const std::string& id, int give_count) {
  SqliteManager::getInstance()->insertOrUpdate("update goods_user set give_count = " +
                                               std::to_string(give_count) + " where id = " + SqlText::quote(id) +
                                               ";");
}
