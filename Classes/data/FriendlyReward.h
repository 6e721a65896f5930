#pragma once
// The rewards of reaching an affection level (collection "friendly_reward"), one entry per level from 1,
// indexed by level: level L is at index L - 1.
#include <vector>

#include "util/ItemDefine.h"

struct FriendlyReward {
  int level = 0;
  std::vector<ItemDefine::ItemInfo> reward_vlist;  // granted on reaching the level
};
