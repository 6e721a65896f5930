// The house controller's step, its bonus-ad offer and what it refreshes when items arrive.
#include <gtest/gtest.h>

#include <thread>

#include "data/FoodUserData.h"
#include "data/GoldenUserData.h"
#include "data/GoodsUserData.h"
#include "data/MasterCacheManager.h"
#include "data/ServantUserData.h"
#include "data/UserManager.h"
#include "engine/2d/Sprite.h"
#include "engine/app/Director.h"
#include "host/VrelCommands.h"
#include "platform/UserDefaultManager.h"
#include "platform/Vrelmanager.h"
#include "scene/house/HouseAlbum.h"
#include "scene/house/HouseController.h"
#include "scene/house/HouseMoney.h"
#include "scene/house/SceneHouse.h"
#include "support/DatabaseReader.h"
#include "support/HouseTest.h"
#include "support/TempDatabase.h"
#include "ui/TouchSprite.h"
#include "util/DateUtil.h"
#include "util/GameClock.h"

namespace {

using testsupport::queryInt;

// Runs against a settled house, with time moved by hand where a cooldown or a retry depends on it.
// Grants, ads and dialogs take effect in the controller's steps, so most tests change some data,
// let frames pass and then compare what the user manager holds with what the house shows.
class HouseControllerTest : public housetest::HouseTest {
 protected:
  void SetUp() override {
    HouseTest::SetUp();
    settle();
  }

  // The extra id matters for servant motions, where it carries the motion's number beside the
  // servant's id; other kinds leave it at 0.
  static ItemDefine::ItemInfo item(ItemDefine::eITEM_TYPE type, const std::string& id, std::int64_t qty,
                                   int extraId = 0) {
    ItemDefine::ItemInfo info;
    info.type = type;
    info.id = id;
    info.extraId = extraId;
    info.qty = qty;
    return info;
  }

