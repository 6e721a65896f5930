/*
 * Stores the food stock and the give counts. Unlike a relative change, the updates write the final
 * numbers, so the caller works out the new values from a row it has read.
 */
#include "data/FoodUserData.h"

#include <vector>

#include "data/SqlRow.h"
#include "data/SqlText.h"
#include "data/SqliteManager.h"

namespace {

std::vector<FoodUser> selectRows(const std::string& sql) {
  return SqlRow::selectAll<FoodUser>(sql, [](sqlite3_stmt* stmt) {
    // Columns are taken by position: id, qty, give_count. A change of the table's column order has
    // to be followed here.
    return FoodUser{SqlRow::text(stmt, 0), SqlRow::integer(stmt, 1), SqlRow::integer(stmt, 2)};
  });
}

}  // namespace

FoodUserData::FoodUserMap FoodUserData::selectFoodUserMap() {
  FoodUserMap map;
  for (const FoodUser& row : selectRows("select * from food_user;")) map.emplace(row.id, row);
  return map;
}

FoodUser FoodUserData::selectFoodUser(const std::string& id) {
  std::vector<FoodUser> rows = selectRows("select * from food_user where id = " + SqlText::quote(id) + ";");
  // An empty id in the result tells a food without a row from one whose stock is 0.
  return rows.empty() ? FoodUser{} : rows.back();
}

void FoodUserData::insertFoodUser(const std::string& id, int qty, int give_count) {
  SqliteManager::getInstance()->insertOrUpdate("insert into food_user (id, qty, give_count) values (" +
                                               SqlText::quote(id) + ", " + std::to_string(qty) + ", " +
                                               std::to_string(give_count) + ");");
}

// Leaves give_count as it is, for changes of stock alone. With 4 in stock and 2 bought, the caller
// passes 6, not 2.
void FoodUserData::updateFoodUser(const std::string& id, int qty) {
  SqliteManager::getInstance()->insertOrUpdate("update food_user set qty = " + std::to_string(qty) +
                                               " where id = " + SqlText::quote(id) + ";");
}

// Writes both numbers in one statement, so stock and give count change together.
void FoodUserData::updateFoodUser(const std::string& id, int qty, int give_count) {
  SqliteManager::getInstance()->insertOrUpdate("update food_user set qty = " + std::to_string(qty) +
                                               ", give_count = " + std::to_string(give_count) +
                                               " where id = " + SqlText::quote(id) + ";");
}
