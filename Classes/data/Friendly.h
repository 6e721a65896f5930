#pragma once
// The affection ("friendly") levels and the rewards of reaching them. Both lists are sorted by level and
// indexed by it: level L is at index L - 1.
#include <cstdint>
#include <vector>

#include "util/ItemDefine.h"

struct FriendlyLevel {
  int level = 0;
  std::int64_t exp = 0;  // total friendly points at which the level starts
};

struct FriendlyReward {
  int level = 0;
  std::vector<ItemDefine::ItemInfo> reward_vlist;  // granted on reaching the level
};
