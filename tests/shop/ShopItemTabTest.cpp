// The item tab: its cards in order and where they stand, buying a product (packs turned into their
// contents, analytics for medal prices, a failure that leaves everything as it was), and the raffle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SqliteManager.h"
#include "engine/base/RefPtr.h"
#include "shop/ShopFixture.h"
#include "shop/ShopItemNode.h"
#include "shop/ShopProductsNode.h"
#include "shop/ShopRaffle.h"
#include "ui/BuyButton.h"
#include "ui/ScrollLayer.h"
#include "util/DateUtil.h"
#include "ui/TouchLayer.h"

namespace {

using shoptest::Item;
using shoptest::item;

// Builds a product with a price of payQty of payType. An event-only product gets a card only while
// an open event lists its id.
Shop product(const std::string& id, ItemDefine::eITEM_TYPE payType, int payQty, std::vector<Item> rewards,
             bool eventOnly = false) {
  Shop s;
  s.id = id;
  s.pay_type = payType;
  s.pay_qty = payQty;
  s.reward_vlist = std::move(rewards);
  s.is_event_only = eventOnly;
  return s;
}

::Item masterItem(const std::string& id, ItemDefine::eITEM_TYPE type, const std::string& effect = "") {
  ::Item record;
  // The effect is a text whose meaning depends on the type: "20000" is the number of coins in a
  // coin pack, while a friendly pack uses the form "99:3".
  record.id = id;
  record.type = type;
  record.effect = effect;
  return record;
}

class ShopItemTabTest : public shoptest::ShopFixture {
 protected:
  void SetUp() override {
    ShopFixture::SetUp();
    // A reward needs a record here for its product to get a card, so a test that sells another
    // kind of item has to add one. The large coin pack's effect makes it worth 20000 coins.
    master().itemVlist = {masterItem("1", ItemDefine::FRIENDLY_BOOST), masterItem("5", ItemDefine::COIN_PACK_L, "20000"),
                          masterItem("10", ItemDefine::GOLDEN_MAX_PLUS)};
    // The weights 2, 5 and 3 sum to 10. The prizes are coins and friendly boosts only, which the
    // raffle test relies on when it adds up its winnings.
    master().raffleVlist = {raffle(2, {item(ItemDefine::FRIENDLY_BOOST, 1)}), raffle(5, {item(ItemDefine::COIN, 300)}),
                            raffle(3, {item(ItemDefine::FRIENDLY_BOOST, 2)})};
  }
  void TearDown() override {
    // Gives up the test's reference before the base fixture takes its state down.
    tab_.reset();
    ShopFixture::TearDown();
  }

  static Raffle raffle(int odds, std::vector<Item> rewards) {
    Raffle r;
    r.odds = odds;
    r.reward_vlist = std::move(rewards);
    return r;
  }

  // The tab on the screen, shown, with what it reports recorded.
  ShopItemNode* openTab() {
    // The callbacks append to reports_ in the order they are called, so a test can check both what
    // was reported and in which order.
    ShopTabBase::BaseEvents events;
    events.onMoneyChanged = [this] { reports_.push_back("money"); };
    events.onBought = [this](const Item& got) {
      reports_.push_back("bought " + std::to_string(got.type) + ":" + got.id + ":" + std::to_string(got.qty));
    };
    tab_ = ShopItemNode::create(events);
    director()->getRunningScene()->addChild(tab_.get());
    tab_->setActive(true);
    return tab_.get();
  }

  static std::vector<std::string> analytics() { return javaCalls("analyzeEvent"); }

