// The shelf: the care button and its mark, the panel's tabs and their relays, the countdowns of the room's
// food and goods, and the food list's feeding, buying and replacement, each writing in one transaction.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/FoodUserData.h"
#include "data/HouseUserData.h"
#include "data/MasterCacheManager.h"
#include "data/SqliteManager.h"
#include "data/UserManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "platform/MsgManager.h"
#include "platform/UserDefaultManager.h"
#include "scene/Util.h"
#include "scene/house/HouseController.h"
#include "scene/house/HouseFoodList.h"
#include "scene/house/HouseFoodShelfItem.h"
#include "scene/house/HouseGoodsList.h"
#include "scene/house/HouseParam.h"
#include "scene/house/HouseShelf.h"
#include "scene/house/HouseShelfTimerBase.h"
#include "scene/house/HouseShelfUi.h"
#include "scene/house/SceneHouse.h"
#include "shop/ItemUseDialog.h"
#include "support/DatabaseReader.h"
#include "support/HouseTest.h"
#include "ui/AlertDialog.h"
#include "ui/BuyButton.h"
#include "ui/ConfirmDialog.h"
#include "ui/ScrollLayer.h"
#include "ui/TouchLayer.h"
#include "ui/TouchSprite.h"
#include "util/DateUtil.h"
#include "util/GameClock.h"

namespace {

using house::HouseFoodList;
using house::HouseShelf;
using house::HouseShelfUi;

// Shorthand for the amounts the tests give and take. Coins and friendly points are passed with an
// empty id, foods with their own.
ItemDefine::ItemInfo item(ItemDefine::eITEM_TYPE type, const std::string& id, std::int64_t qty) {
  return ItemDefine::ItemInfo{type, id, 0, qty};
}

// A shelf of its own on a root above the house's, with every event it fires recorded.
class HouseShelfTest : public housetest::HouseTest {
 protected:
  // param_ is a copy of the house's param, taken once the house has settled. Pointing its rootNode
  // at root_ sends the shelf and its dialogs there, and later changes to param_ do not touch the
  // house.
  void SetUp() override {
    HouseTest::SetUp();
    settle();
    param_ = param();
    root_ = engine::Node::create();
    house()->addChild(root_, 100);
    param_.rootNode = root_;
  }
  // The shelf goes first, while the house its nodes hang in still exists; the base class then
  // takes the house down.
  void TearDown() override {
    shelf_.reset();
    HouseTest::TearDown();
  }

  // One point a food, so feeding reaches no level (whose rewards would bring coins).
  static void smallFoods() {
    for (Food& food : MasterCacheManager::getInstance()->foodVlist) food.friendly_exp = 1;
  }
  // Every event appends one line to calls_, arguments included, so a test can check the order of
  // the events and not just that they came. The shelf keeps working on param_ by pointer, so a
  // test can change the record after this call.
  void makeShelf() {
    HouseShelf::Events events;
    events.onBuyItem = [this](const ItemDefine::ItemInfo& i) { calls_.push_back("buyItem " + std::to_string(i.type)); };
    events.onBuyFood = [this] { calls_.push_back("buyFood"); };
    events.onPutFood = [this](const std::string& id, std::int64_t points) {
      calls_.push_back("putFood " + id + " " + std::to_string(points));
    };
    events.onPutGoods = [this](const std::string& id, std::int64_t points) {
      calls_.push_back("putGoods " + id + " " + std::to_string(points));
    };
    events.onEndFoodEffect = [this] { calls_.push_back("endFood"); };
    events.onEditGolden = [this] { calls_.push_back("editGolden"); };
    events.onShelfShow = [this] { calls_.push_back("shelfShow"); };
    events.onShelfHide = [this] { calls_.push_back("shelfHide"); };
    events.onGetAlbum = [this] { calls_.push_back("getAlbum"); };
    shelf_ = std::make_unique<HouseShelf>(&param_, HouseShelf::Data(), events);
  }
  HouseShelfUi* panel() const { return shelf_->getPanel(); }
  // The cast holds for the FOOD tab alone, whose list is a HouseFoodList.
  HouseFoodList* foodList() const { return static_cast<HouseFoodList*>(panel()->getTab(HouseShelfUi::FOOD).list); }

