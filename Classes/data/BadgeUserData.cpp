/*
 * Keeps the badge counts in SQL. Gains and uses are written as changes relative to the stored
 * quantity, so callers pass an amount and need not read the row first.
 */
#include "data/BadgeUserData.h"

#include <vector>

#include "data/SqlRow.h"
#include "data/SqlText.h"
#include "data/SqliteManager.h"

namespace {

std::vector<BadgeUser> selectRows(const std::string& sql) {
  // The positions 0 and 1 rely on the column order id, qty.
  return SqlRow::selectAll<BadgeUser>(
      sql, [](sqlite3_stmt* stmt) { return BadgeUser{SqlRow::text(stmt, 0), SqlRow::integer(stmt, 1)}; });
}

}  // namespace

BadgeUser BadgeUserData::selectBadgeUser(std::string id) {
  std::vector<BadgeUser> rows = selectRows("select * from badge_user where id = " + SqlText::quote(id) + ";");
  return rows.empty() ? BadgeUser{} : rows.back();
}

BadgeUserData::BadgeUserMap BadgeUserData::selectBadgeUserMap() {
  BadgeUserMap map;
  for (const BadgeUser& row : selectRows("select * from badge_user;")) map.emplace(row.id, row);
  return map;
}

// Adds n to the stored count: 3 with n = 2 becomes 5. A badge without a row stays without one.
void BadgeUserData::updateGetBadge(std::string id, std::int64_t n) {
  SqliteManager::getInstance()->insertOrUpdate("update badge_user set qty = qty + " + std::to_string(n) +
                                               " where id = " + SqlText::quote(id) + ";");
}

void BadgeUserData::insertBadgeUser(const std::string& id, std::int64_t qty) {
  SqliteManager::getInstance()->insertOrUpdate("insert into badge_user (id, qty) values (" + SqlText::quote(id) +
                                               ", " + std::to_string(qty) + ");");
}

// The condition is tested against the quantity before the subtraction. With 5 stored, n = 3 leaves
// 2; with 2 stored, n = 3 matches no row and the 2 stays.
void BadgeUserData::updateUseBadge(std::string id, std::int64_t n) {
  const std::string amount = std::to_string(n);
  SqliteManager::getInstance()->insertOrUpdate("update badge_user set qty = qty - " + amount + " where id = " +
                                               SqlText::quote(id) + " and " + amount + " <= qty;");
}
