// The goods tab and the goods detail dialog: which goods are listed, buying (with the servants a goods
// attracts), putting and replacing with their prices and rewards, the level-up and its spend, and the
// controller raising the servants' odds by the goods level.
#include <gtest/gtest.h>

#include "data/GoodsUserData.h"
#include "data/HouseUserData.h"
#include "data/ServantUserData.h"
#include "data/SqliteManager.h"
#include "data/UserManager.h"
#include "engine/2d/Label.h"
#include "host/JavaHost.h"
#include "platform/MsgManager.h"
#include "scene/house/HouseController.h"
#include "scene/house/HouseGoodsDetailDialog.h"
#include "scene/house/HouseGoodsList.h"
#include "scene/house/HouseGoodsShelfItem.h"
#include "scene/house/HouseParam.h"
#include "scene/house/HouseServant.h"
#include "shop/ItemUseDialog.h"
#include "shop/ShopUtil.h"
#include "support/HouseTest.h"
#include "engine/testing/TestDriver.h"
#include "ui/AlertDialog.h"
#include "ui/BuyButton.h"
#include "ui/ConfirmDialog.h"
#include "ui/LevelNowParts.h"
#include "ui/LevelUpParts.h"
#include "ui/TouchSprite.h"
#include "util/DateUtil.h"
#include "util/GameClock.h"

namespace {

using house::HouseGoodsList;

// This is the shared instance, not a copy: what a test writes here is what the list, the dialogs
// and the controller read.
MasterCacheManager& master() { return *MasterCacheManager::getInstance(); }

ItemDefine::ItemInfo item(ItemDefine::eITEM_TYPE type, const std::string& id, std::int64_t qty) {
  ItemDefine::ItemInfo info;
  info.type = type;
  info.id = id;
  info.qty = qty;
  return info;
}

// Many expected numbers below rest on these values: a put reward of 20, a base of 2 tickets, 5
// medals for each started hour and an effect of 3600 seconds. Changing one here means working
// those tests out again.
Goods goods(const std::string& id, ItemDefine::eITEM_TYPE priceType, int price) {
  Goods g;
  g.id = id;
  g.price = price;
  g.price_type = priceType;
  g.effect_sec = 3600;
  g.need_ticket_base_qty = 2;
  g.house_motion_id = "7";
  g.remove_medal_coefficient = 5;
  g.put_reward = item(ItemDefine::FRIENDLY, "", 20);
  return g;
}

// The event is open from a minute ago until an hour from now. An empty goods id gives an open
// event that features no goods.
GameEvent openEvent(const std::string& id, const std::string& goodsId) {
  GameEvent event;
  event.id = id;
  event.from = DateUtil::getTm(GameClock::nowSeconds() - 60);
  event.to = DateUtil::getTm(GameClock::nowSeconds() + 3600);
  if (!goodsId.empty()) event.goods_map[goodsId] = GameEventGoods{goodsId, {}};
  return event;
}

// The fixture shows the goods tab on the controller's own param(), so stored rows and param() have
// to agree: the helpers write the database first and then reload. Tests prepare goods, counts and
// events, call build(), and read the callbacks' records in bought_, puts_, ended_, albums_ and
// leveled_.
class HouseGoodsListTest : public housetest::HouseTest {
 protected:
  void SetUp() override {
    HouseTest::SetUp();
    settle();
    master().gameEventVlist.clear();
    master().goodsVlist = {goods("1", ItemDefine::COIN, 500), goods("3", ItemDefine::MEDAL, 100)};
    // The room starts without goods. The finish time lies in the past and not at now, because
    // goods that end exactly now still count as in the room.
    HouseUserData::updateHouseActive(HOUSE_ACTIVE_GOODS, "0", DateUtil::getTm(GameClock::nowSeconds() - 10));
    param().loadActive();
    // The boost is ended as well, so put rewards are not multiplied unless a test sets it running.
    param().activeMap[HOUSE_ACTIVE_FRIENDLY_BOOST].finish_time = DateUtil::getTm(GameClock::nowSeconds() - 10);
  }

