// Golden item formulas around the fifth levels, and the open gacha pick-up.
#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <string>

#include "data/MasterCacheManager.h"
#include "scene/house/GoldenUtil.h"
#include "support/FixedTimeZone.h"
#include "support/ManualClock.h"
#include "util/DateUtil.h"

namespace {

// Checks the level formulas for effects and costs, the choice between the two cost records, and
// the search for an open pick-up. The helpers take the base, per-level and fifth-level amounts as
// arguments, so the totals can be worked out by hand. The formula tests use no shared state, while
// the pick-up tests fill the master cache and set a clock for the time they ask about.
GoldenEffect effect(GoldenDefine::eEFFECT_TYPE type, int qty, int up, int special) {
  GoldenEffect e;
  e.type = type;
  e.item_type = ItemDefine::COIN;
  e.qty = qty;
  e.sec = 60;
  e.level_up_qty = up;
  e.level_up_qty_special = special;
  return e;
}

GoldenCost cost(const char* id, int base, int up, int special) {
  GoldenCost c;
  c.type = ItemDefine::COIN;
  c.id = id;
  c.cost = base;
  c.cost_up = up;
  c.cost_special_up = special;
  return c;
}

TEST(GoldenUtilTest, EffectGrowsEachLevelAndJumpsAtEveryFifth) {
  // Level 4 gives 10 + 2 × 3 = 16, and level 9 gives 10 + 2 × 8 + 5 + 2 = 33.
  const GoldenEffect e = effect(GoldenDefine::AUTO_EFFECT, 10, 2, 5);
  struct Case {
    int level;
    std::int64_t num;
    int special;
  };
  const Case cases[] = {
      {1, 10, 0},  {2, 12, 0},  {4, 16, 0},
      {5, 25, 1},  // 10 + 2 × 4 + 5 × 1, and the level-up amount once more from level 5
      {6, 27, 1},  {9, 33, 1},
      {10, 40, 2},  // 10 + 18 + 5 × 2 + 2
      {11, 42, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GoldenUtil::calculateEffectNum(c.level, e), c.num) << "level " << c.level;
    // The special count is the level divided by five, rounded down: 4 gives 0, 9 gives 1 and 11
    // gives 2.
    EXPECT_EQ(GoldenUtil::getSpecialCount(c.level), c.special) << "level " << c.level;
  }
}

TEST(GoldenUtilTest, EffectAndCostDoNotOverflowInt) {
  // Each amount fits a 32-bit int by itself, but the products do not, so the arithmetic has to be
  // widened before multiplying and not just in the result.
  const GoldenEffect e = effect(GoldenDefine::AUTO_EFFECT, 2000000000, 2000000000, 2000000000);
  // 2e9 + 2e9 × 9 + 2e9 × 2 + 2e9
  EXPECT_EQ(GoldenUtil::calculateEffectNum(10, e), INT64_C(26000000000));
  const GoldenCost c = cost("0", 2000000000, 2000000000, 2000000000);
  // 2e9 + 2e9 × 9 + 2e9 × 2. This is 2e9 less than the effect, because the cost does not add the
  // level-up amount once more.
  EXPECT_EQ(GoldenUtil::calculateCostNum(10, c), INT64_C(24000000000));
}

TEST(GoldenUtilTest, EffectOfATypeIsTheFirstOfThatType) {
  Golden g;
  g.id = "1";
  g.effect_vlist = {
      effect(GoldenDefine::SERVANT_UP, 3, 1, 1),
      effect(GoldenDefine::AUTO_EFFECT, 10, 2, 5),
      effect(GoldenDefine::AUTO_EFFECT, 1000, 0, 0),
  };
  // The later entry of the same type would give 1000 and the sum of both 1025, so 25 proves that
  // the search stops at the first.
  EXPECT_EQ(GoldenUtil::calculateEffectNum(GoldenDefine::AUTO_EFFECT, 5, g), 25);
  EXPECT_EQ(GoldenUtil::calculateEffectNum(GoldenDefine::SERVANT_UP, 5, g), 3 + 4 + 1 + 1);

  Golden none;
  none.effect_vlist = {effect(GoldenDefine::SERVANT_UP, 3, 1, 1)};
  // An effect list without the type and an empty list both yield 0.
  EXPECT_EQ(GoldenUtil::calculateEffectNum(GoldenDefine::AUTO_EFFECT, 5, none), 0);
  EXPECT_EQ(GoldenUtil::calculateEffectNum(GoldenDefine::AUTO_EFFECT, 5, Golden()), 0);
}

TEST(GoldenUtilTest, CostGrowsEachLevelAndJumpsAtEveryFifth) {
  const GoldenCost c = cost("0", 100, 10, 50);
  struct Case {
    int level;
    std::int64_t num;
  };
  // Level 5 costs 100 + 10 × 4 + 50 = 190 and level 10 costs 100 + 10 × 9 + 50 × 2 = 290.
  const Case cases[] = {{1, 100}, {4, 130}, {5, 190}, {6, 200}, {9, 230}, {10, 290}};
  for (const Case& k : cases) EXPECT_EQ(GoldenUtil::calculateCostNum(k.level, c), k.num) << "level " << k.level;
}

TEST(GoldenUtilTest, TheStepToAFifthLevelTakesTheSpecialCost) {
  Golden g;
  g.cost_base = cost("base", 100, 10, 0);
  g.cost_special = cost("special", 5, 1, 0);
  struct Case {
    int level;
    const char* which;
  };
  // The argument is the level being left: at 4 the next level is 5, so the special cost applies,
  // while at 5 itself the base cost is back.
  const Case cases[] = {
      {1, "base"}, {3, "base"}, {4, "special"}, {5, "base"}, {6, "base"}, {9, "special"}, {10, "base"}, {14, "special"},
  };
  for (const Case& c : cases) {
    const GoldenCost& chosen = GoldenUtil::getCost(c.level, g);
    EXPECT_EQ(chosen.id, c.which) << "level " << c.level;
    // Compares addresses because getCost returns a reference into g; a copy with the right id
    // would not do. The result is valid for as long as g lives.
    EXPECT_EQ(&chosen, std::string(c.which) == "base" ? &g.cost_base : &g.cost_special) << "level " << c.level;
  }
}

std::tm date(const char* text) { return DateUtil::convertStrToTmByDefaultFormat(text); }
std::time_t at(const char* text) { return DateUtil::getTime(date(text)); }

GoldenPickup pickup(const char* id, const char* from, const char* to) {
  GoldenPickup p;
  p.id = id;
  p.from = date(from);
  p.to = date(to);
  // Keyed by the campaign's own id, so a test can tell that the odds were copied along with the
  // id.
  p.odds_map = {{id, 10}};
  return p;
}

class GoldenPickupTest : public JapanTimeTest {
 protected:
  void SetUp() override {
    MasterCacheManager::getInstance()->clear();
    // The list has a gap in February and an overlap of campaigns 2 and 3 through April, which
    // gives both the none-open and the two-open case.
    MasterCacheManager::getInstance()->goldenPickupVlist = {
        pickup("1", "2025/01/01 00:00:00", "2025/01/31 23:59:59"),
        pickup("2", "2025/03/01 00:00:00", "2025/04/30 23:59:59"),
        pickup("3", "2025/04/01 00:00:00", "2025/05/31 23:59:59"),
    };
  }
  void TearDown() override { MasterCacheManager::getInstance()->clear(); }
};

TEST_F(GoldenPickupTest, TheFirstCampaignOpenNowIsTheOpenOne) {
  struct Case {
    const char* now;
    const char* open;  // empty for none
  };
  const Case cases[] = {
      {"2024/12/31 23:59:59", ""},
      {"2025/01/01 00:00:00", "1"},  // the start counts
      {"2025/01/31 23:59:59", "1"},  // the end counts
      {"2025/02/01 00:00:00", ""},
      {"2025/04/15 12:00:00", "2"},  // two are open: the first in list order
      {"2025/05/01 00:00:00", "3"},
      {"2025/06/01 00:00:00", ""},
  };
  for (const Case& c : cases) {
    ManualClock clock(at(c.now));
    GoldenPickup open;
    open.id = "untouched";
    const bool found = GoldenUtil::getOpningPickup(open);
    EXPECT_EQ(found, *c.open != '\0') << c.now;
    EXPECT_EQ(open.id, found ? c.open : "untouched") << c.now;
    if (found) {
      EXPECT_EQ(open.odds_map.at(c.open), 10) << c.now;
    }
    EXPECT_EQ(GoldenUtil::isOpningPickup(), found) << c.now;
  }
}

TEST_F(GoldenPickupTest, NoCampaignLoadedIsNoneOpen) {
  // The date below lies inside campaign 1, so the emptied list is the sole reason that none is
  // open.
  MasterCacheManager::getInstance()->goldenPickupVlist.clear();
  ManualClock clock(at("2025/01/15 00:00:00"));
  GoldenPickup open;
  EXPECT_FALSE(GoldenUtil::getOpningPickup(open));
  EXPECT_FALSE(GoldenUtil::isOpningPickup());
}

}  // namespace
