// The servant formulas, each value worked out by hand, and the friendly points of owned servants over time.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "data/MasterCacheManager.h"
#include "data/ServantUserData.h"
#include "scene/house/ServantUtil.h"
#include "support/TempDatabase.h"

namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// The quantity becomes the base of the effect formula and growth the number raised to the power of
// level - 1.
ServantHouse makeServant(const std::string& id, ItemDefine::eITEM_TYPE reward, std::int64_t qty, float growth,
                         std::vector<int> motions = {1}) {
  ServantHouse servant;
  servant.id = id;
  servant.level_up_effect_exponent = growth;
  servant.tap_reward = {reward, "0", 0, qty};
  for (int no : motions) {
    ServantHouseMotion motion;
    motion.motion_no = no;
    servant.motion_list.push_back(motion);
  }
  return servant;
}

// The formula has three steps, each truncated on its own. The base effect is B =
// trunc(growth^(level - 1)) + (level - 1) + base. The motion bonus is M = trunc(0.2 × (motion - 1)
// × B) + (motion - 1). Their sum S then gains trunc(S × percent / 100).
TEST(ServantUtilTest, TapYieldTable) {
  struct Case {
    std::int64_t base;
    float growth;
    int level, motion, percent;
    std::int64_t expected;
  };
  const std::vector<Case> cases = {
      {7, 1.5f, 1, 1, 0, 8},      // pow(g, 0) = 1, no bonus
      {10, 1.5f, 3, 2, 50, 25},   // B = 2 + 2 + 10 = 14, M = trunc(2.8) + 1 = 3, S = 17, + trunc(8.5)
      {2, 2.0f, 5, 3, 10, 35},    // B = 16 + 4 + 2 = 22, M = trunc(8.8) + 2 = 10, S = 32, + trunc(3.2)
      {0, 1.0f, 1, 6, 0, 7},      // B = 1, M = trunc(0.2f × 5 = 1.0f) + 5 = 6, S = 7
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    EXPECT_EQ(ServantUtil::calculateEffect(c.base, c.growth, c.level, c.motion, c.percent), c.expected) << i;
  }
  EXPECT_EQ(ServantUtil::calculateEffectBase(10, 1.5f, 3), 14);
  EXPECT_EQ(ServantUtil::calculateEffectMotionBonus(14, 2), 3);

  const ServantHouse servant = makeServant("1", ItemDefine::COIN, 10, 1.5f, {1, 2});
  // In this overload the leading 3 is the level; base 10 and growth 1.5 come from the servant. It
  // has to agree with the second row of the table, 25.
  EXPECT_EQ(ServantUtil::calculateEffect(3, servant, ServantUtil::searchMotion(servant, 2), 50), 25);
}

// Up to level 24 the price is growth^(level - 1) + base + (level - 1) and no badges are needed.
// From 25 on it is the level-24 price plus the price of level - 15, with three badges for each
// level above 24: level 30 adds the level-15 price, 16384 + 100 + 14, and needs 18.
TEST(ServantUtilTest, LevelUpCoinsAndBadgesEitherSideOfTwentyFive) {
  ServantHouse servant;
  servant.level_up_money_base = 100;
  servant.level_up_money_exponent = 2.0f;
  struct Case {
    int level;
    std::int64_t coins;
    int badges;
  };
  const std::vector<Case> cases = {
      {1, 1 + 100 + 0, 0},
      {2, 2 + 100 + 1, 0},
      {24, 8388608 + 100 + 23, 0},                          // 2^23
      {25, (8388608 + 100 + 23) + (512 + 100 + 9), 3},      // the level-24 price plus the level-10 price
      {26, (8388608 + 100 + 23) + (1024 + 100 + 10), 6},
      {30, (8388608 + 100 + 23) + (16384 + 100 + 14), 18},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ServantUtil::calculateLevelUpNeedCoin(c.level, servant), c.coins) << c.level;
    EXPECT_EQ(ServantUtil::calculateLevelUpNeedBadge(c.level), c.badges) << c.level;
  }
  // 3^23 does not fit the 32-bit level-24 part: it stops at the largest 32-bit value.
  servant.level_up_money_exponent = 3.0f;
  // The limit applies to the whole level-24 part, so its own 100 and 23 disappear in it. The rest
  // is the level-10 price, 3^9 + 100 + 9.
  EXPECT_EQ(ServantUtil::calculateLevelUpNeedCoin(25, servant),
            std::int64_t{std::numeric_limits<std::int32_t>::max()} + 19683 + 100 + 9);
}

