/*
 * Reads and changes item quantities with SQL text built here. Both updates are relative and
 * computed inside the statement, so a caller need not read a quantity, change it and write it
 * back.
 */
#include "data/ItemUserData.h"

#include <string>
#include <vector>

#include "data/SqlRow.h"
#include "data/SqliteManager.h"

namespace {

std::vector<ItemUser> selectRows(const std::string& sql) {
  return SqlRow::selectAll<ItemUser>(sql, [](sqlite3_stmt* stmt) {
    // Columns are read by position: type first, then qty.
    return ItemUser{static_cast<ItemDefine::eITEM_TYPE>(SqlRow::integer(stmt, 0)), SqlRow::integer64(stmt, 1)};
  });
}

}  // namespace

ItemUser ItemUserData::selectItemUser(ItemDefine::eITEM_TYPE type) {
  std::vector<ItemUser> rows = selectRows("select * from item_user where type = " + std::to_string(type) + ";");
  return rows.empty() ? ItemUser{} : rows.back();
}

ItemUserData::ItemUserMap ItemUserData::selectItemUserMap() {
  ItemUserMap map;
  // emplace keeps the first row should a type occur twice, whereas selectItemUser takes the last.
  for (const ItemUser& row : selectRows("select * from item_user;")) map.emplace(row.type, row);
  return map;
}

void ItemUserData::updateGetItem(ItemDefine::eITEM_TYPE type, std::int64_t n) {
  SqliteManager::getInstance()->insertOrUpdate("update item_user set qty = qty + " + std::to_string(n) +
                                               " where type = " + std::to_string(type) + ";");
}

void ItemUserData::insertItemUser(ItemDefine::eITEM_TYPE type, std::int64_t qty) {
  SqliteManager::getInstance()->insertOrUpdate("insert into item_user (type, qty) values (" + std::to_string(type) +
                                               ", " + std::to_string(qty) + ");");
}

void ItemUserData::updateUseItem(ItemDefine::eITEM_TYPE type, std::int64_t n) {
  const std::string amount = std::to_string(n);
  // The test and the subtraction are one statement: with 3 stored, n = 3 leaves 0 and n = 5
  // matches no row. The caller is not told which happened.
  SqliteManager::getInstance()->insertOrUpdate("update item_user set qty = qty - " + amount + " where type = " +
                                               std::to_string(type) + " and " + amount + " <= qty;");
}
