#pragma once
// Readers of the master collection "trade" (unsorted) and of a trade's exchange collection (sorted by
// "disp_order").
#include <functional>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "data/Trade.h"

class TradeData {
 public:
  using TradeVlist = std::vector<Trade>;
  using TradeItemVlist = std::vector<TradeItem>;

  static void selectTrade(std::function<void(TradeVlist)> callback);
  static void selectTradeItem(const std::string& collection, std::function<void(TradeItemVlist)> callback);

  static TradeVlist makeTradeVlist(const rapidjson::Value& answer);
  static TradeItemVlist makeTradeItemVlist(const rapidjson::Value& answer);
};
