// The house's entry: start rewards of open game events, granted once each and shown in turn.
#include <gtest/gtest.h>

#include "data/MasterCacheManager.h"
#include "data/UserManager.h"
#include "scene/SceneUtil.h"
#include "scene/house/HouseController.h"
#include "scene/house/HouseMoney.h"
#include "scene/house/SceneHouse.h"
#include "shop/ItemRewardDialog.h"
#include "support/HouseTest.h"
#include "support/TempDatabase.h"
#include "util/DateUtil.h"

namespace {

using housetest::HouseTest;
using testsupport::queryInt;
using testsupport::queryTexts;

// The granted total, not the number on the screen, which follows later over several steps.
std::int64_t medals() { return UserManager::getInstance()->getMedalInfo().total; }

// An event open exactly from now to now, with one coin reward.
GameEvent coinEvent(const std::string& id, std::int64_t coins) {
  // Both ends lie in the same second, so the event counts as open only because the first and the
  // last second belong to it.
  GameEvent event;
  event.id = id;
  event.from = DateUtil::getNow(0);
  event.to = DateUtil::getNow(0);
  ItemDefine::ItemInfo item;
  item.type = ItemDefine::COIN;
  item.id = "0";
  item.qty = coins;
  event.init.reward_vlist.push_back(item);
  return event;
}

// The grant comes before the alert: row, maps and counts are already in place while the dialog is
// still open. The regular event check stays off until that alert is closed, so the steps cannot
// grant beside the entry.
TEST_F(HouseTest, FirstEntryGrantsTheOpenEventOnceShowsItsAlertAndTheCountersFollow) {
  std::vector<ItemRewardDialog*> alerts = rewardDialogs();
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0]->getItems().size(), 4u);
  EXPECT_EQ(queryTexts("select id from game_event_user;"), std::vector<std::string>{"2"});
  EXPECT_EQ(param().gameEventUserMap.count("2"), 1u);
  // The servant of the reward is in the house before the alert shows.
  EXPECT_EQ(param().servantUserMap.count("8"), 1u);
  EXPECT_FALSE(controller()->isEventCheckEnabled());

  const std::int64_t granted = medals();
  // Long enough for the counter to reach the total, and for many steps in which a second alert
  // would have shown up.
  frame(70);
  EXPECT_EQ(controller()->getMoney()->getShownMedals(), granted);
  EXPECT_EQ(rewardDialogs().size(), 1u) << "the steps do not check again while the entry's alert is open";

  settle();
  EXPECT_TRUE(controller()->isEventCheckEnabled());
  frame(10);
  EXPECT_TRUE(rewardDialogs().empty());
  EXPECT_EQ(queryInt("select count(*) from game_event_user;"), 1);
  EXPECT_EQ(medals(), granted);
}

// The row written at the first entry is what stops the second one from granting the event again.
TEST_F(HouseTest, ARecordedEventGivesNothingOnTheNextEntry) {
  settle();
  const std::int64_t before = medals();
  rebuildHouse();
  EXPECT_TRUE(openDialogs().empty());
  EXPECT_TRUE(controller()->isEventCheckEnabled());
  EXPECT_EQ(medals(), before);
  EXPECT_EQ(queryInt("select count(*) from game_event_user;"), 1);
}

TEST_F(HouseTest, TwoNewlyOpenEventsAtEntryShowTheirAlertsInTurnEachGrantedOnce) {
  settle();
  const std::int64_t coins = UserManager::getInstance()->getNowCount(ItemDefine::COIN);
  // The scene is replaced by hand and not with rebuildHouse(), because the events have to be added
  // between the old house's end and the new one's entry.
  SceneUtil::replaceScene(house::SceneHouse::createScene(house::SceneHouse::Data()), engine::Color3B(0, 0, 0));
  frame();
  // Opened once the old house is gone, before the new one's entry looks.
  ASSERT_TRUE(frameUntil([] { return house() != nullptr; }));
  std::vector<GameEvent>& events = MasterCacheManager::getInstance()->gameEventVlist;
  events.push_back(coinEvent("7", 30));
  events.push_back(coinEvent("8", 40));
  enterHouse();
  ASSERT_EQ(rewardDialogs().size(), 1u);
  EXPECT_EQ(UserManager::getInstance()->getNowCount(ItemDefine::COIN), coins + 30);
  // Event 8 is open as well but not granted yet: each event is granted only when its turn to be
  // shown comes.
  EXPECT_EQ(param().gameEventUserMap.count("8"), 0u);
  frame(70);
  // The coin counter was told before the alert.
  EXPECT_EQ(controller()->getMoney()->getShownCoins(), coins + 30);

  closeTopDialog();
  ASSERT_EQ(rewardDialogs().size(), 1u);
  // Closing the first alert grants the second event: 30 + 40 = 70 coins.
  EXPECT_EQ(UserManager::getInstance()->getNowCount(ItemDefine::COIN), coins + 70);
  EXPECT_FALSE(controller()->isEventCheckEnabled());

  closeTopDialog();
  EXPECT_TRUE(rewardDialogs().empty());
  EXPECT_TRUE(controller()->isEventCheckEnabled());
  EXPECT_EQ(queryTexts("select id from game_event_user order by id;"), (std::vector<std::string>{"2", "7", "8"}));
  EXPECT_EQ(UserManager::getInstance()->getNowCount(ItemDefine::COIN), coins + 70);
}

// One event ended a second ago and gives nothing; another starts and ends in the current second
// and is granted.
TEST_F(HouseTest, EventsOpenFromTheirFirstToTheirLastSecondOnly) {
  settle();
  std::vector<GameEvent>& events = MasterCacheManager::getInstance()->gameEventVlist;
  GameEvent ended = coinEvent("9", 5);
  ended.from = DateUtil::getTm(DateUtil::getNowTime(0) - 10);
  ended.to = DateUtil::getTm(DateUtil::getNowTime(0) - 1);
  events.push_back(ended);
  frame(5);
  EXPECT_TRUE(openDialogs().empty());
  EXPECT_EQ(param().gameEventUserMap.count("9"), 0u);

  // Once enabled, every step looks for newly opened events.
  events.push_back(coinEvent("10", 5));
  frame(2);
  EXPECT_EQ(param().gameEventUserMap.count("10"), 1u);
  // The grant is there after two frames, while the dialog gets 30 more to open.
  frame(30);
  EXPECT_EQ(rewardDialogs().size(), 1u);
}

}  // namespace
