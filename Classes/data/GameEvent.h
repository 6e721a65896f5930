#pragma once
// A timed game event (collection "event"): start rewards, and the event-only content it opens. Each map
// keeps the first entry of an id; an absent list leaves its map or set empty.
#include <ctime>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "util/ItemDefine.h"

struct GameEventInit {
  bool is_msg = false;
  std::vector<ItemDefine::ItemInfo> reward_vlist;  // granted once per event
};

struct GameEventServant {
  std::string servant_id;
  int up_odds = 0;  // extra appearance weight
};

struct GameEventGolden {
  std::string golden_id;
  float effect_rate = 0;
};

struct GameEventGoods {
  std::string goods_id;
  ItemDefine::ItemBasicInfo need_levelup;  // the item its level-up needs
};

struct GameEventHouseMotion {
  std::string motion_id;
};

struct GameEventItem {
  std::string item_id;
};

struct GameEventBadge {
  std::string badge_id;
};

struct GameEvent {
  std::string id;
  std::tm from{};
  std::tm to{};  // both ends count as open
  std::string event_url;
  GameEventInit init;
  std::map<std::string, GameEventServant> servant_map;
  std::map<std::string, GameEventGolden> golden_map;
  std::map<std::string, GameEventGoods> goods_map;
  std::map<std::string, GameEventHouseMotion> house_motion_map;
  std::map<std::string, GameEventItem> item_map;
  std::map<std::string, GameEventBadge> badge_map;
  std::set<std::string> shop_set;
};
