#pragma once
// Goods placed on the shelf for a while (collection "goods").
#include <string>
#include <vector>

#include "data/GoodsLevel.h"
#include "data/ServantDefine.h"
#include "util/ItemDefine.h"

// Raised appearance odds of one servant kind.
struct GoodsServantUp {
  ServantDefine::eSERVANT_TYPE type = ServantDefine::OTHER;
  int up_num = 0;
};

// Raised appearance odds of one servant.
struct GoodsServantUpSpecific {
  std::string id;
  int up_num = 0;
};

struct Goods {
  std::string id;
  int price = 0;
  ItemDefine::eITEM_TYPE price_type = ItemDefine::NONE;  // paid with
  int effect_sec = 0;                                    // seconds the goods stay placed
  int need_ticket_base_qty = 0;                          // goods tickets of a level-up, before the level factor
  std::vector<GoodsServantUp> servant_up_list;
  std::vector<GoodsServantUpSpecific> servant_up_specific_list;
  std::string house_motion_id;       // special motion played when placed
  int remove_medal_coefficient = 0;  // medal factor for replacing goods still on the shelf
  ItemDefine::ItemInfo put_reward;   // granted when placed
  bool is_event_only = false;
};
