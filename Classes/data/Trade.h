#pragma once
// A time-limited exchange campaign (collection "trade"). A default Trade has empty texts, lists and items.
#include <ctime>
#include <string>
#include <vector>

#include "data/TradeItem.h"
#include "util/ItemDefine.h"

// The exchange that stays available while the trade runs.
struct TradeItemForever {
  ItemDefine::ItemInfo need;    // paid
  ItemDefine::ItemInfo reward;  // received
};

struct Trade {
  std::string id;
  std::string collection_name;
  std::string banner_image_url;
  std::vector<std::string> first_trade_item_id_list;  // offered on the first visit
  std::tm from{};
  std::tm to{};
  TradeItemForever forever_trade_item;
  int video_reward_base_qty = 0;  // no video offer below 1
  float video_reward_up_rate = 0;  // growth of the video reward per exchange received
};