  // Sets the balance by gaining or spending the difference: going from 100 to 49 spends 51, and an
  // equal amount does nothing. It thus passes through the same manager as the game's own changes
  // and keeps its count right.
  void setCoins(std::int64_t coins) {
    UserManager* users = UserManager::getInstance();
    const std::int64_t now = users->getNowCount(ItemDefine::COIN);
    if (coins > now) users->gainItem(item(ItemDefine::COIN, "", coins - now));
    if (coins < now) users->useItem(item(ItemDefine::COIN, "", now - coins), [] {});
  }
  static std::int64_t coins() { return UserManager::getInstance()->getNowCount(ItemDefine::COIN); }
  static std::int64_t points() { return UserManager::getInstance()->getNowCount(ItemDefine::FRIENDLY); }
  // The stock map in param_ is a copy read from the table, so it is read again after the gain.
  // Without that the food list would go on seeing the old stock.
  void giveFood(const std::string& id, std::int64_t qty) {
    UserManager::getInstance()->gainItem(item(ItemDefine::FOOD, id, qty));
    param_.foodUserMap = FoodUserData::selectFoodUserMap();
  }
  // Reads the table itself, not the manager's count or the shelf's record, so it shows what was
  // really written. A food without a row counts as 0.
  static int stock(const std::string& id) {
    const FoodUserData::FoodUserMap rows = FoodUserData::selectFoodUserMap();
    auto it = rows.find(id);
    return it == rows.end() ? 0 : it->second.qty;
  }
  // The food slot ends `offset` seconds from now, in the table and in the shelf's record.
  void setFoodSlot(const std::string& id, long offset) {
    // A negative offset gives a slot that has already ended. The table and the record are changed
    // together, because the shelf looks at the record while feeding writes the table.
    HouseUserData::updateHouseActive(HOUSE_ACTIVE_FOOD, id, DateUtil::getNow(offset));
    param_.activeMap = HouseUserData::selectHouseActiveMap();
  }
  static HouseActive slot(HouseActiveType type) { return HouseUserData::selectHouseActive(type); }
  // Returns null both when no dialog is open and when the topmost one is of another type, so an
  // ASSERT_NE on the result checks the kind of dialog too.
  template <class T>
  static T* topDialog() {
    std::vector<Dialog*> dialogs = openDialogs();
    return dialogs.empty() ? nullptr : dynamic_cast<T*>(dialogs.back());
  }
  static std::string msg(const std::string& id) { return MsgManager::getInstance().getMsg(id); }

