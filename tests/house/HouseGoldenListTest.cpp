// The golden tab and the golden detail dialog: the room's limit and its counter, what the detail offers by
// display type, the level-up cost records and its spend.
#include <gtest/gtest.h>

#include "data/BadgeDefine.h"
#include "data/GoldenUserData.h"
#include "data/SqliteManager.h"
#include "data/UserManager.h"
#include "engine/2d/Label.h"
#include "host/JavaHost.h"
#include "platform/MsgManager.h"
#include "platform/UserDefaultManager.h"
#include "scene/house/HouseController.h"
#include "scene/house/HouseGoldenDetailDialog.h"
#include "scene/house/HouseGoldenList.h"
#include "scene/house/HouseGoldenShelfItem.h"
#include "scene/house/HouseParam.h"
#include "scene/house/HouseShelf.h"
#include "scene/house/HouseShelfUi.h"
#include "shop/ShopUtil.h"
#include "support/DatabaseReader.h"
#include "support/HouseTest.h"
#include "tests/house/GoldenTestData.h"
#include "ui/ConfirmDialog.h"
#include "ui/LevelNowParts.h"
#include "ui/LevelUpParts.h"
#include "ui/ScrollLayer.h"
#include "ui/TouchSprite.h"
#include "util/DateUtil.h"

namespace {

using goldentest::autoEffect;
using goldentest::golden;
using goldentest::master;
using goldentest::putGolden;
using goldentest::putServant;
using house::HouseGoldenDetailDialog;

// Works on five golden items of its own, none owned or placed at the start. own() and
// placeInRoom() set the state, build() makes the list over the house's live parameters, and open()
// brings up the detail dialog. The three vectors record the ids the list reports for a level-up, a
// placement and a removal.
class HouseGoldenListTest : public housetest::HouseTest {
 protected:
  void SetUp() override {
    HouseTest::SetUp();
    settle();
    param().goldenUserMap.clear();
    param().snapshotGoldenMap.clear();
    putServant("90", ItemDefine::COIN, ServantDefine::BEAR);
    // Only item 1 names servant 90, a bear, and has both costs set, so the cost and level-up tests
    // use it.
    Golden g = golden("1", autoEffect(60, 10), "90");
    g.cost_base.type = ItemDefine::COIN;
    g.cost_base.cost = 100;
    // The base cost grows by 10 a level, starting from 100 at level 1.
    g.cost_base.cost_up = 10;
    g.cost_special.type = ItemDefine::GOODS_TICKET;
    g.cost_special.cost = 3;
    // The special cost starts at 3 tickets and grows by 2 each time it comes round.
    g.cost_special.cost_special_up = 2;
    master().goldenVlist.clear();
    putGolden(g);
    putGolden(golden("2", autoEffect(60, 10)));
    putGolden(golden("3", autoEffect(60, 10)));
    putGolden(golden("4", autoEffect(60, 10)));
    putGolden(golden("5", autoEffect(60, 10)));
  }

  // The list keeps a pointer to param(), not a copy, so tests may change the maps afterwards;
  // updateUi() or a newly opened dialog then picks the change up.
  house::HouseGoldenList* build() {
    house::HouseGoldenList::Events events;
    events.onUpGoldenLevel = [this](const std::string& id) { leveled_.push_back(id); };
    events.onPutEditGolden = [this](const std::string& id) { put_.push_back(id); };
    events.onRemoveGolden = [this](const std::string& id) { removed_.push_back(id); };
    list_ = house::HouseGoldenList::create(&param(), house::HouseGoldenList::Data(), events);
    param().rootNode->addChild(list_, 26);
    list_->setActive(true);
    return list_;
  }

  // Writes the row to the database, then reloads the parameters' map from it. A list already built
  // still needs updateUi().
  static void own(const std::string& id, int level) {
    GoldenUserData::insertGoldenUser(id, level);
    param().loadGolden();
  }
  // Changes the map in memory only, with nothing stored. The id is the key, so placing an item
  // twice still takes one place.
  static void placeInRoom(const std::string& id) {
    HouseSnapshotGolden row;
    row.id = id;
    param().snapshotGoldenMap[id] = row;
  }
  // Reaches the wanted amount by gaining or spending the difference: from 120 to 500 gains 380,
  // from 700 to 500 uses 200. An equal amount makes no call.
  static void setCoins(std::int64_t coins) {
    UserManager* users = UserManager::getInstance();
    const std::int64_t now = users->getNowCount(ItemDefine::COIN);
    ItemDefine::ItemInfo item;
    item.type = ItemDefine::COIN;
    item.qty = coins - now;
    if (item.qty > 0) users->gainItem(item);
    if (item.qty < 0) {
      // useItem() is given the amount to spend as a positive number, so the negative difference is
      // turned round.
      item.qty = -item.qty;
      users->useItem(item, [] {});
    }
  }

