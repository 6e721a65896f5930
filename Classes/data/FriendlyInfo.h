#pragma once
// Where the player's affection points stand among the affection levels.
#include <cstdint>

struct FriendlyInfo {
  int level = 0;
  int nextLevel = 0;
  std::int64_t nowExp = 0;    // points inside the current level
  std::int64_t needExp = 0;   // points from this level's start to the next level's start
  std::int64_t totalExp = 0;  // all points
  std::int64_t baseExp = 0;   // points at which this level starts
};
