#pragma once
// Golden items (collection "golden"): drawn from the gacha, placed in the room, producing items over time,
// levelled up.
#include <string>
#include <vector>

#include "data/GoldenDefine.h"
#include "data/GoldenPickup.h"
#include "util/ItemDefine.h"

// A level-up cost; the level formulas over these values belong to the golden utilities.
struct GoldenCost {
  ItemDefine::eITEM_TYPE type = ItemDefine::NONE;
  std::string id = "0";
  int extra_id = 0;
  int cost = 0;
  int cost_up = 0;
  int cost_special_up = 0;
};

struct GoldenEffect {
  GoldenDefine::eEFFECT_TYPE type = GoldenDefine::SERVANT_UP;
  ItemDefine::eITEM_TYPE item_type = ItemDefine::NONE;  // NONE when the effect produces no item
  std::string item_id = "0";
  int item_extra_id = 0;
  int qty = 0;
  int sec = 0;
  int level_up_qty = 0;
  int level_up_qty_special = 0;
};

struct Golden {
  std::string id;
  int disp_order = 0;
  int odds = 0;              // weight in the gacha draw
  GoldenCost cost_base;      // level-up cost of every level
  GoldenCost cost_special;   // extra cost at every fifth level
  std::vector<GoldenEffect> effect_vlist;
  std::string servant_id;    // whose badge a duplicate draw gives; empty for none
  bool is_event_only = false;
};