  // The 30 frames let the dialog finish opening before a test reads or taps it.
  HouseGoldenDetailDialog* open(const std::string& id) {
    list_->onClickGolden(id);
    frame(30);
    return list_->getDetailDialog();
  }

  static std::string text(const char* id) { return MsgManager::getInstance().getMsg(id); }

  house::HouseGoldenList* list_ = nullptr;
  std::vector<std::string> leveled_;
  std::vector<std::string> put_;
  std::vector<std::string> removed_;
};

// The limit is three plus the places bought, so 2 bought gives 5 and three placed items show 3/5.
TEST_F(HouseGoldenListTest, TheRoomHoldsThreeAndThePlacesBoughtAndTheCounterShowsTheLimit) {
  struct Case {
    int bought;  // setting 25; -1 leaves it unset
    int placed;
    const char* counter;
    bool atLimit;
  };
  // The rows without the setting must come first: once a row writes it, it stays for the rows
  // after.
  const Case cases[] = {{-1, 3, "3/3", true}, {-1, 2, "2/3", false}, {2, 3, "3/5", false}, {2, 5, "5/5", true}};
  own("1", 1);
  build();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.counter);
    if (c.bought >= 0) UserDefaultManager::getInstance().setInt(UserDefaultManager::GOLDEN_EXTRA_PLACES, c.bought);
    param().snapshotGoldenMap.clear();
    // The ids need not be owned, since the counter goes by the placed rows alone.
    for (int i = 1; i <= c.placed; ++i) placeInRoom(std::to_string(i));
    list_->updateUi();
    EXPECT_EQ(list_->isMaxOnPlace(), c.atLimit);
    EXPECT_EQ(list_->getCountLabel()->getString(), c.counter);
    const engine::Color4B color = list_->getCountLabel()->getTextColor();
    // The red part alone tells the two states apart here: 0 at the limit, 255 below it. Green is 0
    // in both.
    EXPECT_EQ(color.r, c.atLimit ? 0 : 255);
    EXPECT_EQ(color.g, 0);
  }
}

// No places are bought, so the limit is three. Being in the room comes before the room being full:
// item 1 with three placed can be removed, while item 4 is told there is no space. Item 5 is not
// owned, so it gets neither question nor message, even with a place free.
TEST_F(HouseGoldenListTest, TheDetailOffersWhatTheItemsPlaceAllows) {
  own("1", 1);
  own("2", 1);
  own("3", 1);
  own("4", 1);
  build();
  struct Case {
    const char* id;
    int placed;  // items "1".. in the room
    HouseGoldenDetailDialog::eDISP_TYPE type;
    const char* msg;  // empty: no message
    bool yesNo;
  };
  const Case cases[] = {
      {"1", 3, HouseGoldenDetailDialog::ON_PLACE, "golden_detail_remove_confirm", true},
      {"4", 3, HouseGoldenDetailDialog::PLACE_MAX, "golden_detail_put_max", false},
      {"4", 2, HouseGoldenDetailDialog::CAN_PUT, "golden_detail_put_confirm", true},
      {"5", 2, HouseGoldenDetailDialog::NOT_HAVE, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.id) + " with " + std::to_string(c.placed) + " placed");
    param().snapshotGoldenMap.clear();
    for (int i = 1; i <= c.placed; ++i) placeInRoom(std::to_string(i));
    HouseGoldenDetailDialog* dialog = open(c.id);
    EXPECT_EQ(dialog->getDispType(), c.type);
    // Tests the first character, so an empty id expects an empty label instead of a message
    // lookup.
    EXPECT_EQ(dialog->getMsgLabel()->getString(), *c.msg ? text(c.msg) : "");
    EXPECT_EQ(dialog->getYesNoArea()->isVisible(), c.yesNo);
    EXPECT_EQ(dialog->getCloseArea()->isVisible(), !c.yesNo);
    const bool owned = c.type != HouseGoldenDetailDialog::NOT_HAVE;
    EXPECT_EQ(dialog->getLevelNow()->isVisible(), owned);
    EXPECT_EQ(dialog->getLevelUp()->isVisible(), owned);
    // Each dialog is hidden and given time to finish before the next row opens one.
    dialog->hide();
    frame(30);
  }
}