  engine::RefPtr<ShopItemNode> tab_;
  std::vector<std::string> reports_;
};

TEST_F(ShopItemTabTest, EventCardsComeFirstThenTheRaffleThenThePlainCards) {
  // Product 2 is in the open event's set and product 3 is not, so only 2 gets a card although both
  // are event-only. Product 1 is plain and must come after the raffle cards, even though it is
  // first in the list.
  master().shopVlist = {product("1", ItemDefine::COIN, 100, {item(ItemDefine::FRIENDLY_BOOST, 1)}),
                        product("2", ItemDefine::MEDAL, 10, {item(ItemDefine::FRIENDLY_BOOST, 3)}, true),
                        product("3", ItemDefine::MEDAL, 10, {item(ItemDefine::FRIENDLY_BOOST, 4)}, true)};
  GameEvent open;
  open.id = "1";
  open.from = DateUtil::convertStrToTmByDefaultFormat("2023/01/01 00:00:00");
  open.to = DateUtil::convertStrToTmByDefaultFormat("2024/12/31 23:59:59");
  open.shop_set = {"2"};
  master().gameEventVlist = {open};
  // One coin short of three draws: 29999 / 10000 rounds down to 2, so the second raffle card
  // offers two draws for 20000.
  store(ItemDefine::COIN, 29999);
  ShopItemNode* tab = openTab();

  const auto& cards = tab->getCards();
  ASSERT_EQ(cards.size(), 4u);  // product 3 is listed by no open event
  EXPECT_EQ(cards[0]->getData().qty, 3);                          // the event card
  EXPECT_EQ(cards[1]->getData().priceQty, 10000);                 // one draw
  EXPECT_EQ(cards[2]->getData().priceQty, 20000);                 // two draws for 29,999 coins
  EXPECT_EQ(cards[2]->getData().qty, 2);
  EXPECT_EQ(cards[3]->getData().qty, 1);                          // the plain card
  EXPECT_EQ(cards[3]->getData().nowQty, users().getItem(ItemDefine::FRIENDLY_BOOST).qty);
  // Stacked from the last card up, the first on top.
  for (size_t n = 1; n < cards.size(); ++n) EXPECT_GT(cards[n - 1]->getPositionY(), cards[n]->getPositionY());
  // Positions are card centres, so half its own height puts the last card's lower edge at 0.
  EXPECT_EQ(cards[3]->getPositionY(), cards[3]->getHeight() / 2);
}

TEST_F(ShopItemTabTest, TheManyDrawCardFollowsTheCoinsOfTheBuild) {
  struct Case {
    long long coins;
    int draws;  // 0: only the one-draw card
  };
  // The number of draws is the coins divided by 10000, rounded down and held to at most 10; the
  // second card appears from 2 draws on. So 19999 gives 1 and no second card, while 150000 would
  // give 15 and is held to 10.
  const Case cases[] = {{10000, 0}, {19999, 0}, {20000, 2}, {29999, 2}, {150000, 10}, {1000000, 10}};
  for (const Case& c : cases) {
    // The coins are stored before the tab is opened, because the cards are made from the balance
    // at that time.
    store(ItemDefine::COIN, c.coins);
    ShopItemNode* tab = openTab();
    const auto& cards = tab->getCards();
    ASSERT_EQ(cards.size(), c.draws ? 2u : 1u) << c.coins;
    if (c.draws) {
      EXPECT_EQ(cards[1]->getData().qty, c.draws);
      EXPECT_EQ(cards[1]->getData().priceQty, c.draws * 10000);
    }
    tab->removeFromParent();
  }
}

// Plain TEST without the fixture: stackPositions is static and works on the heights alone, so it
// needs no scene or database.
TEST(ShopItemStackTest, CardsStackFromTheLastUpWithTenUnitsBetweenThem) {
  struct Case {
    std::vector<int> heights;
    std::vector<float> ys;
    float listHeight;
  };
  // Worked from the last card up for 300, 300, 125: the last centre is 125 / 2 = 62 in whole units
  // and its top is 125. Adding 10 and half of 300 gives 285, with a top of 435; then 445 + 150 =
  // 595, with a top of 745, which is the list height. The shorter stacks, such as the first with
  // its top at 360, get a height of 600 instead.
  const Case cases[] = {
      {{150, 200}, {285, 100}, 600},
      {{125}, {62}, 600},  // whole units
      {{300, 300, 125}, {595, 285, 62}, 745},
  };
  for (const Case& c : cases) {
    float height = 0;
    EXPECT_EQ(ShopItemNode::stackPositions(c.heights, &height), c.ys);
    EXPECT_EQ(height, c.listHeight);
  }
}

TEST_F(ShopItemTabTest, ARaffleWithoutOddsShowsItsCardsDisabled) {
  // A single entry with weight 0 makes the sum 0, so no prize can be drawn.
  master().raffleVlist = {raffle(0, {item(ItemDefine::COIN, 1)})};
  // Enough for five draws, so a lack of coins cannot be the reason the cards are disabled.
  store(ItemDefine::COIN, 50000);
  ShopItemNode* tab = openTab();
  for (ShopProductsNode* card : tab->getCards()) EXPECT_TRUE(card->getData().disabled);
}

TEST_F(ShopItemTabTest, BadProductsAreLeftOutAndAPackWithoutItsFoodCannotBeBought) {
  // The effect names id "99", for which this test adds no food record. The pack itself has an Item
  // record, so its card is built but stays disabled, unlike the three products before it, which
  // get no card.
  master().itemVlist.push_back(masterItem("7", ItemDefine::FRIENDLY_PACK_S, "99:3"));
  master().shopVlist = {product("1", ItemDefine::COIN, 100, {}),                                  // no reward
                        product("2", ItemDefine::COIN, 100, {item(ItemDefine::GOODS_TICKET, 1)}),  // no Item record
                        product("3", ItemDefine::COIN, 100, {item(ItemDefine::BADGE, 1, "4")}),    // no Badge record
                        product("4", ItemDefine::COIN, 100, {item(ItemDefine::FRIENDLY_PACK_S, 1)})};
  store(ItemDefine::COIN, 0);
  ShopItemNode* tab = openTab();
  ASSERT_EQ(tab->getProductCards().size(), 1u);
  EXPECT_EQ(tab->getProductCards().front().first.id, "4");
  EXPECT_TRUE(tab->getProductCards().front().second->getData().disabled);
}

TEST_F(ShopItemTabTest, TheLargeCoinPackTurnsIntoCoinsAndReportsItsMedalPrice) {
  master().shopVlist = {product("1", ItemDefine::MEDAL, 400, {item(ItemDefine::COIN_PACK_L, 1)})};
  store(ItemDefine::MEDAL, 400);
  store(ItemDefine::COIN, 100);
  ShopItemNode* tab = openTab();
  ASSERT_EQ(tab->getProductCards().size(), 1u);
  EXPECT_EQ(tab->getProductCards().front().second->getData().nowQty, -1);  // a pack shows no owned count

  // The first argument is the name shown in the confirmation; what is bought comes from the
  // product.
  tab->onClickBuy("Large", tab->getProductCards().front().first);
  settle();
  EXPECT_EQ(topMsg(), "item_buy_confirm(Large)");
  tapYes();
  settle();
  EXPECT_EQ(topMsg(), "shop_item_success");
  // The 100 coins held before plus the pack's 20000. The pack is turned into its contents during
  // the purchase, so none of it is left in the database.
  EXPECT_EQ(coins(), 20100);
  EXPECT_EQ(medals(), 0);
  EXPECT_EQ(stored(ItemDefine::COIN_PACK_L), 0);
  const auto sent = analytics();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent[0].find("buy_item_by_medal"), std::string::npos);
  const size_t kind = sent[0].find("\"key\":\"kind\",\"valueType\":1,\"valueNumber\":0,\"valueString\":\"shop_coinpack_l\"");
  const size_t amount = sent[0].find("\"key\":\"ammount\",\"valueType\":0,\"valueNumber\":400");
  ASSERT_NE(kind, std::string::npos) << sent[0];
  ASSERT_NE(amount, std::string::npos) << sent[0];
  // The order of the parameters inside the event is checked too, by comparing where they stand in
  // the text.
  EXPECT_LT(kind, amount);