  // Each call adds another list to the root node and points list_ at it. A test that builds
  // repeatedly has to remove the earlier list itself.
  HouseGoodsList* build() {
    HouseGoodsList::Events events;
    events.onBuyGoods = [this] { ++bought_; };
    events.onPutGoods = [this](const std::string& id, std::int64_t qty) { puts_.emplace_back(id, qty); };
    events.onEndGoodsEffect = [this] { ++ended_; };
    events.onGetAlbum = [this] { ++albums_; };
    events.onLevelUpGoods = [this](const std::string& id) { leveled_.push_back(id); };
    list_ = HouseGoodsList::create(&param(), HouseGoodsList::Data(), events);
    param().rootNode->addChild(list_, 26);
    list_->setActive(true);
    return list_;
  }

  static void own(const std::string& id, int level) {
    GoodsUserData::insertGoodsUser(id, level, 0);
    // The insert reaches only the database; without the reload param() would not know the goods or
    // their level.
    param().loadGoods();
  }
  static void setCount(ItemDefine::eITEM_TYPE type, std::int64_t n) {
    // The count is moved by the difference through the ordinary gain and use calls: going from 300
    // to 1000 gains 700. A type that throws starts from zero, and a count that already fits is
    // left alone.
    UserManager* users = UserManager::getInstance();
    std::int64_t now = 0;
    try {
      now = users->getNowCount(type);
    } catch (...) {
    }
    if (n > now) users->gainItem(item(type, "", n - now));
    if (n < now) users->useItem(item(type, "", now - n), [] {});
  }
  static std::int64_t count(ItemDefine::eITEM_TYPE type) { return UserManager::getInstance()->getNowCount(type); }
  static void putInRoom(const std::string& id, long secondsLeft) {
    HouseUserData::updateHouseActive(HOUSE_ACTIVE_GOODS, id, DateUtil::getTm(GameClock::nowSeconds() + secondsLeft));
    param().loadActive();
  }
  static std::string analytics() {
    std::string all;
    for (const auto& call : host::JavaHost::getInstance().callsTo("analyzeEvent")) {
      // The separator keeps the end of one argument from joining the next into a text that was
      // never sent. Calls pile up until clearCalls(), so a test clears them before the step it
      // looks at.
      for (const auto& arg : call.args) all += arg.toString() + "|";
    }
    return all;
  }

  // Taps the last button of the dialog on top (its yes or OK).
  void answerYes() {
    frame(30);
    // These checks leave this helper only, and the calling test goes on. They keep back() from
    // being called on an empty list. The frames around the tap give the dialog time to open and
    // close.
    ASSERT_FALSE(openDialogs().empty());
    std::vector<TouchSprite*> buttons = touchSprites(openDialogs().back());
    ASSERT_FALSE(buttons.empty());
    tapSprite(buttons.back());
    frame(30);
  }

  std::vector<std::string> listedIds() const {
    std::vector<std::string> ids;
    for (const house::HouseGoodsShelfItem* card : list_->getItems()) ids.push_back(card->getGoodsId());
    return ids;
  }

