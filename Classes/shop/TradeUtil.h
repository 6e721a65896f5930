#pragma once
// The open trade and its state, for the title, the house and the album. A trade is open from its start to
// its end, both included.
#include <functional>
#include <string>
#include <vector>

#include "data/Trade.h"

class TradeUtil {
 public:
  // Copies the first loaded trade that is open now into `trade`; false (and `trade` untouched) when none is.
  static bool getOpeningTrade(Trade& trade);
  static bool isTradeOpening();
  // Whether the trade of this id is loaded and open now.
  static bool isTradeOpening(const std::string& tradeId);
  // The exchanges of the trade the player has on offer and not received yet, in row order. Only exchanges
  // whose records are loaded are listed; a trade whose exchanges are not loaded yet gives none.
  static std::vector<TradeItem> getOpeningTradeItemVlist(const std::string& tradeId);

  // Called with the cost and the reward of each completed exchange.
  using TradeCallback = std::function<void(const ItemDefine::ItemInfo& cost, const ItemDefine::ItemInfo& reward)>;
  // The trade dialog on top, with the back key.
  static void showDialog(const TradeCallback& callback);
};