  EXPECT_TRUE(reports_.empty()) << "nothing is reported before the alert closes";
  tapClose();
  settle();
  // The report names what the player received, 20000 coins, and not the pack that was on the card.
  // The money report comes first.
  EXPECT_EQ(reports_, (std::vector<std::string>{"money", "bought 0:0:20000"}));
}

TEST_F(ShopItemTabTest, ABadgeBoughtWithMedalsNamesItsBadgeBetweenKindAndAmount) {
  ShopItemNode* tab = openTab();
  tab->sendAnalyze(item(ItemDefine::MEDAL, 60), item(ItemDefine::BADGE, 5, "7"));
  // The same badge at a coin price sends nothing, which is why a single event is expected below.
  tab->sendAnalyze(item(ItemDefine::COIN, 60), item(ItemDefine::BADGE, 5, "7"));
  const auto sent = analytics();
  ASSERT_EQ(sent.size(), 1u);
  const size_t kind = sent[0].find("\"valueString\":\"shop_badge\"");
  const size_t badge = sent[0].find("\"key\":\"badgeId\",\"valueType\":1,\"valueNumber\":0,\"valueString\":\"7\"");
  const size_t amount = sent[0].find("\"key\":\"ammount\",\"valueType\":0,\"valueNumber\":60");
  ASSERT_NE(kind, std::string::npos) << sent[0];
  ASSERT_NE(badge, std::string::npos) << sent[0];
  ASSERT_NE(amount, std::string::npos) << sent[0];
  EXPECT_LT(kind, badge);
  EXPECT_LT(badge, amount);

  // Each sold type has its own fixed name in the analytics. A type without one, here the golden
  // place pack, gives "shop_unknown" instead of an empty text.
  const std::pair<ItemDefine::eITEM_TYPE, const char*> kinds[] = {
      {ItemDefine::FRIENDLY_BOOST, "shop_friendly_boost"},   {ItemDefine::GOODS_TICKET, "shop_goods_ticket"},
      {ItemDefine::COIN_PACK_S, "shop_coinpack_s"},          {ItemDefine::COIN_PACK_M, "shop_coinpack_m"},
      {ItemDefine::FRIENDLY_BOOST_SMALL, "shop_friendly_boost_small"},
      {ItemDefine::FRIENDLY_PACK_L, "shop_friendlypack_l"}, {ItemDefine::GOLDEN_MAX_PLUS, "shop_unknown"},
  };
  for (const auto& [type, name] : kinds) EXPECT_EQ(ShopItemNode::getAnalyzeKind(type), name);
}