  HouseGoodsList* list_ = nullptr;
  int bought_ = 0;
  int ended_ = 0;
  int albums_ = 0;
  std::vector<std::pair<std::string, std::int64_t>> puts_;
  std::vector<std::string> leveled_;
};

// Goods "6" is featured by the second event in one case, and that is not enough: only the first
// open event is asked. The events are set before build() because the cards are made there.
TEST_F(HouseGoodsListTest, AnEventOnlyGoodsIsListedOnlyWhileTheFirstOpenEventFeaturesIt) {
  Goods only = goods("6", ItemDefine::COIN, 100);
  only.is_event_only = true;
  master().goodsVlist.push_back(only);
  struct Case {
    const char* name;
    std::vector<GameEvent> events;
    bool listed;
  };
  const Case cases[] = {
      {"no open event", {}, false},
      {"only the second open event", {openEvent("1", ""), openEvent("2", "6")}, false},
      {"the first open event", {openEvent("1", "6"), openEvent("2", "")}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    master().gameEventVlist = c.events;
    build();
    const std::vector<std::string> ids = listedIds();
    EXPECT_EQ(std::find(ids.begin(), ids.end(), "6") != ids.end(), c.listed);
    // The first card keeps its place whether or not the event goods is listed.
    EXPECT_EQ(list_->getItems().front()->getPosition(), engine::Vec2(125, 315));
    // Taken out so that the next case does not stack its list on this one.
    list_->removeFromParent();
  }
}

TEST_F(HouseGoodsListTest, AGoodsThatLeftItsEventSaysSoAndTheListIsRebuilt) {
  Goods only = goods("6", ItemDefine::COIN, 100);
  only.is_event_only = true;
  master().goodsVlist = {only, goods("1", ItemDefine::COIN, 500)};
  master().gameEventVlist = {openEvent("1", "6")};
  // The coins cover the price of 100, so a lack of money cannot be why the purchase is refused.
  setCount(ItemDefine::COIN, 1000);
  build();
  ASSERT_EQ(listedIds(), (std::vector<std::string>{"6", "1"}));
  // The event closes after the cards were made, so the card for "6" is still there to be tapped.
  // The purchase has to look at the events again.
  master().gameEventVlist.clear();
  house::HouseGoodsShelfItem* card = list_->getItems().front();
  // The button's position is relative to its card, while a tap needs world coordinates. The card
  // is used only up to here, since the list is rebuilt afterwards.
  engine::TestDriver::tap(card->convertToWorldSpace(card->getBuyButton()->getPosition()));
  frame(30);
  ASSERT_FALSE(openDialogs().empty());
  auto* alert = dynamic_cast<AlertDialog*>(openDialogs().back());
  ASSERT_NE(alert, nullptr);
  settle();
  EXPECT_FALSE(param().isHaveGoods("6"));
  EXPECT_EQ(listedIds(), std::vector<std::string>{"1"});
  EXPECT_TRUE(list_->getContainer()->isVisible());
}

TEST_F(HouseGoodsListTest, TheReplacementCostsTheCoefficientPerStartedHourLeft) {
  own("1", 1);
  build();
  struct Case {
    long left;
    std::int64_t price;
  };
  // The prices follow 5 × (left / 3600 + 1) in whole numbers. 3599 seconds give 5, exactly 3600
  // already give 10, and 7201 give 15. Even with no time left one hour is charged.
  const Case cases[] = {{59 * 60, 5}, {3599, 5}, {3600, 10}, {0, 5}, {2 * 3600 + 1, 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left);
    putInRoom("1", c.left);
    EXPECT_EQ(list_->getReplacePrice(), c.price);
  }
  // Goods whose time ends exactly now still count as in the room.
  putInRoom("1", 0);
  list_->putGoods(master().getGoodsMast("1"));
  frame(30);
  auto* dialog = dynamic_cast<ItemUseDialog*>(openDialogs().back());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getMsgLabel()->getString(), MsgManager::getInstance().getMsg("goods_active_now"));
}

TEST_F(HouseGoodsListTest, AReplacementSpendsItsMedalsWithThePutAndEndsTheOldGoodsFirst) {
  own("1", 1);
  own("3", 1);
  // Half an hour is one started hour, so the replacement costs 5 of the 50 medals. ended_ shows
  // that the goods in the room were ended, and puts_ that exactly one put followed.
  putInRoom("3", 30 * 60);
  setCount(ItemDefine::MEDAL, 50);
  build();
  host::JavaHost::getInstance().clearCalls();
  list_->putGoods(master().getGoodsMast("1"));
  answerYes();
  EXPECT_EQ(count(ItemDefine::MEDAL), 45);
  EXPECT_EQ(ended_, 1);
  ASSERT_EQ(puts_.size(), 1u);
  EXPECT_EQ(param().getActive(HOUSE_ACTIVE_GOODS).id, "1");
  EXPECT_NE(analytics().find("goods_replace"), std::string::npos);
}

TEST_F(HouseGoodsListTest, AMedalBuySendsItsEventAndACoinBuyNone) {
  struct Case {
    const char* id;
    bool sent;
  };
  const Case cases[] = {{"1", false}, {"3", true}};
  setCount(ItemDefine::COIN, 1000);
  setCount(ItemDefine::MEDAL, 1000);
  build();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Cleared for each case, otherwise the events of an earlier purchase would be searched again.
    host::JavaHost::getInstance().clearCalls();
    list_->buyGoods(master().getGoodsMast(c.id));
    answerYes();
    // The list is shared by both cases, so the first purchase has to be finished before the next
    // dialog opens; answerYes() takes whichever is on top. bought_ therefore adds up to 2.
    settle();
    EXPECT_TRUE(param().isHaveGoods(c.id));
    const std::string sent = analytics();
    EXPECT_EQ(sent.find("buy_item_by_medal") != std::string::npos, c.sent) << sent;
    if (c.sent) {
      EXPECT_NE(sent.find("\"valueString\":\"goods\""), std::string::npos) << sent;
    }
  }
  EXPECT_EQ(bought_, 2);
}

