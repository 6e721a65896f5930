/*
 * Builds the SQL for the trade_item_user table and turns its rows into TradeItemUser values. Both
 * selects go through selectRows and share kInRowOrder, and the single insert is a list insert of
 * one id. The inserts and the update go to SqliteManager as finished statement text, so ids pass
 * through SqlText::quote first.
 */
#include "data/TradeUserData.h"

#include "data/SqlRow.h"
#include "data/SqlText.h"
#include "data/SqliteManager.h"

namespace {

// The index on (trade_id, trade_item_id) would otherwise give the rows in id order.
constexpr const char* kInRowOrder = " order by rowid;";

std::vector<TradeItemUser> selectRows(const std::string& sql) {
  return SqlRow::selectAll<TradeItemUser>(sql, [](sqlite3_stmt* stmt) {
    // Columns are read by position from a "select *", so the table's column order has to stay
    // trade_id, trade_item_id, is_open, is_receive.
    return TradeItemUser{SqlRow::text(stmt, 0), SqlRow::text(stmt, 1), SqlRow::boolean(stmt, 2),
                         SqlRow::boolean(stmt, 3)};
  });
}

constexpr const char* kTableAndColumns = "trade_item_user (trade_id, trade_item_id, is_open, is_receive)";

// The values follow the order of kTableAndColumns; the closing 0 is is_receive, so a new row
// starts as not received.
std::string tuple(const std::string& trade_id, const std::string& trade_item_id, bool open) {
  return SqlText::quote(trade_id) + ", " + SqlText::quote(trade_item_id) + ", " + SqlText::flag(open) + ", 0";
}

}  // namespace

TradeUserData::TradeItemUserMap TradeUserData::selectTradeItemUserMap(const std::string& trade_id) {
  TradeItemUserMap map;
  for (const TradeItemUser& row :
       selectRows("select * from trade_item_user where trade_id = " + SqlText::quote(trade_id) + kInRowOrder)) {
    // emplace keeps the first row if an id occurs twice.
    map.emplace(row.trade_item_id, row);
  }
  return map;
}

std::vector<TradeItemUser> TradeUserData::selectTradeItemUserOpen(const std::string& trade_id) {
  return selectRows("select * from trade_item_user where trade_id = " + SqlText::quote(trade_id) +
                    " and is_open = 1 and is_receive = 0" + kInRowOrder);
}

void TradeUserData::insertTradeItemUser(const std::string& trade_id, const std::string& trade_item_id, bool open) {
  insertTradeItemUserList(trade_id, {trade_item_id}, open);
}

void TradeUserData::insertTradeItemUserList(const std::string& trade_id,
                                            const std::vector<std::string>& trade_item_ids, bool open) {
  std::string sql = SqlText::multiRowInsert(kTableAndColumns, trade_item_ids, [&](const std::string& trade_item_id) {
    return tuple(trade_id, trade_item_id, open);
  });
  if (!sql.empty()) SqliteManager::getInstance()->insertOrUpdate(sql);
}

// Leaves is_open as it is, and changes nothing when the pair has no row.
void TradeUserData::updateTradeItemUserReceive(const std::string& trade_id, const std::string& trade_item_id,
                                               bool received) {
  SqliteManager::getInstance()->insertOrUpdate(
      std::string("update trade_item_user set is_receive = ") + SqlText::flag(received) +
      " where trade_id = " + SqlText::quote(trade_id) + " and trade_item_id = " + SqlText::quote(trade_item_id) + ";");
}
