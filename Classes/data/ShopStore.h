#pragma once
// A store product sold for real money (collection "shop_store"), shown by the medal tab.
#include <string>
#include <vector>

#include "util/ItemDefine.h"

struct ShopStore {
  std::string id;  // the store's product id
  int medal_qty = 0;
  int medal_service = 0;  // bonus medals
  int disp_order = 0;
  bool is_limit_pack = false;  // may be bought once
  std::vector<ItemDefine::ItemInfo> reward_vlist;
};