  // Declared before shelf_, which holds a pointer to it; members are destroyed in reverse order,
  // so the record outlives the shelf.
  house::HouseParam param_;
  engine::Node* root_ = nullptr;
  std::unique_ptr<HouseShelf> shelf_;
  std::vector<std::string> calls_;
};

TEST_F(HouseShelfTest, TheCareButtonItsMarkAndThePanelStandWhereTheyBelong) {
  // The slot still names a food but ended ten seconds ago, which counts as no active food. That is
  // why the mark is expected to show.
  setFoodSlot("1", -10);
  makeShelf();
  TouchSprite* care = shelf_->getCareButton();
  EXPECT_EQ(care->getPosition(), engine::Vec2(655, 195));
  EXPECT_EQ(care->getLocalZOrder(), 21);
  EXPECT_EQ(shelf_->getCareMark()->getPosition(), engine::Vec2(695, 256));
  EXPECT_EQ(shelf_->getCareMark()->getLocalZOrder(), 21);
  EXPECT_TRUE(shelf_->getCareMark()->isVisible()) << "no food is active";
  EXPECT_FALSE(panel()->isVisible());
  EXPECT_EQ(panel()->getLocalZOrder(), 26);

  // Children: the outside layer (not swallowing), the panel layer (swallowing), the tabs, the close button.
  const auto& children = panel()->getChildren();
  ASSERT_GE(children.size(), 4u);
  EXPECT_EQ(children[0], panel()->getOutsideLayer());
  EXPECT_EQ(children[1], panel()->getPanelLayer());
  EXPECT_EQ(children.back(), panel()->getCloseButton());
  EXPECT_EQ(panel()->getCloseButton()->getPosition(), engine::Vec2(375, 175));
  EXPECT_EQ(panel()->getPanelLayer()->getLayerSize(), engine::Size(Util::getDisplayVisibleSize().width, 590));
  struct Tab {
    HouseShelfUi::eSHELF_TYPE type;
    float x;
  };
  for (const Tab& t : {Tab{HouseShelfUi::FOOD, 123}, Tab{HouseShelfUi::GOODS, 375}, Tab{HouseShelfUi::GOLDEN, 627}}) {
    const HouseShelfUi::TabNodeInfo& tab = panel()->getTab(t.type);
    EXPECT_EQ(tab.activeTab->getPosition(), engine::Vec2(t.x, 568)) << t.type;
    EXPECT_EQ(tab.inactiveButton->getPosition(), engine::Vec2(t.x + 2, 555)) << t.type;
    auto* background = dynamic_cast<engine::Scale9Sprite*>(tab.panel);
    ASSERT_NE(background, nullptr);
    const float height = background->getOriginalSize().height;
    // The stretched slice is two units wide and covers the full height, so the background grows
    // sideways to the cover width and keeps its own height.
    EXPECT_EQ(background->getCapInsets().origin, engine::Vec2(1, 0));
    EXPECT_EQ(background->getCapInsets().size, engine::Size(2, height));
    EXPECT_EQ(background->getContentSize(), engine::Size(Util::getDisplayBigCoverSize().width, height));
    // Food and goods run out and have a countdown; the golden tab has none, so its timer is null
    // and code that walks the tabs has to allow for that.
    EXPECT_EQ(tab.timer != nullptr, t.type != HouseShelfUi::GOLDEN);
  }
  EXPECT_EQ(panel()->getActiveType(), HouseShelfUi::FOOD);

  // A food put hides the mark; hideBtn and showBtn follow the slot.
  setFoodSlot("1", 600);
  // The slot was filled without telling the shelf. Hiding takes both the button and its mark away;
  // showing brings the button back and decides about the mark from the slot as it is now.
  shelf_->hideBtn();
  EXPECT_FALSE(care->isVisible());
  EXPECT_FALSE(shelf_->getCareMark()->isVisible());
  shelf_->showBtn();
  EXPECT_TRUE(care->isVisible());
  EXPECT_FALSE(shelf_->getCareMark()->isVisible()) << "a food is active";
}

TEST_F(HouseShelfTest, TheCareButtonAlwaysOpensTheFoodTab) {
  makeShelf();
  // Leaves another tab selected while the panel is still hidden. The tap must then switch back to
  // food, not merely show the panel as it was.
  panel()->changeTab(HouseShelfUi::GOLDEN);
  tapSprite(shelf_->getCareButton());
  EXPECT_TRUE(panel()->isVisible());
  EXPECT_EQ(panel()->getActiveType(), HouseShelfUi::FOOD);
  EXPECT_TRUE(panel()->getTab(HouseShelfUi::FOOD).list->isVisible());
  EXPECT_FALSE(panel()->getTab(HouseShelfUi::GOLDEN).list->isVisible());
  // Opening the panel reports once; the change of tab that goes with it adds no event of its own.
  EXPECT_EQ(calls_, std::vector<std::string>{"shelfShow"});

  tapSprite(panel()->getTab(HouseShelfUi::GOLDEN).inactiveButton);
  EXPECT_EQ(panel()->getActiveType(), HouseShelfUi::GOLDEN);
  tapSprite(panel()->getCloseButton());
  EXPECT_FALSE(panel()->isVisible());
  EXPECT_EQ(calls_.back(), "shelfHide");
  // After golden editing the panel comes back where it was.
  shelf_->showShelf(true);
  // The argument of showShelf() says whether to keep the tab last used. With true the golden tab
  // is still there, with false the panel starts at food again.
  EXPECT_EQ(panel()->getActiveType(), HouseShelfUi::GOLDEN);
  shelf_->showShelf(false);
  EXPECT_EQ(panel()->getActiveType(), HouseShelfUi::FOOD);
}

TEST_F(HouseShelfTest, TheGoodsTabStaysShutUntilGoodsAreOpened) {
  makeShelf();
  shelf_->showShelf(false);
  UserDefaultManager::getInstance().setBool(UserDefaultManager::UNLOCK_GOODS_TAB, false);
  tapSprite(panel()->getTab(HouseShelfUi::GOODS).inactiveButton);
  // Gives the dialog time to open before it is looked up.
  frame(30);
  auto* alert = topDialog<AlertDialog>();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->getMsg(), msg("no_open_goods"));
  // The alert goes to the root named in param_ and sits at 28, above the panel's 26; at a lower
  // order the open panel would cover it.
  EXPECT_EQ(alert->getParent(), root_);
  EXPECT_EQ(alert->getLocalZOrder(), 28);
  EXPECT_EQ(panel()->getActiveType(), HouseShelfUi::FOOD);
  closeTopDialog();