TEST_F(ShopItemTabTest, NotEnoughIsToldBeforeAnythingIsSpentAndCoinPricesSendNothing) {
  master().shopVlist = {product("1", ItemDefine::COIN, 500, {item(ItemDefine::FRIENDLY_BOOST, 2)})};
  // One coin below the price. The click answers with the alert in place of the confirmation, so
  // nothing has been spent when it shows.
  store(ItemDefine::COIN, 499);
  ShopItemNode* tab = openTab();
  // Taken as a copy, so the second click does not depend on the tab's card list staying unchanged.
  const Shop bought = tab->getProductCards().front().first;
  tab->onClickBuy("Boost", bought);
  settle();
  EXPECT_EQ(topMsg(), "not_enough(Coin)");
  EXPECT_EQ(coins(), 499);
  tapClose();
  settle();

  // Exactly the price, stored while the tab is open: the click has to look at the current balance,
  // not at the one the cards were built with.
  store(ItemDefine::COIN, 500);
  const long long boosts = users().getItem(ItemDefine::FRIENDLY_BOOST).qty;
  tab->onClickBuy("Boost", bought);
  settle();
  tapYes();
  settle();
  tapClose();
  settle();
  EXPECT_EQ(coins(), 0);
  EXPECT_EQ(users().getItem(ItemDefine::FRIENDLY_BOOST).qty, boosts + 2);
  // The card on the screen shows the new owned count without the tab being opened again.
  EXPECT_EQ(tab->getProductCards().front().second->getData().nowQty, boosts + 2);
  EXPECT_TRUE(analytics().empty());
}

TEST_F(ShopItemTabTest, AFailureAfterTheSpendLeavesEverythingAsItWas) {
  master().shopVlist = {product("1", ItemDefine::MEDAL, 400, {item(ItemDefine::COIN_PACK_L, 1)})};
  // More than the price, so an undone spend (450) can be told from a completed one (50).
  store(ItemDefine::MEDAL, 450);
  store(ItemDefine::COIN, 100);
  ShopItemNode* tab = openTab();
  // The database turns read-only once the medals are spent, before the coins are granted.
  users().registEvent(ItemDefine::MEDAL, [](std::int64_t) {
    // With query_only set, SQLite refuses further writes on this connection, so the medal update
    // succeeds and the coin grant fails.
    if (sqlite3* db = SqliteManager::getInstance()->getDbIfOpen()) sqlite3_exec(db, "PRAGMA query_only = 1;", nullptr, nullptr, nullptr);
  });
  // Calls the purchase directly, without the balance check and the confirmation of onClickBuy.
  tab->onBuy(tab->getProductCards().front().first);
  // Takes the handler off again, so that later medal changes do not make the database read-only.
  users().removeAllEvent();
  settle();
  EXPECT_EQ(topMsg(), "shop_error");
  EXPECT_EQ(SqliteManager::getInstance()->getDbIfOpen(), nullptr) << "no transaction left open";
  EXPECT_EQ(stored(ItemDefine::MEDAL), 450);
  EXPECT_EQ(stored(ItemDefine::COIN), 100);
  EXPECT_EQ(stored(ItemDefine::COIN_PACK_L), 0);
  // The counts held in memory have to go back together with the stored ones; otherwise the screen
  // would show a spend that the database does not have.
  EXPECT_EQ(memory(ItemDefine::MEDAL), 450);
  EXPECT_EQ(memory(ItemDefine::COIN), 100);
  EXPECT_TRUE(analytics().empty());
  EXPECT_TRUE(reports_.empty());
}

