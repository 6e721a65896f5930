// The affection gauge and the level-up presentation, driven through its own component over the house.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/HouseUserData.h"
#include "data/MasterCacheManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "data/UserManager.h"
#include "platform/UserDefaultManager.h"
#include "scene/house/FriendlyConductor.h"
#include "scene/house/HouseController.h"
#include "scene/house/HouseFriendly.h"
#include "scene/house/HouseParam.h"
#include "scene/house/TutorialConductor.h"
#include "shop/ItemRewardDialog.h"
#include "support/HouseTest.h"
#include "platform/MsgManager.h"
#include "ui/AlertDialog.h"
#include "ui/FlashNode.h"
#include "ui/Gauge.h"
#include "ui/TouchLayer.h"
#include "util/DateUtil.h"

namespace {

using house::HouseFriendly;

// The seconds split into hours, minutes and seconds, with two digits for the last two and no
// padding on the hours. 3661 is 3600 + 60 + 1, so it reads 1:01:01, and 36059 is ten hours and 59
// seconds. A negative rest, as after the boost's end, reads as zero.
TEST(HouseFriendlyTextTest, BoostTime) {
  const std::map<long, std::string> cases = {
      {0, "0:00:00"}, {59, "0:00:59"}, {3661, "1:01:01"}, {36059, "10:00:59"}, {-5, "0:00:00"}};
  for (const auto& c : cases) EXPECT_EQ(HouseFriendly::formatBoostTime(c.first), c.second) << c.first;
}

// A level fills only the key group of its own digit count: 42 sets the two keys of the 010 group,
// tens in _2 and ones in _1. The keys of the other groups get the dummy picture, or their digits
// would be drawn over the level. A zero inside a level, as in 100, is a real digit and not a
// blank.
TEST(HouseFriendlyTextTest, DigitKeysOfOneTwoAndThreeDigitLevels) {
  const std::string dummy = "image/common/dummy.png";
  auto digit = [](int d) { return FriendlyConductor::getDigitImage(d); };
  struct Case {
    int level;
    std::map<std::string, std::string> set;
  };
  const std::vector<Case> cases = {
      {7, {{"num_friendrankup_001_1.png", digit(7)}}},
      {42, {{"num_friendrankup_010_2.png", digit(4)}, {"num_friendrankup_010_1.png", digit(2)}}},
      {100,
       {{"num_friendrankup_100_3.png", digit(1)},
        {"num_friendrankup_100_2.png", digit(0)},
        {"num_friendrankup_100_1.png", digit(0)}}},
      {123,
       {{"num_friendrankup_100_3.png", digit(1)},
        {"num_friendrankup_100_2.png", digit(2)},
        {"num_friendrankup_100_1.png", digit(3)}}},
  };
  EXPECT_EQ(digit(7), "image/house/num/num_friendrankup_07.png");
  for (const Case& c : cases) {
    const std::map<std::string, std::string> replace = FriendlyConductor::makeDigitReplace(c.level);
    // Six keys are one for one digit, two for two and three for three, so the loop below also
    // meets the keys that must be blank.
    ASSERT_EQ(replace.size(), 6u);
    for (const auto& entry : replace) {
      auto it = c.set.find(entry.first);
      EXPECT_EQ(entry.second, it != c.set.end() ? it->second : dummy) << c.level << " " << entry.first;
    }
  }
}

// Drives a HouseFriendly of its own, over a copy of the house's parameters. Points go in through
// gain() or gainGauge(), presentOne() plays one level's effect and reward alert, and the two event
// callbacks record into ends_ and applied_. The presented level lives in the user defaults, and
// the running effect and touch layer in the FriendlyConductor singleton, so both are set up anew
// for each test.
class HouseFriendlyTest : public housetest::HouseTest {
 protected:
  void SetUp() override {
    HouseTest::SetUp();
    settle();
    // The level-up presentation's own tutorials have not run yet.
    for (const char* type : {"3", "4", "11", "17"}) {
      UserDefaultManager::getInstance().setBool(UserDefaultManager::TUTORIAL_FINISHED, type, false);
    }
    // Each test's engine starts without the listeners an earlier one made.
    FriendlyConductor::getInstance().reset();
  }
  // The component goes first, since it points into param_ and its events write into this fixture;
  // the two frames then run while the engine still stands.
  void TearDown() override {
    friendly_.reset();
    // Effects taken off at the next tick go before the engine is reset.
    frame(2);
    HouseTest::TearDown();
  }
  // param_ is a copy taken here. What a test loads into param() must be loaded before this call;
  // later changes must be made on param_, which the component reads through its pointer.
  void makeFriendly() {
    param_ = param();
    HouseFriendly::Events events;
    events.onEndFriendlyUpEffect = [this](int level) { ends_.push_back(level); };
    events.onApplyItem = [this](const ItemDefine::ItemInfo& item) { applied_.push_back(item); };
    friendly_ = std::make_unique<HouseFriendly>(&param_, HouseFriendly::Data(), events);
  }
  // Raises the user's stored affection only. A component that already exists has to be told
  // through gainGauge().
  static void gain(std::int64_t points) {
    UserManager::getInstance()->gainItem(ItemDefine::ItemInfo{ItemDefine::FRIENDLY, "0", 0, points});
  }
  static int level() { return UserManager::getInstance()->getFriendlyInfo().level; }
  // The last level whose presentation was shown. It trails level() while level-ups are still
  // waiting to be presented.
  static int presented() {
    return UserDefaultManager::getInstance().getInt(UserDefaultManager::FRIENDLY_LEVEL_PRESENTED);
  }
  // Runs one level's effect to its end, taps it away and returns the reward alert's items.
  std::vector<ItemDefine::ItemInfo> presentOne() {
    FriendlyConductor& conductor = FriendlyConductor::getInstance();
    EXPECT_TRUE(frameUntil([&] { return conductor.getEffectNode() != nullptr; }));
    FlashNode* effect = conductor.getEffectNode();
    // A failed EXPECT does not leave the function, so the null case needs its own guard.
    if (effect) {
      EXPECT_EQ(effect->getPosition(), engine::Vec2(375, 767));
      EXPECT_EQ(effect->getLocalZOrder(), 4100);
    }
    // The layer may exist before it is in the scene, so the wait also asks for a parent; the tap
    // below needs the layer attached.
    EXPECT_TRUE(frameUntil([&] { return conductor.getTouchLayer() && conductor.getTouchLayer()->getParent(); }));
    EXPECT_EQ(conductor.getTouchLayer()->getLocalZOrder(), 4100);
    tap(375, 667);
    frame(30);
    std::vector<ItemRewardDialog*> rewards = rewardDialogs();
    EXPECT_EQ(rewards.size(), 1u);
    // The items are copied out before the dialog closes. If no alert opened, the list is empty
    // instead of reading rewards[0] of an empty vector.
    std::vector<ItemDefine::ItemInfo> items = rewards.empty() ? std::vector<ItemDefine::ItemInfo>() : rewards[0]->getItems();
    closeTopDialog();
    return items;
  }
  // A level without a row in the reward table counts as zero items.
  static size_t itemCount(int level) {
    const FriendlyReward* reward = MasterCacheManager::getInstance()->findFriendlyReward(level);
    return reward ? reward->reward_vlist.size() : 0;
  }