  // The flag is read at the moment of the tap, so the same shelf lets the tab open without being
  // built again.
  UserDefaultManager::getInstance().setBool(UserDefaultManager::UNLOCK_GOODS_TAB, true);
  tapSprite(panel()->getTab(HouseShelfUi::GOODS).inactiveButton);
  EXPECT_EQ(panel()->getActiveType(), HouseShelfUi::GOODS);
}

TEST_F(HouseShelfTest, PutsHideThePanelAndOnlyFoodTouchesTheCareMark) {
  makeShelf();
  engine::Node* mark = shelf_->getCareMark();
  ASSERT_TRUE(mark->isVisible());
  shelf_->showShelf(false);
  // A goods put leaves the mark as it was.
  static_cast<house::HouseGoodsList*>(panel()->getTab(HouseShelfUi::GOODS).list)->getEvents().onPutGoods("2", 4);
  EXPECT_FALSE(panel()->isVisible());
  EXPECT_TRUE(mark->isVisible());
  // The put is passed on before the panel hides, so the receiver hears of the goods first.
  EXPECT_EQ(calls_, (std::vector<std::string>{"putGoods 2 4", "shelfHide"}));

  // Feeding hides it and the tab's mark, and the timer's icon shows the new food.
  calls_.clear();
  giveFood("1", 1);
  shelf_->showShelf(false);
  foodList()->putFood(MasterCacheManager::getInstance()->getFoodMast("1"));
  EXPECT_FALSE(panel()->isVisible());
  EXPECT_FALSE(mark->isVisible());
  EXPECT_FALSE(panel()->getTab(HouseShelfUi::FOOD).mark->isVisible());
  // The album event comes ahead of the put because this is the first time the food is given and
  // its motion is new. The 15 are the food's friendly points as the master has them.
  EXPECT_EQ(calls_, (std::vector<std::string>{"getAlbum", "putFood 1 15", "shelfHide"}));

  // The food running out in play brings both marks back (the care button being shown).
  shelf_->update();
  ASSERT_TRUE(panel()->getTab(HouseShelfUi::FOOD).timer->isRunning());
  calls_.clear();
  // Food "1" lasts 600 s, so the clock now stands exactly at the slot's end. The timer was seen
  // running before, and that is what lets it report the end.
  clock_.advanceSeconds(600);
  shelf_->update();
  EXPECT_EQ(calls_, std::vector<std::string>{"endFood"});
  EXPECT_TRUE(mark->isVisible());
  EXPECT_TRUE(panel()->getTab(HouseShelfUi::FOOD).mark->isVisible());
  shelf_->update();
  // A second update after the end stays silent: the timer has stopped, so the effect is not ended
  // twice.
  EXPECT_EQ(calls_.size(), 1u) << "once";
}

TEST_F(HouseShelfTest, TimersShowUnwrappedHoursAndFireOnlyWhenTheyRunOutInPlay) {
  struct Case {
    long left;
    const char* text;
    bool shown;
  };
  // Hours are not wrapped into days: 25 hours and 61 seconds read 25:01:01, and 100 hours take
  // three digits. A slot at or past its end reads as zero, with the countdown hidden and stopped
  // from the start.
  for (const Case& c : {Case{0, "0:00:00", false}, Case{59, "0:00:59", true}, Case{3600 * 25 + 61, "25:01:01", true},
                        Case{3600 * 100 + 5, "100:00:05", true}, Case{-30, "0:00:00", false}}) {
    setFoodSlot("3", c.left);
    int ends = 0;
    house::HouseFoodTimer* timer = house::HouseFoodTimer::create(&param_, [&ends] { ++ends; });
    root_->addChild(timer);
    EXPECT_EQ(timer->getTimeLabel()->getString(), c.text) << c.left;
    EXPECT_EQ(timer->getContainer()->isVisible(), c.shown) << c.left;
    EXPECT_EQ(timer->isRunning(), c.shown) << c.left;
    timer->update();
    timer->update();
    EXPECT_EQ(ends, 0) << "a slot that ran out while away fires nothing";
    // Taken out within the loop, because its callback refers to this case's own counter.
    timer->removeFromParent();
  }
  // The icon of the active food, and of an id that is not a number.
  setFoodSlot("3", 10);
  house::HouseFoodTimer* timer = house::HouseFoodTimer::create(&param_, nullptr);
  EXPECT_EQ(timer->getFileName("3"), "image/common/food/item_food_03.png");
  // An id that is not a number falls back to 00 in the file name instead of failing.
  EXPECT_EQ(timer->getFileName("x"), "image/common/food/item_food_00.png");
  EXPECT_EQ(timer->getPosX(), 125);
  house::HouseGoodsTimer* goods = house::HouseGoodsTimer::create(&param_, nullptr);
  EXPECT_EQ(goods->getPosX(), 375);
  EXPECT_EQ(goods->getFileName("4"), "image/common/goods/item_goods_04.png");
}