// The last of the two buttons is yes. The tap only starts the hiding: the put event is still
// missing right after it and comes once the dialog is gone.
TEST_F(HouseGoldenListTest, YesOnAPlaceableItemPutsItOnceTheDialogHasHidden) {
  own("2", 1);
  build();
  HouseGoldenDetailDialog* dialog = open("2");
  ASSERT_EQ(dialog->getDispType(), HouseGoldenDetailDialog::CAN_PUT);
  std::vector<TouchSprite*> buttons = touchSprites(dialog->getYesNoArea());
  ASSERT_EQ(buttons.size(), 2u);
  tapSprite(buttons.back());
  EXPECT_TRUE(put_.empty());
  frame(30);
  EXPECT_EQ(put_, std::vector<std::string>{"2"});
  EXPECT_FALSE(dialog->isVisible());
}

// The cost is for the next level, so the special one is asked at levels 4 and 9, on the way to 5
// and 10. Level 5 costs 100 + 4 * 10 = 140 coins; level 9 is the second special step and costs 3 +
// 2 = 5 tickets.
TEST_F(HouseGoldenListTest, EveryFifthLevelIsBoughtWithTheSpecialCost) {
  struct Case {
    int level;
    ItemDefine::eITEM_TYPE type;
    std::int64_t needed;
  };
  const Case cases[] = {{1, ItemDefine::COIN, 100},
                        {4, ItemDefine::GOODS_TICKET, 3},
                        {5, ItemDefine::COIN, 140},
                        {9, ItemDefine::GOODS_TICKET, 5}};
  own("1", 1);
  build();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // The stored level is changed first and then reloaded, as the dialog takes it from the
    // parameters' map.
    GoldenUserData::updateGoldenUserForLevel("1", c.level);
    param().loadGolden();
    HouseGoldenDetailDialog* dialog = open("1");
    LevelUpParts::NeedItem need;
    ASSERT_TRUE(dialog->getLevelUpNeed(need));
    EXPECT_EQ(need.type, c.type);
    EXPECT_EQ(need.needed, c.needed);
    dialog->hide();
    frame(30);
  }
}

// The badge id in the master data, "0", is not used as it stands. The dialog replaces it with the
// badge for the type of the item's servant, here the bear.
TEST_F(HouseGoldenListTest, ABadgeCostIsTheBadgeOfTheServantsType) {
  // This is a copy, so the changed costs take effect only when putGolden() hands it back.
  Golden g = master().getGoldenMast("1");
  g.cost_base.type = ItemDefine::BADGE;
  g.cost_base.id = "0";
  putGolden(g);
  own("1", 1);
  build();
  LevelUpParts::NeedItem need;
  ASSERT_TRUE(open("1")->getLevelUpNeed(need));
  EXPECT_EQ(need.type, ItemDefine::BADGE);
  EXPECT_EQ(need.id, BadgeDefine::convertBadgeId(ServantDefine::BEAR));
}

// The note and the main part swap as soon as one item is owned. Cards exist for items not owned as
// well, but with their picture disabled.
TEST_F(HouseGoldenListTest, WithNoneOwnedOnlyTheNothingNoteAndItsShopButtonShow) {
  build();
  EXPECT_TRUE(list_->getNothingNode()->isVisible());
  EXPECT_FALSE(list_->getMainNode()->isVisible());
  EXPECT_FALSE(list_->getScrollLayer()->isVisible());
  own("3", 1);
  list_->updateUi();
  EXPECT_FALSE(list_->getNothingNode()->isVisible());
  EXPECT_TRUE(list_->getMainNode()->isVisible());
  const house::HouseGoldenShelfItem* card = list_->getItems().at("3");
  EXPECT_FALSE(card->getPicture()->isDisabled());
  EXPECT_TRUE(list_->getItems().at("2")->getPicture()->isDisabled());
}

// Going from level 2 to 3 costs 100 + 10 = 110 of the 500 coins. The new level must be both in the
// database and in the parameters' map, and the event must carry the id once.
TEST_F(HouseGoldenListTest, ALevelUpSpendsAndRaisesTogether) {
  own("1", 2);
  setCoins(500);
  build();
  // Dropped here so that the single analyzeEvent call counted below can only come from the
  // level-up.
  host::JavaHost::getInstance().clearCalls();
  HouseGoldenDetailDialog* dialog = open("1");
  dialog->upLevel();
  EXPECT_EQ(GoldenUserData::selectGoldenUser("1").level, 3);
  EXPECT_EQ(param().goldenUserMap.at("1").level, 3);
  EXPECT_EQ(UserManager::getInstance()->getNowCount(ItemDefine::COIN), 500 - 110);
  EXPECT_TRUE(UserDefaultManager::getInstance().getBool(UserDefaultManager::GOLDEN_LEVELED_UP));
  EXPECT_EQ(leveled_, std::vector<std::string>{"1"});
  const auto sent = host::JavaHost::getInstance().callsTo("analyzeEvent");
  ASSERT_EQ(sent.size(), 1u);
  std::string args;
  // The arguments are joined, so the check does not depend on which of them holds the event name.
  for (const auto& arg : sent[0].args) args += arg.toString();
  EXPECT_NE(args.find("golden_level_up"), std::string::npos) << args;
}

