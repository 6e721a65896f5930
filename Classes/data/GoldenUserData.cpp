/*
 * Builds SQL text for the golden_user table and sends it to SqliteManager, or reads rows back
 * through selectRows, which both select functions share. Nothing is cached here.
 */
#include "data/GoldenUserData.h"

#include <vector>

#include "data/SqlRow.h"
#include "data/SqlText.h"
#include "data/SqliteManager.h"

namespace {

std::vector<GoldenUser> selectRows(const std::string& sql) {
  // Columns are read by position, so select * relies on the table order id, level.
  return SqlRow::selectAll<GoldenUser>(
      sql, [](sqlite3_stmt* stmt) { return GoldenUser{SqlRow::text(stmt, 0), SqlRow::integer(stmt, 1)}; });
}

}  // namespace

GoldenUserData::GoldenUserMap GoldenUserData::selectGoldenUserMap() {
  GoldenUserMap map;
  for (const GoldenUser& row : selectRows("select * from golden_user;")) map.emplace(row.id, row);
  return map;
}

GoldenUser GoldenUserData::selectGoldenUser(const std::string& id) {
  std::vector<GoldenUser> rows = selectRows("select * from golden_user where id = " + SqlText::quote(id) + ";");
  return rows.empty() ? GoldenUser{} : rows.back();
}

void GoldenUserData::insertGoldenUser(const std::string& id, int level) {
  SqliteManager::getInstance()->insertOrUpdate("insert into golden_user (id, level) values (" +
                                               SqlText::quote(id) + ", " + std::to_string(level) + ");");
}

// Changes nothing when the id has no row, so insertGoldenUser must have come first.
void GoldenUserData::updateGoldenUserForLevel(const std::string& id, int level) {
  SqliteManager::getInstance()->insertOrUpdate("update golden_user set level = " + std::to_string(level) +
                                               " where id = " + SqlText::quote(id) + ";");
}