TEST_F(HouseShelfTest, CardsStandInARowThatScrollsOnlyAboveThree) {
  makeShelf();
  const std::vector<house::HouseFoodShelfItem*>& cards = foodList()->getItems();
  const std::vector<Food>& foods = MasterCacheManager::getInstance()->foodVlist;
  ASSERT_EQ(cards.size(), foods.size());
  ASSERT_GT(cards.size(), 3u);
  for (size_t i = 0; i < cards.size(); ++i) {
    EXPECT_EQ(cards[i]->getFoodId(), foods[i].id);
    // A card is 250 wide and placed by its centre, so the first three stand at 125, 375 and 625
    // and fill the 750 of the design width. From the fourth on the row is wider than that.
    EXPECT_EQ(cards[i]->getPosition(), engine::Vec2(i * 250.0f + 125, 315));
    EXPECT_TRUE(cards[i]->getBuyButton()->isVisible()) << "nothing owned";
    EXPECT_FALSE(cards[i]->getFeedButton()->isVisible());
  }
  ScrollLayer* scroll = foodList()->getScrollLayer();
  // Centres the visible width on the 750 of the design: a wider display gives a negative offset,
  // one of exactly 750 gives 0.
  EXPECT_FLOAT_EQ(scroll->getPositionX(), (750 - Util::getDisplayVisibleSize().width) * 0.5f);
  EXPECT_EQ(scroll->getScrollContentSize().width, foods.size() * 250.0f);

  giveFood("2", 3);
  // Giving food does not redraw the cards. updateUi() does, and it swaps the buy button for the
  // feed button on the food now in stock.
  shelf_->updateUi();
  EXPECT_TRUE(cards[1]->getFeedButton()->isVisible());
  EXPECT_FALSE(cards[1]->getBuyButton()->isVisible());

  // No food at all: an empty tab that does not scroll.
  MasterCacheManager::getInstance()->foodVlist.clear();
  HouseFoodList* empty = HouseFoodList::create(&param_, HouseFoodList::Data(), HouseFoodList::Events());
  EXPECT_TRUE(empty->getItems().empty());
  // Without cards the content is as wide as the view, not zero, so there is nothing to scroll.
  EXPECT_EQ(empty->getScrollLayer()->getScrollContentSize().width, Util::getDisplayVisibleSize().width);
}

TEST_F(HouseShelfTest, TheReplacementPriceFollowsTheFoodBeingReplaced) {
  makeShelf();
  MasterCacheManager* master = MasterCacheManager::getInstance();
  // A food with no duration, to check that the price does not divide by it.
  Food zero;
  zero.id = "90";
  zero.effect_sec = 0;
  zero.remove_price_coefficient = 100;
  master->foodVlist.push_back(zero);
  struct Case {
    const char* active;
    long left;
    std::int64_t price;
  };
  // Food 3: 3,600 s, coefficient 100; food 1: 600 s, coefficient 20.
  for (const Case& c : {Case{"3", 1800, 50}, Case{"3", 1, 0}, Case{"3", 3599, 99}, Case{"1", 300, 10},
                        Case{"1", 0, 0}, Case{"90", 500, 0}, Case{"77", 500, 0}}) {
    setFoodSlot(c.active, c.left);
    EXPECT_EQ(foodList()->getReplacePrice(), c.price) << c.active << " " << c.left;
  }

  // A slot ending exactly now is still active: putting food asks for the replacement, even at 0 coins.
  giveFood("2", 1);
  setFoodSlot("3", 0);
  foodList()->putFood(master->getFoodMast("2"));
  frame(30);
  auto* dialog = topDialog<ItemUseDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getMsgLabel()->getString(), msg("food_active_now"));
  // Nothing is fed or reported while the question is open; the feeding waits for the answer.
  EXPECT_TRUE(calls_.empty());
}