// The raise and the spend stand or fall together: when the spend throws, the level stays 2 in the
// database and in memory, the connection is closed, and no event or setting tells of a level-up.
TEST_F(HouseGoldenListTest, ALevelUpWhoseSpendThrowsLeavesTheLevelAndNoOpenConnection) {
  own("1", 2);
  setCoins(500);
  build();
  // The stored coins fall behind what memory holds, so the spend itself refuses.
  SqliteManager::getInstance()->insertOrUpdate("update item_user set qty = 10 where type = 0;");
  // Memory still counts 500 coins, enough for the price of 110, so upLevel() gets as far as the
  // spend and fails on the 10 that are stored.
  HouseGoldenDetailDialog* dialog = open("1");
  dialog->upLevel();
  EXPECT_EQ(GoldenUserData::selectGoldenUser("1").level, 2);
  EXPECT_EQ(param().goldenUserMap.at("1").level, 2);
  EXPECT_EQ(SqliteManager::getInstance()->getDbIfOpen(), nullptr);
  EXPECT_EQ(UserManager::getInstance()->getNowCount(ItemDefine::COIN), 10);  // read again
  EXPECT_FALSE(UserDefaultManager::getInstance().getBool(UserDefaultManager::GOLDEN_LEVELED_UP));
  EXPECT_TRUE(leveled_.empty());
}

// Five coins do not cover the 110 needed. This goes through the button and not upLevel(), since
// the tap is what leads to the shop question; the level is left as it was.
TEST_F(HouseGoldenListTest, AShortLevelUpOffersTheShop) {
  own("1", 2);
  setCoins(5);
  build();
  HouseGoldenDetailDialog* dialog = open("1");
  tapSprite(dialog->getLevelUp()->getButton());
  frame(30);
  auto* confirm = dynamic_cast<ConfirmDialog*>(openDialogs().back());
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(confirm->getMsg(), ShopUtil::makeMsg(ItemDefine::COIN, "0", ShopDialog::ITEM));
  EXPECT_EQ(GoldenUserData::selectGoldenUser("1").level, 2);
}

}  // namespace

// A golden item won after the house loaded (the gacha, a trade) shows on the golden tab at once, whichever
// way it was granted: through the controller's applyItem, or behind the house's back (a shop opened over it
// with its own callback), when the tab opens.
TEST_F(HouseGoldenListTest, AGoldenItemGrantedAfterTheHouseLoadedIsListedWhenTheTabOpens) {
  // The house of SetUp() was built before the fixture replaced the master items, so it is built
  // again to get cards for them.
  rebuildHouse();
  house::HouseShelfUi* panel = controller()->getShelf()->getPanel();
  auto* list = dynamic_cast<house::HouseGoldenList*>(panel->getTab(house::HouseShelfUi::GOLDEN).list);
  ASSERT_NE(list, nullptr);
  // Checked first because at() throws on a missing id.
  ASSERT_EQ(list->getItems().count("2"), 1u);
  ASSERT_EQ(list->getItems().count("3"), 1u);
  EXPECT_TRUE(list->getItems().at("2")->getPicture()->isDisabled());

  // The first way: the row is stored and the controller is then told through applyItem().
  GoldenUserData::insertGoldenUser("2", 1);
  controller()->applyItem(ItemDefine::createItemReward(ItemDefine::GOLDEN, "2", 1));
  GoldenUserData::insertGoldenUser("3", 1);  // nobody told the house
  // Opening the tab has to read the owned items again, as nothing else would bring in item 3.
  panel->changeTab(house::HouseShelfUi::GOLDEN);
  frame();

  for (const char* id : {"2", "3"}) {
    SCOPED_TRACE(id);
    EXPECT_TRUE(controller()->getParam().isHaveGolden(id));
    EXPECT_FALSE(list->getItems().at(id)->getPicture()->isDisabled());
  }
  // Item 4 was never granted, so its card must stay disabled: the refresh enables owned items, not
  // the whole list.
  EXPECT_TRUE(list->getItems().at("4")->getPicture()->isDisabled());
  EXPECT_TRUE(list->getMainNode()->isVisible());
  EXPECT_FALSE(list->getNothingNode()->isVisible());
}
