/*
 * Yields and prices are each built from a truncated power term plus integer terms, joined by add
 * and multiply so that they clamp instead of wrapping. calculateEffect stacks the motion bonus and
 * the percentage on the base, and getTimeServantFriendly sums it over the owned motions of
 * friendly servants. The formulas depend on their arguments alone; the friendly total reads the
 * user and master tables at each call.
 */
#include "scene/house/ServantUtil.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "data/MasterCacheManager.h"
#include "data/ServantUserData.h"

namespace {

constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();

}  // namespace

// Casting NaN or an out-of-range double to an integer is undefined in C++, so those cases are
// settled before the cast.
std::int64_t ServantUtil::toInt64(double value) {
  if (std::isnan(value)) return 0;
  // 2^63 is exactly representable; anything at or beyond it does not fit.
  if (value >= 9223372036854775808.0) return kMax64;
  if (value <= -9223372036854775808.0) return kMin64;
  return static_cast<std::int64_t>(value);
}

std::int32_t ServantUtil::toInt32(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483648.0) return std::numeric_limits<std::int32_t>::max();
  // The bound lies one below the minimum because the cast truncates: -2147483648.5 still becomes
  // -2147483648, which fits.
  if (value <= -2147483649.0) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

std::int64_t ServantUtil::add(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  // A sum overflows only when both terms have the same sign, so the sign of b tells which limit
  // applies.
  if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? kMax64 : kMin64;
  return sum;
}

std::int64_t ServantUtil::multiply(std::int64_t a, std::int64_t b) {
  std::int64_t product = 0;
  if (__builtin_mul_overflow(a, b, &product)) return (a < 0) != (b < 0) ? kMin64 : kMax64;
  return product;
}

// The result refers into the given servant and is valid only as long as that record lives.
const ServantHouseMotion& ServantUtil::searchMotion(const ServantHouse& servant, int motionNo) {
  for (const ServantHouseMotion& motion : servant.motion_list) {
    if (motion.motion_no == motionNo) return motion;
  }
  throw -1;
}

// Base 10, growth 1.5 and level 3: 2.25 is cut to 2, plus 2, plus 10, gives 14.
std::int64_t ServantUtil::calculateEffectBase(std::int64_t base, float growth, int level) {
  const std::int64_t power = toInt64(std::pow(static_cast<double>(growth), static_cast<double>(level - 1)));
  return add(add(power, static_cast<std::int64_t>(level) - 1), base);
}

// Amount 14 at motion 3: 14 × 0.2 × 2 = 5.6 is cut to 5, plus 2, gives 7. Motion 1 adds nothing.
std::int64_t ServantUtil::calculateEffectMotionBonus(std::int64_t amount, int motionNo) {
  const float step = static_cast<float>(motionNo - 1);
  const float bonus = static_cast<float>(amount) * 0.2f * step;
  return add(toInt64(bonus), static_cast<std::int64_t>(motionNo) - 1);
}

// Continuing with 14 + 7 = 21, a percent of 50 adds 10.5 cut to 10, so the yield is 31.
std::int64_t ServantUtil::calculateEffect(std::int64_t base, float growth, int level, int motionNo, int percent) {
  const std::int64_t b = calculateEffectBase(base, growth, level);
  const std::int64_t s = add(b, calculateEffectMotionBonus(b, motionNo));
  const float raised = static_cast<float>(multiply(s, percent)) / 100.0f;
  return add(s, toInt64(raised));
}

std::int64_t ServantUtil::calculateEffect(int level, const ServantHouse& servant, const ServantHouseMotion& motion,
                                          int percent) {
  return calculateEffect(servant.tap_reward.qty, servant.level_up_effect_exponent, level, motion.motion_no, percent);
}

std::int64_t ServantUtil::calculateLevelUpNeedCoin(int level, const ServantHouse& servant) {
  const std::int64_t base = servant.level_up_money_base;
  const float e = servant.level_up_money_exponent;
  if (level <= 24) {
    const std::int64_t power = toInt64(std::pow(e, static_cast<float>(level - 1)));
    return add(add(power, base), static_cast<std::int64_t>(level) - 1);
  }
  // The level-24 part is a 32-bit sum.
  const std::int64_t level24 = add(add(toInt32(std::pow(e, 23.0f)), base), 23);
  const std::int64_t part24 = std::max<std::int64_t>(std::min<std::int64_t>(level24, std::numeric_limits<std::int32_t>::max()),
                                                     std::numeric_limits<std::int32_t>::min());
  const std::int64_t power = toInt64(std::pow(e, static_cast<float>(level - 16)));
  const std::int64_t upper = add(add(power, base), static_cast<std::int64_t>(level) - 16);
  return add(part24, upper);
}

// The first badge price is 3 at level 25, and each further level adds 3.
int ServantUtil::calculateLevelUpNeedBadge(int level) { return level < 25 ? 0 : 3 * level - 72; }

std::int64_t ServantUtil::getTimeServantFriendly(std::int64_t spanFrames, std::int64_t intervalFrames) {
  const ServantUserData::ServantUserMap servants = ServantUserData::selectServantUserMap();
  const ServantUserData::ServantMotionUserMap motions = ServantUserData::selectServantMotionUserMap(servants);
  const MasterCacheManager* master = MasterCacheManager::getInstance();

  std::vector<std::int64_t> effects;
  std::int64_t sum = 0;
  std::int64_t visitors = 0;
  for (const auto& entry : servants) {
    auto rows = motions.find(entry.first);
    if (rows == motions.end() || rows->second.empty()) continue;
    // Servants of other reward types count too: they take up visits without giving points.
    ++visitors;
    const ServantHouse house = master->getServantHouse(entry.first);
    if (house.tap_reward.type != ItemDefine::FRIENDLY) continue;
    for (const ServantMotionUser& row : rows->second) {
      const std::int64_t effect = calculateEffect(entry.second.level, house, searchMotion(house, row.motion_no), 0);
      effects.push_back(effect);
      sum = add(sum, effect);
    }
  }
  // Returns before the division below, which needs a cycle above zero.
  if (visitors == 0 || intervalFrames <= 0 || spanFrames <= 0) return 0;

  std::sort(effects.begin(), effects.end(), std::greater<std::int64_t>());
  // Two visitors at interval 100 make a cycle of 200. A span of 550 holds two full rounds, and the
  // remaining 150 pays for one more visit, taken from the largest effect. With effects 30 and 10
  // that is 2 × 40 + 30 = 110.
  const std::int64_t cycle = multiply(visitors, intervalFrames);
  const std::int64_t rounds = spanFrames / cycle;
  std::int64_t points = multiply(rounds, sum);
  std::int64_t rest = spanFrames - rounds * cycle;
  for (size_t i = 0; i < effects.size() && rest >= intervalFrames; ++i) {
    points = add(points, effects[i]);
    rest -= intervalFrames;
  }
  return points;
}
