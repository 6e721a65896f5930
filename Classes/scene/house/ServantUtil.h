#pragma once
// The servant formulas: what one tap on a servant yields, the coin and badge price of a level-up and the
// friendly points that the friendly servants give over a span of time.
//
// Floating terms are truncated toward zero; every conversion to an integer and every sum or product built
// on one saturates at the integer type's limits, so large master exponents give the largest value instead
// of overflowing.
#include <cstdint>

#include "data/ServantHouse.h"

class ServantUtil {
 public:
  // The first motion of the list with that number; throws the int -1 when there is none.
  static const ServantHouseMotion& searchMotion(const ServantHouse& servant, int motionNo);

  // trunc(pow(growth, level - 1)) in double precision + (level - 1) + base.
  static std::int64_t calculateEffectBase(std::int64_t base, float growth, int level);
  // trunc(amount × 0.2 × (motion - 1)) in single precision + (motion - 1).
  static std::int64_t calculateEffectMotionBonus(std::int64_t amount, int motionNo);
  // The tap yield: the base and its motion bonus, raised by percent.
  static std::int64_t calculateEffect(std::int64_t base, float growth, int level, int motionNo, int percent);
  static std::int64_t calculateEffect(int level, const ServantHouse& servant, const ServantHouseMotion& motion,
                                      int percent);

  // Coins to raise a servant from `level`: up to 24 one power term, from 25 the level-24 price plus the
  // price of level (level - 15).
  static std::int64_t calculateLevelUpNeedCoin(int level, const ServantHouse& servant);
  // 0 below level 25, then 3 × level - 72.
  static int calculateLevelUpNeedBadge(int level);

  // Friendly points of the owned friendly servants over `spanFrames`, one visit per `intervalFrames`; read
  // from the servant tables. 0 when no servant has motion rows or the interval is not positive.
  static std::int64_t getTimeServantFriendly(std::int64_t spanFrames, std::int64_t intervalFrames);

  // The saturating pieces, shared with the tests.
  static std::int64_t toInt64(double value);
  static std::int32_t toInt32(double value);
  static std::int64_t add(std::int64_t a, std::int64_t b);
  static std::int64_t multiply(std::int64_t a, std::int64_t b);
};
