#pragma once
// A visiting servant (collection "servant_house") with its motions.
#include <string>
#include <vector>

#include "data/ServantDefine.h"
#include "util/ItemDefine.h"

struct ServantHouseMotion {
  int motion_no = 0;  // 1 is the servant itself
  ServantDefine::eSERVANT_MOTION_OPEN_TYPE open_type = ServantDefine::OPEN_NONE;
  int open_qty = 0;           // level, badges or taps needed
  std::string open_id = "0";  // trade or event that opens it
  bool is_flip_reverse = false;  // the motion file faces the other way
  bool is_move_reverse = false;  // the motion moves the other way
};

struct ServantHouse {
  std::string id;
  int disp_order = 0;
  int appear_odds = 0;  // base weight when a visiting servant is picked
  float move_speed = 0;
  float level_up_effect_exponent = 0;  // growth of the tap yield per level
  int level_up_money_base = 0;         // base of the coin price of a level-up
  float level_up_money_exponent = 0;   // growth of that price per level
  ServantDefine::eSERVANT_TYPE type = ServantDefine::OTHER;
  ItemDefine::ItemInfo tap_reward;  // what one tap yields at level 1
  std::vector<ServantHouseMotion> motion_list;
};
