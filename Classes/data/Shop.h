#pragma once
// An item of the shop's item tab (collection "shop").
#include <string>
#include <vector>

#include "data/ShopStore.h"
#include "util/ItemDefine.h"

struct Shop {
  std::string id = "-1";
  ItemDefine::eITEM_TYPE pay_type = ItemDefine::NONE;  // item type of the price
  int pay_qty = 0;
  int disp_order = 0;
  std::vector<ItemDefine::ItemInfo> reward_vlist;
  bool is_event_only = false;  // listed only while an open game event names it
};