// Converting a double that is out of range to an integer is undefined in C++, and so is signed
// overflow, so conversions and sums must both stop at the limits.
TEST(ServantUtilTest, HugeExponentsSaturateInsteadOfOverflowing) {
  ServantHouse servant;
  servant.level_up_money_base = 100;
  servant.level_up_money_exponent = 40.0f;
  EXPECT_EQ(ServantUtil::calculateLevelUpNeedCoin(50, servant), kMax);
  EXPECT_EQ(ServantUtil::calculateLevelUpNeedCoin(24, servant), kMax);  // 40^23 is beyond 64 bits
  EXPECT_EQ(ServantUtil::calculateEffect(100, 40.0f, 50, 4, 100), kMax);
  EXPECT_EQ(ServantUtil::calculateEffectBase(kMax, 1.0f, 3), kMax);
  EXPECT_EQ(ServantUtil::toInt64(-1e30), std::numeric_limits<std::int64_t>::min());
  // Truncation goes toward zero; rounding down would give -4.
  EXPECT_EQ(ServantUtil::toInt32(-3.9), -3);
}

// A motion listed twice is still found, and a servant with no motions throws just like one lacking
// the number.
TEST(ServantUtilTest, SearchMotionThrowsMinusOneWhenMissing) {
  const ServantHouse servant = makeServant("1", ItemDefine::COIN, 1, 1.0f, {1, 2, 2});
  EXPECT_EQ(ServantUtil::searchMotion(servant, 2).motion_no, 2);
  EXPECT_THROW(ServantUtil::searchMotion(servant, 3), int);
  EXPECT_THROW(ServantUtil::searchMotion(ServantHouse(), 1), int);
}

// Servants "1" and "2" give friendly points, "3" gives coins, which lets the tests separate taking
// up a visit from earning points.
class ServantFriendlyTimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MasterCacheManager* master = MasterCacheManager::getInstance();
    master->clear();
    // Effects at level 1, motion 1: 1 + 0 + qty.
    master->servantHouseMap["1"] = makeServant("1", ItemDefine::FRIENDLY, 4, 1.5f);  // 5
    master->servantHouseMap["2"] = makeServant("2", ItemDefine::FRIENDLY, 2, 1.5f);  // 3
    master->servantHouseMap["3"] = makeServant("3", ItemDefine::COIN, 9, 1.5f);
  }
  void TearDown() override { MasterCacheManager::getInstance()->clear(); }
  static void own(const std::string& id) {
    ServantUserData::insertServantUser(id, 1);
    ServantUserData::insertServantMotionUser(id, 1, 0);
  }
  testsupport::TempDatabase database_;
};

// One cycle is the number of visitors times the interval, here 2 × 60 = 120, and yields 5 + 3 = 8.
// Whole intervals left over are paid from the largest effect down: 239 is one cycle and 119 left,
// which holds one more visit, so 8 + 5 = 13. An interval of 0 gives 0 instead of a division by
// zero.
TEST_F(ServantFriendlyTimeTest, FullCyclesThenTheLargestEffectsFirst) {
  own("2");
  own("1");
  struct Case {
    std::int64_t span, interval, expected;
  };
  const std::vector<Case> cases = {
      {150, 60, 8},   // one cycle of 120, 30 left
      {180, 60, 13},  // one cycle, then the 5
      {300, 60, 21},  // two cycles, then the 5
      {239, 60, 13},
      {119, 60, 5},
      {0, 60, 0},
      {150, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ServantUtil::getTimeServantFriendly(c.span, c.interval), c.expected) << c.span << "/" << c.interval;
  }
}

TEST_F(ServantFriendlyTimeTest, EveryVisitorCountsInTheCycleButOnlyFriendlyOnesGivePoints) {
  own("1");
  own("2");
  own("3");
  ServantUserData::insertServantUser("4", 1);  // no motion rows: never visits
  // Cycle 180: one cycle gives 8, the 120 left give 5 and 3.
  EXPECT_EQ(ServantUtil::getTimeServantFriendly(300, 60), 16);
}

// With nobody to visit the cycle has no length, so this case must end before any division. Owning
// a servant that has no motion row counts as the same case.
TEST_F(ServantFriendlyTimeTest, NoServantsGiveNothing) {
  EXPECT_EQ(ServantUtil::getTimeServantFriendly(216000, 60), 0);
  ServantUserData::insertServantUser("1", 1);
  EXPECT_EQ(ServantUtil::getTimeServantFriendly(216000, 60), 0);
}

}  // namespace
