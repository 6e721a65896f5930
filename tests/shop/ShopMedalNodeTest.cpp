// The medal tab through the simulated store: the cards and their order, and one row per purchase outcome,
// including an answer that arrives after the tab is gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "host/BillingStore.h"
#include "platform/Billing.h"
#include "platform/BillingManager.h"
#include "shop/ShopFixture.h"
#include "shop/ShopMedalNode.h"
#include "shop/ShopProductsNode.h"

namespace {

using host::BillingStore;
using shoptest::Item;
using shoptest::item;

// Rewards are what make a record a limited pack here. A record without them is a plain medal
// product, whose amount is medal_qty plus medal_service.
ShopStore storeRecord(const std::string& id, int qty, int bonus, int order, std::vector<Item> rewards = {}) {
  ShopStore s;
  s.id = id;
  s.medal_qty = qty;
  s.medal_service = bonus;
  s.disp_order = order;
  s.is_limit_pack = !rewards.empty();
  s.reward_vlist = std::move(rewards);
  return s;
}

// The store, the billing manager and the billing layer are process-wide, so set-up and tear-down
// both reset them. Tests read the outcome from three places: the balances, the purchases the store
// recorded, and reports_, which logs the tab's events in order.
class ShopMedalNodeTest : public shoptest::ShopFixture {
 protected:
  void SetUp() override {
    ShopFixture::SetUp();
    shop().reset();
    shop().install(host::JavaHost::getInstance());
    BillingManager::getInstance().reset();
    Billing::reset();
    // The pack has display order 1, so it leads the list until it is disabled.
    master().shopStoreVlist = {storeRecord("starter_pack", 300, 0, 1, {item(ItemDefine::FRIENDLY_BOOST, 3)}),
                               storeRecord("medal_550", 500, 50, 2), storeRecord("medal_100", 100, 0, 3)};
    // The products are handed over in an order that differs from the records' display order. An
    // order of cards that matches the records therefore can't come from the store's list.
    shop().setProducts({product("medal_100"), product("medal_550"), product("starter_pack")});
    MsgData::MsgMap map = MsgManager::getInstance().getMsgMap();
    // Each key maps to itself as its text, so a test can compare the alert with the key.
    map["shop_error_network"] = Msg{"shop_error_network", "shop_error_network"};
    MsgManager::getInstance().setMsgMap(map);
  }
  void TearDown() override {
    // The tab is released before the billing singletons are reset and before the base class tears
    // down its own state.
    tab_.reset();
    BillingManager::getInstance().reset();
    Billing::reset();
    shop().reset();
    ShopFixture::TearDown();
  }

  static BillingStore& shop() { return BillingStore::getInstance(); }
  static BillingInfo product(const std::string& id) { return BillingInfo{id, id + " title", id + " text", "¥" + id}; }

  // The cards depend on the store's answer, so the tab is activated first and the answer is then
  // delivered and settled. The returned pointer stays valid while tab_ holds its reference.
  ShopMedalNode* openTab() {
    ShopTabBase::BaseEvents events;
    events.onMoneyChanged = [this] { reports_.push_back("money"); };
    // Logged as "type:quantity", so "bought 1:550" means 550 of item type 1, the medals.
    events.onBought = [this](const Item& got) {
      reports_.push_back("bought " + std::to_string(got.type) + ":" + std::to_string(got.qty));
    };
    tab_ = ShopMedalNode::create(events);
    director()->getRunningScene()->addChild(tab_.get());
    tab_->setActive(true);
    deliver();
    settle();
    return tab_.get();
  }
  static std::vector<std::string> order(ShopMedalNode* tab) {
    std::vector<std::string> ids;
    for (ShopProductsNode* card : tab->getOrderedCards()) ids.push_back(card->getData().id);
    return ids;
  }
  // Buys through the store and lets every answer and alert arrive; the success alert is closed.
  void buy(ShopMedalNode* tab, const std::string& id) {
    tab->purchase(id);
    // Two rounds are run because handling the first answer can start further work that needs its
    // own delivery. Nothing is tapped here: an alert stays up for the caller to read with topMsg()
    // and then close.
    deliver();
    settle();
    deliver();
    settle();
  }
  // Narrows the recorded analytics calls to medal purchases, so other events sent while the tab is
  // open don't disturb the counts.
  static std::vector<std::string> medalBuys() {
    std::vector<std::string> out;
    for (const std::string& call : javaCalls("analyzeEvent")) {
      if (call.find("shop_medal_buy") != std::string::npos) out.push_back(call);
    }
    return out;
  }

