#pragma once
// The golden item formulas shared by the room, the golden list, the servant taps and the gacha: what an
// effect yields and what a level-up costs at a level, and the gacha pick-up open now. Every fifth level is a
// special one: it adds the special increments and is bought with the special cost.
#include <cstdint>

#include "data/Golden.h"
#include "data/GoldenDefine.h"
#include "data/GoldenPickup.h"

class GoldenUtil {
 public:
  // The first effect of that type in the item's list at the level; 0 when the item has none.
  static std::int64_t calculateEffectNum(GoldenDefine::eEFFECT_TYPE type, int level, const Golden& golden);
  // qty + level_up_qty × (L - 1) + level_up_qty_special × (L / 5), and level_up_qty once more from level 5.
  static std::int64_t calculateEffectNum(int level, const GoldenEffect& effect);
  // The special levels reached: L / 5.
  static int getSpecialCount(int level);
  // cost + cost_up × (L - 1) + cost_special_up × (L / 5).
  static std::int64_t calculateCostNum(int level, const GoldenCost& cost);
  // The cost record of going from the level to the next: the special one when the next level is a fifth.
  static const GoldenCost& getCost(int level, const Golden& golden);

  // Whether a loaded pick-up campaign is open now, both ends included.
  static bool isOpningPickup();
  // Copies the first open campaign into `pickup`; false (and `pickup` untouched) when none is open.
  static bool getOpningPickup(GoldenPickup& pickup);
};
