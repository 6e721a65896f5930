// The queries of the house state record over the live copy.
#include <gtest/gtest.h>

#include "data/MasterCacheManager.h"
#include "data/UserManager.h"
#include "engine/base/Random.h"
#include "scene/house/HouseController.h"
#include "scene/house/HouseParam.h"
#include "support/HouseTest.h"
#include "util/DateUtil.h"
#include "util/GameClock.h"

namespace {

using housetest::HouseTest;

// Checks the queries of HouseParam by writing its maps and flags, or the master tuning they read,
// and then asking. Tests of stored state use the running house's record through param(), after
// settle(); the test of busy flags builds fresh records so that one flag can be set at a time. An
// end time equal to the current second still counts as active, while one second earlier does not,
// and the boost then falls back to a factor of 1.
TEST_F(HouseTest, TheBoostHoldsThroughItsLastSecond) {
  settle();
  house::HouseParam& p = param();
  MasterCacheManager::getInstance()->house.friendly_boost_rate = 1.5f;
  p.activeMap[HOUSE_ACTIVE_FRIENDLY_BOOST].finish_time = DateUtil::getNow(0);
  EXPECT_TRUE(p.isFriendlyBoost());
  EXPECT_FLOAT_EQ(p.getFriendlyBoost(), 1.5f);
  p.activeMap[HOUSE_ACTIVE_FRIENDLY_BOOST].finish_time = DateUtil::getTm(GameClock::nowSeconds() - 1);
  EXPECT_FALSE(p.isFriendlyBoost());
  EXPECT_FLOAT_EQ(p.getFriendlyBoost(), 1.0f);

  p.activeMap[HOUSE_ACTIVE_FOOD].finish_time = DateUtil::getNow(0);
  EXPECT_TRUE(p.isActiveFood());
  p.activeMap.erase(HOUSE_ACTIVE_FOOD);
  // The food query needs its row to exist: a missing one throws and is not answered with false.
  EXPECT_THROW(p.isActiveFood(), std::out_of_range);
}

TEST_F(HouseTest, OwningAFoodNeedsStockWhileGoodsAndGoldenNeedOnlyTheRow) {
  settle();
  house::HouseParam& p = param();
  p.foodUserMap["1"].qty = 0;
  p.goodsUserMap["1"].level = 0;
  p.goldenUserMap["1"].level = 0;
  EXPECT_FALSE(p.isHaveFood("1"));
  EXPECT_TRUE(p.isHaveGoods("1"));
  EXPECT_TRUE(p.isHaveGolden("1"));
  p.foodUserMap["1"].qty = 1;
  EXPECT_TRUE(p.isHaveFood("1"));
  EXPECT_FALSE(p.isHaveFood("2"));
  EXPECT_FALSE(p.isActiveGolden("1"));
}

TEST_F(HouseTest, JointMotionsAndTheTvKeepBothCharactersBusy) {
  settle();
  // A fresh record starts with no motion playing, so each flag's effect shows on its own.
  house::HouseParam p;
  EXPECT_FALSE(p.isPlayingKemboAny());
  EXPECT_FALSE(p.isPlayingTibboAny());
  p.isKemboPlaying = p.isTibboPlaying = true;  // a joint motion
  EXPECT_TRUE(p.isPlayingKemboAny() && p.isPlayingTibboAny());
  house::HouseParam tv;
  tv.isTvPlaying = true;
  EXPECT_TRUE(tv.isPlayingKemboAny() && tv.isPlayingTibboAny());
  house::HouseParam own;
  own.isKemboPlaying = true;
  EXPECT_TRUE(own.isPlayingKemboAny());
  EXPECT_FALSE(own.isPlayingTibboAny());
}

TEST_F(HouseTest, FlyerCoinsLieBetweenTheBoundsTimesTheLevel) {
  settle();
  House& tuning = MasterCacheManager::getInstance()->house;
  tuning.flyer_coin_min = 10;
  tuning.flyer_coin_max = 20;
  const int level = UserManager::getInstance()->getFriendlyInfo().level;
  ASSERT_GE(level, 1);
  // The fixed seed makes the draws repeatable, and 400 of them are enough to meet both bounds,
  // which the equality checks need. At level 3 the extremes would be 30 and 60.
  engine::Random::seed(7);
  int lowest = 1 << 30;
  int highest = 0;
  for (int i = 0; i < 400; ++i) {
    const int coins = param().getPrCoin();
    lowest = std::min(lowest, coins);
    highest = std::max(highest, coins);
  }
  EXPECT_EQ(lowest, 10 * level);
  EXPECT_EQ(highest, 20 * level);
}

}  // namespace