TEST_F(ShopItemTabTest, TheGoldenPlacePackAddsToItsSettingAfterTheCommit) {
  master().shopVlist = {product("1", ItemDefine::COIN, 100, {item(ItemDefine::GOLDEN_MAX_PLUS, 2)})};
  store(ItemDefine::COIN, 100);
  settings().setInt(UserDefaultManager::GOLDEN_EXTRA_PLACES, 1);
  ShopItemNode* tab = openTab();
  tab->onBuy(tab->getProductCards().front().first);
  settle();
  tapClose();
  settle();
  // The 1 place already there plus the 2 bought. The places live in the settings, so the pack's
  // stored item count stays 0, yet the report still names the pack with its quantity.
  EXPECT_EQ(settings().getInt(UserDefaultManager::GOLDEN_EXTRA_PLACES), 3);
  EXPECT_EQ(stored(ItemDefine::GOLDEN_MAX_PLUS), 0);
  EXPECT_EQ(reports_, (std::vector<std::string>{"money", "bought 13:0:2"}));
}

TEST_F(ShopItemTabTest, TheRaffleSpendsItsCoinsAndGrantsEveryPrizeInOrder) {
  store(ItemDefine::COIN, 20000);
  const long long boosts = users().getItem(ItemDefine::FRIENDLY_BOOST).qty;
  ShopItemNode* tab = openTab();
  // Seeded after the tab is open, so random numbers used while building it cannot shift the
  // sequence. The expected prizes are worked out with the shop's own functions, and the same seed
  // is set again before the purchase so that it draws the same numbers. Anything else that drew a
  // random number in between would break the comparison.
  engine::Random::seed(3);
  std::vector<long long> expectedDraws = ShopRaffle::drawNumbers(master().raffleVlist, 2);
  const auto rewards =
      ShopRaffle::collectRewards(master().raffleVlist, ShopRaffle::selectPrizes(master().raffleVlist, expectedDraws));
  engine::Random::seed(3);

  tab->onClickBuyRaffle(2);
  settle();
  EXPECT_EQ(topMsg(), "raffle_exec_confirm(2)");
  tapYes();
  settle();
  EXPECT_EQ(topMsg(), ShopRaffle::makeResultText(rewards));
  long long coinsWon = 0, boostsWon = 0;
  // The conditional picks the variable to add to. Anything that is not a coin counts as a boost,
  // which holds for the prizes set up in SetUp.
  for (const Item& got : rewards) (got.type == ItemDefine::COIN ? coinsWon : boostsWon) += got.qty;
  // Two draws cost all 20000 coins, so what remains is exactly what was won.
  EXPECT_EQ(coins(), coinsWon);
  EXPECT_EQ(users().getItem(ItemDefine::FRIENDLY_BOOST).qty, boosts + boostsWon);
  tapClose();
  settle();
  // One report for each reward and one for the money. Here "money" comes last, whereas buying a
  // product reports it first.
  ASSERT_EQ(reports_.size(), rewards.size() + 1);
  EXPECT_EQ(reports_.back(), "money");
}

TEST_F(ShopItemTabTest, ARaffleShortOfCoinsSpendsNothing) {
  // One coin short of two draws, though enough for one: the check must use the price of all the
  // draws asked for, and it comes before the confirmation.
  store(ItemDefine::COIN, 19999);
  ShopItemNode* tab = openTab();
  tab->onClickBuyRaffle(2);
  settle();
  EXPECT_EQ(topMsg(), "not_enough(Coin)");
  EXPECT_EQ(coins(), 19999);
}

}  // namespace
