#pragma once
// One exchange of a trade (the collection its collection_name names).
#include <string>
#include <vector>

#include "util/ItemDefine.h"

struct TradeItem {
  std::string id;
  int disp_order = 0;
  std::vector<std::string> open_id_list;  // offered once this one is received
  ItemDefine::ItemInfo need;
  ItemDefine::ItemInfo reward;
  std::string reward_item_name;  // a message id; empty for the item's own name
  bool reward_item_icon_special = false;
};
