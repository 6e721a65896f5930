#pragma once
// One prize of the coin raffle (collections "raffle" and "raffle_mini").
#include <vector>

#include "util/ItemDefine.h"

struct Raffle {
  int odds = 0;  // draw weight
  int disp_order = 0;
  std::vector<ItemDefine::ItemInfo> reward_vlist;
};
