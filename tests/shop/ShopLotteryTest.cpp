// The raffle's and the gacha's draws: which prize a draw falls to, what an owned golden turns into, and the
// rate table's shares.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GoldenUserData.h"
#include "shop/ShopGachaLottery.h"
#include "shop/ShopRaffle.h"
#include "shop/ShopFixture.h"

namespace {

using shoptest::Item;
using shoptest::item;

Raffle raffle(int odds, std::vector<Item> rewards) {
  Raffle r;
  r.odds = odds;
  r.reward_vlist = std::move(rewards);
  return r;
}

// Odds [2, 5, 3]: draws 1-2 fall to the first, 3-7 to the second, 8-10 to the third.
std::vector<Raffle> threePrizes() {
  // The odds sum to 10. The second prize carries two rewards, so a test can tell the number of
  // draws from the number of rewards granted.
  return {raffle(2, {item(ItemDefine::COIN, 100)}),
          raffle(5, {item(ItemDefine::FRIENDLY_BOOST, 1), item(ItemDefine::GOODS_TICKET, 2)}),
          raffle(3, {item(ItemDefine::MEDAL, 5)})};
}

// Each prize owns the draws up to and including its running sum, here 2, 7 and 10. The row {1, 10,
// 3} is sorted to 1, 3, 10 and gives the prizes 0, 1, 2.
TEST(ShopRaffleTest, ADrawFallsToThePrizeWhoseRunningSumItReaches) {
  struct Case {
    std::vector<long long> draws;
    std::vector<size_t> prizes;
  };
  const Case cases[] = {
      {{2, 7}, {0, 1}},     // a draw equal to the running sum stays with that prize
      {{7, 2}, {0, 1}},     // draws are sorted first
      {{3, 3}, {1, 1}},     // one prize, two draws
      {{8, 10}, {2, 2}},
      {{1, 10, 3}, {0, 1, 2}},
  };
  // The result holds one index per draw in ascending order of the draws, not in the order they
  // were passed, so a caller can't match a result to its original draw by position.
  for (const Case& c : cases) EXPECT_EQ(ShopRaffle::selectPrizes(threePrizes(), c.draws), c.prizes);
}

// Prize 1 is passed twice and has two rewards, so four entries come back: both rewards of the
// first draw, then both of the second. Equal rewards are not merged into one entry with a larger
// quantity.
TEST(ShopRaffleTest, RewardsFollowThePrizesAndRepeatForEachDraw) {
  const auto rewards = ShopRaffle::collectRewards(threePrizes(), {1, 1});
  ASSERT_EQ(rewards.size(), 4u);
  EXPECT_EQ(rewards[0].type, ItemDefine::FRIENDLY_BOOST);
  EXPECT_EQ(rewards[1].type, ItemDefine::GOODS_TICKET);
  EXPECT_EQ(rewards[2].type, ItemDefine::FRIENDLY_BOOST);
  EXPECT_EQ(rewards[3].type, ItemDefine::GOODS_TICKET);
}

// An empty list and a list whose odds sum to zero both leave no range to draw from. Asking for
// three numbers then gives an empty list instead of three placeholder draws.
TEST(ShopRaffleTest, ARaffleWithoutPrizesOrOddsCannotBeDrawn) {
  EXPECT_FALSE(ShopRaffle::isDrawable({}));
  EXPECT_FALSE(ShopRaffle::isDrawable({raffle(0, {item(ItemDefine::COIN, 1)})}));
  EXPECT_TRUE(ShopRaffle::drawNumbers({raffle(0, {})}, 3).empty());
  EXPECT_TRUE(ShopRaffle::isDrawable(threePrizes()));
}

// Raffle draws start at 1 and include the sum of the odds, here 10, which is the range
// selectPrizes expects. The gacha further down counts from 0 instead, so the two kinds of draw
// can't be swapped.
TEST(ShopRaffleTest, DrawnNumbersStayWithinOneToTheSumOfOdds) {
  // The fixed seed makes the 200 draws the same on each run, so a failure can be reproduced.
  engine::Random::seed(7);
  const auto draws = ShopRaffle::drawNumbers(threePrizes(), 200);
  ASSERT_EQ(draws.size(), 200u);
  for (long long draw : draws) {
    EXPECT_GE(draw, 1);
    EXPECT_LE(draw, 10);
  }
}

// The expected counts follow whole division by 10000, capped at 10: 29999 gives 2 and 19999 still
// gives 1, while 150000 would give 15 and is cut to 10.
TEST(ShopRaffleTest, TheSecondCardOffersUpToTenDraws) {
  EXPECT_EQ(ShopRaffle::multiDrawCount(10000), 1);
  EXPECT_EQ(ShopRaffle::multiDrawCount(19999), 1);
  EXPECT_EQ(ShopRaffle::multiDrawCount(29999), 2);
  EXPECT_EQ(ShopRaffle::multiDrawCount(150000), 10);
  EXPECT_EQ(ShopRaffle::multiDrawCount(1000000), 10);
}

class ShopResultTextTest : public shoptest::ShopFixture {};

// A single entry with quantity 1 drops the "x1", but a single entry with a larger quantity keeps
// it. With several entries the quantity is written even when it is 1, each line ends in a line
// break, and two equal items stay two lines.
TEST_F(ShopResultTextTest, OneItemOfOneShowsItsNameAndSeveralShowOneLineEach) {
  // The map is copied, extended and set back, so the texts that were already registered remain
  // available, such as the raffle_result template.
  MsgData::MsgMap map = MsgManager::getInstance().getMsgMap();
  map["item_name_001"] = Msg{"item_name_001", "Boost"};
  MsgManager::getInstance().setMsgMap(map);
  EXPECT_EQ(ShopRaffle::makeResultText({item(ItemDefine::FRIENDLY_BOOST, 1)}), "raffle_result(Boost)");
  EXPECT_EQ(ShopRaffle::makeResultText({item(ItemDefine::COIN, 300)}), "raffle_result(Coin x300)");
  EXPECT_EQ(ShopRaffle::makeResultText({item(ItemDefine::FRIENDLY_BOOST, 1), item(ItemDefine::FRIENDLY_BOOST, 1)}),
            "raffle_result(Boost x1\nBoost x1\n)");
}

using shoptest::golden;

// The map goes from a golden's id to the bonus added to its odds. The tests pass the id "-1" for
// the state in which no pick-up is shown.
GoldenPickup pickup(const std::string& id, std::map<std::string, int> odds) {
  GoldenPickup p;
  p.id = id;
  p.odds_map = std::move(odds);
  return p;
}

// Gacha draws count from 0 to the sum of the weights minus 1. The running sums are 2, 3 and 6, so
// a draw of 2 is not below the first sum and falls to index 1, and 5 falls to index 2. A draw of 6
// is past the end and gives -1.
TEST(ShopGachaLotteryTest, TheFirstRunningSumAboveTheDrawWins) {
  // Odds [2, 0, 3], the second raised by 1 by the pick-up: weights 2, 1, 3.
  const std::vector<Golden> goldens = {golden("1", 2), golden("2", 0), golden("3", 3)};
  const GoldenPickup shown = pickup("5", {{"2", 1}});
  const int expected[] = {0, 0, 1, 2, 2, 2};
  for (int r = 0; r < 6; ++r) EXPECT_EQ(ShopGachaLottery::pickIndex(goldens, shown, r), expected[r]) << r;
  EXPECT_EQ(ShopGachaLottery::pickIndex(goldens, shown, 6), -1);
  // Without a pick-up shown the bonus does not count.
  EXPECT_EQ(ShopGachaLottery::sumWeights(goldens, pickup("-1", {{"2", 1}})), 5);
  // Without the bonus the weights are 2, 0, 3 and the running sums 2, 2, 5. A draw of 2 skips
  // index 1, because a weight of 0 adds nothing to the sum and can't win.
  EXPECT_EQ(ShopGachaLottery::pickIndex(goldens, pickup("-1", {{"2", 1}}), 2), 2);
}

// Goldens of equal weight share one group, and shares are cut to hundredths instead of rounded.
// For {4, 4, 3} the first group has 8 of 11, or 72.7272 percent, and becomes (72, 72). The last
// group gets what is missing to 100, here 27.28, so the listed rates add up exactly despite the
// cutting.
TEST(ShopGachaLotteryTest, RatesGroupByWeightAndTheLastGroupTakesTheRest) {
  struct Case {
    std::vector<int> weights;
    std::vector<std::pair<int, int>> shares;  // (percent, hundredths), highest weight first
  };
  const Case cases[] = {
      {{4, 4, 3}, {{72, 72}, {27, 28}}},
      {{7, 6}, {{53, 84}, {46, 16}}},
      {{1, 1, 1}, {{100, 0}}},
      {{3, 2, 1}, {{50, 0}, {33, 33}, {16, 67}}},
      {{0, 5}, {{100, 0}}},  // weight 0 is not listed
  };
  for (const Case& c : cases) {
    std::vector<Golden> goldens;
    for (size_t n = 0; n < c.weights.size(); ++n) goldens.push_back(golden(std::to_string(n + 1), c.weights[n]));
    const auto groups = ShopGachaLottery::makeRates(goldens, pickup("-1", {}));
    ASSERT_EQ(groups.size(), c.shares.size());
    for (size_t n = 0; n < groups.size(); ++n) {
      EXPECT_EQ(std::make_pair(groups[n].percent, groups[n].hundredths), c.shares[n]) << n;
    }
  }
}

// Golden 2 has odds 0 but gains 1 from the pick-up, so it is listed with weight 1. That is the
// lowest of the weights 2, 1, 3, and groups run from the highest weight down, so it stands alone
// in the last group.
TEST(ShopGachaLotteryTest, APickUpBonusListsAGoldenWithoutOdds) {
  const std::vector<Golden> goldens = {golden("1", 2), golden("2", 0), golden("3", 3)};
  const auto groups = ShopGachaLottery::makeRates(goldens, pickup("5", {{"2", 1}}));
  ASSERT_EQ(groups.size(), 3u);
  ASSERT_EQ(groups.back().goldens.size(), 1u);
  EXPECT_EQ(groups.back().goldens.front()->id, "2");
}

class ShopGachaDrawTest : public shoptest::ShopFixture {
 protected:
  // The servant is added after the base set-up. The duplicate case below depends on it, because a
  // badge can only be granted for a servant that is found.
  void SetUp() override {
    ShopFixture::SetUp();
    addBearServant();
  }
};

// makeDraw takes an index into the list, so index 0 is drawn twice and only ownership differs
// between the two results. The first grants the golden itself, the second 25 badges with id "6",
// reached through the golden's servant id "21".
TEST_F(ShopGachaDrawTest, AnOwnedGoldenTurnsIntoBadgesOfItsServant) {
  const std::vector<Golden> goldens = {golden("1", 1, "21"), golden("2", 1), golden("3", 1, "99")};
  const auto fresh = ShopGachaLottery::makeDraw(goldens, 0);
  ASSERT_TRUE(fresh.valid);
  EXPECT_FALSE(fresh.duplicate);
  EXPECT_EQ(fresh.reward.type, ItemDefine::GOLDEN);
  EXPECT_EQ(fresh.reward.id, "1");
  EXPECT_EQ(fresh.reward.qty, 1);

  // All three become owned, so indexes 1 and 2 below also take the duplicate path, where a missing
  // servant matters.
  GoldenUserData::insertGoldenUser("1", 1);
  GoldenUserData::insertGoldenUser("2", 1);
  GoldenUserData::insertGoldenUser("3", 1);
  const auto owned = ShopGachaLottery::makeDraw(goldens, 0);
  ASSERT_TRUE(owned.valid);
  EXPECT_TRUE(owned.duplicate);
  EXPECT_EQ(owned.reward.type, ItemDefine::BADGE);
  EXPECT_EQ(owned.reward.id, "6");
  EXPECT_EQ(owned.reward.qty, 25);

  // No servant, or an unknown one: nothing can be granted.
  EXPECT_FALSE(ShopGachaLottery::makeDraw(goldens, 1).valid);
  EXPECT_FALSE(ShopGachaLottery::makeDraw(goldens, 2).valid);
}

// Zero odds without a bonus and an empty pool both come back as an invalid draw, so callers have
// to test valid before they use the reward.
TEST_F(ShopGachaDrawTest, WeightsSummingToZeroDrawNothing) {
  EXPECT_FALSE(ShopGachaLottery::draw({golden("1", 0)}, pickup("-1", {})).valid);
  EXPECT_FALSE(ShopGachaLottery::draw({}, pickup("-1", {})).valid);
}

}  // namespace