TEST_F(HouseGoodsListTest, BuyingGoodsGrantsEveryAttractedServantThePlayerLacks) {
  Goods g = goods("1", ItemDefine::COIN, 500);
  g.servant_up_specific_list = {GoodsServantUpSpecific{"4", 10}, GoodsServantUpSpecific{"5", 10}};
  master().goodsVlist = {g};
  // The player must lack both servants at the start, or finding them afterwards would prove
  // nothing.
  ASSERT_EQ(param().servantUserMap.count("4"), 0u);
  ASSERT_EQ(param().servantUserMap.count("5"), 0u);
  // Exactly the price, so a balance that just covers the goods is enough.
  setCount(ItemDefine::COIN, 500);
  build();
  list_->buyGoods(g);
  answerYes();
  EXPECT_EQ(param().servantUserMap.count("4"), 1u);
  EXPECT_EQ(param().servantUserMap.count("5"), 1u);
  // The servant is looked up in the database too, since the map in param() alone would not show
  // that the grant was stored.
  EXPECT_TRUE(ServantUserData::selectServantUserMap().count("5"));
  EXPECT_TRUE(param().isHaveGoods("1"));
  // Bought goods are put at once.
  ASSERT_EQ(puts_.size(), 1u);
  EXPECT_EQ(puts_[0].first, "1");
}

TEST_F(HouseGoodsListTest, APutGrantsTheRewardAtTheLevelTimesTheBoostAndTheMotionOnce) {
  own("1", 3);  // friendly_up_rate 1.4
  HouseActive boost;
  boost.type = HOUSE_ACTIVE_FRIENDLY_BOOST;
  boost.finish_time = DateUtil::getTm(GameClock::nowSeconds() + 600);
  param().activeMap[HOUSE_ACTIVE_FRIENDLY_BOOST] = boost;
  master().house.friendly_boost_rate = 2;
  // The motion is taken away so that the put has it to grant again; the checks of albums_ and of
  // the motion map rest on this.
  param().houseMotionUserMap.erase("7");
  const std::int64_t before = count(ItemDefine::FRIENDLY);
  build();
  // This runs the put directly, with no dialog to answer.
  list_->putGoodsExecute(master().getGoodsMast("1"));
  ASSERT_EQ(puts_.size(), 1u);
  EXPECT_EQ(puts_[0].second, 56);  // 20 × 1.4 = 28, boosted twice
  EXPECT_EQ(count(ItemDefine::FRIENDLY) - before, 56);
  EXPECT_EQ(GoodsUserData::selectGoodsUser("1").give_count, 1);
  EXPECT_EQ(param().getActive(HOUSE_ACTIVE_GOODS).id, "1");
  // The finish time is now plus the goods' effect_sec of 3600.
  EXPECT_EQ(DateUtil::getDiffSec(param().getActive(HOUSE_ACTIVE_GOODS).finish_time), 3600);
  EXPECT_EQ(albums_, 1);
  EXPECT_EQ(param().houseMotionUserMap.count("7"), 1u);
}