  // The total held by the user manager, which can be ahead of the number on the screen while the
  // counter is still climbing.
  static std::int64_t medals() { return UserManager::getInstance()->getMedalInfo().total; }
  static bool offerShown() { return controller()->getBonusAdButton()->isVisible(); }
  static void setLastBonus(std::time_t at) {
    UserDefaultManager::getInstance().setBonusAdTime(static_cast<int>(at));
  }
  // The steps the controller ran so far.
  static long stepCount() { return controller()->getStepCount(); }
};

// Time left over from one frame counts toward the next, so the number of steps depends on the
// total time and not on how it is cut into frames.
TEST_F(HouseControllerTest, AFrameRunsAsManyStepsAsWholeIntervalsAndKeepsTheRest) {
  house::SceneHouse* scene = house();
  const double step = interval();
  const long before = stepCount();
  const double rest = scene->getElapsed();
  // The time already left over is subtracted, so the scene ends up with exactly 3.5 intervals:
  // three steps run and half an interval stays.
  scene->_update(static_cast<float>(3 * step + step / 2 - rest));
  EXPECT_EQ(stepCount(), before + 3);
  EXPECT_NEAR(scene->getElapsed(), step / 2, 1e-6);
  // The second half completes the interval, which gives the fourth step and leaves nothing.
  scene->_update(static_cast<float>(step / 2));
  EXPECT_EQ(stepCount(), before + 4);
  EXPECT_NEAR(scene->getElapsed(), 0, 1e-6);

  const long second = stepCount();
  // Sixty small updates must add up to sixty steps; rounding in the float deltas may neither lose
  // nor add one.
  for (int i = 0; i < 60; ++i) scene->_update(1.0f / 60.0f);
  EXPECT_EQ(stepCount(), second + 60);
}

// One row of the cooldown table. A negative number of seconds puts the last bonus in the future.
struct Cooldown {
  const char* name;
  long secondsAgo;  // of the last bonus reward; 0 for none
  bool shown;
};

// The limit is inclusive: 599 seconds after the bonus the offer is hidden, at 600 it is back. A
// bonus time in the future, as after the clock was set back, also keeps it hidden.
TEST_F(HouseControllerTest, TheOfferStaysHiddenForSixHundredSecondsAfterABonus) {
  const Cooldown cases[] = {
      {"never", 0, true},
      {"599 s ago", 599, false},
      {"600 s ago", 600, true},
      {"just now", 1, false},
      {"in the future", -30, false},
  };
  for (const Cooldown& c : cases) {
    SCOPED_TRACE(c.name);
    // Zero is stored as it is and means no bonus yet; taking it off the current time would mean a
    // bonus right now.
    setLastBonus(c.secondsAgo == 0 ? 0 : GameClock::nowSeconds() - c.secondsAgo);
    // Storing the time does not change the button by itself; the next step does.
    frame();
    EXPECT_EQ(offerShown(), c.shown);
    EXPECT_EQ(controller()->isBonusAdWaiting(), !c.shown);
  }
}

// The answer arrives on a thread that is not the main one, so it is only queued there. The medals
// are granted when a frame drains the queue.
TEST_F(HouseControllerTest, AWatchedBonusAdGrantsOneHundredMedalsOnceItsAnswerIsDrained) {
  const std::int64_t before = medals();
  std::thread java([] { Vrelmanager::getInstance()->answer(Vrelmanager::ANSWER_AD01_OK); });
  // Joined before the check, so the answer has surely been handed over and the unchanged total
  // shows that it waits.
  java.join();
  EXPECT_EQ(medals(), before) << "the answer waits for the main thread";
  frame();
  EXPECT_EQ(medals(), before + 100);
  EXPECT_EQ(UserDefaultManager::getInstance().getBonusAdTime(), GameClock::nowSeconds());
  EXPECT_FALSE(offerShown());
  // The counter climbs over several steps; 70 frames are enough for it to reach the new total.
  frame(70);
  EXPECT_EQ(controller()->getMoney()->getShownMedals(), before + 100);
}

// The old house's departure must not take the listener of its successor away. Exactly 100 more
// also shows that the old house does not grant the bonus a second time.
TEST_F(HouseControllerTest, AHouseThatReplacesAHouseStillHearsTheBonusAd) {
  rebuildHouse();
  const std::int64_t before = medals();
  Vrelmanager::getInstance()->answer(Vrelmanager::ANSWER_AD01_OK);
  frame();
  EXPECT_EQ(medals(), before + 100);
}

// Nothing in this test answers the ad itself: the host takes the command and its answer comes back
// within the two frames.
TEST_F(HouseControllerTest, TheOfferButtonOpensThePanelWhoseYesAsksForTheAd) {
  const std::int64_t before = medals();
  ASSERT_TRUE(offerShown());
  tapSprite(controller()->getBonusAdButton());
  ASSERT_TRUE(controller()->getBonusAdPanel()->isVisible());
  std::vector<TouchSprite*> buttons = touchSprites(controller()->getBonusAdPanel());
  ASSERT_EQ(buttons.size(), 2u);
  tapSprite(buttons[0]);  // yes
  frame(2);
  EXPECT_FALSE(controller()->getBonusAdPanel()->isVisible());
  const std::vector<std::string> commands = host::VrelCommands::getInstance().getCommands();
  EXPECT_EQ(std::count(commands.begin(), commands.end(), "Ad01"), 1);
  EXPECT_EQ(medals(), before + 100);
  EXPECT_FALSE(offerShown());

  // The reward has just started the cooldown, so moving the clock by the full 600 seconds brings
  // the offer back.
  clock_.advanceSeconds(600);
  frame();
  EXPECT_TRUE(offerShown());
}

// Each row is written to the database first, because applying an item makes the house read its
// maps again. Without the row there would be nothing new to find.
TEST_F(HouseControllerTest, AppliedItemsReloadWhatTheyChanged) {
  house::HouseParam& p = param();
  FoodUserData::insertFoodUser("4", 2, 0);
  controller()->applyItem(item(ItemDefine::FOOD, "4", 2));
  EXPECT_EQ(p.foodUserMap.count("4"), 1u);

  GoodsUserData::insertGoodsUser("5", 1, 0);
  controller()->applyItem(item(ItemDefine::GOODS, "5", 1));
  EXPECT_TRUE(p.isHaveGoods("5"));

  GoldenUserData::insertGoldenUser("6", 1);
  controller()->applyItem(item(ItemDefine::GOLDEN, "6", 1));
  EXPECT_TRUE(p.isHaveGolden("6"));

  ServantUserData::insertServantUser("3", 1);
  ServantUserData::insertServantMotionUser("3", 1, 0);
  controller()->applyItem(item(ItemDefine::SERVANT, "3", 1));
  EXPECT_EQ(p.servantUserMap.count("3"), 1u);
  // Asserted and not just expected, since at() throws when the key is missing.
  ASSERT_EQ(p.servantMotionUserMap.count("3"), 1u);
  EXPECT_EQ(p.servantMotionUserMap.at("3").size(), 1u);
  frame();
  EXPECT_TRUE(controller()->getAlbum()->getNewMark()->isVisible()) << "a new servant marks the album";

  ServantUserData::insertServantMotionUser("3", 2, 0);
  // The id names the servant and the extra id the motion, so servant 3 now has two motions.
  controller()->applyItem(item(ItemDefine::SERVANT_MOTION, "3", 1, 2));
  EXPECT_EQ(p.servantMotionUserMap.at("3").size(), 2u);

  // Counts are what the user manager holds; the counters follow over their steps.
  UserManager::getInstance()->gainItem(item(ItemDefine::COIN, "0", 250));
  controller()->applyItem(item(ItemDefine::COIN, "0", 250));
  frame(70);
  EXPECT_EQ(controller()->getMoney()->getShownCoins(), UserManager::getInstance()->getNowCount(ItemDefine::COIN));
}

TEST_F(HouseControllerTest, AFriendlyRewardAppliesEveryKindItHoldsAndAMissingOneIsSkipped) {
  std::vector<FriendlyReward>& rewards = MasterCacheManager::getInstance()->friendlyRewardVlist;
  FriendlyReward reward;
  // One above the size of the list, so that the record stands for a level of its own beyond the
  // loaded ones.
  reward.level = static_cast<int>(rewards.size()) + 1;
  reward.reward_vlist = {item(ItemDefine::COIN, "0", 10), item(ItemDefine::COIN, "0", 20),
                         item(ItemDefine::SERVANT, "4", 1)};
  rewards.push_back(reward);
  ServantUserData::insertServantUser("4", 1);
  // The 10 and 20 coins of the reward are credited here by hand; the counter is then compared with
  // the total held.
  UserManager::getInstance()->gainItem(item(ItemDefine::COIN, "0", 30));

  controller()->onEndFriendlyUpEffect(reward.level);
  EXPECT_EQ(param().servantUserMap.count("4"), 1u);
  frame(70);
  EXPECT_EQ(controller()->getMoney()->getShownCoins(), UserManager::getInstance()->getNowCount(ItemDefine::COIN));

  clearLog();
  // No record has this level, so the call must get by without a reward and leave one line.
  controller()->onEndFriendlyUpEffect(reward.level + 5);
  EXPECT_EQ(logLines("no friendly reward of level").size(), 1u);
}

TEST_F(HouseControllerTest, AGoodsWithoutLevelRecordChangesNoOddsAndSaysSo) {
  const std::vector<Goods>& goods = MasterCacheManager::getInstance()->goodsVlist;
  ASSERT_FALSE(goods.empty());
  // Level 999 is stored for the user although the master data has no record for it.
  GoodsUserData::insertGoodsUser(goods[0].id, 999, 0);
  controller()->applyItem(item(ItemDefine::GOODS, goods[0].id, 1));
  // Cleared after the item is applied, so that only the line from putting the goods out is
  // counted.
  clearLog();
  controller()->onPutGoods(goods[0].id, 0);
  EXPECT_EQ(logLines("no goods level 999").size(), 1u);
}

// A failed grant must leave no trace in the counts, the maps, the table or the dialogs, and must
// still succeed once the database is free again.
TEST_F(HouseControllerTest, AnEventGrantThatCannotCommitIsUndoneAndTriedAgainLater) {
  const std::int64_t coins = UserManager::getInstance()->getNowCount(ItemDefine::COIN);
  GameEvent event;
  event.id = "12";
  event.from = DateUtil::getNow(0);
  // Open for a minute, so the event is still running when the clock is moved on for the second
  // attempt.
  event.to = DateUtil::getTm(GameClock::nowSeconds() + 60);
  event.init.reward_vlist = {item(ItemDefine::COIN, "0", 500)};
  clearLog();
  {
    // While the reader lives, the grant cannot be committed. The block's end releases it before
    // the retry.
    testsupport::DatabaseReader reader;
    MasterCacheManager::getInstance()->gameEventVlist.push_back(event);
    frame();
    EXPECT_EQ(logLines("start rewards of event \"12\" not granted").size(), 1u);
    EXPECT_EQ(UserManager::getInstance()->getNowCount(ItemDefine::COIN), coins) << "the counts are read again";
    EXPECT_EQ(param().gameEventUserMap.count("12"), 0u);
    // Steps go on, but the clock does not reach the next second, so no second attempt is logged.
    frame(2);
    EXPECT_EQ(logLines("start rewards of event \"12\" not granted").size(), 1u) << "not again within the second";
  }
  EXPECT_TRUE(openDialogs().empty());
  EXPECT_EQ(queryInt("select count(*) from game_event_user where id = '12';"), 0);

  clock_.advanceSeconds(1);
  frame(30);
  EXPECT_EQ(param().gameEventUserMap.count("12"), 1u);
  // The coins rise by 500 once, not by 1000: the first attempt left nothing behind.
  EXPECT_EQ(UserManager::getInstance()->getNowCount(ItemDefine::COIN), coins + 500);
  EXPECT_EQ(rewardDialogs().size(), 1u);
}

TEST_F(HouseControllerTest, BroadcastRewardsAreGrantedMarkedAndShownOneAfterTheOther) {
  BroadcastReward first;
  first.id = "b1";
  first.message = "first";
  first.reward_vlist = {item(ItemDefine::COIN, "0", 15)};
  // Copied from the first and then given its own id and reward, so both show the same message.
  BroadcastReward second = first;
  second.id = "b2";
  second.reward_vlist = {item(ItemDefine::MEDAL, "0", 5)};
  param().startData.broadcastRewardVlist = {first, second};
  const std::int64_t coins = UserManager::getInstance()->getNowCount(ItemDefine::COIN);
  const std::int64_t before = medals();

  int done = 0;
  controller()->startBroadcastProcess([&done] { ++done; });
  frame(30);
  ASSERT_EQ(rewardDialogs().size(), 1u);
  EXPECT_EQ(UserManager::getInstance()->getNowCount(ItemDefine::COIN), coins + 15);
  EXPECT_TRUE(UserDefaultManager::getInstance().getBool(UserDefaultManager::BROADCAST_REWARD_RECEIVED, "b1"));
  // The second reward waits until the first dialog is closed, so at this point only the coins have
  // changed.
  EXPECT_EQ(medals(), before);
  closeTopDialog();
  ASSERT_EQ(rewardDialogs().size(), 1u);
  EXPECT_EQ(medals(), before + 5);
  closeTopDialog();
  EXPECT_TRUE(openDialogs().empty());
  // The callback comes once, after the last dialog, not once for each reward.
  EXPECT_EQ(done, 1);
}

// The news is 60 seconds old and the last look 3600 seconds back, so the news is newer and the
// dialog opens.
TEST_F(HouseControllerTest, NewsNewerThanTheLastLookAsksAndStoresTheTime) {
  param().startData.latestNews.date = DateUtil::getTm(GameClock::nowSeconds() - 60);
  param().startData.latestNews.text = "spring";
  UserDefaultManager::getInstance().setLong(UserDefaultManager::NEWS_OPEN_TIME,
                                            static_cast<std::int32_t>(GameClock::nowSeconds() - 3600));
  int done = 0;
  controller()->startNewsProcess([&done] { ++done; });
  frame(30);
  EXPECT_EQ(openDialogs().size(), 1u);
  // The time is stored when the question appears, before it is answered.
  EXPECT_EQ(UserDefaultManager::getInstance().getLong(UserDefaultManager::NEWS_OPEN_TIME), GameClock::nowSeconds());
  closeTopDialog();  // either answer ends the process
  EXPECT_EQ(done, 1);

  // Looked at since: nothing to ask.
  controller()->startNewsProcess([&done] { ++done; });
  // No frame is needed here: with nothing to ask, the callback runs within the call.
  EXPECT_EQ(done, 2);
  EXPECT_TRUE(openDialogs().empty());
}

}  // namespace
