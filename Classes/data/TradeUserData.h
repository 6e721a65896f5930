#pragma once
// The trade_item_user table (trade_id, trade_item_id, is_open, is_receive).
#include <map>
#include <string>
#include <vector>

#include "data/TradeItemUser.h"

class TradeUserData {
 public:
  using TradeItemUserMap = std::map<std::string, TradeItemUser>;

  // The rows of the trade by trade item id.
  static TradeItemUserMap selectTradeItemUserMap(const std::string& trade_id);
  // The rows of the trade that are offered and not yet received, in row order.
  static std::vector<TradeItemUser> selectTradeItemUserOpen(const std::string& trade_id);
  static void insertTradeItemUser(const std::string& trade_id, const std::string& trade_item_id, bool open);
  // One statement with a row per listed id, in list order; an empty list runs none.
  static void insertTradeItemUserList(const std::string& trade_id, const std::vector<std::string>& trade_item_ids,
                                      bool open);
  static void updateTradeItemUserReceive(const std::string& trade_id, const std::string& trade_item_id,
                                         bool received);
};