TEST_F(HouseGoodsListTest, AGoodsLevelWithoutARecordIsRefusedBeforeAnythingIsSpent) {
  // No goods level record exists for 99, so neither the reward rate nor the next level's tickets
  // can be looked up. The put stops before it counts or reports anything, and the dialog hides its
  // level-up part.
  own("1", 99);
  build();
  clearLog();
  list_->putGoodsExecute(master().getGoodsMast("1"));
  EXPECT_TRUE(puts_.empty());
  EXPECT_EQ(GoodsUserData::selectGoodsUser("1").give_count, 0);
  EXPECT_EQ(logLines("goods \"1\" has level 99 without a goods level record").size(), 1u);
  list_->getDetailDialog()->changeGoods("1");
  EXPECT_FALSE(list_->getDetailDialog()->getLevelUp()->isVisible());
}

TEST_F(HouseGoodsListTest, TheDetailShowsTheGainsAndTheTicketsOfTheNextLevel) {
  own("1", 2);
  // One ticket against the four that level 3 asks for, so the needs are shown but not met.
  setCount(ItemDefine::GOODS_TICKET, 1);
  build();
  house::HouseGoodsDetailDialog* dialog = list_->getDetailDialog();
  dialog->changeGoods("1");
  EXPECT_EQ(dialog->getLevelNow()->getEffectLabel()->getString(),
            MsgManager::getInstance().getMsg("num_plus", 24));  // 20 × 1.2
  EXPECT_TRUE(dialog->getLevelNow()->getArrow()->isVisible());
  // Level 3's record: need_ticket_qty_rate 2 × base 2.
  LevelUpParts* up = dialog->getLevelUp();
  ASSERT_FALSE(up->getNeedLabels().empty());
  EXPECT_EQ(up->getNeedLabels().front()->getString(), "4");
  EXPECT_FALSE(up->isAllNeedsMet());
}

TEST_F(HouseGoodsListTest, TheLastLevelShowsTheMaximumInsteadOfTheButton) {
  // The last level is read from the table, so the test still holds when levels are added, as long
  // as the records are in rising order.
  own("1", master().goodsLevelVlist.back().level);
  build();
  house::HouseGoodsDetailDialog* dialog = list_->getDetailDialog();
  dialog->changeGoods("1");
  LevelUpParts* up = dialog->getLevelUp();
  ASSERT_NE(up->getMaxLabel(), nullptr);
  EXPECT_TRUE(up->getMaxLabel()->isVisible());
  EXPECT_EQ(up->getMaxLabel()->getString(), MsgManager::getInstance().getMsg("goods_level_max"));
  EXPECT_FALSE(up->getButton()->isVisible());
  EXPECT_FALSE(dialog->getLevelNow()->getArrow()->isVisible());
}

TEST_F(HouseGoodsListTest, TheServantsAGoodsAttractsAreLaidOutFromTheMiddle) {
  Goods g = goods("1", ItemDefine::COIN, 500);
  g.servant_up_specific_list = {GoodsServantUpSpecific{"4", 10}, GoodsServantUpSpecific{"5", 10}};
  master().goodsVlist = {g};
  build();
  house::HouseGoodsDetailDialog* dialog = list_->getDetailDialog();
  dialog->changeGoods("1");
  // Two servants at a step of 86 put the row at 86 − 172 = −86, left of the middle.
  EXPECT_FLOAT_EQ(dialog->getServantList()->getPositionX(), 86 - 2 * 86);
  EXPECT_EQ(dialog->getServantList()->getChildren().size(), 6u);
}