TEST_F(HouseShelfTest, AReplacementSpendsItsCoinsWithTheFeeding) {
  smallFoods();
  makeShelf();
  giveFood("2", 1);
  setFoodSlot("3", 1800);
  // Food "3" has half its time left and costs 50 to replace, so 49 is one coin short. The check
  // must come after the player agrees and before anything is written: coins, stock and slot stay
  // as they were.
  setCoins(49);
  foodList()->putFood(MasterCacheManager::getInstance()->getFoodMast("2"));
  frame(30);
  closeTopDialog();  // yes, 50 coins
  auto* confirm = topDialog<ConfirmDialog>();
  ASSERT_NE(confirm, nullptr) << "not enough";
  EXPECT_EQ(confirm->getMsg(), MsgManager::getInstance().getMsg("not_enough", msg("item_type_name_000")) + "\n\n" +
                                   msg("go_to_item_shop"));
  EXPECT_EQ(coins(), 49);
  EXPECT_EQ(stock("2"), 1);
  EXPECT_EQ(slot(HOUSE_ACTIVE_FOOD).id, "3");
  settle();
  settle();

  // Exactly the price is enough. The clock has not moved in between, so the price is still 50; one
  // second less on the slot would already round it down to 49 and leave a coin over.
  setCoins(50);
  foodList()->putFood(MasterCacheManager::getInstance()->getFoodMast("2"));
  frame(30);
  closeTopDialog();
  EXPECT_EQ(coins(), 0);
  EXPECT_EQ(stock("2"), 0);
  EXPECT_EQ(slot(HOUSE_ACTIVE_FOOD).id, "2");
  EXPECT_EQ(calls_.back(), "shelfHide");
}

TEST_F(HouseShelfTest, BuyingFoodSpendsAndGrantsTogetherThenFeedsAtOnce) {
  smallFoods();
  makeShelf();
  // A copy taken after smallFoods(), so it already carries the single friendly point that the
  // expected totals below count on.
  const Food food = MasterCacheManager::getInstance()->getFoodMast("1");  // 10 coins
  // One coin below the price. The shortage is reported at once, and neither the dialog nor its
  // closing may take coins or add stock.
  setCoins(9);
  foodList()->buyFood(food);
  frame(30);
  auto* confirm = topDialog<ConfirmDialog>();
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(confirm->getMsg(), MsgManager::getInstance().getMsg("not_enough", msg("item_type_name_000")) + "\n\n" +
                                   msg("go_to_item_shop"));
  EXPECT_EQ(coins(), 9);
  settle();
  EXPECT_EQ(coins(), 9);
  EXPECT_EQ(stock("1"), 0);

  setCoins(10);
  EXPECT_EQ(coins(), 10);
  const std::int64_t before = points();
  foodList()->buyFood(food);
  frame(30);
  auto* dialog = topDialog<ItemUseDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getMsgLabel()->getString(), MsgManager::getInstance().getMsg("food_buy_give", "饼干"));
  // The dialog only asks. Coins leave the balance when it is answered, not when it opens.
  EXPECT_EQ(coins(), 10);
  closeTopDialog();
  EXPECT_EQ(coins(), 0);
  // The purchase adds one and the feeding takes it again, so the stock ends at 0 and no bought
  // food is left lying about.
  EXPECT_EQ(stock("1"), 0) << "bought and fed";
  EXPECT_EQ(points(), before + 1);
  EXPECT_EQ(slot(HOUSE_ACTIVE_FOOD).id, "1");
  EXPECT_EQ(DateUtil::getTime(slot(HOUSE_ACTIVE_FOOD).finish_time), GameClock::nowSeconds() + 600);
  EXPECT_EQ(calls_, (std::vector<std::string>{"buyFood", "getAlbum", "putFood 1 1", "shelfHide"}));
  // The shelf's own record is brought up to date along with the tables; the cards, marks and timer
  // read it and would otherwise show the state before the feeding.
  EXPECT_EQ(param_.activeMap.at(HOUSE_ACTIVE_FOOD).id, "1");
  EXPECT_EQ(param_.houseMotionUserMap.count(food.house_motion_id), 1u);

  // Fed again, the motion is known: points only.
  calls_.clear();
  // One second past the food's 600, because a slot ending exactly now still counts as active and
  // would bring up the replacement question instead of feeding.
  clock_.advanceSeconds(601);
  param_.activeMap = HouseUserData::selectHouseActiveMap();
  giveFood("1", 1);
  foodList()->putFood(food);
  EXPECT_EQ(calls_, (std::vector<std::string>{"putFood 1 1", "shelfHide"}));
  EXPECT_EQ(points(), before + 2);
}

