#pragma once
// An affection ("friendly") level (collection "friendly_level"). The list is sorted by level and indexed by
// it: level L is at index L - 1; the last entry is the highest level.
#include <cstdint>

struct FriendlyLevel {
  int level = 0;
  std::int64_t exp = 0;  // total friendly points at which the level starts
};
