#pragma once
// An item of the shop's item tab (collection "shop") and a store product sold for real money (collection
// "shop_store").
#include <string>
#include <vector>

#include "util/ItemDefine.h"

struct Shop {
  std::string id = "-1";
  ItemDefine::eITEM_TYPE pay_type = ItemDefine::NONE;  // item type of the price
  int pay_qty = 0;
  int disp_order = 0;
  std::vector<ItemDefine::ItemInfo> reward_vlist;
  bool is_event_only = false;  // listed only while an open game event names it
};

struct ShopStore {
  std::string id;  // the store's product id
  int medal_qty = 0;
  int medal_service = 0;  // bonus medals
  int disp_order = 0;
  bool is_limit_pack = false;  // may be bought once
  std::vector<ItemDefine::ItemInfo> reward_vlist;
};