  // Declared before friendly_, so it is destroyed after the component that points to it.
  house::HouseParam param_;
  std::unique_ptr<HouseFriendly> friendly_;
  std::vector<int> ends_;
  std::vector<ItemDefine::ItemInfo> applied_;
};

// A stored value of 0 means that no level was ever recorded. The current level 3 is then stored as
// already presented, so levels 2 and 3 are not played.
TEST_F(HouseFriendlyTest, AFirstStartStoresTheLevelAndPresentsNothing) {
  UserDefaultManager::getInstance().setInt(UserDefaultManager::FRIENDLY_LEVEL_PRESENTED, 0);
  gain(37);  // level 3
  makeFriendly();
  EXPECT_FALSE(friendly_->showFirstFriendly());
  EXPECT_EQ(presented(), 3);
  EXPECT_FALSE(param_.isFriendlyUp);
  EXPECT_EQ(FriendlyConductor::getInstance().getEffectNode(), nullptr);
}

// 37 points lift the user from level 1 to 3 at once, so levels 2 and 3 are owed. Each one plays
// its own effect and alert, and is recorded as presented when its turn is done.
TEST_F(HouseFriendlyTest, TwoLevelsArePresentedInTurnThenTheFollowUpsOnce) {
  ASSERT_EQ(presented(), 1);
  gain(37);
  makeFriendly();
  ASSERT_TRUE(friendly_->showFirstFriendly());
  EXPECT_TRUE(param_.isFriendlyUp);
  EXPECT_EQ(presentOne().size(), itemCount(2));
  EXPECT_EQ(presented(), 2);
  // The end event waits for the last owed level: it stays silent after level 2, then fires once
  // with 3.
  EXPECT_TRUE(ends_.empty());
  EXPECT_EQ(presentOne().size(), itemCount(3));
  EXPECT_EQ(presented(), 3);
  EXPECT_EQ(ends_, std::vector<int>{3});
  EXPECT_FALSE(param_.isFriendlyUp);
  // Level 2's tutorial 3 still waits under level 3's follow-up, tutorial 17, whose end grants the medals
  // as its alert opens.
  std::vector<Dialog*> dialogs = openDialogs();
  ASSERT_EQ(dialogs.size(), 2u);
  EXPECT_EQ(static_cast<AlertDialog*>(dialogs[0])->getMsg(), MsgManager::getInstance().getMsg("tutorial_friendly_first"));
  EXPECT_EQ(static_cast<AlertDialog*>(dialogs[1])->getMsg(),
            MsgManager::getInstance().getMsg("tutorial_house_summary_2_1"));
  // Read before the tutorial closes, because the 250 medals are added as the reward alert opens
  // and not when it is closed.
  const int medals = UserManager::getInstance()->getMedalInfo().total;
  closeTopDialog();
  EXPECT_EQ(UserManager::getInstance()->getMedalInfo().total, medals + 250);
  ASSERT_EQ(rewardDialogs().size(), 1u);
  // The grant and the notice are separate steps: the medals are already counted, but onApplyItem
  // fires only once the alert is closed.
  EXPECT_TRUE(applied_.empty());
  // Tutorial 3's dialog, above the alert, now ends the newer tutorial, which has ended: nothing twice.
  tapSprite(touchSprites(dialogs[0]).back());
  frame(30);
  EXPECT_EQ(UserManager::getInstance()->getMedalInfo().total, medals + 250);
  ASSERT_EQ(rewardDialogs().size(), 1u);
  closeTopDialog();
  ASSERT_EQ(applied_.size(), 1u);
  EXPECT_EQ(applied_[0].type, ItemDefine::MEDAL);
  EXPECT_EQ(applied_[0].qty, 250);
  EXPECT_TRUE(openDialogs().empty());
  EXPECT_EQ(UserManager::getInstance()->getMedalInfo().total, medals + 250);
}

// Ten points are exactly what level 1 needs. Here the level-up starts from the gauge filling up,
// without showFirstFriendly().
TEST_F(HouseFriendlyTest, AFullGaugePresentsLevelTwoWhichPreparesTutorialFour) {
  makeFriendly();
  gain(10);
  friendly_->gainGauge(10);
  EXPECT_EQ(friendly_->getGauge()->getTarget(), 10);
  EXPECT_EQ(presentOne().size(), itemCount(2));
  EXPECT_EQ(friendly_->getDisplayedLevel(), 2);
  EXPECT_EQ(ends_, std::vector<int>{2});
  EXPECT_EQ(UserDefaultManager::getInstance().getInt(UserDefaultManager::TUTORIAL_PREPARED), 4);
}

// The boost is stored by its end time, 3661 seconds ahead, and the label shows what is left of it.
TEST_F(HouseFriendlyTest, TheBoostShowsItsTimeLeftAndGainsPulseTheGauge) {
  HouseUserData::updateHouseActive(HOUSE_ACTIVE_FRIENDLY_BOOST, "1", DateUtil::getNow(3661));
  // Loaded before makeFriendly() copies the parameters, or the component would start without the
  // boost.
  param().loadActive();
  makeFriendly();
  EXPECT_TRUE(friendly_->getBoostPanel()->isVisible());
  EXPECT_TRUE(friendly_->getBoostIcon()->isVisible());
  EXPECT_EQ(friendly_->getBoostLabel()->getString(), "1:01:01");
  EXPECT_EQ(friendly_->getContainer()->getPosition(), engine::Vec2(74, 1256));
  EXPECT_EQ(friendly_->getContainer()->getLocalZOrder(), 21);
  EXPECT_EQ(friendly_->getBoostIcon()->getLocalZOrder(), 10);

  friendly_->gainGauge(3);
  EXPECT_NE(friendly_->getContainer()->getActionByTag(HouseFriendly::kPulseTag), nullptr);
  EXPECT_EQ(friendly_->getGauge()->getTarget(), 3);

  // An end time one second in the past makes the boost expired. The reload goes to param_, the
  // copy the component reads, and update() then hides the panel, label and icon together.
  HouseUserData::updateHouseActive(HOUSE_ACTIVE_FRIENDLY_BOOST, "1", DateUtil::getNow(-1));
  param_.loadActive();
  friendly_->update();
  EXPECT_FALSE(friendly_->getBoostPanel()->isVisible());
  EXPECT_FALSE(friendly_->getBoostLabel()->isVisible());
  EXPECT_FALSE(friendly_->getBoostIcon()->isVisible());
}

// With the reward table cut to level 1, level 2 finds no row. The effect and the alert still run,
// the alert just holds no items, and the level is recorded as presented.
TEST_F(HouseFriendlyTest, ALevelWithoutRewardsShowsAnEmptyAlert) {
  MasterCacheManager* master = MasterCacheManager::getInstance();
  // The master cache is a singleton that other tests read too, so the full table is kept here and
  // put back at the end.
  const std::vector<FriendlyReward> saved = master->friendlyRewardVlist;
  master->friendlyRewardVlist.resize(1);  // level 1 only
  gain(10);
  makeFriendly();
  ASSERT_TRUE(friendly_->showFirstFriendly());
  EXPECT_TRUE(presentOne().empty());
  EXPECT_EQ(presented(), 2);
  master->friendlyRewardVlist = saved;
}

// Three gains leave the gauge alone: zero points, points during a presentation, and points at
// level 100.
TEST_F(HouseFriendlyTest, GainsAreIgnoredDuringThePresentationAndAtTheLastLevel) {
  makeFriendly();
  friendly_->gainGauge(0);
  EXPECT_EQ(friendly_->getGauge()->getTarget(), 0);
  // Set by hand in place of a running presentation; the component sees it through its pointer to
  // param_.
  param_.isFriendlyUp = true;
  friendly_->gainGauge(5);
  EXPECT_EQ(friendly_->getGauge()->getTarget(), 0);
  param_.isFriendlyUp = false;

  gain(710853);
  ASSERT_EQ(level(), 100);
  // Marks level 100 as presented, so no owed level-up is left that could mix with the gain under
  // test.
  UserDefaultManager::getInstance().setInt(UserDefaultManager::FRIENDLY_LEVEL_PRESENTED, 100);
  // Without this, the new component would be built while the old one still lives, and
  // makeFriendly() would overwrite the param_ the old one points to.
  friendly_.reset();
  makeFriendly();
  const long long before = friendly_->getGauge()->getTarget();
  gain(50);
  friendly_->gainGauge(50);
  // Gives a wrongly started animation or level-up time to show before the gauge is compared.
  frame(30);
  EXPECT_EQ(friendly_->getGauge()->getTarget(), before);
  EXPECT_EQ(friendly_->getDisplayedLevel(), 100);
}

}  // namespace