TEST_F(HouseGoodsListTest, ALevelUpSpendsTicketsAndRaisesTheLevelTogether) {
  own("1", 2);
  setCount(ItemDefine::GOODS_TICKET, 10);
  build();
  host::JavaHost::getInstance().clearCalls();
  house::HouseGoodsDetailDialog* dialog = list_->getDetailDialog();
  dialog->changeGoods("1");
  // True says that the needs are met. Level 3 takes 2 × 2 tickets, so 6 of 10 remain, and the new
  // level must show both in the stored row and in param().
  dialog->upLevel(true);
  EXPECT_EQ(GoodsUserData::selectGoodsUser("1").level, 3);
  EXPECT_EQ(param().goodsUserMap.at("1").level, 3);
  EXPECT_EQ(count(ItemDefine::GOODS_TICKET), 6);
  EXPECT_EQ(leveled_, std::vector<std::string>{"1"});
  EXPECT_NE(analytics().find("goods_level_up"), std::string::npos);
}

TEST_F(HouseGoodsListTest, ALevelUpWhoseSpendThrowsLeavesTheLevelAndNoOpenConnection) {
  own("1", 2);
  setCount(ItemDefine::GOODS_TICKET, 10);
  build();
  // The statement changes the stored quantity behind the list's back. upLevel(true) goes ahead as
  // if the needs were met, and the spend of 4 then finds 1 ticket. The level, the ticket and the
  // callback must all stay untouched, and the connection must be closed.
  SqliteManager::getInstance()->insertOrUpdate("update item_user set qty = 1 where type = 4;");
  house::HouseGoodsDetailDialog* dialog = list_->getDetailDialog();
  dialog->changeGoods("1");
  dialog->upLevel(true);
  EXPECT_EQ(GoodsUserData::selectGoodsUser("1").level, 2);
  EXPECT_EQ(param().goodsUserMap.at("1").level, 2);
  EXPECT_EQ(SqliteManager::getInstance()->getDbIfOpen(), nullptr);
  EXPECT_EQ(count(ItemDefine::GOODS_TICKET), 1);
  EXPECT_TRUE(leveled_.empty());
}

TEST_F(HouseGoodsListTest, ALevelUpShortOfTicketsOffersTheItemShop) {
  own("1", 2);
  setCount(ItemDefine::GOODS_TICKET, 1);
  build();
  house::HouseGoodsDetailDialog* dialog = list_->getDetailDialog();
  dialog->changeGoods("1");
  // With false nothing is spent; a confirmation that leads to the item shop opens instead.
  dialog->upLevel(false);
  frame(30);
  auto* confirm = dynamic_cast<ConfirmDialog*>(openDialogs().back());
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(confirm->getMsg(), ShopUtil::makeMsg(ItemDefine::GOODS_TICKET, "2", ShopDialog::ITEM));
}

TEST_F(HouseGoodsListTest, PuttingAndLevellingGoodsRaiseTheServantsOddsByTheLevel) {
  Goods g = goods("1", ItemDefine::COIN, 500);
  g.servant_up_list = {GoodsServantUp{ServantDefine::CAT, 50}};
  g.servant_up_specific_list = {GoodsServantUpSpecific{"4", 10}};
  master().goodsVlist = {g};
  own("1", 2);  // servant_appear_rate 1.1
  house::HouseServant* servant = controller()->getServant();
  // The odds start without any raise, so the values below are the goods' share alone: 50 × 1.1 =
  // 55 and 10 × 1.1 = 11.
  servant->resetAppearOddsAll();
  controller()->onPutGoods("1", 0);
  EXPECT_EQ(servant->getTypeOdds().at(ServantDefine::CAT), 55);
  EXPECT_EQ(servant->getIdOdds().at("4"), 11);
  // Levelling the goods in the room replaces its raise with the new level's.
  putInRoom("1", 600);
  GoodsUserData::updateGoodsUserForLevel("1", 3);
  // The new level has to be in param() before the controller is told of it. A raise added on top
  // of the old one would give 115 and 23 instead of 60 and 12.
  param().loadGoods();
  controller()->onLevelUpGoods("1");
  EXPECT_EQ(servant->getTypeOdds().at(ServantDefine::CAT), 60);
  EXPECT_EQ(servant->getIdOdds().at("4"), 12);
}

}  // namespace
