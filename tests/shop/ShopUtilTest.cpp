// The shop utilities: the go-to-shop confirmation and the store purchases' crediting; and the purchase
// path's spend of paid medals, whose grant waits for the server in a transaction of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SqliteManager.h"
#include "shop/ShopDialog.h"
#include "shop/ShopFixture.h"
#include "shop/ShopPurchase.h"
#include "shop/ShopTabBase.h"
#include "shop/ShopUtil.h"

namespace {

using shoptest::Item;
using shoptest::item;

class ShopUtilTest : public shoptest::ShopFixture {
 protected:
  // Searches the open dialogs by type and gives null when no shop is among them, so the same
  // helper proves that a shop opened and that it closed.
  static ShopDialog* openShop() {
    for (Dialog* dialog : dialogs()) {
      if (auto* shop = dynamic_cast<ShopDialog*>(dialog)) return shop;
    }
    return nullptr;
  }
};

// The first sentence names the missing item, and the second follows the shop type passed in.
// makeMsgAlert is the variant without an offer, so it ends after the first sentence.
TEST_F(ShopUtilTest, AMissingMedalOffersTheMedalShopAndAnythingElseTheItemShop) {
  EXPECT_EQ(ShopUtil::makeMsg(ItemDefine::MEDAL, "", ShopDialog::MEDAL), "not_enough(Medal)\n\ngo_to_medal_shop");
  EXPECT_EQ(ShopUtil::makeMsg(ItemDefine::COIN, "", ShopDialog::ITEM), "not_enough(Coin)\n\ngo_to_item_shop");
  EXPECT_EQ(ShopUtil::makeMsgAlert(ItemDefine::COIN, ""), "not_enough(Coin)");
}

// The shop opens from the end of the confirmation's hiding, so a test has to let the hiding run
// out before it looks for the shop.
TEST_F(ShopUtilTest, YesOpensTheShopOnceTheConfirmationHasHidden) {
  struct Case {
    ItemDefine::eITEM_TYPE missing;
    const char* text;
    ShopDialog::eSHOP_TYPE asked;
  };
  const Case cases[] = {
      {ItemDefine::MEDAL, "not_enough(Medal)\n\ngo_to_medal_shop", ShopDialog::MEDAL},
      {ItemDefine::COIN, "not_enough(Coin)\n\ngo_to_item_shop", ShopDialog::ITEM},
  };
  for (const Case& c : cases) {
    std::vector<std::string> bought;
    ShopUtil::startConfirmToGo(c.missing, "", [&bought](const Item& got) { bought.push_back(got.id); });
    settle();
    EXPECT_EQ(topMsg(), c.text);
    tapYes();
    // The first call lets the confirmation go, and the second gives the shop opened by that time
    // to come up.
    settle();
    settle();
    ShopDialog* shop = openShop();
    ASSERT_NE(shop, nullptr);
    // The requested type is kept as asked even when a different tab is the one shown.
    EXPECT_EQ(shop->getInitType(), c.asked);
    // Medals ask for the medal tab, which the dialog does not hold: the item tab opens.
    EXPECT_TRUE(shop->getTabMap().at(ShopDialog::ITEM)->isActive());
    EXPECT_FALSE(shop->getTabMap().at(ShopDialog::GACHA)->isActive());
    // Closing the shop leaves the next row with no old shop dialog that openShop() could find.
    pressBack();
    settle();
    EXPECT_EQ(openShop(), nullptr);
  }
}

// A null callback is accepted here, since declining leads to no purchase to report.
TEST_F(ShopUtilTest, NoOpensNothing) {
  ShopUtil::startConfirmToGo(ItemDefine::COIN, "", nullptr);
  settle();
  tapNo();
  settle();
  EXPECT_TRUE(dialogs().empty());
}

// From a balance of 10, 500 paid and 50 bonus medals give 560, while the callback gets the
// credited 550 and not the new balance.
TEST_F(ShopUtilTest, AStorePurchaseCreditsThePaidMedalsTheRecordLacksWithItsBonus) {
  struct Case {
    int paid;
    int bonus;
  };
  for (const Case& c : {Case{500, 50}, Case{500, 0}}) {
    // Set again for each row, so the second total is 510 and doesn't build on the first.
    store(ItemDefine::MEDAL, 10);
    std::vector<long long> reported;
    ShopUtil::boughtMedal(c.paid, c.bonus, [&reported](const Item& got) {
      EXPECT_EQ(got.type, ItemDefine::MEDAL);
      EXPECT_EQ(got.id, "");
      reported.push_back(got.qty);
    });
    deliver();
    settle();
    // The touch mask has to be gone once the alert is up, or the player couldn't close it.
    EXPECT_EQ(MaskManager::getInstance().getSkeltonMaskCount(), 0);
    EXPECT_EQ(topMsg(), "shop_success");
    EXPECT_EQ(medals(), 10 + c.paid + c.bonus);
    EXPECT_EQ(stored(ItemDefine::MEDAL), 10 + c.paid + c.bonus);
    // The credit is already stored at this point, but the caller hears of it only after the alert
    // is closed. Code that refreshes a screen from the callback therefore runs after the player's
    // tap.
    EXPECT_TRUE(reported.empty());
    tapClose();
    settle();
    EXPECT_EQ(reported, std::vector<long long>{c.paid + c.bonus});
  }
}

// Two rewards give three reported entries, because the medal entry is put in front even with
// quantity 0. Callers can rely on the first entry being medals.
TEST_F(ShopUtilTest, APackReportsItsMedalEntryFirstEvenAtZero) {
  ShopStore pack;
  pack.id = "pack_1";
  pack.medal_qty = 0;
  pack.is_limit_pack = true;
  pack.reward_vlist = {item(ItemDefine::COIN, 5000), item(ItemDefine::FRIENDLY_BOOST, 2)};
  master().shopStoreVlist = {pack};
  store(ItemDefine::COIN, 0);
  std::vector<Item> reported;
  ShopUtil::boughtLimitPack("pack_1", [&reported](const std::vector<Item>& got) { reported = got; });
  deliver();
  settle();
  EXPECT_EQ(coins(), 5000);
  // The bought mark is set before the alert is closed, so it doesn't depend on the player's tap.
  EXPECT_TRUE(settings().getBool(UserDefaultManager::MEDAL_PACK_BOUGHT, "pack_1"));
  tapClose();
  settle();
  ASSERT_EQ(reported.size(), 3u);
  EXPECT_EQ(reported[0].type, ItemDefine::MEDAL);
  EXPECT_EQ(reported[0].qty, 0);
  EXPECT_EQ(reported[1].type, ItemDefine::COIN);
  EXPECT_EQ(reported[2].type, ItemDefine::FRIENDLY_BOOST);
}

TEST_F(ShopUtilTest, AnUnknownPackIsReportedNotThrown) {
  // The list starts with one entry on purpose. Finding it empty at the end proves that the
  // callback ran with an empty list, which an initially empty list could not show.
  std::vector<Item> reported{item(ItemDefine::COIN, 1)};
  ShopUtil::boughtLimitPack("none", [&reported](const std::vector<Item>& got) { reported = got; });
  settle();
  EXPECT_EQ(topMsg(), "shop_error");
  tapClose();
  settle();
  EXPECT_TRUE(reported.empty());
  EXPECT_FALSE(settings().getBool(UserDefaultManager::MEDAL_PACK_BOUGHT, "none"));
}

// The 300 paid medals cover the price of 250, so the spend goes to the server and buy() returns
// before there is a result. The grant runs when the answer is delivered.
TEST_F(ShopUtilTest, PaidMedalsGrantInTheirOwnTransactionWhenTheServerAnswers) {
  store(ItemDefine::MEDAL, 0);
  users().user.paidMedal = 300;
  const long long boosts = users().getItem(ItemDefine::FRIENDLY_BOOST).qty;
  std::vector<ShopPurchase::eRESULT> results;
  ShopPurchase::buy(
      item(ItemDefine::MEDAL, 250), [] { return ShopPurchase::grantItem(item(ItemDefine::FRIENDLY_BOOST, 1)); },
      [&results](ShopPurchase::eRESULT result, const ShopPurchase::Items&) { results.push_back(result); });
  // Nothing waits inside a transaction for the server.
  EXPECT_EQ(SqliteManager::getInstance()->getDbIfOpen(), nullptr);
  // Before the answer neither the result callback nor the grant has run, so the stored boosts are
  // unchanged.
  EXPECT_TRUE(results.empty());
  EXPECT_EQ(stored(ItemDefine::FRIENDLY_BOOST), boosts);
  deliver();
  EXPECT_EQ(results, std::vector<ShopPurchase::eRESULT>{ShopPurchase::DONE});
  EXPECT_EQ(stored(ItemDefine::FRIENDLY_BOOST), boosts + 1);
  // The transaction opened for the grant is closed again by the time the result is in.
  EXPECT_EQ(SqliteManager::getInstance()->getDbIfOpen(), nullptr);
}

// With 99 coins against a price of 100 the result comes at once, without a delivery. The grant
// function is not called at all, so there is nothing to roll back.
TEST_F(ShopUtilTest, AShortBalanceSpendsNothing) {
  store(ItemDefine::COIN, 99);
  bool granted = false;
  std::vector<ShopPurchase::eRESULT> results;
  ShopPurchase::buy(
      item(ItemDefine::COIN, 100),
      [&granted] {
        granted = true;
        return ShopPurchase::Items();
      },
      [&results](ShopPurchase::eRESULT result, const ShopPurchase::Items&) { results.push_back(result); });
  EXPECT_EQ(results, std::vector<ShopPurchase::eRESULT>{ShopPurchase::NOT_ENOUGH});
  EXPECT_FALSE(granted);
  EXPECT_EQ(stored(ItemDefine::COIN), 99);
}

}  // namespace