TEST_F(HouseShelfTest, BoostedPointsAreTruncatedAndTheBoostSlotWritten) {
  makeShelf();
  MasterCacheManager* master = MasterCacheManager::getInstance();
  master->house.friendly_boost_rate = 1.5f;
  master->house.friendly_boost_video_sec = 900;
  Food food = master->getFoodMast("1");
  // Changes a local copy and hands it straight to putFoodExecute(), so the master's food keeps its
  // points. 7 × 1.5 is 10.5, which is cut to 10 and not rounded up to 11.
  food.friendly_exp = 7;
  giveFood("1", 1);
  const std::int64_t before = points();
  foodList()->putFoodExecute(food, true);
  EXPECT_EQ(points(), before + 10);
  // Index 1, because the food is given for the first time and the album event stands at index 0.
  EXPECT_EQ(calls_[1], "putFood 1 10");
  // The boost has a slot of its own beside the food's. It is stored under the id "0" and ends
  // after the 900 s set above.
  EXPECT_EQ(slot(HOUSE_ACTIVE_FRIENDLY_BOOST).id, "0");
  EXPECT_EQ(DateUtil::getTime(slot(HOUSE_ACTIVE_FRIENDLY_BOOST).finish_time), GameClock::nowSeconds() + 900);
}

TEST_F(HouseShelfTest, AFeedingThatCannotBeWrittenLeavesTheFoodAndTheRoomAsTheyWere) {
  makeShelf();
  const Food food = MasterCacheManager::getInstance()->getFoodMast("2");
  giveFood("2", 2);
  const HouseActive before = slot(HOUSE_ACTIVE_FOOD);
  const std::int64_t pointsBefore = points();
  // A statement that fails inside the transaction.
  SqliteManager::getInstance()->insertOrUpdate(
      "create trigger no_slot before update on house_active begin select raise(abort, 'full'); end;");
  clearLog();
  foodList()->putFood(food);
  // The trigger aborts the write of the slot, one of several writes in the feeding. The stock, the
  // points and the new motion belong to the same transaction and must all be as before.
  EXPECT_EQ(stock("2"), 2);
  // The manager keeps counts apart from the table. A rollback restores the table alone, so the
  // counts have to be read again or they would show a food already eaten.
  EXPECT_EQ(UserManager::getInstance()->getNowCount(ItemDefine::FOOD, "2"), 2) << "counts read again";
  EXPECT_EQ(points(), pointsBefore);
  EXPECT_EQ(slot(HOUSE_ACTIVE_FOOD).id, before.id);
  EXPECT_TRUE(HouseUserData::selectHouseMotionUserMap().count(food.house_motion_id) == 0);
  EXPECT_TRUE(calls_.empty()) << "no motion";
  EXPECT_EQ(logLines("feeding rolled back").size(), 1u);
  // Removed before the next part, so that the failure there comes from the transaction's start and
  // not from this trigger.
  SqliteManager::getInstance()->insertOrUpdate("drop trigger no_slot;");

  // A transaction that cannot begin.
  {
    // Lives for this block alone and hinders the database just for the one feeding; once it is
    // gone the purchase below can start its transaction normally.
    testsupport::DatabaseReader reader;
    foodList()->putFood(food);
  }
  EXPECT_EQ(stock("2"), 2);
  EXPECT_TRUE(calls_.empty());

  // A purchase whose grant fails spends nothing.
  SqliteManager::getInstance()->insertOrUpdate(
      "create trigger no_food before update on food_user begin select raise(abort, 'full'); end;");
  // Enough for the purchase, so a shortage of coins cannot be what stops it. The food already has
  // a row from giveFood(), so granting more updates that row and runs into the trigger, and the
  // coins spent in the same transaction must come back.
  setCoins(100);
  foodList()->buyFood(food);
  frame(30);
  closeTopDialog();
  EXPECT_EQ(coins(), 100);
  EXPECT_EQ(stock("2"), 2);
  EXPECT_TRUE(calls_.empty());
  SqliteManager::getInstance()->insertOrUpdate("drop trigger no_food;");
}

}  // namespace
