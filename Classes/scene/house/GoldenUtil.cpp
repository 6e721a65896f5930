/*
 * Works out golden yields and costs from master records, and finds the open pick-up by a
 * first-match search. The sums are widened to 64 bits before multiplying, so high levels do not
 * overflow an int.
 */
#include "scene/house/GoldenUtil.h"

#include "data/MasterCacheManager.h"
#include "util/DateUtil.h"

namespace {

constexpr int kSpecialStep = 5;

}  // namespace

std::int64_t GoldenUtil::calculateEffectNum(GoldenDefine::eEFFECT_TYPE type, int level, const Golden& golden) {
  for (const GoldenEffect& effect : golden.effect_vlist) {
    if (effect.type == type) return calculateEffectNum(level, effect);
  }
  return 0;
}

std::int64_t GoldenUtil::calculateEffectNum(int level, const GoldenEffect& effect) {
  const std::int64_t levels = static_cast<std::int64_t>(level) - 1;
  // With qty 10, level_up_qty 2 and level_up_qty_special 5, level 4 gives 10 + 6 + 0 = 16, and
  // level 5 gives 10 + 8 + 5 + 2 = 25.
  std::int64_t num = static_cast<std::int64_t>(effect.qty) + static_cast<std::int64_t>(effect.level_up_qty) * levels +
                     static_cast<std::int64_t>(effect.level_up_qty_special) * getSpecialCount(level);
  if (level >= kSpecialStep) num += effect.level_up_qty;
  return num;
}

// Integer division: 4 gives 0, 5 to 9 give 1, and 10 gives 2.
int GoldenUtil::getSpecialCount(int level) { return level / kSpecialStep; }

std::int64_t GoldenUtil::calculateCostNum(int level, const GoldenCost& cost) {
  const std::int64_t levels = static_cast<std::int64_t>(level) - 1;
  return static_cast<std::int64_t>(cost.cost) + static_cast<std::int64_t>(cost.cost_up) * levels +
         static_cast<std::int64_t>(cost.cost_special_up) * getSpecialCount(level);
}

const GoldenCost& GoldenUtil::getCost(int level, const Golden& golden) {
  const std::int64_t next = static_cast<std::int64_t>(level) + 1;
  // Looks at the level being bought: at 4 the next is 5, so the special cost applies; at 5 it is
  // the base cost. The reference points into golden and lives no longer than it.
  return next % kSpecialStep == 0 ? golden.cost_special : golden.cost_base;
}

bool GoldenUtil::isOpningPickup() {
  GoldenPickup pickup;
  return getOpningPickup(pickup);
}

bool GoldenUtil::getOpningPickup(GoldenPickup& pickup) {
  for (const GoldenPickup& candidate : MasterCacheManager::getInstance()->goldenPickupVlist) {
    if (DateUtil::isBetweenFromNow(candidate.from, candidate.to, true)) {
      pickup = candidate;
      return true;
    }
  }
  return false;
}