  // Owning the tab here lets a test take it out of the scene and decide itself when the last
  // reference of the fixture goes.
  engine::RefPtr<ShopMedalNode> tab_;
  std::vector<std::string> reports_;
};

// The pack is marked as bought before the tab opens, so its card is disabled and moves behind the
// two enabled ones although its display order is 1. A medal card shows paid plus bonus medals, 500
// + 50 = 550, while a pack shows quantity 1 and not its 300 medals.
TEST_F(ShopMedalNodeTest, CardsShowTheStoresTextsAndComeEnabledFirstThenByDisplayOrder) {
  settings().setBool(UserDefaultManager::MEDAL_PACK_BOUGHT, "starter_pack", true);
  ShopMedalNode* tab = openTab();
  EXPECT_EQ(order(tab), (std::vector<std::string>{"medal_550", "medal_100", "starter_pack"}));
  const ShopProductsNode::Data& medals = tab->getCards().at("medal_550")->getData();
  EXPECT_EQ(medals.qty, 550);
  EXPECT_EQ(medals.imagePath, "image/common/item/medal.png");
  EXPECT_EQ(medals.name, "medal_550 title");
  EXPECT_EQ(medals.priceText, "¥medal_550");
  EXPECT_EQ(medals.priceType, ItemDefine::NONE);
  const ShopProductsNode::Data& pack = tab->getCards().at("starter_pack")->getData();
  EXPECT_EQ(pack.qty, 1);
  EXPECT_EQ(pack.imagePath, "image/common/item/item_starter_pack.png");
  EXPECT_TRUE(pack.disabled);
}

// Details that can't be parsed leave the card map empty, and opening the tab still completes.
TEST_F(ShopMedalNodeTest, DetailsThatAreNotJsonGiveNoCards) {
  shop().setDetailsGarbage(true);
  EXPECT_TRUE(openTab()->getCards().empty());
}

// Each row runs a whole purchase on a new tab. Only the bought row credits medals, sends an
// analytics event and reports to the owner. The error row differs from the network error in that
// closing its alert asks the store again, which is recorded as "retry".
TEST_F(ShopMedalNodeTest, EachPurchaseOutcome) {
  struct Case {
    const char* what;
    BillingStore::Outcome outcome;
    const char* product;
    long long medals;  // after
    std::string alert;  // shown after the purchase; empty: none
    std::vector<std::string> purchases;
  };
  const std::vector<Case> cases = {
      {"bought medals", BillingStore::Outcome::BOUGHT, "medal_550", 550, "shop_success", {"medal_550"}},
      {"cancelled", BillingStore::Outcome::CANCELLED, "medal_550", 0, "", {"medal_550"}},
      {"network error", BillingStore::Outcome::NETWORK_ERROR, "medal_550", 0, "shop_error_network", {"medal_550"}},
      {"error", BillingStore::Outcome::ERROR, "medal_550", 0, "shop_error", {"medal_550", "retry"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The balance and the store outlive a row, so both are put back to their start. Otherwise the
    // absolute medal count and the purchase list would carry over from the row before.
    store(ItemDefine::MEDAL, 0);
    shop().reset();
    shop().install(host::JavaHost::getInstance());
    shop().setProducts({product("medal_100"), product("medal_550"), product("starter_pack")});
    shop().setOutcome(c.outcome);
    // Calls recorded in earlier rows would otherwise count towards this row's medal events.
    host::JavaHost::getInstance().clearCalls();
    reports_.clear();
    ShopMedalNode* tab = openTab();
    buy(tab, c.product);
    EXPECT_EQ(topMsg(), c.alert);
    EXPECT_EQ(medals(), c.medals);
    // The alert has to be closed before the purchases and reports are checked, since the retry and
    // the tab's callbacks follow the closing. The second round lets the store's answer to a retry
    // arrive.
    if (!c.alert.empty()) {
      tapClose();
      settle();
      deliver();
      settle();
    }
    EXPECT_EQ(shop().getPurchases(), c.purchases);
    const bool bought = c.outcome == BillingStore::Outcome::BOUGHT;
    EXPECT_EQ(medalBuys().size(), bought ? 1u : 0u);
    if (bought) {
      EXPECT_NE(medalBuys()[0].find("\"key\":\"productId\",\"valueType\":1,\"valueNumber\":0,\"valueString\":\"medal_550\""),
                std::string::npos)
          << medalBuys()[0];
      // The money refresh comes before the bought report, and the report holds paid and bonus
      // medals in one sum, 500 + 50.
      EXPECT_EQ(reports_, (std::vector<std::string>{"money", "bought 1:550"}));
    } else {
      EXPECT_TRUE(reports_.empty());
    }
    // The error's retry is answered with an error again; its alert is closed too.
    while (!dialogs().empty()) {
      tapClose();
      settle();
      deliver();
      settle();
      // With the outcome still set to an error, each closed alert leads to another retry and
      // another alert. The limit on recorded purchases ends a loop that would otherwise go on.
      if (shop().getPurchases().size() > 3) break;
    }
    // Both the scene's reference and the fixture's are dropped, so the next row can't receive
    // events from this tab.
    tab_->removeFromParent();
    tab_.reset();
    BillingManager::getInstance().reset();
  }
}

// A pack reports one entry per thing granted, medals first and then its rewards, but sends a
// single analytics event. Its card is disabled in the open tab, while the new order shows once a
// tab is built again.
TEST_F(ShopMedalNodeTest, ABoughtPackGrantsItsRewardsIsDisabledAtOnceAndSortsLastNextTime) {
  store(ItemDefine::MEDAL, 0);
  ShopMedalNode* tab = openTab();
  EXPECT_EQ(order(tab), (std::vector<std::string>{"starter_pack", "medal_550", "medal_100"}));
  // The count is taken beforehand and compared as a difference, so the test doesn't depend on how
  // many boosts the fixture starts with.
  const long long boosts = users().getNowCount(ItemDefine::FRIENDLY_BOOST);
  buy(tab, "starter_pack");
  EXPECT_EQ(topMsg(), "shop_success");
  tapClose();
  settle();
  EXPECT_EQ(users().getNowCount(ItemDefine::FRIENDLY_BOOST), boosts + 3);
  EXPECT_EQ(medals(), 300);
  EXPECT_TRUE(settings().getBool(UserDefaultManager::MEDAL_PACK_BOUGHT, "starter_pack"));
  EXPECT_TRUE(tab->getCards().at("starter_pack")->getData().disabled);
  EXPECT_EQ(reports_, (std::vector<std::string>{"money", "bought 1:300", "bought 3:3"}));
  EXPECT_EQ(medalBuys().size(), 1u);

  tab_->removeFromParent();
  tab_.reset();
  EXPECT_EQ(order(openTab()), (std::vector<std::string>{"medal_550", "medal_100", "starter_pack"}));
}

// The tab is gone before the first answer is delivered, yet the medals, the success alert and the
// analytics event still arrive. Crediting must therefore not depend on the tab being alive, while
// the callbacks that refresh the screen must be dropped.
TEST_F(ShopMedalNodeTest, AnAnswerAfterTheTabWasRemovedStillCreditsTheMedals) {
  store(ItemDefine::MEDAL, 0);
  ShopMedalNode* tab = openTab();
  tab->purchase("medal_550");
  tab_->removeFromParent();
  tab_.reset();
  deliver();
  settle();
  deliver();
  settle();
  EXPECT_EQ(topMsg(), "shop_success");
  EXPECT_EQ(medals(), 550);
  tapClose();
  settle();
  EXPECT_EQ(medalBuys().size(), 1u);
  EXPECT_TRUE(reports_.empty()) << "the tab's own refreshes are skipped";
}

TEST_F(ShopMedalNodeTest, AGrantThatFailsAfterTheStoreChargedIsHandledAsAStoreError) {
  store(ItemDefine::MEDAL, 0);
  ShopMedalNode* tab = openTab();
  // Every write of the grant fails from here on.
  sql("drop table item_user;");
  // The store itself answers with a success, so its list shows one charged purchase, and the
  // failure arises only when the medals are written.
  buy(tab, "medal_550");
  EXPECT_EQ(topMsg(), "shop_error");
  EXPECT_EQ(shop().getPurchases(), std::vector<std::string>{"medal_550"});
  tapClose();
  settle();
  deliver();
  // Closing the alert has started a retry. It is the delivered answer to that retry that the
  // purchase list below reflects.
  settle();
  EXPECT_EQ(shop().getPurchases(), (std::vector<std::string>{"medal_550", "retry"})) << "the close asks the store again";
  EXPECT_TRUE(medalBuys().empty()) << "nothing is reported for a grant that did not happen";
  EXPECT_TRUE(reports_.empty());
}

}  // namespace
